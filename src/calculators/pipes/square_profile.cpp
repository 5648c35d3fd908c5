/*
 * Builds page 42, the square-profile steel pipe calculator, where each of twenty outer sides has
 * its own walls. Each wall carries kilograms per metre and a stored count of metres per tonne. A
 * side pick refills the wall list through refillWalls, and the compute button looks up side and
 * wall by position and calls computeWall. A clear empties the wall list, so a wall can be chosen
 * only after a new side pick, and any user change to a read control empties the result.
 */
#include "calculators/pipes/square_profile.h"

#include "calculators/page_list.h"
#include "ui/form.h"

namespace calc {

namespace {

// Per side: wall, kg per metre, stored metres per tonne.
const Factor kSide10[] = { { "1.0", 0.269L, 3717.5L } };
// Each stored value is about 1000 divided by kg per metre, for example 1000 / 0.426 ≈ 2347.4, so a
// mass in tonnes times it gives metres.
const Factor kSide15[] = { { "1.0", 0.426L, 2347.4L }, { "1.5", 0.605L, 1652.9L } };
const Factor kSide20[] = { { "1.0", 0.583L, 1715.3L }, { "1.5", 0.841L, 1189.1L }, { "2.0", 1.075L, 930.2L } };
const Factor kSide25[] = {
    { "1.0", 0.74L, 1351.4L },
    { "1.5", 1.07L, 934.6L },
    { "2.0", 1.39L, 719.4L },
    { "2.5", 1.68L, 595.2L },
    { "3.0", 1.95L, 512.8L },
};
const Factor kSide30[] = {
    { "2.0", 1.7L, 588.2L },
    { "2.5", 2.07L, 483.1L },
    { "3.0", 2.42L, 413.2L },
    { "3.5", 2.75L, 363.6L },
    { "4.0", 3.04L, 328.9L },
};
const Factor kSide35[] = {
    { "2.0", 2.02L, 495L },
    { "2.5", 2.46L, 406.5L },
    { "3.0", 2.89L, 346L },
    { "3.5", 3.3L, 303L },
    { "4.0", 3.67L, 272.5L },
    { "5.0", 4.37L, 228.8L },
};
const Factor kSide40[] = {
    { "2.0", 2.33L, 429.2L },
    { "2.5", 2.85L, 350.9L },
    { "3.0", 3.36L, 297.6L },
    { "3.5", 3.85L, 259.7L },
    { "4.0", 4.3L, 232.6L },
    { "5.0", 5.16L, 193.8L },
    { "6.0", 5.92L, 168.9L },
};
const Factor kSide42[] = {
    { "3.0", 3.55L, 281.7L },
    { "3.5", 4.07L, 245.7L },
    { "4.0", 4.56L, 219.3L },
    { "5.0", 5.47L, 182.8L },
    { "6.0", 6.3L, 158.7L },
};
const Factor kSide45[] = {
    { "3.0", 3.83L, 261.1L },
    { "3.5", 4.4L, 227.3L },
    { "4.0", 4.93L, 202.8L },
    { "5.0", 5.94L, 168.4L },
    { "6.0", 6.86L, 145.8L },
    { "7.0", 7.69L, 130L },
    { "8.0", 8.43L, 118.6L },
};
const Factor kSide50[] = {
    { "3.0", 4.31L, 232L },
    { "3.5", 4.94L, 202.4L },
    { "4.0", 5.56L, 179.9L },
    { "5.0", 6.73L, 148.6L },
    { "6.0", 7.8L, 128.2L },
    { "7.0", 8.79L, 113.8L },
    { "8.0", 9.69L, 103.2L },
};
const Factor kSide60[] = {
    { "3.5", 6.04L, 165.6L },
    { "4.0", 6.82L, 146.6L },
    { "5.0", 8.3L, 120.5L },
    { "6.0", 9.69L, 103.2L },
    { "7.0", 11L, 90.9L },
    { "8.0", 12.2L, 82L },
};
const Factor kSide70[] = {
    { "4.0", 8.07L, 123.9L },
    { "5.0", 9.87L, 101.3L },
    { "6.0", 11.57L, 86.4L },
    { "7.0", 13.19L, 75.8L },
    { "8.0", 14.71L, 68L },
};
const Factor kSide80[] = {
    { "4.0", 9.33L, 107.2L },
    { "5.0", 11.44L, 87.4L },
    { "6.0", 13.46L, 74.3L },
    { "7.0", 15.38L, 65L },
    { "8.0", 17.22L, 58.1L },
};
const Factor kSide90[]
    = { { "5.0", 13L, 76.9L }, { "6.0", 15.34L, 65.2L }, { "7.0", 17.58L, 56.9L }, { "8.0", 19.73L, 50.7L } };
const Factor kSide100[] = {
    { "6.0", 17.22L, 58.1L },
    { "7.0", 19.78L, 50.6L },
    { "8.0", 22.25L, 44.9L },
    { "9.0", 24.62L, 40.6L },
};
const Factor kSide110[] = {
    { "6.0", 19.11L, 52.3L },
    { "7.0", 21.98L, 45.5L },
    { "8.0", 24.76L, 40.4L },
    { "9.0", 27.45L, 36.4L },
};
const Factor kSide120[] = {
    { "6.0", 20.99L, 47.6L },
    { "7.0", 24.18L, 41.4L },
    { "8.0", 27.27L, 36.7L },
    { "9.0", 30.28L, 33L },
};
const Factor kSide140[]
    = { { "6.0", 24.76L, 40.4L }, { "7.0", 28.57L, 35L }, { "8.0", 32.29L, 31L }, { "9.0", 35.93L, 27.8L } };
const Factor kSide150[] = {
    { "7.0", 30.77L, 32.5L },
    { "8.0", 34.81L, 28.7L },
    { "9.0", 38.75L, 25.8L },
    { "10.0", 42.61L, 23.5L },
};
const Factor kSide180[] = {
    { "8.0", 42.34L, 23.6L },
    { "9.0", 47.23L, 21.2L },
    { "10.0", 52.03L, 19.2L },
    { "12.0", 61.36L, 16.3L },
    { "14.0", 70.33L, 14.2L },
};

} // namespace

// No side has an outer read-out. ComboBox55 holds the placeholder at position 0 and these twenty
// sides at positions 1 to 20, in this order, as sizeAt expects.
const PipeSize Page42::kTable[20] = {
    { "10", nullptr, kSide10 },
    { "15", nullptr, kSide15 },
    { "20", nullptr, kSide20 },
    { "25", nullptr, kSide25 },
    { "30", nullptr, kSide30 },
    { "35", nullptr, kSide35 },
    { "40", nullptr, kSide40 },
    { "42", nullptr, kSide42 },
    { "45", nullptr, kSide45 },
    { "50", nullptr, kSide50 },
    { "60", nullptr, kSide60 },
    { "70", nullptr, kSide70 },
    { "80", nullptr, kSide80 },
    { "90", nullptr, kSide90 },
    { "100", nullptr, kSide100 },
    { "110", nullptr, kSide110 },
    { "120", nullptr, kSide120 },
    { "140", nullptr, kSide140 },
    { "150", nullptr, kSide150 },
    { "180", nullptr, kSide180 },
};

namespace {

using ui::Kind;

// kTable must stay defined above this array. The side items are built from kTable by sizeItems
// while this array is initialized, and within one file that initialization runs in order of
// definition.
const ui::ControlDef kControls[] = {
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup42",
        .text = "Расчитать",
        .bounds = { 24, 16, 321, 105 },
        .tab = 0,
        .items = { "Массу по длине", "Длину по массе" },
        .itemIndex = 0 },
    { .kind = Kind::Label, .name = "Label248", .text = "Наружний размер, мм", .bounds = { 32, 128, 112, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox55",
        .text = "Не выбрано",
        .bounds = { 32, 144, 113, 22 },
        .tab = 1,
        .items = sizeItems(kNotChosen, Page42::kTable) },
    { .kind = Kind::Label, .name = "Label249", .text = "Толщина стенки, мм", .bounds = { 200, 128, 104, 14 } },
    { .kind = Kind::ComboBox, .name = "ComboBox56", .text = "Не выбрано", .bounds = { 200, 144, 113, 22 }, .tab = 2 },
    { .kind = Kind::Label, .name = "Label250", .text = "Длина, в метрах", .bounds = { 32, 176, 112, 14 } },
    { .kind = Kind::Edit, .name = "Edit83", .text = "1", .bounds = { 32, 192, 113, 22 }, .tab = 3 },
    { .kind = Kind::GroupBox, .name = "GroupBox41", .text = "Итоги расчета", .bounds = { 24, 224, 321, 97 }, .tab = 4 },
    { .kind = Kind::Label,
        .name = "Label252",
        .text = "Масса, в килограммах",
        .bounds = { 16, 24, 140, 14 },
        .parent = "GroupBox41" },
    { .kind = Kind::Edit,
        .name = "Edit84",
        .text = "",
        .bounds = { 16, 48, 145, 22 },
        .tab = 0,
        .parent = "GroupBox41" },
    { .kind = Kind::Button, .name = "Button82", .text = "Очистить", .bounds = { 176, 336, 75, 25 }, .tab = 5 },
    { .kind = Kind::Button, .name = "Button83", .text = "Расчет", .bounds = { 264, 336, 75, 25 }, .tab = 6 },
};

// What the compute reads and the fields it writes.
const char* const kReads[] = { "RadioGroup42", "ComboBox55", "ComboBox56", "Edit83" };
// The mode, both lists and Edit83 are read by Button83Click, so a user change to any of them
// empties Edit84.
const char* const kResults[] = { "Edit84" };

} // namespace

Page42::Page42(Shell& shell, QWidget* parent)
    : ui::TabcPage(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("abcPage42"));
    ui::buildControls(this, kControls);
    RadioGroup42 = ui::control<ui::TRadioGroup>(this, "RadioGroup42");
    Label248 = ui::control<ui::TLabel>(this, "Label248");
    ComboBox55 = ui::control<ui::TComboBox>(this, "ComboBox55");
    Label249 = ui::control<ui::TLabel>(this, "Label249");
    ComboBox56 = ui::control<ui::TComboBox>(this, "ComboBox56");
    Label250 = ui::control<ui::TLabel>(this, "Label250");
    Edit83 = ui::control<ui::TEdit>(this, "Edit83");
    GroupBox41 = ui::control<ui::TGroupBox>(this, "GroupBox41");
    Label252 = ui::control<ui::TLabel>(this, "Label252");
    Edit84 = ui::control<ui::TEdit>(this, "Edit84");
    Button82 = ui::control<ui::TButton>(this, "Button82");
    Button83 = ui::control<ui::TButton>(this, "Button83");

    OnMouseMove = [this] { abcPage42MouseMove(); };
    RadioGroup42->OnClick = [this] { RadioGroup42Click(); };
    Button82->OnClick = [this] { Button82Click(); };
    ComboBox55->OnChange = [this] { ComboBox55Change(); };
    ComboBox56->OnChange = [this] { ComboBox56Change(); };
    Button83->OnClick = [this] { Button83Click(); };
    emptyResultsOnChange(this, { kReads, kResults });
}

void Page42::abcPage42MouseMove()
{
    announce(m_shell, *this);
}

// The hover text does not depend on the mode or on the chosen side.
QString Page42::hoverText() const { return currentCalculation(QStringLiteral("Трубы стальные квадратные ГОСТ 8639-82")); }

void Page42::RadioGroup42Click()
{
    // Clears first, so a value typed for the old mode is not read under the new one.
    Button82->click();
    // Only the input caption and the result caption change. In mode 1 the input is a mass in
    // tonnes, to match the stored metres per tonne.
    setModeCaptions(RadioGroup42->itemIndex(),
        { { Label250, "Длина, в метрах", "Масса, в тоннах" },
            { Label252, "Масса, в килограммах", "    Длина, в метрах" } });
}

// After a clear no wall can be picked until a side is picked again.
void Page42::Button82Click()
{
    ComboBox55->setItemIndex(0);
    // clearItems leaves the wall list with no items at all, not even the no-choice item that
    // refillWalls puts first.
    ComboBox56->clearItems();
    ComboBox56->setText(QString::fromUtf8(kNotChosen));
    Edit84->setText(QString());
    Edit83->setText(QStringLiteral("1"));
}

void Page42::ComboBox55Change()
{
    // The wall text is reset on every side change. A placeholder pick or no selection gives no
    // side and leaves the wall items as they were.
    ComboBox56->setText(QString::fromUtf8(kNotChosen));
    if (const PipeSize* side = sizeAt(kTable, ComboBox55->itemIndex()))
        refillWalls(ComboBox56, *side);
}

void Page42::ComboBox56Change()
{
    // Changing the wall removes the product computed for the previous wall.
    Edit84->setText(QString());
}

// Mode 1 multiplies a mass in tonnes by the stored metres per tonne.
void Page42::Button83Click()
{
    const int position = ComboBox55->itemIndex();
    // The placeholder side resets the wall text, writes the no-choice text and shows the shell's
    // no-data warning, with no product computed.
    if (position == 0) {
        ComboBox56->setText(QString::fromUtf8(kNotChosen));
        Edit84->setText(QString::fromUtf8(kNoChoice));
        m_shell.showNoDataWarning();
    } else if (const PipeSize* side = sizeAt(kTable, position)) {
        // Worked case: side position 4 (25) with wall position 3 (2.0). In mode 0, input 2 gives 2
        // × 1.39 = 2.78 kg; in mode 1, input 0.5 t gives 0.5 × 719.4 = 359.7 m. After a clear the
        // wall list has no wall positions, so no product is written.
        computeWall(RadioGroup42->itemIndex(), *side, ComboBox56, Edit83, Edit84);
    } else {
        // Position -1 (no side selected) or a position past the table empties the result.
        Edit84->setText(QString());
    }
}

ui::TabcPage* makePage42(Shell& shell, QWidget* parent)
{
    // kPages in the page list maps number 42 to this factory.
    return new Page42(shell, parent);
}

} // namespace calc
