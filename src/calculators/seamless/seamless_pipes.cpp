#include "calculators/seamless/seamless_pipes.h"

#include "calculators/page_list.h"
#include "calculators/seamless/seamless_table.h"
#include "ui/form.h"
#include "ui/faces.h"

#include <QPalette>
#include <algorithm>

namespace calc {

namespace seamless {

std::vector<int> walls(int d)
{
    std::vector<int> out;
    for (const WallRun& run : kWallRuns) {
        if (d < run.firstDiameter || d > run.lastDiameter)
            continue;
        for (int w = run.firstWall; w <= run.lastWall; ++w)
            if (w < run.skipFirst || w > run.skipLast)
                out.push_back(w);
    }
    return out;
}

QStringList wallItems(int d)
{
    QStringList items;
    for (int w : walls(d)) {
        const char* text = kWallSeries[w];
        if (d <= kMarkedUpTo)
            for (const MarkedWall& m : kMarkedWalls)
                if (m.wall == w)
                    text = m.text;
        items << QString::fromUtf8(text);
    }
    return items;
}

const Cell* cellAt(int d, int w)
{
    const std::vector<int> list = walls(d);
    if (w < 1 || w > int(list.size()))
        return nullptr;
    const int wall = list[w - 1];
    const auto before = [](const Cell& c, std::pair<int, int> key) {
        return std::pair<int, int>(c.diameter, c.wall) < key;
    };
    const Cell* end = std::end(kCells);
    const Cell* c = std::lower_bound(std::begin(kCells), end, std::pair(d, wall), before);
    return c != end && c->diameter == d && c->wall == wall ? c : nullptr;
}

bool isCooperationSize(int p) { return std::ranges::find(kCooperationSizes, p) != std::end(kCooperationSizes); }

}  // namespace seamless

namespace {

using ui::Kind;

// The two notes on a diameter, first and second line.
const char* const kCooperationNote[2] = {"Применяют в договорно-правовых отношениях",
                                         "по экономическому и научно-техническому сотрудничеству"};
const char* const kBracketNote[2] = {"Размеры труб, взятые в скобки, при проекти- ",
                                     "ровании нового оборудования не применять."};

QStringList diameterItems()
{
    QStringList items = labels(seamless::kDiameters);
    items.prepend(QString::fromUtf8(kNotChosen));
    return items;
}

const ui::ControlDef kControls[] = {
    {.kind = Kind::RadioGroup, .name = "RadioGroup34", .text = "Расчитать", .bounds = {24, 16, 321, 89}, .tab = 0,
     .items = {"Массу по длине", "Длину по массе"}, .itemIndex = 0},
    {.kind = Kind::Label, .name = "Label194", .text = "Наружний диаметр", .bounds = {32, 112, 98, 14}},
    {.kind = Kind::ComboBox, .name = "ComboBox44", .text = "Не выбрано", .bounds = {32, 128, 97, 22}, .tab = 1,
     .items = diameterItems()},
    {.kind = Kind::Label, .name = "Label195", .text = "мм.", .bounds = {136, 136, 19, 14}},
    {.kind = Kind::Label, .name = "Label196", .text = "Толщина стенки", .bounds = {216, 112, 82, 14}},
    {.kind = Kind::ComboBox, .name = "ComboBox45", .text = "Не выбрано", .bounds = {216, 128, 89, 22}, .tab = 2,
     .items = {"Не выбрано"}},
    {.kind = Kind::Label, .name = "Label197", .text = "мм.", .bounds = {312, 136, 19, 14}},
    {.kind = Kind::Label, .name = "Label232", .text = "Примечание:", .bounds = {32, 168, 65, 13}},
    {.kind = Kind::Label, .name = "Label233", .text = kBracketNote[0], .bounds = {104, 168, 238, 14},
     .visible = false},
    {.kind = Kind::Label, .name = "Label234", .text = kBracketNote[1], .bounds = {32, 184, 234, 14},
     .visible = false},
    {.kind = Kind::Label, .name = "Label198", .text = "Длина:", .bounds = {96, 224, 35, 14}},
    {.kind = Kind::Edit, .name = "Edit68", .text = "1", .bounds = {144, 216, 65, 22}, .tab = 3},
    {.kind = Kind::Label, .name = "Label199", .text = "метр (ов)", .bounds = {216, 224, 50, 14}},
    {.kind = Kind::GroupBox, .name = "GroupBox35", .text = "Итоги расчета:", .bounds = {24, 248, 321, 73}, .tab = 4},
    {.kind = Kind::Label, .name = "Label200", .text = "Масса:", .bounds = {48, 40, 35, 14}, .parent = "GroupBox35"},
    {.kind = Kind::Edit, .name = "Edit69", .text = "", .bounds = {88, 32, 121, 22}, .tab = 0, .parent = "GroupBox35"},
    {.kind = Kind::Label, .name = "Label201", .text = "килограммы", .bounds = {216, 40, 63, 14},
     .parent = "GroupBox35"},
    {.kind = Kind::Button, .name = "Button69", .text = "&Расчитать", .bounds = {184, 336, 75, 25}, .tab = 5},
    {.kind = Kind::Button, .name = "Button70", .text = "&Очистить", .bounds = {272, 336, 75, 25}, .tab = 6},
};

// What the compute reads and the fields it writes.
const char* const kReads[] = {"RadioGroup34", "ComboBox44", "ComboBox45", "Edit68"};
const char* const kResults[] = {"Edit69"};

}  // namespace

Page35::Page35(Shell& shell, QWidget* parent) : ui::TabcPage(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("abcPage35"));
    ui::buildControls(this, kControls);
    RadioGroup34 = ui::control<ui::TRadioGroup>(this, "RadioGroup34");
    Label194 = ui::control<ui::TLabel>(this, "Label194");
    ComboBox44 = ui::control<ui::TComboBox>(this, "ComboBox44");
    Label195 = ui::control<ui::TLabel>(this, "Label195");
    Label196 = ui::control<ui::TLabel>(this, "Label196");
    ComboBox45 = ui::control<ui::TComboBox>(this, "ComboBox45");
    Label197 = ui::control<ui::TLabel>(this, "Label197");
    Label232 = ui::control<ui::TLabel>(this, "Label232");
    Label233 = ui::control<ui::TLabel>(this, "Label233");
    Label234 = ui::control<ui::TLabel>(this, "Label234");
    Label198 = ui::control<ui::TLabel>(this, "Label198");
    Edit68 = ui::control<ui::TEdit>(this, "Edit68");
    Label199 = ui::control<ui::TLabel>(this, "Label199");
    GroupBox35 = ui::control<ui::TGroupBox>(this, "GroupBox35");
    Label200 = ui::control<ui::TLabel>(this, "Label200");
    Edit69 = ui::control<ui::TEdit>(this, "Edit69");
    Label201 = ui::control<ui::TLabel>(this, "Label201");
    Button69 = ui::control<ui::TButton>(this, "Button69");
    Button70 = ui::control<ui::TButton>(this, "Button70");

    // The note caption: red, Tahoma, 11 pixels.
    QFont noteFont = ui::faceFont(QStringLiteral("Tahoma"));
    noteFont.setPixelSize(11);
    Label232->setFont(noteFont);
    QPalette red = Label232->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label232->setPalette(red);

    OnMouseMove = [this] { abcPage35MouseMove(); };
    ComboBox44->OnChange = [this] { ComboBox44Change(); };
    Button70->OnClick = [this] { Button70Click(); };
    RadioGroup34->OnClick = [this] { RadioGroup34Click(); };
    Button69->OnClick = [this] { Button69Click(); };
    emptyResultsOnChange(this, {kReads, kResults});
}

void Page35::abcPage35MouseMove() { announce(m_shell, *this); }

QString Page35::hoverText() const { return currentCalculation(QStringLiteral("Труба стальная бесшовная")); }

void Page35::ComboBox44Change()
{
    Label233->setVisible(true);
    Label234->setVisible(true);
    const int p = ComboBox44->itemIndex();
    const char* const* note = seamless::isCooperationSize(p) ? kCooperationNote : kBracketNote;
    Label234->setCaption(QString::fromUtf8(note[1]));
    Label233->setCaption(QString::fromUtf8(note[0]));
    Edit69->setText(QString());
    ComboBox45->setItemIndex(0);
    if (p >= 0)
        rebuildDependent(ComboBox45, seamless::wallItems(p));
}

void Page35::Button70Click()
{
    ComboBox44->setItemIndex(0);
    ComboBox45->setItemIndex(0);
    Edit68->setText(QStringLiteral("1"));
    Edit69->setText(QString());
}

void Page35::RadioGroup34Click()
{
    Button70->click();
    setModeCaptions(RadioGroup34->itemIndex(), {{Label198, "Длина:", "Масса:"},
                                                {Label199, "метр (ов)", "килограмм (ов)"},
                                                {Label200, "Масса:", "Длина:"},
                                                {Label201, "килограмм (ов)", "метр (ов)"}});
}

void Page35::Button69Click()
{
    if (RadioGroup34->itemIndex() == 0)
        computeFor(0);
    if (RadioGroup34->itemIndex() == 1)
        computeFor(1);
}

// A list without a selection, or a wall without a cell, leaves no result
// beside it: the result is emptied, so the report never shows a mass computed
// for another choice; a wall without data also gets the warning.
void Page35::computeFor(int mode)
{
    const int d = ComboBox44->itemIndex();
    if (d == 0) {
        ComboBox45->setItemIndex(0);
        Edit69->setText(QString::fromUtf8(kNoChoice));
        m_shell.showNoDataWarning();
        return;
    }
    const int w = ComboBox45->itemIndex();
    if (d > 0 && w == 0) {
        Edit69->setText(QString::fromUtf8(kNoChoice));
        return;
    }
    if (d < 0 || w < 0 || w > int(seamless::walls(d).size())) {
        Edit69->setText(QString());
        return;
    }
    const seamless::Cell* cell = seamless::cellAt(d, w);
    if (!cell) {
        Edit69->setText(QString());
        m_shell.showNoDataWarning();
        return;
    }
    Edit69->setText(productText(Edit68, mode == 0 ? cell->massPerMetre : cell->metresPerKilogram));
}

ui::TabcPage* makePage35(Shell& shell, QWidget* parent) { return new Page35(shell, parent); }

}  // namespace calc
