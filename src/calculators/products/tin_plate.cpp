#include "calculators/products/tin_plate.h"

#include "calculators/page_list.h"
#include "ui/form.h"

namespace calc {

const char* const kTinThicknesses[7] = {"0,18", "0,20", "0,22", "0,25", "0,28", "0,32", "0,36"};

// Size, area of one sheet in m², mass of one sheet in kg by thickness.
const TinSheet kTinSheets[21] = {
    {"635x716", 0.4567L, {0.644L, 0.717L, 0.79L, 0.895L, 1.005L, 1.146L, 1.292L}},
    {"712x512", 0.3664L, {0.518L, 0.575L, 0.633L, 0.719L, 0.805L, 0.92L, 1.035L}},
    {"712x635", 0.4541L, {0.642L, 0.713L, 0.784L, 0.891L, 0.998L, 1.141L, 1.283L}},
    {"712x724", 0.5176L, {0.731L, 0.813L, 0.894L, 1.016L, 1.138L, 1.3L, 1.463L}},
    {"712x743", 0.5312L, {0.751L, 0.834L, 0.917L, 1.042L, 1.168L, 1.334L, 1.501L}},
    {"712x794", 0.5676L, {0.802L, 0.891L, 0.98L, 1.114L, 1.248L, 1.426L, 1.604L}},
    {"712x820", 0.5861L, {0.828L, 0.92L, 1.012L, 1.15L, 1.288L, 1.472L, 1.656L}},
    {"712x910", 0.6503L, {0.919L, 1.021L, 1.123L, 1.276L, 1.43L, 1.634L, 1.838L}},
    {"724x658", 0.4785L, {0.676L, 0.751L, 0.826L, 0.939L, 1.052L, 1.202L, 1.352L}},
    {"724x820", 0.596L, {0.842L, 0.936L, 1.029L, 1.17L, 1.31L, 1.497L, 1.684L}},
    {"770x648", 0.5011L, {0.708L, 0.787L, 0.865L, 0.983L, 1.101L, 1.259L, 1.416L}},
    {"810x910", 0.7397L, {1.045L, 1.161L, 1.277L, 1.452L, 1.626L, 1.858L, 2.09L}},
    {"820x716", 0.5894L, {0.833L, 0.925L, 1.018L, 1.157L, 1.295L, 1.481L, 1.666L}},
    {"820x844", 0.6946L, {0.981L, 1.091L, 1.2L, 1.363L, 1.527L, 1.745L, 1.963L}},
    {"820x910", 0.7488L, {1.058L, 1.176L, 1.293L, 1.47L, 1.646L, 1.881L, 2.116L}},
    {"836x716", 0.6009L, {0.849L, 0.943L, 1.036L, 1.179L, 1.321L, 1.509L, 1.698L}},
    {"836x820", 0.688L, {0.972L, 1.08L, 1.188L, 1.35L, 1.512L, 1.728L, 1.944L}},
    {"836x910", 0.7634L, {1.079L, 1.199L, 1.318L, 1.498L, 1.678L, 1.918L, 2.157L}},
    {"1000x820", 0.8227L, {1.162L, 1.292L, 1.421L, 1.615L, 1.808L, 2.067L, 2.325L}},
    {"1000x910", 0.9129L, {1.29L, 1.433L, 1.577L, 1.792L, 2.007L, 2.293L, 2.58L}},
    {"1024x712", 0.7317L, {1.034L, 1.149L, 1.264L, 1.436L, 1.608L, 1.838L, 2.068L}},
};

namespace {

using ui::Kind;

QStringList sheetItems()
{
    QStringList items{QString::fromUtf8(kNotChosen)};
    for (const TinSheet& s : kTinSheets)
        items << QString::fromUtf8(s.label);
    return items;
}

const ui::ControlDef kControls27[] = {
    {.kind = Kind::Label, .name = "Label136", .text = "Размер листов, (мм)", .bounds = {40, 16, 0, 14}},
    {.kind = Kind::ComboBox, .name = "ComboBox32", .text = "Не выбрано", .bounds = {40, 32, 97, 22}, .tab = 0,
     .items = sheetItems()},
    {.kind = Kind::Label, .name = "Label138", .text = "Толщина", .bounds = {216, 16, 0, 14}},
    {.kind = Kind::ComboBox, .name = "ComboBox33", .text = "Не выбрано", .bounds = {200, 32, 89, 22}, .tab = 1,
     .items = QStringList{QString::fromUtf8(kNotChosen)} + labels(kTinThicknesses)},
    {.kind = Kind::Label, .name = "Label137", .text = "мм.", .bounds = {296, 40, 0, 14}},
    {.kind = Kind::Label, .name = "Label141", .text = "Количество листов", .bounds = {120, 72, 0, 14}},
    {.kind = Kind::Edit, .name = "Edit49", .text = "1", .bounds = {120, 88, 73, 22}, .tab = 6},
    {.kind = Kind::Label, .name = "Label143", .text = "шт.", .bounds = {200, 96, 0, 14}},
    {.kind = Kind::GroupBox, .name = "GroupBox26", .text = "Расчет площади :", .bounds = {24, 128, 321, 89},
     .tab = 3},
    {.kind = Kind::Label, .name = "Label144", .text = "Площадь", .bounds = {24, 32, 0, 14}, .parent = "GroupBox26"},
    {.kind = Kind::Edit, .name = "Edit51", .text = "", .bounds = {24, 56, 121, 22}, .tab = 0, .parent = "GroupBox26"},
    {.kind = Kind::Label, .name = "Label142", .text = "кв.метры", .bounds = {152, 64, 0, 14},
     .parent = "GroupBox26"},
    {.kind = Kind::Button, .name = "Button53", .text = "&Площадь", .bounds = {216, 24, 75, 25}, .tab = 1,
     .parent = "GroupBox26", .visible = false},
    {.kind = Kind::GroupBox, .name = "GroupBox25", .text = "Итоги расчета:", .bounds = {24, 224, 321, 97}, .tab = 2},
    {.kind = Kind::Label, .name = "Label139", .text = "Масса ", .bounds = {24, 32, 0, 14}, .parent = "GroupBox25"},
    {.kind = Kind::Edit, .name = "Edit50", .text = "", .bounds = {24, 56, 121, 22}, .tab = 0, .parent = "GroupBox25"},
    {.kind = Kind::Label, .name = "Label140", .text = "килограммы", .bounds = {152, 64, 0, 14},
     .parent = "GroupBox25"},
    {.kind = Kind::Button, .name = "Button51", .text = "&Расчет", .bounds = {176, 336, 75, 25}, .tab = 4},
    {.kind = Kind::Button, .name = "Button52", .text = "&Очистить", .bounds = {264, 336, 75, 25}, .tab = 5},
    {.kind = Kind::Label, .name = "Label255", .text = "ГОСТ 13345-85", .bounds = {8, 352, 0, 14}, .visible = false},
};

// What the compute reads and the fields it writes.
const char* const kReads[] = {"ComboBox32", "ComboBox33", "Edit49"};
const char* const kResults[] = {"Edit51", "Edit50"};

}  // namespace

Page27::Page27(Shell& shell, QWidget* parent) : ui::TabcPage(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("abcPage27"));
    ui::buildControls(this, kControls27);
    Label136 = ui::control<ui::TLabel>(this, "Label136");
    ComboBox32 = ui::control<ui::TComboBox>(this, "ComboBox32");
    Label138 = ui::control<ui::TLabel>(this, "Label138");
    ComboBox33 = ui::control<ui::TComboBox>(this, "ComboBox33");
    Label137 = ui::control<ui::TLabel>(this, "Label137");
    Label141 = ui::control<ui::TLabel>(this, "Label141");
    Edit49 = ui::control<ui::TEdit>(this, "Edit49");
    Label143 = ui::control<ui::TLabel>(this, "Label143");
    GroupBox26 = ui::control<ui::TGroupBox>(this, "GroupBox26");
    Label144 = ui::control<ui::TLabel>(this, "Label144");
    Edit51 = ui::control<ui::TEdit>(this, "Edit51");
    Label142 = ui::control<ui::TLabel>(this, "Label142");
    Button53 = ui::control<ui::TButton>(this, "Button53");
    GroupBox25 = ui::control<ui::TGroupBox>(this, "GroupBox25");
    Label139 = ui::control<ui::TLabel>(this, "Label139");
    Edit50 = ui::control<ui::TEdit>(this, "Edit50");
    Label140 = ui::control<ui::TLabel>(this, "Label140");
    Button51 = ui::control<ui::TButton>(this, "Button51");
    Button52 = ui::control<ui::TButton>(this, "Button52");
    Label255 = ui::control<ui::TLabel>(this, "Label255");

    Edit51->setReadOnly(true);
    Edit50->setReadOnly(true);
    Button53->setToolTip(QStringLiteral("Расчет площади"));

    OnMouseMove = [this] { abcPage27MouseMove(); };
    ComboBox32->OnChange = [this] { ComboBox32Change(); };
    ComboBox33->OnChange = [this] { ComboBox33Change(); };
    Button52->OnClick = [this] { Button52Click(); };
    Button53->OnClick = [this] { Button53Click(); };
    Button51->OnClick = [this] { Button51Click(); };
    emptyResultsOnChange(this, {kReads, kResults});
}

void Page27::abcPage27MouseMove() { announce(m_shell, *this); }

QString Page27::hoverText() const { return currentCalculation(QStringLiteral("Жесть")); }

// A new size: the thickness shows its placeholder, and the results of the
// size before go.
void Page27::ComboBox32Change()
{
    ComboBox33->setText(QString::fromUtf8(kNotChosen));
    Edit51->setText(QString());
    Edit50->setText(QString());
}

void Page27::ComboBox33Change()
{
    Edit51->setText(QString());
    Edit50->setText(QString());
}

// The count is kept.
void Page27::Button52Click()
{
    ComboBox32->setText(QString::fromUtf8(kNotChosen));
    ComboBox33->setText(QString::fromUtf8(kNotChosen));
    Edit50->setText(QString());
    Edit51->setText(QString());
}

const TinSheet* Page27::chosenSheet() const
{
    const int s = ComboBox32->itemIndex();
    return s >= 1 && s <= int(std::size(kTinSheets)) ? &kTinSheets[s - 1] : nullptr;
}

// Area of the sheets: count × area of one sheet.
void Page27::Button53Click()
{
    const TinSheet* sheet = chosenSheet();
    Edit51->setText(sheet ? productText(Edit49, sheet->area) : QString::fromUtf8(kNoChoice));
}

// The area, then the mass. The mass is worked out before the area is written,
// so that an error leaves both results as they were. The first size with the
// thickness placeholder chosen also shows the warning.
void Page27::Button51Click()
{
    const TinSheet* sheet = chosenSheet();
    const int t = ComboBox33->itemIndex();
    const QString mass = sheet && t >= 1 && t <= int(std::size(sheet->mass))
        ? productText(Edit49, sheet->mass[t - 1])
        : QString::fromUtf8(kNoChoice);
    Button53->click();
    if (ComboBox32->itemIndex() == 1 && t == 0) {
        Edit50->setText(QString::fromUtf8(kNotChosen));
        m_shell.showNoDataWarning();
    }
    Edit50->setText(mass);
}

ui::TabcPage* makePage27(Shell& shell, QWidget* parent) { return new Page27(shell, parent); }

}  // namespace calc
