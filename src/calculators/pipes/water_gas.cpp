/*
 * Sets up the water-gas pipe page: a bore list filled from kTable, a wall list rebuilt for each
 * bore, a label showing the bore's outer diameter, and a mode group choosing mass from length or
 * length from mass. A bore change resets the wall choice and disables the keep box, and a wall
 * change enables it again. While the box is ticked, a mode switch keeps the inputs. The compute
 * button hands the chosen row, the wall list, the input and the result field to computeWall, and
 * clear restores the first items and the input "1".
 */
#include "calculators/pipes/water_gas.h"

#include "calculators/page_list.h"
#include "ui/form.h"

namespace calc {

namespace {

// Per bore: wall, kg per metre, stored metres per kg.
const Factor kBore6[] = { { "1.8", 0.37L, 2.7027L }, { "2.0", 0.4L, 2.5L }, { "2.5", 0.47L, 2.12766L } };
// The third number in each row is the reciprocal of the second, rounded: 1 / 0.57 ≈ 1.75439 and 1
// / 0.61 ≈ 1.63934.
const Factor kBore8[] = { { "2.0", 0.57L, 1.75439L }, { "2.2", 0.61L, 1.63934L }, { "2.8", 0.74L, 1.35135L } };
const Factor kBore10[] = {
    { "2.0", 0.74L, 1.35135L },
    { "2.2", 0.8L, 1.25L },
    { "2.35", 0.85L, 1.17647L },
    { "2.8", 0.98L, 1.02041L },
};
const Factor kBore15[] = {
    { "2.35", 1.1L, 0.90909L },
    { "2.5", 1.16L, 0.86207L },
    { "2.8", 1.28L, 0.78125L },
    { "3.2", 1.43L, 0.6993L },
};
const Factor kBore20[] = { { "2.5", 1.5L, 0.66667L }, { "2.8", 1.66L, 0.60241L }, { "3.2", 1.86L, 0.53763L } };
const Factor kBore25[] = { { "2.8", 2.12L, 0.4717L }, { "3.2", 2.39L, 0.41841L }, { "4.0", 2.91L, 0.34364L } };
const Factor kBore32[] = { { "2.8", 2.73L, 0.3663L }, { "3.2", 3.03L, 0.33003L }, { "4.0", 3.78L, 0.26455L } };
const Factor kBore40[] = { { "3.0", 3.38L, 0.29586L }, { "3.5", 3.84L, 0.26042L }, { "4.0", 4.34L, 0.23041L } };
const Factor kBore50[] = { { "3.0", 4.22L, 0.23697L }, { "3.5", 4.88L, 0.20492L }, { "4.0", 5.52L, 0.18116L } };
const Factor kBore65[] = { { "3.2", 5.71L, 0.17513L }, { "4.0", 7.05L, 0.14184L }, { "4.5", 7.88L, 0.1269L } };
const Factor kBore80[] = { { "3.5", 7.34L, 0.13624L }, { "4.0", 8.34L, 0.1199L }, { "4.5", 9.32L, 0.1073L } };
const Factor kBore90[] = { { "3.5", 8.44L, 0.11848L }, { "4.0", 9.6L, 0.10417L }, { "4.5", 10.74L, 0.09311L } };
const Factor kBore100[] = { { "4.0", 10.65L, 0.0939L }, { "4.5", 12.15L, 0.0823L }, { "5.0", 13.44L, 0.0744L } };
const Factor kBore125[] = { { "4.0", 13.42L, 0.07452L }, { "4.5", 15.04L, 0.06649L }, { "5.5", 18.24L, 0.05482L } };
const Factor kBore150[] = { { "4.0", 15.83L, 0.06317L }, { "4.5", 17.81L, 0.05615L }, { "5.5", 21.63L, 0.04623L } };

} // namespace

// Rows follow the order of the bore list. The second field is the outer diameter text, written
// with a decimal comma, which ComboBox43Change copies into Label228. The bound 15 has to match the
// rows given, because a larger bound would add zero-filled rows at the end.
const PipeSize Page34::kTable[15] = {
    { "6", "10,2", kBore6 },
    { "8", "13,5", kBore8 },
    { "10", "17,0", kBore10 },
    { "15", "21,3", kBore15 },
    { "20", "26,8", kBore20 },
    { "25", "33,5", kBore25 },
    { "32", "42,3", kBore32 },
    { "40", "48,0", kBore40 },
    { "50", "60,0", kBore50 },
    { "65", "75,5", kBore65 },
    { "80", "88,5", kBore80 },
    { "90", "101,3", kBore90 },
    { "100", "114,0", kBore100 },
    { "125", "140,0", kBore125 },
    { "150", "165,0", kBore150 },
};

namespace {

using ui::Kind;

// Label192, Edit67 and Label193 sit inside GroupBox34 through .parent. ComboBox42 holds only the
// placeholder until a bore is picked.
const ui::ControlDef kControls[] = {
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup33",
        .text = "Расчитать",
        .bounds = { 24, 8, 321, 73 },
        .tab = 0,
        .items = { "Массу по длине", "Длину по массе" },
        .itemIndex = 0 },
    { .kind = Kind::CheckBox,
        .name = "CheckBox1",
        .text = "Не изменять исходные данные расчета",
        .bounds = { 32, 88, 297, 17 },
        .tab = 1 },
    { .kind = Kind::Label, .name = "Label186", .text = "Условный проход", .bounds = { 32, 112, 90, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox43",
        .text = "Не выбрано",
        .bounds = { 32, 128, 97, 22 },
        .tab = 2,
        .items = sizeItems(kNotChosen, Page34::kTable) },
    { .kind = Kind::Label, .name = "Label187", .text = "мм.", .bounds = { 136, 136, 19, 14 } },
    { .kind = Kind::Label, .name = "Label188", .text = "Толщина стенки", .bounds = { 216, 112, 82, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox42",
        .text = "Не выбрано",
        .bounds = { 216, 128, 89, 22 },
        .tab = 3,
        .items = { "Не выбрано" } },
    { .kind = Kind::Label, .name = "Label189", .text = "мм.", .bounds = { 312, 136, 19, 14 } },
    { .kind = Kind::Label, .name = "Label226", .text = "Наружний диаметр", .bounds = { 32, 160, 98, 14 } },
    { .kind = Kind::Label, .name = "Label228", .text = "0", .bounds = { 136, 160, 41, 14 } },
    { .kind = Kind::Label, .name = "Label227", .text = "мм.", .bounds = { 184, 160, 19, 14 } },
    { .kind = Kind::Label, .name = "Label190", .text = "Длина:", .bounds = { 160, 176, 35, 14 } },
    { .kind = Kind::Edit, .name = "Edit66", .text = "1", .bounds = { 144, 192, 65, 22 }, .tab = 4 },
    { .kind = Kind::Label, .name = "Label191", .text = "метр (ов)", .bounds = { 216, 200, 50, 14 } },
    { .kind = Kind::GroupBox,
        .name = "GroupBox34",
        .text = "Итоги расчета:",
        .bounds = { 24, 224, 321, 97 },
        .tab = 5 },
    { .kind = Kind::Label, .name = "Label192", .text = "Масса:", .bounds = { 16, 24, 35, 14 }, .parent = "GroupBox34" },
    { .kind = Kind::Edit,
        .name = "Edit67",
        .text = "",
        .bounds = { 16, 48, 121, 22 },
        .tab = 0,
        .parent = "GroupBox34" },
    { .kind = Kind::Label,
        .name = "Label193",
        .text = "килограммы",
        .bounds = { 152, 56, 63, 14 },
        .parent = "GroupBox34" },
    { .kind = Kind::Button, .name = "Button67", .text = "&Расчитать", .bounds = { 176, 336, 75, 25 }, .tab = 6 },
    { .kind = Kind::Button, .name = "Button68", .text = "&Очистить", .bounds = { 264, 336, 75, 25 }, .tab = 7 },
};

// What the compute reads and the fields it writes.
const char* const kReads[] = { "RadioGroup33", "ComboBox43", "ComboBox42", "Edit66" };
// CheckBox1 is not in kReads, so ticking it is not one of the changes registered with
// emptyResultsOnChange.
const char* const kResults[] = { "Edit67" };

} // namespace

Page34::Page34(Shell& shell, QWidget* parent)
    : ui::TabcPage(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("abcPage34"));
    // buildControls has to run first, because every ui::control lookup below finds its widget by
    // the name given in kControls.
    ui::buildControls(this, kControls);
    RadioGroup33 = ui::control<ui::TRadioGroup>(this, "RadioGroup33");
    CheckBox1 = ui::control<ui::TCheckBox>(this, "CheckBox1");
    Label186 = ui::control<ui::TLabel>(this, "Label186");
    ComboBox43 = ui::control<ui::TComboBox>(this, "ComboBox43");
    Label187 = ui::control<ui::TLabel>(this, "Label187");
    Label188 = ui::control<ui::TLabel>(this, "Label188");
    ComboBox42 = ui::control<ui::TComboBox>(this, "ComboBox42");
    Label189 = ui::control<ui::TLabel>(this, "Label189");
    Label226 = ui::control<ui::TLabel>(this, "Label226");
    Label228 = ui::control<ui::TLabel>(this, "Label228");
    Label227 = ui::control<ui::TLabel>(this, "Label227");
    Label190 = ui::control<ui::TLabel>(this, "Label190");
    Edit66 = ui::control<ui::TEdit>(this, "Edit66");
    Label191 = ui::control<ui::TLabel>(this, "Label191");
    GroupBox34 = ui::control<ui::TGroupBox>(this, "GroupBox34");
    Label192 = ui::control<ui::TLabel>(this, "Label192");
    Edit67 = ui::control<ui::TEdit>(this, "Edit67");
    Label193 = ui::control<ui::TLabel>(this, "Label193");
    Button67 = ui::control<ui::TButton>(this, "Button67");
    Button68 = ui::control<ui::TButton>(this, "Button68");
    // Label226 and Label227 are the outer-diameter caption and its unit, and they are the labels
    // this page paints red.
    paintRed({ Label226, Label227 });

    OnMouseMove = [this] { abcPage34MouseMove(); };
    ComboBox43->OnChange = [this] { ComboBox43Change(); };
    ComboBox42->OnChange = [this] { ComboBox42Change(); };
    RadioGroup33->OnClick = [this] { RadioGroup33Click(); };
    Button68->OnClick = [this] { Button68Click(); };
    Button67->OnClick = [this] { Button67Click(); };
    emptyResultsOnChange(this, { kReads, kResults });
}

void Page34::abcPage34MouseMove()
{
    announce(m_shell, *this);
}

QString Page34::hoverText() const { return currentCalculation(QStringLiteral("Труба водогазопроводная")); }

// Runs on each bore change. The wall index goes to 0 and the wall list is rebuilt empty, so the
// old bore's wall choice is dropped. Only a bore that sizeAt finds then gets its outer diameter
// shown and its walls loaded. For example, for bore 15 Label228 reads "21,3" and refillWalls
// receives kBore15, whose walls are 2.35, 2.5, 2.8 and 3.2.
void Page34::ComboBox43Change()
{
    ComboBox42->setItemIndex(0);
    const int bore = ComboBox43->itemIndex();
    // Position 0 is the placeholder, and its outer diameter is shown as "0", the label's starting
    // text.
    if (bore == 0)
        Label228->setCaption(QStringLiteral("0"));
    rebuildDependent(ComboBox42, {});
    if (const PipeSize* size = sizeAt(kTable, bore)) {
        Label228->setCaption(QString::fromUtf8(size->outer));
        refillWalls(ComboBox42, *size);
    }
    // The keep box is unticked and disabled on every bore change, and only ComboBox42Change
    // enables it again.
    CheckBox1->setCheckedSilently(false);
    CheckBox1->setEnabled(false);
}

void Page34::ComboBox42Change()
{
    CheckBox1->setEnabled(true);
}

// Touches neither the result field nor the keep box.
void Page34::resetInputs()
{
    ComboBox43->setItemIndex(0);
    ComboBox42->setItemIndex(0);
    Edit66->setText(QStringLiteral("1"));
    Label228->setCaption(QStringLiteral("0"));
}

// The switch keeps the chosen cell and the typed number while the box is ticked.
void Page34::RadioGroup33Click()
{
    // The result is emptied on every switch, whether or not the box is ticked, since its units
    // belong to the mode being left.
    Edit67->setText(QString());
    if (!CheckBox1->checked())
        resetInputs();
    // The first text of each pair fits item 0, mass from length, and the second fits item 1. In
    // mode 1 the input reads "Масса:" in kilograms and the result reads "Длина:" in metres.
    setModeCaptions(RadioGroup33->itemIndex(),
        { { Label190, "Длина:", "Масса:" }, { Label191, "метр (ов)", "килограмм (ов)" },
            { Label192, "Масса:", "Длина:" }, { Label193, "килограмм (ов)", "метр (ов)" } });
}

void Page34::Button68Click()
{
    resetInputs();
    // Clearing also unticks and disables the keep box, as a bore change does, and then empties the
    // result.
    CheckBox1->setCheckedSilently(false);
    CheckBox1->setEnabled(false);
    Edit67->setText(QString());
}

void Page34::Button67Click()
{
    // With no bore chosen, the wall list is reset and the result shows the kNoChoice text, with no
    // warning. If sizeAt finds a row, computeWall gets the mode, the row, the wall list, the input
    // and the result, and writes the result itself. If sizeAt yields nothing, the result is left
    // empty.
    const int bore = ComboBox43->itemIndex();
    if (bore == 0) {
        ComboBox42->setItemIndex(0);
        Edit67->setText(QString::fromUtf8(kNoChoice));
    } else if (const PipeSize* size = sizeAt(kTable, bore)) {
        computeWall(RadioGroup33->itemIndex(), *size, ComboBox42, Edit66, Edit67);
    } else {
        Edit67->setText(QString());
    }
}

ui::TabcPage* makePage34(Shell& shell, QWidget* parent)
{
    return new Page34(shell, parent);
}

} // namespace calc
