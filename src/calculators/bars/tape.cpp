/*
 * Builds the steel-tape page: a width list, a thickness list refilled from the chosen width's own
 * table, a length or mass input and a result. Each width in kWidths points at a hand-kept table
 * whose length sets how many thicknesses it offers. The constructor styles the note labels, makes
 * the example label clickable and wires the handlers. The example click fills the lists with
 * sample texts and disables the compute until the clear undoes it. Computing checks the width
 * position, then passes the thickness list and that width's cells to computeByTable.
 */
#include "calculators/bars/tape.h"

#include "calculators/page_list.h"
#include "ui/form.h"
#include "ui/faces.h"

namespace calc {

namespace {

// Cells of each width: thickness, kg per metre, stored metres per kg.
const Factor kTape20[10] = {
    { "1.2", 0.188L, 5.3191L },
    { "1.4", 0.22L, 4.5454L },
    { "1.5", 0.236L, 4.236L },
    { "1.6", 0.251L, 3.984L },
    { "1.8", 0.283L, 3.5335L },
    { "2.0", 0.314L, 3.1847L },
    { "2.2", 0.345L, 2.8985L },
    { "2.5", 0.393L, 2.5445L },
    { "3.0", 0.471L, 2.1231L },
    { "3.5", 0.55L, 1.8181L },
};
// Each width has its own table, and its first and last rows decide what the thickness list offers
// for that width. The kg-per-metre figures match width·thickness·0.00785 to three decimals, e.g.
// 22·2.0·0.00785 = 0.3454 → 0.345.
const Factor kTape22[10] = {
    { "1.2", 0.207L, 4.8309L },
    { "1.4", 0.242L, 4.1322L },
    { "1.5", 0.259L, 3.861L },
    { "1.6", 0.276L, 3.6231L },
    { "1.8", 0.311L, 3.2154L },
    { "2.0", 0.345L, 2.8985L },
    { "2.2", 0.38L, 2.6315L },
    { "2.5", 0.432L, 2.3148L },
    { "3.0", 0.518L, 1.9305L },
    { "3.5", 0.604L, 1.6556L },
};
// Example check: 25·1.2·0.00785 = 0.2355 → 0.236, the first row here.
const Factor kTape25[10] = {
    { "1.2", 0.236L, 4.236L },
    { "1.4", 0.275L, 3.6363L },
    { "1.5", 0.294L, 3.401L },
    { "1.6", 0.314L, 3.1847L },
    { "1.8", 0.353L, 2.8328L },
    { "2.0", 0.393L, 2.5445L },
    { "2.2", 0.432L, 2.3137L },
    { "2.5", 0.491L, 2.0408L },
    { "3.0", 0.589L, 1.7241L },
    { "3.5", 0.687L, 1.4556L },
};
const Factor kTape28[10] = {
    { "1.2", 0.264L, 3.7878L },
    { "1.4", 0.308L, 3.2467L },
    { "1.5", 0.327L, 3.0581L },
    { "1.6", 0.352L, 2.8409L },
    { "1.8", 0.396L, 2.5252L },
    { "2.0", 0.44L, 2.2727L },
    { "2.2", 0.484L, 2.0661L },
    { "2.5", 0.55L, 1.8181L },
    { "3.0", 0.659L, 1.5174L },
    { "3.5", 0.769L, 1.3L },
};
// From 30 mm the series starts at 1.4 mm, so these tables have nine rows and the first thickness
// offered is 1.4 rather than 1.2.
const Factor kTape30[9] = {
    { "1.4", 0.33L, 3.03L },
    { "1.5", 0.353L, 2.8328L },
    { "1.6", 0.377L, 2.6525L },
    { "1.8", 0.424L, 2.3584L },
    { "2.0", 0.471L, 2.1231L },
    { "2.2", 0.518L, 1.9305L },
    { "2.5", 0.589L, 1.6977L },
    { "3.0", 0.707L, 1.4144L },
    { "3.5", 0.824L, 1.2135L },
};
const Factor kTape32[9] = {
    { "1.4", 0.352L, 2.84L },
    { "1.5", 0.377L, 2.652L },
    { "1.6", 0.402L, 2.4875L },
    { "1.8", 0.452L, 2.2123L },
    { "2.0", 0.502L, 1.992L },
    { "2.2", 0.553L, 1.8083L },
    { "2.5", 0.628L, 1.5923L },
    { "3.0", 0.754L, 1.3262L },
    { "3.5", 0.879L, 1.1376L },
};
const Factor kTape36[9] = {
    { "1.4", 0.396L, 2.5252L },
    { "1.5", 0.424L, 2.3584L },
    { "1.6", 0.452L, 2.2123L },
    { "1.8", 0.509L, 1.9646L },
    { "2.0", 0.565L, 1.7699L },
    { "2.2", 0.622L, 1.6077L },
    { "2.5", 0.707L, 1.4144L },
    { "3.0", 0.848L, 1.1792L },
    { "3.5", 0.989L, 1.011L },
};
const Factor kTape40[9] = {
    { "1.4", 0.44L, 2.2727L },
    { "1.5", 0.471L, 2.1231L },
    { "1.6", 0.502L, 1.992L },
    { "1.8", 0.565L, 1.7699L },
    { "2.0", 0.628L, 1.5923L },
    { "2.2", 0.691L, 1.447L },
    { "2.5", 0.785L, 1.2738L },
    { "3.0", 0.942L, 1.061L },
    { "3.5", 1.099L, 0.909L },
};
const Factor kTape45[9] = {
    { "1.4", 0.495L, 2.02L },
    { "1.5", 0.53L, 1.886L },
    { "1.6", 0.565L, 1.7699L },
    { "1.8", 0.636L, 1.5723L },
    { "2.0", 0.707L, 1.4144L },
    { "2.2", 0.777L, 1.287L },
    { "2.5", 0.883L, 1.1325L },
    { "3.0", 1.06L, 0.9433L },
    { "3.5", 1.236L, 0.809L },
};
const Factor kTape50[9] = {
    { "1.4", 0.55L, 1.8181L },
    { "1.5", 0.589L, 1.6977L },
    { "1.6", 0.628L, 1.5923L },
    { "1.8", 0.707L, 1.4144L },
    { "2.0", 0.785L, 1.2738L },
    { "2.2", 0.864L, 1.1574L },
    { "2.5", 0.981L, 1.019L },
    { "3.0", 1.178L, 0.8488L },
    { "3.5", 1.374L, 0.7278L },
};
// From 60 mm only 2.0 to 3.5 mm remain, five rows per width.
const Factor kTape60[5] = {
    { "2.0", 0.942L, 1.061L },
    { "2.2", 1.036L, 0.9652L },
    { "2.5", 1.178L, 0.8488L },
    { "3.0", 1.413L, 0.7077L },
    { "3.5", 1.649L, 0.6064L },
};
const Factor kTape63[5] = {
    { "2.0", 0.989L, 1.011L },
    { "2.2", 1.088L, 0.9191L },
    { "2.5", 1.236L, 0.809L },
    { "3.0", 1.484L, 0.6738L },
    { "3.5", 1.731L, 0.5777L },
};
const Factor kTape65[5] = {
    { "2.0", 1.021L, 0.9794L },
    { "2.2", 1.123L, 0.89L },
    { "2.5", 1.276L, 0.7836L },
    { "3.0", 1.531L, 0.6531L },
    { "3.5", 1.786L, 0.5599L },
};
const Factor kTape70[5] = {
    { "2.0", 1.072L, 0.9328L },
    { "2.2", 1.209L, 0.8271L },
    { "2.5", 1.374L, 0.7278L },
    { "3.0", 1.649L, 0.606L },
    { "3.5", 1.923L, 0.52L },
};
const Factor kTape75[5] = {
    { "2.0", 1.178L, 0.8488L },
    { "2.2", 1.295L, 0.7722L },
    { "2.5", 1.472L, 0.6793L },
    { "3.0", 1.766L, 0.5662L },
    { "3.5", 2.061L, 0.485L },
};
const Factor kTape80[5] = {
    { "2.0", 1.256L, 0.796L },
    { "2.2", 1.382L, 0.7235L },
    { "2.5", 1.57L, 0.6369L },
    { "3.0", 1.884L, 0.53L },
    { "3.5", 2.198L, 0.4549L },
};
const Factor kTape85[5] = {
    { "2.0", 1.334L, 0.7496L },
    { "2.2", 1.486L, 0.673L },
    { "2.5", 1.668L, 0.599L },
    { "3.0", 2.002L, 0.499L },
    { "3.5", 2.336L, 0.428L },
};
// From 90 mm up to 190 mm each table has three rows, 2.5 to 3.5 mm.
const Factor kTape90[3] = {
    { "2.5", 1.766L, 0.566L },
    { "3.0", 2.12L, 0.471L },
    { "3.5", 2.473L, 0.4043L },
};
const Factor kTape100[3] = {
    { "2.5", 1.963L, 0.509L },
    { "3.0", 2.355L, 0.4246L },
    { "3.5", 2.748L, 0.3639L },
};
const Factor kTape110[3] = {
    { "2.5", 2.159L, 0.4631L },
    { "3.0", 2.591L, 0.3859L },
    { "3.5", 3.022L, 0.331L },
};
const Factor kTape120[3] = {
    { "2.5", 2.355L, 0.4246L },
    { "3.0", 2.826L, 0.3538L },
    { "3.5", 3.297L, 0.3033L },
};
const Factor kTape130[3] = {
    { "2.5", 2.551L, 0.392L },
    { "3.0", 3.062L, 0.3265L },
    { "3.5", 3.572L, 0.2799L },
};
const Factor kTape150[3] = {
    { "2.5", 2.944L, 0.3396L },
    { "3.0", 3.533L, 0.283L },
    { "3.5", 4.121L, 0.2426L },
};
const Factor kTape160[3] = {
    { "2.5", 3.136L, 0.3188L },
    { "3.0", 3.768L, 0.2653L },
    { "3.5", 4.396L, 0.2274L },
};
const Factor kTape170[3] = {
    { "2.5", 3.332L, 0.3L },
    { "3.0", 4.004L, 0.2497L },
    { "3.5", 4.671L, 0.214L },
};
const Factor kTape175[3] = {
    { "2.5", 3.434L, 0.2912L },
    { "3.0", 4.121L, 0.2426L },
    { "3.5", 4.808L, 0.2079L },
};
const Factor kTape190[3] = {
    { "2.5", 3.724L, 0.2685L },
    { "3.0", 4.475L, 0.2234L },
    { "3.5", 5.22L, 0.1915L },
};
// 200 mm extends the range to 5.0 mm with six rows starting at 2.5.
const Factor kTape200[6] = {
    { "2.5", 3.92L, 0.2551L },
    { "3.0", 4.71L, 0.2123L },
    { "3.5", 5.495L, 0.1819L },
    { "4.0", 6.28L, 0.1592L },
    { "4.5", 7.065L, 0.1415L },
    { "5.0", 7.85L, 0.1273L },
};
// 215 and 220 mm start at 3.0 mm, so the first thickness of their lists is 3.0, while at 200 mm it
// is 2.5.
const Factor kTape215[5] = {
    { "3.0", 5.063L, 0.1975L },
    { "3.5", 5.907L, 0.1692L },
    { "4.0", 6.751L, 0.1481L },
    { "4.5", 7.595L, 0.1316L },
    { "5.0", 8.439L, 0.1184L },
};
const Factor kTape220[5] = {
    { "3.0", 5.181L, 0.193L },
    { "3.5", 6.045L, 0.1654L },
    { "4.0", 6.908L, 0.1447L },
    { "4.5", 7.772L, 0.12886L },
    { "5.0", 8.635L, 0.1158L },
};

} // namespace

// The full series of thicknesses across all widths, 1.2 to 5.0 mm. The thickness list itself is
// built from the chosen width's cells, not from this series.
const char* const Page39::kThicknessSeries[13]
    = { "1.2", "1.4", "1.5", "1.6", "1.8", "2.0", "2.2", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0" };

// List positions 1..30 map to kWidths[0..29]. Each entry refers to a table defined above, which
// must come before this array; the width label is only a caption, since the mass comes from the
// cells.
const TapeWidth Page39::kWidths[30] = {
    { "20", kTape20 },
    { "22", kTape22 },
    { "25", kTape25 },
    { "28", kTape28 },
    { "30", kTape30 },
    { "32", kTape32 },
    { "36", kTape36 },
    { "40", kTape40 },
    { "45", kTape45 },
    { "50", kTape50 },
    { "60", kTape60 },
    { "63", kTape63 },
    { "65", kTape65 },
    { "70", kTape70 },
    { "75", kTape75 },
    { "80", kTape80 },
    { "85", kTape85 },
    { "90", kTape90 },
    { "100", kTape100 },
    { "110", kTape110 },
    { "120", kTape120 },
    { "130", kTape130 },
    { "150", kTape150 },
    { "160", kTape160 },
    { "170", kTape170 },
    { "175", kTape175 },
    { "190", kTape190 },
    { "200", kTape200 },
    { "215", kTape215 },
    { "220", kTape220 },
};

namespace {

using ui::Kind;

// The placeholder takes position 0, so a width position is its kWidths index plus one.
QStringList widthItems()
{
    QStringList items { QString::fromUtf8(kNotChosen) };
    for (const TapeWidth& w : Page39::kWidths)
        items << QString::fromUtf8(w.label);
    return items;
}

// Label245 starts hidden and becomes visible only through the example click on Label244. Children
// of GroupBox39 use bounds relative to the group. The width list's items are built during start-up
// from kWidths, defined earlier in this file.
const ui::ControlDef kControls39[] = {
    { .kind = Kind::Label,
        .name = "Label235",
        .text = "Настоящий стандарт распространяется на стальную ленту ",
        .bounds = { 24, 8, 308, 13 } },
    { .kind = Kind::Label,
        .name = "Label236",
        .text = "шириной от 20 до 220 мм, толщиной от 1,2 до 5,0 мм",
        .bounds = { 40, 24, 268, 13 } },
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup39",
        .text = "Условия расчета",
        .bounds = { 16, 48, 321, 81 },
        .tab = 0,
        .items = { "Расчет массы по длине", "Расчет длины по массе" },
        .itemIndex = 0 },
    { .kind = Kind::Label, .name = "Label237", .text = "Ширина, мм.", .bounds = { 16, 136, 65, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox52",
        .text = "Не выбрано",
        .bounds = { 16, 152, 129, 22 },
        .tab = 1,
        .items = widthItems() },
    { .kind = Kind::Label, .name = "Label238", .text = "при толщине, мм", .bounds = { 192, 136, 87, 14 } },
    { .kind = Kind::ComboBox, .name = "ComboBox53", .text = "Не выбрано", .bounds = { 192, 152, 145, 22 }, .tab = 2 },
    { .kind = Kind::Label, .name = "Label243", .text = "Пример обозначения:", .bounds = { 48, 176, 110, 14 } },
    { .kind = Kind::Label, .name = "Label244", .text = "Лента 3,5 х 50 БСт2пс", .bounds = { 160, 176, 113, 13 } },
    { .kind = Kind::Label, .name = "Label242", .text = "Длина, в метрах", .bounds = { 120, 192, 86, 14 } },
    { .kind = Kind::Edit, .name = "Edit77", .text = "1", .bounds = { 104, 208, 121, 22 }, .tab = 6 },
    { .kind = Kind::GroupBox, .name = "GroupBox39", .text = "Итоги расчета", .bounds = { 16, 240, 321, 73 }, .tab = 3 },
    { .kind = Kind::Label,
        .name = "Label241",
        .text = "Масса, в килограммах",
        .bounds = { 88, 16, 115, 14 },
        .parent = "GroupBox39" },
    { .kind = Kind::Edit,
        .name = "Edit76",
        .text = "",
        .bounds = { 88, 32, 121, 22 },
        .tab = 0,
        .parent = "GroupBox39" },
    { .kind = Kind::Label,
        .name = "Label245",
        .text = "Расчет невозможен. Отмена режима-\"Очистить\"",
        .bounds = { 48, 320, 246, 13 },
        .visible = false },
    { .kind = Kind::Button, .name = "Button5", .text = "Очистить", .bounds = { 256, 336, 75, 25 }, .tab = 4 },
    { .kind = Kind::Button, .name = "Button78", .text = "Расчитать", .bounds = { 176, 336, 75, 25 }, .tab = 5 },
};

// What the compute reads and the fields it writes.
const char* const kReads[] = { "RadioGroup39", "ComboBox52", "ComboBox53", "Edit77" };
const char* const kResults[] = { "Edit76" };
// The input's entry handler empties the length the compute reads.
const char* const kHelpers[] = { "Edit77" };

// Tahoma with 11-pixel characters in the given colour.
void setNoteFont(ui::TLabel* label, Qt::GlobalColor colour, bool underline)
{
    // The face comes first, then the pixel size and underline are set on it before the label takes
    // the font.
    QFont font = ui::faceFont(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setUnderline(underline);
    label->setFont(font);
    QPalette palette = label->palette();
    // WindowText is the palette role a label draws its text with, so only the text colour changes.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // The caption is fitted last, so the label's size follows the new font rather than the old
    // one.
    label->fitCaption();
}

} // namespace

Page39::Page39(Shell& shell, QWidget* parent)
    : ui::TabcPage(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("abcPage39"));
    ui::buildControls(this, kControls39);
    Label235 = ui::control<ui::TLabel>(this, "Label235");
    Label236 = ui::control<ui::TLabel>(this, "Label236");
    RadioGroup39 = ui::control<ui::TRadioGroup>(this, "RadioGroup39");
    ComboBox52 = ui::control<ui::TComboBox>(this, "ComboBox52");
    ComboBox53 = ui::control<ui::TComboBox>(this, "ComboBox53");
    Label244 = ui::control<ui::TLabel>(this, "Label244");
    Label242 = ui::control<ui::TLabel>(this, "Label242");
    Edit77 = ui::control<ui::TEdit>(this, "Edit77");
    Label241 = ui::control<ui::TLabel>(this, "Label241");
    Edit76 = ui::control<ui::TEdit>(this, "Edit76");
    Label245 = ui::control<ui::TLabel>(this, "Label245");
    Button5 = ui::control<ui::TButton>(this, "Button5");
    Button78 = ui::control<ui::TButton>(this, "Button78");

    // The two standard notes are red and underlined, the example red and plain, and the cancel
    // note blue and underlined.
    setNoteFont(Label235, Qt::red, true);
    setNoteFont(Label236, Qt::red, true);
    setNoteFont(Label244, Qt::red, false);
    setNoteFont(Label245, Qt::blue, true);
    // Label244 behaves like a link: a hand cursor and the same text as status tip and tooltip,
    // with its click wired below.
    Label244->setCursor(Qt::PointingHandCursor);
    Label244->setStatusTip(QStringLiteral("Расшифровать обозначения"));
    Label244->setToolTip(Label244->statusTip());
    Edit77->setLayoutDirection(Qt::LeftToRight);

    OnMouseMove = [this] { abcPage39MouseMove(); };
    RadioGroup39->OnClick = [this] { RadioGroup39Click(); };
    ComboBox52->OnChange = [this] { ComboBox52Change(); };
    Label244->OnClick = [this] { Label244Click(); };
    Edit77->OnEnter = [this] { Edit77Enter(); };
    Button78->OnClick = [this] { Button78Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    emptyResultsOnChange(this, { kReads, kResults, kHelpers });
}

void Page39::abcPage39MouseMove()
{
    announce(m_shell, *this);
}

QString Page39::hoverText() const
{
    return currentCalculation(QStringLiteral("Лента стальная горячекатанная ГОСТ 6009-74"));
}

void Page39::RadioGroup39Click()
{
    // The clear runs before the captions change. It also re-enables the compute and hides
    // Label245, so a mode switch ends the example state.
    Button5->click();
    setModeCaptions(RadioGroup39->itemIndex(),
        { { Label242, "Длина, в метрах", "Масса, в килограммах" },
            { Label241, "Масса, в килограммах", "Длина, в метрах" } });
}

// A new width offers its own thicknesses, none chosen; the result of the old
// width goes with it.
void Page39::ComboBox52Change()
{
    ComboBox53->setText(QString::fromUtf8(kNotChosen));
    Edit76->setText(QString());
    const int width = ComboBox52->itemIndex();
    // A position of -1 (nothing selected) or 0 (the placeholder) returns after the thickness text
    // and result are reset, without refilling the thickness list.
    if (width < 1 || width > int(std::size(kWidths)))
        return;
    QStringList thicknesses;
    // The list then holds exactly the thicknesses of this width's table, e.g. five for 60 mm,
    // starting at 2.0.
    for (const Factor& cell : kWidths[width - 1].cells)
        thicknesses << QString::fromUtf8(cell.label);
    rebuildDependent(ComboBox53, thicknesses);
}

// The example shows its width and thickness as texts only, selects nothing and
// blocks the compute until the clear; a result of another choice goes.
void Page39::Label244Click()
{
    ComboBox52->setText(QStringLiteral("50"));
    ComboBox53->setText(QStringLiteral("3.5"));
    Edit76->setText(QString());
    Button78->setEnabled(false);
    Label245->setVisible(true);
}

void Page39::Edit77Enter()
{
    Edit77->setText(QString());
}

void Page39::Button78Click()
{
    const int width = ComboBox52->itemIndex();
    // Placeholder width: the thickness list goes to item 0, the result shows the no-choice text
    // and the shell shows its no-data warning; nothing is computed.
    if (width == 0) {
        ComboBox53->setItemIndex(0);
        Edit76->setText(QString::fromUtf8(kNoChoice));
        m_shell.showNoDataWarning();
        return;
    }
    // A position of -1, or any past 30, empties the result without a message.
    if (width < 1 || width > int(std::size(kWidths))) {
        Edit76->setText(QString());
        return;
    }
    // The thickness list is read against the chosen width's cells only, so the same list position
    // means different thicknesses at different widths.
    computeByTable(RadioGroup39->itemIndex(), ComboBox53, kWidths[width - 1].cells, Edit77, Edit76,
        QString::fromUtf8(kNoChoice), QString(), 1);
}

void Page39::Button5Click()
{
    // The compute disabled by the example is enabled again and its note hidden, then the
    // placeholders, length 1 and an empty result are restored.
    Button78->setEnabled(true);
    ComboBox52->setText(QString::fromUtf8(kNotChosen));
    ComboBox53->setText(QString::fromUtf8(kNotChosen));
    Edit77->setText(QStringLiteral("1"));
    Edit76->setText(QString());
    Label245->setVisible(false);
}

// Factory returning a newly built page for the given shell and parent.
ui::TabcPage* makePage39(Shell& shell, QWidget* parent)
{
    return new Page39(shell, parent);
}

} // namespace calc
