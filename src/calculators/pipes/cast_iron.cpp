/*
 * Builds page 38, the cast-iron pipe calculator, from a control table and ties its handlers
 * together. The kind group picks one of three bore tables in kKinds and refills the bore list. A
 * bore pick shows the bore's outer diameter when it has one and refills the wall list with that
 * bore's single wall. The compute button finds kind, bore and wall by list position and writes the
 * input times the mode's factor, and any user change to a read control empties the result.
 */
#include "calculators/pipes/cast_iron.h"

#include "calculators/page_list.h"
#include "ui/form.h"

namespace calc {

namespace {

// Per kind and bore: the wall, kg per metre, stored metres per kg.
const Factor kSocket65[] = { { "7.4", 13.23L, 0.07559L } };
// The stored inverse is 1 / 22.23 ≈ 0.04498, so in mode 1 a mass of 100 kg gives 100 × 0.04498 =
// 4.498 m.
const Factor kSocket100[] = { { "8.3", 22.23L, 0.04498L } };
const Factor kSocket150[] = { { "9.2", 35.83L, 0.02791L } };
const Factor kSocket200[] = { { "10.1", 51.9L, 0.01927L } };
const Factor kSocket250[] = { { "11.0", 70.68L, 0.01415L } };
const Factor kSocket300[] = { { "11.9", 91.1L, 0.01098L } };
const Factor kSocket400[] = { { "13.8", 138.15L, 0.00724L } };
// Entries must stay in list order: sizeAt maps position p to entry p-1, with the placeholder at
// position 0.
const PipeSize kSocketPipes[] = {
    { "65.0", "81.0", kSocket65 },
    { "100.0", "118.0", kSocket100 },
    { "150.0", "170.0", kSocket150 },
    { "200.0", "222.0", kSocket200 },
    { "250.0", "274.0", kSocket250 },
    { "300.0", "326.0", kSocket300 },
    { "400.0", "429.0", kSocket400 },
};
const Factor kSewer50[] = { { "4.0", 5.5L, 0.18182L } };
const Factor kSewer100[] = { { "4.5", 12.5L, 0.08L } };
const Factor kSewer150[] = { { "5.0", 20.9L, 0.04785L } };
// Sewer and flanged bores have no outer value, so picking one leaves the read-out untouched; the
// read-out is hidden for these kinds.
const PipeSize kSewerPipes[] = {
    { "50.0", nullptr, kSewer50 },
    { "100.0", nullptr, kSewer100 },
    { "150.0", nullptr, kSewer150 },
};
const Factor kFlanged100[] = { { "8.3", 28.8L, 0.03472L } };
const Factor kFlanged150[] = { { "9.2", 38.3L, 0.02611L } };
const PipeSize kFlangedPipes[] = {
    { "100.0", nullptr, kFlanged100 },
    { "150.0", nullptr, kFlanged150 },
};

} // namespace

// The order follows RadioGroup37's items, since currentKind and statusFor index this array by that
// group's item index.
const Page38::PipeKind Page38::kKinds[3] = {
    { "С раструбным соединением", kSocketPipes },
    { "Канализационная", kSewerPipes },
    { "Фланцевая стыкосварная", kFlangedPipes },
};

namespace {

using ui::Kind;

// The form's own bore items, those of the socket kind without the ".0".
const QStringList kFormBores = { "Не выбрано", "65", "100", "150", "200", "250", "300", "400" };

// The form's bore list and the one RadioGroup37Click builds differ in the first item and the ".0"
// suffix. Each puts one item before the bores, so sizeAt reads the same positions from either
// list.
const ui::ControlDef kControls[] = {
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup37",
        .text = "Труба чугунная",
        .bounds = { 8, 8, 193, 89 },
        .tab = 0,
        .items = { "С раструбным соединением", "Канализационная", "Фланцевая стыкосварная" },
        .itemIndex = 0 },
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup38",
        .text = "Расчитать",
        .bounds = { 208, 8, 137, 89 },
        .tab = 1,
        .items = { "Массу по длине", "Длину по массе" },
        .itemIndex = 0 },
    { .kind = Kind::Label, .name = "Label218", .text = "Условный проход", .bounds = { 24, 104, 90, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox50",
        .text = "Не выбрано",
        .bounds = { 24, 120, 97, 22 },
        .tab = 2,
        .items = kFormBores },
    { .kind = Kind::Label, .name = "Label219", .text = "мм.", .bounds = { 128, 128, 19, 14 } },
    { .kind = Kind::Label, .name = "Label220", .text = "Толщина стенки", .bounds = { 184, 104, 82, 14 } },
    { .kind = Kind::ComboBox, .name = "ComboBox51", .text = "Не выбрано", .bounds = { 184, 120, 89, 22 }, .tab = 3 },
    { .kind = Kind::Label, .name = "Label221", .text = "мм.", .bounds = { 280, 128, 19, 14 } },
    { .kind = Kind::Label, .name = "Label229", .text = "Наружний диаметр", .bounds = { 24, 152, 98, 14 } },
    { .kind = Kind::Label, .name = "Label231", .text = "0.0", .bounds = { 128, 152, 41, 14 } },
    { .kind = Kind::Label, .name = "Label230", .text = "мм.", .bounds = { 176, 152, 19, 14 } },
    { .kind = Kind::Label, .name = "Label222", .text = "Длина:", .bounds = { 160, 168, 35, 14 } },
    { .kind = Kind::Edit, .name = "Edit74", .text = "1", .bounds = { 144, 184, 65, 22 }, .tab = 4 },
    { .kind = Kind::Label, .name = "Label223", .text = "метр (ов)", .bounds = { 216, 192, 50, 14 } },
    { .kind = Kind::GroupBox,
        .name = "GroupBox38",
        .text = "Итоги расчета:",
        .bounds = { 24, 216, 321, 105 },
        .tab = 5 },
    { .kind = Kind::Label, .name = "Label224", .text = "Масса:", .bounds = { 16, 32, 35, 14 }, .parent = "GroupBox38" },
    { .kind = Kind::Edit,
        .name = "Edit75",
        .text = "",
        .bounds = { 16, 56, 121, 22 },
        .tab = 0,
        .parent = "GroupBox38" },
    { .kind = Kind::Label,
        .name = "Label225",
        .text = "килограммы",
        .bounds = { 152, 64, 63, 14 },
        .parent = "GroupBox38" },
    { .kind = Kind::Button, .name = "Button75", .text = "&Расчитать", .bounds = { 176, 336, 75, 25 }, .tab = 6 },
    { .kind = Kind::Button, .name = "Button76", .text = "&Очистить", .bounds = { 264, 336, 75, 25 }, .tab = 7 },
};

// What the compute reads and the fields it writes.
const char* const kReads[] = { "RadioGroup37", "RadioGroup38", "ComboBox50", "ComboBox51", "Edit74" };
const char* const kResults[] = { "Edit75" };

} // namespace

Page38::Page38(Shell& shell, QWidget* parent)
    : ui::TabcPage(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("abcPage38"));
    ui::buildControls(this, kControls);
    RadioGroup37 = ui::control<ui::TRadioGroup>(this, "RadioGroup37");
    RadioGroup38 = ui::control<ui::TRadioGroup>(this, "RadioGroup38");
    Label218 = ui::control<ui::TLabel>(this, "Label218");
    ComboBox50 = ui::control<ui::TComboBox>(this, "ComboBox50");
    Label219 = ui::control<ui::TLabel>(this, "Label219");
    Label220 = ui::control<ui::TLabel>(this, "Label220");
    ComboBox51 = ui::control<ui::TComboBox>(this, "ComboBox51");
    Label221 = ui::control<ui::TLabel>(this, "Label221");
    Label229 = ui::control<ui::TLabel>(this, "Label229");
    Label231 = ui::control<ui::TLabel>(this, "Label231");
    Label230 = ui::control<ui::TLabel>(this, "Label230");
    Label222 = ui::control<ui::TLabel>(this, "Label222");
    Edit74 = ui::control<ui::TEdit>(this, "Edit74");
    Label223 = ui::control<ui::TLabel>(this, "Label223");
    GroupBox38 = ui::control<ui::TGroupBox>(this, "GroupBox38");
    Label224 = ui::control<ui::TLabel>(this, "Label224");
    Edit75 = ui::control<ui::TEdit>(this, "Edit75");
    Label225 = ui::control<ui::TLabel>(this, "Label225");
    Button75 = ui::control<ui::TButton>(this, "Button75");
    Button76 = ui::control<ui::TButton>(this, "Button76");
    paintRed({ Label229, Label230 });

    OnMouseMove = [this] { abcPage38MouseMove(); };
    RadioGroup37->OnClick = [this] { RadioGroup37Click(); };
    ComboBox50->OnChange = [this] { ComboBox50Change(); };
    ComboBox51->OnChange = [this] { ComboBox51Change(); };
    RadioGroup38->OnClick = [this] { RadioGroup38Click(); };
    Button76->OnClick = [this] { Button76Click(); };
    Button75->OnClick = [this] { Button75Click(); };
    // Bound last, after the page's own handlers. No helpers are given, so only user changes to the
    // five read controls empty Edit75.
    emptyResultsOnChange(this, { kReads, kResults });
}

QString Page38::statusFor(int kind)
{
    QString line = QStringLiteral("Текущий расчет: Труба чугунная");
    // A kind outside 0..2, such as -1 with nothing selected, gives the line without the kind
    // suffix.
    if (kind >= 0 && kind < int(std::size(kKinds)))
        line += QStringLiteral(", ") + QString::fromUtf8(kKinds[kind].item);
    return line;
}

const Page38::PipeKind* Page38::currentKind() const
{
    const int kind = RadioGroup37->itemIndex();
    return kind >= 0 && kind < int(std::size(kKinds)) ? &kKinds[kind] : nullptr;
}

void Page38::abcPage38MouseMove() { announce(m_shell, *this); }

QString Page38::hoverText() const { return statusFor(RadioGroup37->itemIndex()); }

void Page38::RadioGroup37Click()
{
    const int kind = RadioGroup37->itemIndex();
    // Both lists show the not-chosen text, and the read-out returns to 0.0 before the new bores
    // load, so no value of the previous kind stays shown.
    ComboBox50->setText(QString::fromUtf8(kNotChosen));
    ComboBox51->setText(QString::fromUtf8(kNotChosen));
    Label231->setCaption(QStringLiteral("0.0"));
    m_shell.setStatusText(statusFor(kind));
    for (ui::TLabel* label : { Label229, Label230, Label231 })
        label->setVisible(kind == 0);
    if (const PipeKind* k = currentKind()) {
        QStringList bores;
        for (const PipeSize& bore : k->bores)
            bores << QString::fromUtf8(bore.label);
        // The rebuilt list starts with the no-choice item at position 0, so bore positions 1 and
        // up still match sizeAt.
        rebuildDependent(ComboBox50, bores);
    }
}

void Page38::ComboBox50Change()
{
    ComboBox51->setText(QString::fromUtf8(kNotChosen));
    const PipeKind* kind = currentKind();
    // Position 0 (the placeholder) or -1 gives no bore, and the handler returns with the wall list
    // and read-out as they were.
    const PipeSize* bore = kind ? sizeAt(kind->bores, ComboBox50->itemIndex()) : nullptr;
    if (!bore)
        return;
    if (bore->outer)
        Label231->setCaption(QString::fromUtf8(bore->outer));
    // Each bore here has one wall, so the wall list becomes the no-choice item plus that wall at
    // position 1.
    refillWalls(ComboBox51, *bore);
}

void Page38::ComboBox51Change()
{
    Edit75->setText(QString());
}

void Page38::RadioGroup38Click()
{
    // The form is cleared first, so a value typed as a length is not read as a mass after the
    // switch.
    Button76->click();
    // Mode 0 computes mass from length with the forward factor; any other mode computes length
    // from mass with the stored inverse.
    setModeCaptions(RadioGroup38->itemIndex(),
        { { Label222, "Длина:", "Масса:" }, { Label223, "метр (ов)", "килограмм (ов)" },
            { Label224, "Масса:", "Длина:" }, { Label225, "килограмм (ов)", "метр (ов)" } });
}

void Page38::Button76Click()
{
    // Index 0 selects each list's placeholder item. The kind and mode groups keep their choices,
    // and Edit74 returns to its form default of 1.
    ComboBox50->setItemIndex(0);
    ComboBox51->setItemIndex(0);
    Edit74->setText(QStringLiteral("1"));
    Edit75->setText(QString());
    Label231->setCaption(QStringLiteral("0.0"));
}

// No bore of the kind chosen: no result.
void Page38::Button75Click()
{
    // Worked case: kind 0, bore position 2 (100), wall position 1 (8.3), mode 0 and input 10 give
    // 10 × 22.23, shown as 222.3.
    const PipeKind* kind = currentKind();
    const PipeSize* bore = kind ? sizeAt(kind->bores, ComboBox50->itemIndex()) : nullptr;
    if (bore)
        computeWall(RadioGroup38->itemIndex(), *bore, ComboBox51, Edit74, Edit75);
    else
        Edit75->setText(QString());
}

ui::TabcPage* makePage38(Shell& shell, QWidget* parent)
{
    // With a non-null parent, the Qt parent deletes the page; otherwise the caller owns it.
    return new Page38(shell, parent);
}

} // namespace calc
