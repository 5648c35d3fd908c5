#include "calculators/bars/hexagon_square.h"

#include "calculators/page_list.h"
#include "ui/faces.h"

#include <QFont>
#include <QPalette>
#include <algorithm>
#include <vector>

namespace calc {

const Factor Page7::kTable[41] = {
    { "8", 0.435L, 2.29885L },
    { "9", 0.551L, 1.81488L },
    { "10", 0.68L, 1.47059L },
    { "11", 0.823L, 1.21507L },
    { "12", 0.979L, 1.02145L },
    { "13", 1.15L, 0.86957L },
    { "14", 1.33L, 0.75188L },
    { "15", 1.53L, 0.65359L },
    { "16", 1.74L, 0.57471L },
    { "17", 1.96L, 0.5102L },
    { "18", 2.2L, 0.45455L },
    { "19", 2.45L, 0.40816L },
    { "20", 2.72L, 0.36765L },
    { "21", 3L, 0.33333L },
    { "22", 3.29L, 0.30395L },
    { "24", 3.92L, 0.2551L },
    { "25", 4.25L, 0.23529L },
    { "26", 4.59L, 0.21786L },
    { "28", 5.33L, 0.18762L },
    { "30", 6.12L, 0.1634L },
    { "32", 6.96L, 0.14368L },
    { "34", 7.86L, 0.12723L },
    { "36", 8.81L, 0.11351L },
    { "38", 9.82L, 0.10183L },
    { "40", 10.88L, 0.09191L },
    { "42", 11.99L, 0.0834L },
    { "47", 14.95L, 0.06689L },
    { "48", 15.66L, 0.06386L },
    { "50", 16.99L, 0.05886L },
    { "52", 18.4L, 0.05435L },
    { "55", 20.58L, 0.04859L },
    { "60", 24.5L, 0.04082L },
    { "63", 26.98L, 0.03706L },
    { "65", 28.7L, 0.03484L },
    { "70", 33.3L, 0.03003L },
    { "75", 38.24L, 0.02615L },
    { "80", 43.51L, 0.02298L },
    { "85", 49.12L, 0.02036L },
    { "90", 55.07L, 0.01816L },
    { "95", 61.36L, 0.0163L },
    { "100", 67.98L, 0.01471L },
};

const Factor Page25::kTable[63] = {
    { "6", 0.28L, 3.53357L },
    { "6,3*", 0.31L, 3.21543L },
    { "7", 0.39L, 2.5974L },
    { "8", 0.5L, 1.99203L },
    { "9", 0.64L, 1.57233L },
    { "10", 0.79L, 1.27389L },
    { "11", 0.95L, 1.05263L },
    { "12", 1.13L, 0.88496L },
    { "13", 1.33L, 0.75188L },
    { "14", 1.54L, 0.64935L },
    { "15", 1.77L, 0.56497L },
    { "16", 2.01L, 0.49751L },
    { "17", 2.27L, 0.44053L },
    { "18", 2.54L, 0.3937L },
    { "19", 2.82L, 0.35461L },
    { "20", 3.14L, 0.31847L },
    { "21", 3.46L, 0.28902L },
    { "22", 3.8L, 0.26316L },
    { "23", 4.15L, 0.24096L },
    { "24", 4.52L, 0.22124L },
    { "25", 4.91L, 0.20367L },
    { "26", 5.3L, 0.18868L },
    { "27", 5.72L, 0.17483L },
    { "28", 6.15L, 0.1626L },
    { "29", 6.6L, 0.15152L },
    { "30", 7.06L, 0.14164L },
    { "31*", 7.54L, 0.13263L },
    { "32", 8.04L, 0.12438L },
    { "33*", 8.55L, 0.11696L },
    { "34", 9.07L, 0.11025L },
    { "35", 9.62L, 0.10395L },
    { "36", 10.17L, 0.09833L },
    { "37*", 10.75L, 0.09302L },
    { "38", 11.24L, 0.08897L },
    { "39*", 11.94L, 0.08375L },
    { "40", 12.56L, 0.07962L },
    { "41*", 13.2L, 0.07576L },
    { "42", 13.85L, 0.0722L },
    { "45", 15.9L, 0.06289L },
    { "46", 16.61L, 0.0602L },
    { "48", 18.09L, 0.05528L },
    { "50", 19.62L, 0.05097L },
    { "52", 21.23L, 0.0471L },
    { "55", 23.75L, 0.04211L },
    { "56*", 24.6L, 0.04065L },
    { "58", 26.4L, 0.03788L },
    { "60", 28.26L, 0.03539L },
    { "63", 31.16L, 0.03209L },
    { "65", 33.17L, 0.03015L },
    { "70", 38.46L, 0.026L },
    { "75", 44.16L, 0.02264L },
    { "80", 50.24L, 0.0199L },
    { "85", 56.72L, 0.01763L },
    { "90", 63.58L, 0.01573L },
    { "93", 67.9L, 0.01473L },
    { "95", 70.85L, 0.01411L },
    { "100", 78.5L, 0.01274L },
    { "105", 86.57L, 0.01155L },
    { "110", 94.98L, 0.01053L },
    { "115", 103.82L, 0.00963L },
    { "120", 113.04L, 0.00885L },
    { "125", 122.66L, 0.00815L },
    { "130", 132.67L, 0.00754L },
};

const int Page25::kHigherAccuracy[7] = { 2, 27, 29, 33, 35, 37, 45 };

const Factor Page26::kTable[64] = {
    { "3", 0.071L, 14.085L },
    { "3,2", 0.08L, 12.5L },
    { "3,5", 0.096L, 10.417L },
    { "4", 0.126L, 7.93651L },
    { "4,5", 0.159L, 6.28931L },
    { "5", 0.196L, 5.10204L },
    { "5,5", 0.237L, 4.21941L },
    { "6", 0.283L, 3.53357L },
    { "6,3", 0.311L, 3.21543L },
    { "7", 0.385L, 2.5974L },
    { "8", 0.502L, 1.99203L },
    { "9", 0.636L, 1.57233L },
    { "10", 0.785L, 1.27389L },
    { "11", 0.95L, 1.05263L },
    { "12", 1.13L, 0.88496L },
    { "13", 1.33L, 0.75188L },
    { "14", 1.54L, 0.64935L },
    { "15", 1.77L, 0.56497L },
    { "16", 2.01L, 0.49751L },
    { "17", 2.27L, 0.44053L },
    { "18", 2.54L, 0.3937L },
    { "19", 2.83L, 0.35336L },
    { "20", 3.14L, 0.31847L },
    { "21", 3.46L, 0.28902L },
    { "22", 3.8L, 0.26316L },
    { "23*", 4.15L, 0.24096L },
    { "24", 4.52L, 0.22124L },
    { "25", 4.91L, 0.20367L },
    { "26", 5.3L, 0.18868L },
    { "27", 5.72L, 0.17483L },
    { "28", 6.15L, 0.1626L },
    { "29", 6.6L, 0.15152L },
    { "30", 7.07L, 0.14144L },
    { "31*", 7.54L, 0.13263L },
    { "32", 8.04L, 0.12438L },
    { "33*", 8.55L, 0.11696L },
    { "34", 9.07L, 0.11025L },
    { "35*", 9.62L, 0.10395L },
    { "36", 10.2L, 0.09804L },
    { "37*", 10.75L, 0.09302L },
    { "38", 11.2L, 0.08929L },
    { "39*", 11.94L, 0.08375L },
    { "40", 12.6L, 0.07937L },
    { "41", 13.2L, 0.07576L },
    { "42", 13.8L, 0.07246L },
    { "45", 15.9L, 0.06289L },
    { "46", 16.6L, 0.06024L },
    { "48", 18.1L, 0.05525L },
    { "50", 19.6L, 0.05102L },
    { "53", 22.1L, 0.04525L },
    { "55", 23.7L, 0.04219L },
    { "56", 24.6L, 0.04065L },
    { "58*", 26.4L, 0.03788L },
    { "60", 28.3L, 0.03534L },
    { "63", 31.2L, 0.03205L },
    { "65", 33.2L, 0.03012L },
    { "70", 38.5L, 0.02597L },
    { "75", 44.2L, 0.02262L },
    { "80", 50.2L, 0.01992L },
    { "85", 56.7L, 0.01764L },
    { "90", 63.6L, 0.01572L },
    { "93*", 67.9L, 0.01473L },
    { "95", 70.8L, 0.01412L },
    { "100", 78.5L, 0.01274L },
};

const int Page26::kHigherAccuracy[8] = { 26, 34, 36, 38, 40, 42, 53, 62 };

namespace {

using ui::Kind;

const OneListNames kNames7 = { "abcPage7", "RadioGroup8", "Label32", "ComboBox7", "Label33", "Edit13", "Label34",
    "GroupBox7", "Label35", "Edit14", "Label36", "Button15", "Button14" };

const ui::ControlDef kControls7[] = {
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup8",
        .text = "Рассчитать",
        .bounds = { 24, 16, 297, 105 },
        .tab = 0,
        .items = { "Массу по длине", "Длину по массе" },
        .itemIndex = 0 },
    { .kind = Kind::Label, .name = "Label32", .text = "Диаметр вписанной ", .bounds = { 24, 128, 107, 14 } },
    { .kind = Kind::Label, .name = "Label51", .text = "окружности, мм.", .bounds = { 32, 144, 86, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox7",
        .text = "Не выбрано",
        .bounds = { 32, 160, 89, 22 },
        .tab = 1,
        .items = sizeItems(kNotChosen, Page7::kTable) },
    { .kind = Kind::Label, .name = "Label33", .text = "Длина:", .bounds = { 160, 136, 35, 14 } },
    { .kind = Kind::Edit, .name = "Edit13", .text = "1", .bounds = { 160, 160, 73, 22 }, .tab = 2 },
    { .kind = Kind::Label, .name = "Label34", .text = "метр (ов)", .bounds = { 240, 168, 50, 14 } },
    { .kind = Kind::GroupBox, .name = "GroupBox7", .text = "Итоги расчета", .bounds = { 24, 200, 305, 105 }, .tab = 3 },
    { .kind = Kind::Label, .name = "Label35", .text = "Масса:", .bounds = { 32, 32, 35, 14 }, .parent = "GroupBox7" },
    { .kind = Kind::Edit,
        .name = "Edit14",
        .text = "",
        .bounds = { 32, 56, 121, 22 },
        .tab = 0,
        .parent = "GroupBox7" },
    { .kind = Kind::Label,
        .name = "Label36",
        .text = "килограмм (ов)",
        .bounds = { 168, 64, 79, 14 },
        .parent = "GroupBox7" },
    { .kind = Kind::Button, .name = "Button14", .text = "&Очистить", .bounds = { 256, 328, 75, 25 }, .tab = 4 },
    { .kind = Kind::Button, .name = "Button15", .text = "&Расчет", .bounds = { 168, 328, 75, 25 }, .tab = 5 },
};

// The square pages' layout; the names and tab order are each page's own.
std::vector<ui::ControlDef> squareControls(const SquareForm& form, std::span<const Factor> table)
{
    const OneListNames& n = form.names;
    return {
        { .kind = Kind::RadioGroup,
            .name = n.modeGroup,
            .text = "Расчитать",
            .bounds = { 24, 16, 321, 105 },
            .tab = form.tabs[0],
            .items = { "Массу по длине", "Длину по массе" },
            .itemIndex = 0 },
        { .kind = Kind::Label,
            .name = n.sizeCaption,
            .text = "Сторона квадрата , (мм)",
            .bounds = { 40, 136, 127, 14 } },
        { .kind = Kind::ComboBox,
            .name = n.sizeList,
            .text = "Не выбрано",
            .bounds = { 40, 152, 129, 22 },
            .tab = form.tabs[1],
            .items = sizeItems(kNotChosen, table) },
        { .kind = Kind::Label, .name = n.inputCaption, .text = "Длина:", .bounds = { 216, 136, 35, 14 } },
        { .kind = Kind::Edit, .name = n.input, .text = "1", .bounds = { 200, 152, 65, 22 }, .tab = form.tabs[2] },
        { .kind = Kind::Label, .name = n.inputUnit, .text = "метр (ов)", .bounds = { 272, 160, 50, 14 } },
        { .kind = Kind::Label, .name = form.noteCaption, .text = "Примечание:", .bounds = { 24, 192, 65, 13 } },
        { .kind = Kind::Label, .name = form.noteText, .text = "Не сделан выбор", .bounds = { 96, 192, 88, 14 } },
        { .kind = Kind::GroupBox,
            .name = n.resultGroup,
            .text = "Итоги расчета:",
            .bounds = { 24, 224, 321, 97 },
            .tab = form.tabs[3] },
        { .kind = Kind::Label,
            .name = n.resultCaption,
            .text = "Масса:",
            .bounds = { 24, 32, 35, 14 },
            .parent = n.resultGroup },
        { .kind = Kind::Edit,
            .name = n.result,
            .text = "",
            .bounds = { 24, 56, 121, 22 },
            .tab = 0,
            .parent = n.resultGroup },
        { .kind = Kind::Label,
            .name = n.resultUnit,
            .text = "килограммы",
            .bounds = { 160, 64, 63, 14 },
            .parent = n.resultGroup },
        { .kind = Kind::Button,
            .name = n.compute,
            .text = "&Расчет",
            .bounds = { 176, 336, 75, 25 },
            .tab = form.tabs[4] },
        { .kind = Kind::Button,
            .name = n.clear,
            .text = "&Очистить",
            .bounds = { 264, 336, 75, 25 },
            .tab = form.tabs[5] },
    };
}

const SquareForm kForm25 = { { "abcPage25", "RadioGroup25", "Label125", "ComboBox31", "Label130", "Edit47", "Label131",
                                 "GroupBox24", "Label132", "Edit48", "Label133", "Button49", "Button50" },
    "Label134", "Label135", { 0, 1, 2, 3, 4, 5 } };

// Tab order of page 26: mode group, results, compute, clear, list, input.
const SquareForm kForm26 = { { "abcPage26", "RadioGroup26", "Label147", "ComboBox34", "Label149", "Edit53", "Label148",
                                 "GroupBox27", "Label145", "Edit52", "Label146", "Button54", "Button55" },
    "Label151", "Label150", { 0, 4, 5, 1, 2, 3 } };

// Both square pages clear the list to its placeholder, switch the mode by
// clearing first and write the placeholder when no side is chosen.
const OneListBehaviour kSquareBehaviour = { kNotChosen, true, kNotChosen };

} // namespace

Page7::Page7(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames7, kControls7, kTable, "Шестигранник", { kNoChoice, false, kNoChoice })
{
    bind(this, &Page7::abcPage7MouseMove, &Page7::RadioGroup8Click, &Page7::Button14Click, &Page7::Button15Click);
}

SquarePage::SquarePage(Shell& shell, QWidget* parent, const SquareForm& form, std::span<const Factor> table,
    const char* product, std::span<const int> higherAccuracy, bool clearResetsNote)
    : OneListPage(shell, parent, form.names, squareControls(form, table), table, product, kSquareBehaviour)
    , m_higherAccuracy(higherAccuracy)
    , m_clearResetsNote(clearResetsNote)
{
    note = ui::control<ui::TLabel>(this, form.noteText);
    result->setReadOnly(true);

    // The note's caption: Tahoma, 11-pixel characters, red, underlined.
    auto* caption = ui::control<ui::TLabel>(this, form.noteCaption);
    QFont font = ui::faceFont(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setUnderline(true);
    caption->setFont(font);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    caption->setPalette(palette);
    caption->fitCaption();
}

void SquarePage::showAccuracyClass()
{
    const bool higher = std::ranges::find(m_higherAccuracy, sizeList->itemIndex()) != m_higherAccuracy.end();
    note->setCaption(
        higher ? QStringLiteral("Квадрат повышенной точности") : QStringLiteral("Квадрат обычной точности"));
}

void SquarePage::clearSquare()
{
    clear();
    if (m_clearResetsNote)
        note->setCaption(QStringLiteral("Не сделан выбор"));
}

Page25::Page25(Shell& shell, QWidget* parent)
    : SquarePage(shell, parent, kForm25, kTable, "Квадрат обыкновенный", kHigherAccuracy, true)
{
    bind(this, &Page25::abcPage25MouseMove, &Page25::RadioGroup25Click, &Page25::Button50Click, &Page25::Button49Click);
    sizeList->OnClick = [this] { ComboBox31Click(); };
    sizeList->OnChange = [this] { ComboBox31Change(); };
}

Page26::Page26(Shell& shell, QWidget* parent)
    : SquarePage(shell, parent, kForm26, kTable, "Квадрат калиброванный", kHigherAccuracy, false)
{
    bind(this, &Page26::abcPage26MouseMove, &Page26::RadioGroup26Click, &Page26::Button55Click, &Page26::Button54Click);
    sizeList->OnClick = [this] { ComboBox34Click(); };
}

ui::TabcPage* makePage7(Shell& shell, QWidget* parent)
{
    return new Page7(shell, parent);
}
ui::TabcPage* makePage25(Shell& shell, QWidget* parent)
{
    return new Page25(shell, parent);
}
ui::TabcPage* makePage26(Shell& shell, QWidget* parent)
{
    return new Page26(shell, parent);
}

} // namespace calc
