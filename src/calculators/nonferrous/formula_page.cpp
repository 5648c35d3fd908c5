/*
 * Implements what formula pages share: building controls from a FormulaData, the unit-mass
 * formulas, and the mode, clear and compute actions. The constructor lays out the controls with
 * formulaControls, finds each one by form name and keeps a reference to the data. Derived
 * constructors then call bind to attach their handlers. compute takes the density from the grade
 * list or the fixed value, the size from the size list's text and the amount from the input. It
 * then writes a mass or a length according to the current mode.
 */
#include "calculators/nonferrous/formula_page.h"

namespace calc {

// Every ',' and '.' is replaced, not just the first, so "5,0" becomes "5.0" under a dot locale and
// stays "5,0" under a comma locale.
QStringList localItems(std::span<const char* const> items)
{
    const QChar mark = ui::decimalSeparator();
    QStringList out;
    for (const char* item : items) {
        QString text = QString::fromUtf8(item);
        for (QChar& c : text)
            if (c == QLatin1Char(',') || c == QLatin1Char('.'))
                c = mark;
        out << text;
    }
    return out;
}

// Side 10 at 8.4 gives 840, before the page's scale is applied.
Real squareBarMass(Real side, Real density) { return ui::mul(ui::mul(side, side), density); }

// Uses 3.14 rather than full π. Diameter 10 at 8.9 gives 100 × 3.14 / 4 × 8.9 = 698.65.
Real roundBarMass(Real diameter, Real density)
{
    return ui::mul(ui::div(ui::mul(ui::mul(diameter, diameter), 3.14L), 4), density);
}

// Diameter 2 gives half 1, so the section is 1 × 1 × 3.14 = 3.14.
Real wireSection(Real diameter)
{
    const Real half = ui::div(diameter, 2);
    return ui::mul(ui::mul(half, half), 3.14L);
}

Real wireMass(Real diameter, Real density) { return ui::mul(wireSection(diameter), density); }

// Thickness 1 at 8.9 gives 8.9, the mass of one unit of area before scaling.
Real sheetMass(Real thickness, Real density) { return ui::mul(thickness, density); }

// With throughDouble, the value is first rounded to a double, so the digits shown are those a
// double holds.
QString resultText(Real value, int precision, bool throughDouble)
{
    return ui::formatNumber(throughDouble ? ui::roundToDouble(value) : value, precision);
}

std::vector<ui::ControlDef> formulaControls(const FormulaData& data, std::span<const ui::ControlDef> extra)
{
    using ui::Kind;
    const FormulaForm& f = data.form;
    const char* group = f.resultGroup.name;
    // A page with a section field needs a taller result group, 113 instead of 73. The buttons then
    // move down with it: 184 + 73 + 16 = 273, or 313 with a section.
    const int groupHeight = f.section.name ? 113 : 73;
    const int buttonsTop = 184 + groupHeight + 16;
    // Grade labels go in table order, so a list position indexes data.grades directly in
    // density().
    QStringList grades;
    for (const AlloyGrade& g : data.grades)
        grades << QString::fromUtf8(g.label);

    const ui::ControlDef all[] = {
        {.kind = Kind::RadioGroup, .name = f.modeGroup.name, .text = f.modeGroup.text, .bounds = {16, 8, 321, 65},
         .tab = 0, .items = {QString::fromUtf8(f.modes[0]), QString::fromUtf8(f.modes[1])}, .itemIndex = 0},
        {.kind = Kind::Label, .name = f.gradeCaption.name, .text = f.gradeCaption.text, .bounds = {16, 80, 100, 14}},
        {.kind = Kind::ComboBox, .name = f.gradeList.name, .text = f.gradeList.text, .bounds = {16, 96, 209, 22},
         .tab = 1, .items = grades},
        {.kind = Kind::Label, .name = f.sizeCaption.name, .text = f.sizeCaption.text, .bounds = {16, 128, 100, 14}},
        {.kind = Kind::ComboBox, .name = f.sizeList.name, .text = f.sizeList.text, .bounds = {16, 144, 121, 22},
         .tab = 2, .items = localItems(data.sizes)},
        {.kind = Kind::Label, .name = f.sizeUnit.name, .text = f.sizeUnit.text, .bounds = {144, 148, 30, 14}},
        {.kind = Kind::Label, .name = f.inputCaption.name, .text = f.inputCaption.text, .bounds = {184, 128, 100, 14}},
        {.kind = Kind::Edit, .name = f.input.name, .text = f.input.text, .bounds = {184, 144, 73, 22}, .tab = 3},
        {.kind = Kind::Label, .name = f.inputUnit.name, .text = f.inputUnit.text, .bounds = {264, 148, 85, 14}},
        {.kind = Kind::GroupBox, .name = group, .text = f.resultGroup.text, .bounds = {16, 184, 321, groupHeight},
         .tab = 4},
        {.kind = Kind::Label, .name = f.resultCaption.name, .text = f.resultCaption.text, .bounds = {16, 20, 100, 14},
         .parent = group},
        {.kind = Kind::Edit, .name = f.result.name, .text = f.result.text, .bounds = {16, 36, 121, 22}, .tab = 0,
         .parent = group},
        {.kind = Kind::Label, .name = f.resultUnit.name, .text = f.resultUnit.text, .bounds = {144, 40, 100, 14},
         .parent = group},
        {.kind = Kind::Label, .name = f.sectionCaption.name, .text = f.sectionCaption.text,
         .bounds = {16, 64, 100, 14}, .parent = group},
        {.kind = Kind::Edit, .name = f.section.name, .text = f.section.text, .bounds = {16, 80, 121, 22}, .tab = 1,
         .parent = group},
        {.kind = Kind::Label, .name = f.sectionUnit.name, .text = f.sectionUnit.text, .bounds = {144, 84, 30, 14},
         .parent = group},
        {.kind = Kind::Button, .name = f.compute.name, .text = f.compute.text, .bounds = {168, buttonsTop, 75, 25},
         .tab = 5},
        {.kind = Kind::Button, .name = f.clear.name, .text = f.clear.text, .bounds = {256, buttonsTop, 75, 25},
         .tab = 6},
    };
    // Roles without a form name are dropped here, so the page gets no such control. Tab numbers
    // stay as written, with gaps where controls were dropped. Extra controls come after all the
    // shared ones.
    std::vector<ui::ControlDef> defs;
    for (const ui::ControlDef& d : all)
        if (d.name)
            defs.push_back(d);
    defs.insert(defs.end(), extra.begin(), extra.end());
    return defs;
}

// Only a reference to data is kept, so the FormulaData must outlive the page. Optional controls
// are looked up only when named and otherwise stay nullptr.
FormulaPage::FormulaPage(Shell& shell, QWidget* parent, const FormulaData& data,
                         std::span<const ui::ControlDef> extra)
    : ui::TabcPage(parent), m_shell(shell), m_data(data)
{
    const FormulaForm& f = data.form;
    setObjectName(QString::fromUtf8(f.page));
    ui::buildControls(this, formulaControls(data, extra));
    modeGroup = ui::control<ui::TRadioGroup>(this, f.modeGroup.name);
    if (f.gradeList.name)
        gradeList = ui::control<ui::TComboBox>(this, f.gradeList.name);
    sizeList = ui::control<ui::TComboBox>(this, f.sizeList.name);
    inputCaption = ui::control<ui::TLabel>(this, f.inputCaption.name);
    input = ui::control<ui::TEdit>(this, f.input.name);
    if (f.inputUnit.name)
        inputUnit = ui::control<ui::TLabel>(this, f.inputUnit.name);
    resultCaption = ui::control<ui::TLabel>(this, f.resultCaption.name);
    result = ui::control<ui::TEdit>(this, f.result.name);
    resultUnit = ui::control<ui::TLabel>(this, f.resultUnit.name);
    if (f.section.name)
        section = ui::control<ui::TEdit>(this, f.section.name);
    computeButton = ui::control<ui::TButton>(this, f.compute.name);
    clearButton = ui::control<ui::TButton>(this, f.clear.name);

    // The compute reads the mode, the grade (if any), the size and the input,
    // and writes the result and the cross-section (if any).
    std::vector<const char*> reads{f.modeGroup.name, f.sizeList.name, f.input.name};
    if (f.gradeList.name)
        reads.push_back(f.gradeList.name);
    std::vector<const char*> results{f.result.name};
    if (f.section.name)
        results.push_back(f.section.name);
    emptyResultsOnChange(this, {reads, results});
}

// Must run after construction has found modeGroup, computeButton and clearButton. Each handler
// replaces whatever was attached before.
void FormulaPage::bind(ui::Handler hover, ui::Handler modeSwitch, ui::Handler compute, ui::Handler clear)
{
    OnMouseMove = std::move(hover);
    modeGroup->OnClick = std::move(modeSwitch);
    computeButton->OnClick = std::move(compute);
    clearButton->OnClick = std::move(clear);
}

void FormulaPage::hover() { announce(m_shell, *this); }

QString FormulaPage::hoverText() const { return currentCalculation(QString::fromUtf8(m_data.product)); }

void FormulaPage::setCaptions()
{
    // A page with its own caption table sets each label by form name to the text for the current
    // mode, then skips the measure-based captions.
    if (!m_data.captions.empty()) {
        for (const FormulaCaption& c : m_data.captions)
            ui::control<ui::TLabel>(this, c.label)->setCaption(QString::fromUtf8(mode() == 0 ? c.mode0 : c.mode1));
        return;
    }
    const FormulaQuantity& q = m_data.measure;
    // Each triple is control, mode-0 text, mode-1 text. On page 43, mode 1 shows "Масса:" and
    // kilograms on the input, and "Длина:" and metres on the result.
    setModeCaptions(mode(), {{inputCaption, q.caption, "Масса:"},
                             {inputUnit, q.unit, "килограмм (ов)"},
                             {resultCaption, "Масса:", q.caption},
                             {resultUnit, "килограмм (ов)", q.unit}});
}

void FormulaPage::switchMode()
{
    // The flag only decides the order: clear and then captions, or captions and then clear. In
    // both cases the clear is done by clicking the clear button.
    if (m_data.clearBeforeCaptions) {
        clearButton->click();
        setCaptions();
    } else {
        setCaptions();
        clearButton->click();
    }
}

void FormulaPage::clear()
{
    // Unless the data keeps the grade, the grade list goes back to its initial text, as the size
    // list does. The input restarts at 1, and the result and section are emptied.
    if (gradeList && !m_data.clearKeepsGrade)
        gradeList->setText(QString::fromUtf8(m_data.form.gradeList.text));
    sizeList->setText(QString::fromUtf8(m_data.form.sizeList.text));
    input->setText(QStringLiteral("1"));
    result->setText(QString());
    if (section)
        section->setText(QString());
}

void FormulaPage::compute()
{
    // No density means no valid grade is selected, so the result is emptied rather than computed.
    // Otherwise the value is written with 15 significant digits.
    const std::optional<Real> rho = density();
    result->setText(rho ? resultText(massOrLength(*rho)) : QString());
}

std::optional<Real> FormulaPage::density() const
{
    // A page without a grade list always uses the fixed density. On page 45 that is 8.9.
    if (!gradeList)
        return m_data.density;
    const int position = gradeList->itemIndex();
    // A position outside the table, such as -1 when nothing is selected, gives no density.
    if (position < 0 || position >= int(m_data.grades.size()))
        return std::nullopt;
    return m_data.grades[position].density;
}

// Reads the list's text, not its selected index, so a typed size is used as written.
Real FormulaPage::parseSize() const { return ui::parseNumber(sizeList->text()); }

Real FormulaPage::massOrLength(Real density) const
{
    if (mode() != 0)
        return lengthOf(density);
    // Mode 0 gives unit mass × length / scale. Diameter 10, copper, 2 m: 698.65 × 2 / 1000 =
    // 1.3973 kg.
    const Real unit = m_data.unitMass(parseSize(), density);
    const Real length = ui::parseNumber(input->text());
    return ui::div(ui::mul(unit, length), m_data.scale);
}

Real FormulaPage::lengthOf(Real density) const
{
    // Mode 1 gives input mass × scale / unit mass. 1.3973 kg at diameter 10, copper: 1397.3 /
    // 698.65 = 2 m.
    const Real mass = ui::mul(ui::parseNumber(input->text()), m_data.scale);
    return ui::div(mass, m_data.unitMass(parseSize(), density));
}

}  // namespace calc
