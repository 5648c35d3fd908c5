/*
 * Builds page 44, which reckons copper sheet mass from thickness and area, or area from mass. The
 * form comes from FormulaData plus extra controls: length and width edits with an "=" button that
 * writes their product into the area input. A frame drawn behind them groups these controls.
 * Switching mode enables the helper only in mode 0 and then clicks clear. Clearing resets the
 * helper edits along with the shared fields. Editing the helper's result path empties the mass
 * through emptyResultsOnChange.
 */
#include "calculators/nonferrous/copper_sheet.h"

#include "calculators/page_list.h"

namespace calc {

namespace {

using ui::Kind;

// One constant serves both the page data's density and the direct formula in Button86Click, so the
// two always agree.
constexpr Real kCopper = 8.9L;

// Thicknesses, mm.
const char* const kThicknesses[] = {
    "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1,0", "1,1", "1,2", "1,3", "1,4", "1,5", "1,6", "1,8", "2,0", "2,2",
    "2,5", "3,0", "3,5", "4,0", "4,5", "5,0", "5,5", "6,0", "6,5", "7,0", "8,0", "9,0", "10,0", "11,0", "12,0",
    "13,0", "14,0", "15,0", "16,0", "17,0", "18,0", "19,0", "20,0", "22,0", "24,0", "25,0"};

// Has no size unit, section or grade controls. The area helper takes the band they use on other
// pages.
const FormulaData kPage44 = {
    .form = {.page = "abcPage44",
             .modeGroup = {"RadioGroup41", "Рассчитать"},
             .modes = {"Массу по площади", "Площадь по массе"},
             .sizeCaption = {"Label263", "Толщина полосы,мм"},
             .sizeList = {"ComboBox60", "Не выбрано"},
             .inputCaption = {"Label266", "Площадь"},
             .input = {"Edit81", "1"},
             .inputUnit = {"Label267", "кв. метры"},
             .resultGroup = {"GroupBox43", "Итоги расчета:"},
             .resultCaption = {"Label264", "Масса"},
             .result = {"Edit80", ""},
             .resultUnit = {"Label265", "килограммы"},
             .compute = {"Button86", "Расчет"},
             .clear = {"Button81", "Очистить"}},
    .sizes = kThicknesses,
    .grades = {},
    .density = kCopper,
    .unitMass = sheetMass,
    .scale = 1,
    .product = "Листы и полосы медные",
    .measure = {"Площадь:", "кв.метр (ов)"},
};

// The area helper, in the band where other formula pages show a grade list;
// its edits' tab stops follow the thickness list.
const ui::ControlDef kAreaHelper[] = {
    {.kind = Kind::Label, .name = "Label268", .text = "Длина", .bounds = {24, 80, 60, 14}},
    {.kind = Kind::Edit, .name = "Edit82", .text = "1", .bounds = {24, 96, 57, 22}, .tab = 2},
    {.kind = Kind::Label, .name = "Label269", .text = "метр(ов)", .bounds = {88, 100, 50, 14}},
    {.kind = Kind::Label, .name = "Label270", .text = "Ширина", .bounds = {160, 80, 60, 14}},
    {.kind = Kind::Edit, .name = "Edit87", .text = "1", .bounds = {160, 96, 57, 22}, .tab = 2},
    {.kind = Kind::Label, .name = "Label271", .text = "метр(ов)", .bounds = {224, 100, 50, 14}},
    {.kind = Kind::Button, .name = "SpeedButton1", .text = "=", .bounds = {296, 96, 33, 22}},
};

// The "=" helper writes the area the compute reads, so its click empties the mass too.
const char* const kHelpers[] = {"SpeedButton1"};
// The mass edit, emptied when the helper writes a new area.
const char* const kResults[] = {"Edit80"};

}  // namespace

// The base creates kAreaHelper's controls along with the form's own.
Page44::Page44(Shell& shell, QWidget* parent) : FormulaPage(shell, parent, kPage44, kAreaHelper)
{
    // These lookups depend on the names in kAreaHelper matching exactly.
    Edit82 = ui::control<ui::TEdit>(this, "Edit82");
    Edit87 = ui::control<ui::TEdit>(this, "Edit87");
    SpeedButton1 = ui::control<ui::TButton>(this, "SpeedButton1");
    SpeedButton1->setFocusPolicy(Qt::NoFocus);  // a speed button takes no focus
    SpeedButton1->setStatusTip(QStringLiteral("Расчитать площадь"));
    // The tooltip mirrors the status tip, so hover shows the same hint.
    SpeedButton1->setToolTip(SpeedButton1->statusTip());

    // A frame around the area helper; its hint reaches the status bar only.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Spans y 76 to 124, enclosing the helper's controls, which sit at y 80 to 118.
    Bevel1->setGeometry(16, 76, 321, 48);
    Bevel1->setStatusTip(QStringLiteral("Помощь в расчете площади  изделия"));
    // Sent to the back, so the frame does not cover the helper's controls.
    Bevel1->lower();

    bind([this] { abcPage44MouseMove(); }, [this] { RadioGroup41Click(); }, [this] { Button86Click(); },
         [this] { Button81Click(); });
    // The "=" button is wired on its own, since bind takes only the four shared handlers.
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    emptyResultsOnChange(this, {.reads = {}, .results = kResults, .helpers = kHelpers});
}

void Page44::RadioGroup41Click()
{
    // Captions change first, then the helper is enabled only in mode 0, since the area can be
    // typed only as an input there.
    setCaptions();
    const bool byArea = mode() == 0;
    Edit82->setEnabled(byArea);
    Edit87->setEnabled(byArea);
    SpeedButton1->setEnabled(byArea);
    // Goes through the clear button, so a mode change runs the full clear, including the reset of
    // the helper edits.
    clearButton->click();
}

// Mode 0: t × S × 8.9; mode 1: m / (t × 8.9).
void Page44::Button86Click()
{
    // Mode 1 lets the base derive the area from the mass, the thickness and kCopper.
    if (mode() != 0) {
        result->setText(resultText(lengthOf(kCopper)));
        return;
    }
    const Real thickness = parseSize();
    const Real area = ui::parseNumber(input->text());
    // Example: thickness 1,0 mm and area 1 m² give 1 × 1 × 8.9 = 8.9 kg.
    result->setText(resultText(ui::mul(ui::mul(thickness, area), kCopper)));
}

void Page44::Button81Click()
{
    // The helper edits go back to "1", their initial text in kAreaHelper.
    clear();
    Edit82->setText(QStringLiteral("1"));
    Edit87->setText(QStringLiteral("1"));
}

void Page44::SpeedButton1Click()
{
    // Example: length 2 and width 1,5 write the text for 3 into the area input. The compute reads
    // that input next.
    const Real length = ui::parseNumber(Edit82->text());
    const Real width = ui::parseNumber(Edit87->text());
    input->setText(resultText(ui::mul(length, width)));
}

ui::TabcPage* makePage44(Shell& shell, QWidget* parent) { return new Page44(shell, parent); }

}  // namespace calc
