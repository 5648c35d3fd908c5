/*
 * Builds the steel-strip page, where the factor depends on two choices: a width from a fixed list
 * and a thickness from a series whose length grows with the width. The factors are worked out at
 * compile time into kCells from the width and thickness labels, and cell maps the 1-based list
 * positions to them. Clicking the width list rebuilds the thickness list, and the mode switch
 * swaps captions and clears. The compute looks up the cell and multiplies the input by one of its
 * factors.
 */
#include "calculators/bars/strip.h"

#include "calculators/page_list.h"
#include "platform/services.h"
#include "ui/errors.h"
#include "ui/form.h"

#include <array>

namespace calc {

namespace {

// kSeries is the length of the thickness series and of each kCells row. kWidthCount is the number
// of widths, which fill list positions 1..37 after the placeholder.
constexpr int kSeries = 24;
constexpr int kWidthCount = 37;

// Reads a label of plain digits as whole millimetres, e.g. "120" → 120. It handles no sign, point
// or space, so every label passed in must be digits only, as the width and thickness labels are.
constexpr long long wholeMm(const char* text)
{
    long long v = 0;
    for (; *text; ++text)
        v = v * 10 + (*text - '0');
    return v;
}

// The factors of width b and thickness t (whole mm), worked in exact integers:
// kg per metre is b·t·0.00785 rounded half up to hundredths, metres per kg the
// reciprocal of that rounded mass, rounded half up to five decimals. Each
// decimal then becomes its nearest long double, as its literal would.
constexpr Factor stripFactor(const char* thickness, long long b)
{
    // Example: width 12 with thickness "4" gives 12·4·785 = 37680; adding 500 gives 38180, and
    // dividing by 1000 gives 38 hundredths, so 0.38 kg per metre.
    const long long hundredths = (b * wholeMm(thickness) * 785 + 500) / 1000;
    // Half-up rounding of 10,000,000/h, written as (2e7 + h)/(2h). For h = 38 this is
    // 20,000,038/76 = 263158, i.e. 2.63158 m per kg. The smallest cell is 38 hundredths, so h is
    // never zero.
    const long long perKg = (20'000'000 + hundredths) / (2 * hundredths); // in 1e-5 m
    return { thickness, Real(hundredths) / 100, Real(perKg) / 100'000 };
}

// StripTable: row w-1 holds the n(w) cells of width position w.
constexpr auto kCells = [] {
    // Cells past a width's thickness count keep the default Factor and are never handed out,
    // because cell checks the count first. For example, width 12 fills only thicknesses 4 to 8.
    std::array<std::array<Factor, kSeries>, kWidthCount> cells {};
    for (int w = 0; w < kWidthCount; ++w)
        for (int t = 0; t < Page8::kWidths[w].thicknesses; ++t)
            cells[w][t] = stripFactor(Page8::kThicknesses[t], wholeMm(Page8::kWidths[w].label));
    return cells;
}();

using ui::Kind;

// Labels with no size of their own are as wide as their caption.
const ui::ControlDef kControls[] = {
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup9",
        .text = "Рассчитать",
        .bounds = { 24, 16, 305, 105 },
        .tab = 0,
        .items = { "Массу по длине", "Длину по массе" },
        .itemIndex = 0 },
    { .kind = Kind::Label, .name = "Label37", .text = "Ширина полосы,мм", .bounds = { 24, 136, 0, 14 } },
    { .kind = Kind::ComboBox, .name = "ComboBox8", .text = "Не выбрано", .bounds = { 24, 160, 97, 22 }, .tab = 1 },
    { .kind = Kind::Label, .name = "Label38", .text = "Толщина полосы,мм", .bounds = { 168, 136, 0, 14 } },
    { .kind = Kind::ComboBox, .name = "ComboBox9", .text = "Не выбрано", .bounds = { 168, 160, 105, 22 }, .tab = 2 },
    { .kind = Kind::Label, .name = "Label39", .text = "Длина:", .bounds = { 24, 200, 0, 14 } },
    { .kind = Kind::Edit, .name = "Edit15", .text = "1", .bounds = { 72, 192, 49, 22 }, .tab = 3 },
    { .kind = Kind::Label, .name = "Label40", .text = "метр (ов)", .bounds = { 128, 200, 0, 14 } },
    { .kind = Kind::GroupBox, .name = "GroupBox8", .text = "Итоги расчета:", .bounds = { 24, 232, 313, 81 }, .tab = 4 },
    { .kind = Kind::Label, .name = "Label41", .text = "Масса", .bounds = { 32, 40, 0, 14 }, .parent = "GroupBox8" },
    { .kind = Kind::Edit,
        .name = "Edit16",
        .text = "",
        .bounds = { 80, 32, 121, 22 },
        .tab = 0,
        .parent = "GroupBox8" },
    { .kind = Kind::Label,
        .name = "Label42",
        .text = "килограмм (ов)",
        .bounds = { 216, 40, 0, 14 },
        .parent = "GroupBox8" },
    { .kind = Kind::Button, .name = "Button16", .text = "&Очистить", .bounds = { 256, 336, 75, 25 }, .tab = 5 },
    { .kind = Kind::Button, .name = "Button17", .text = "&Расчет", .bounds = { 160, 336, 75, 25 }, .tab = 6 },
};

// What the compute reads and the fields it writes.
const char* const kReads[] = { "RadioGroup9", "ComboBox8", "ComboBox9", "Edit15" };
const char* const kResults[] = { "Edit16" };

// The placeholder takes position 0, so width position w is kWidths[w-1]; cell and the handlers
// rely on this offset.
QStringList widthItems()
{
    QStringList items { QString::fromUtf8(kNotChosen) };
    for (const StripWidth& w : Page8::kWidths)
        items << QString::fromUtf8(w.label);
    return items;
}

} // namespace

const Factor* Page8::cell(int w, int t)
{
    // w is checked before kWidths[w-1] is read, so the short-circuit keeps an out-of-range w, such
    // as -1 from an unselected list, from indexing the table.
    if (w < 1 || w > kWidthCount || t < 1 || t > kWidths[w - 1].thicknesses)
        return nullptr;
    return &kCells[w - 1][t - 1];
}

Page8::Page8(Shell& shell, QWidget* parent)
    : ui::TabcPage(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("abcPage8"));
    ui::buildControls(this, kControls);
    RadioGroup9 = ui::control<ui::TRadioGroup>(this, "RadioGroup9");
    Label37 = ui::control<ui::TLabel>(this, "Label37");
    ComboBox8 = ui::control<ui::TComboBox>(this, "ComboBox8");
    Label38 = ui::control<ui::TLabel>(this, "Label38");
    ComboBox9 = ui::control<ui::TComboBox>(this, "ComboBox9");
    Label39 = ui::control<ui::TLabel>(this, "Label39");
    Edit15 = ui::control<ui::TEdit>(this, "Edit15");
    Label40 = ui::control<ui::TLabel>(this, "Label40");
    GroupBox8 = ui::control<ui::TGroupBox>(this, "GroupBox8");
    Label41 = ui::control<ui::TLabel>(this, "Label41");
    Edit16 = ui::control<ui::TEdit>(this, "Edit16");
    Label42 = ui::control<ui::TLabel>(this, "Label42");
    Button16 = ui::control<ui::TButton>(this, "Button16");
    Button17 = ui::control<ui::TButton>(this, "Button17");
    // The width list gets its items here, since its definition carries none; the thickness list
    // has items only after rebuildDependent fills it on a width click.
    ComboBox8->setItems(widthItems());

    OnMouseMove = [this] { abcPage8MouseMove(); };
    RadioGroup9->OnClick = [this] { RadioGroup9Click(); };
    ComboBox8->OnClick = [this] { ComboBox8Click(); };
    ComboBox8->OnChange = [this] { ComboBox8Change(); };
    ComboBox9->OnChange = [this] { ComboBox9Change(); };
    Button16->OnClick = [this] { Button16Click(); };
    Button17->OnClick = [this] { Button17Click(); };
    emptyResultsOnChange(this, { kReads, kResults });
}

void Page8::abcPage8MouseMove()
{
    announce(m_shell, *this);
}

QString Page8::hoverText() const { return currentCalculation(QStringLiteral("Полоса")); }

void Page8::RadioGroup9Click()
{
    // The captions switch first; then the click on the clear button resets both lists, the length
    // and the result for the new mode.
    setModeCaptions(RadioGroup9->itemIndex(),
        { { Label39, "Длина:", "Масса:" }, { Label40, "метр (ов)", "килограмм (ов)" }, { Label41, "Масса:", "Длина:" },
            { Label42, "килограмм (ов)", "метр (ов)" } });
    Button16->click();
}

// The thickness list of the picked width; the placeholder width leaves only
// "Нет выбора".
void Page8::ComboBox8Click()
{
    const int w = ComboBox8->itemIndex();
    // An index of -1 (nothing selected) returns without touching the thickness list.
    if (w < 0 || w > kWidthCount)
        return;
    QStringList thicknesses;
    for (int t = 0; w > 0 && t < kWidths[w - 1].thicknesses; ++t)
        thicknesses << QString::fromUtf8(kThicknesses[t]);
    rebuildDependent(ComboBox9, thicknesses);
}

void Page8::ComboBox8Change()
{
    // A new width re-enables the compute button, then resets everything through the clear button.
    Button17->setEnabled(true);
    Button16->click();
}

void Page8::ComboBox9Change()
{
    Edit15->setText(QStringLiteral("1"));
}

void Page8::Button16Click()
{
    ComboBox8->setText(QString::fromUtf8(kNotChosen));
    ComboBox9->setText(QString::fromUtf8(kNotChosen));
    Edit15->setText(QStringLiteral("1"));
    Edit16->setText(QString());
}

void Page8::Button17Click()
{
    const int w = ComboBox8->itemIndex();
    const int t = ComboBox9->itemIndex();
    const int mode = RadioGroup9->itemIndex();
    // With both lists on the placeholder a stop box appears. Any answer other than its single
    // button (index 0) ends the handler through ui::abortSilently; otherwise the code goes on and
    // writes the no-choice text.
    if (w == 0 && t == 0) {
        platform::MessageBoxRequest box;
        box.caption = QStringLiteral("Error");
        box.text = QStringLiteral("У Вас не сделан выбор!");
        box.icon = platform::MessageIcon::Stop;
        box.buttons = { QStringLiteral("&Yes") };
        box.defaultButton = 0;
        box.parent = window();
        if (platform::services().messageBox(box) != 0)
            ui::abortSilently();
    }
    const QString noChoice = QString::fromUtf8(kNoChoice);
    if (w == 0 || t == 0) {
        Edit16->setText(noChoice);
        return;
    }
    // factorFor chooses between the cell's two factors by mode, and productText combines that
    // factor with the value read from Edit15.
    if (const Factor* c = cell(w, t)) {
        Edit16->setText(productText(Edit15, factorFor(mode, *c)));
        return;
    }
    // No cell: mode 1 says so for a chosen width; otherwise no result stays.
    const bool widthChosen = w >= 1 && w <= kWidthCount;
    // Example: width 12 (five thicknesses) with a thickness index of -1 shows the no-choice text
    // in mode 1 and an empty result in mode 0; a width of -1 always empties it.
    Edit16->setText(mode == 1 && widthChosen ? noChoice : QString());
}

ui::TabcPage* makePage8(Shell& shell, QWidget* parent)
{
    return new Page8(shell, parent);
}

} // namespace calc
