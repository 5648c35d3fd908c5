#include "calculators/products/page1.h"

#include "calculators/page_list.h"
#include "ui/form.h"

namespace calc {

// Mark, kg per metre, stored metres per kg.
const Factor Page1::kTable[10] = {
    {"24ДБ1", 27.8L, 0.03597L}, {"27ДБ1", 31.9L, 0.03135L}, {"35ДБ1", 49.1L, 0.02037L},
    {"36ДБ1", 33.6L, 0.02976L}, {"40ДБ1", 39.7L, 0.02519L}, {"45ДБ1", 52.6L, 0.01901L},
    {"45ДБ2", 65L, 0.01538L},   {"30ДШ1", 72.7L, 0.01376L}, {"40ДШ1", 124L, 0.00806L},
    {"50ДШ1", 155L, 0.00645L},
};

namespace {

using ui::Kind;

const ui::ControlDef kControls[] = {
    {.kind = Kind::RadioGroup, .name = "RadioGroup2", .text = "Расчитать", .bounds = {16, 16, 321, 105}, .tab = 1,
     .items = {"Массу по длине", "Длину по массе"}, .itemIndex = 0},
    {.kind = Kind::Label, .name = "Label6", .text = "Марка:", .bounds = {24, 144, 34, 14}},
    {.kind = Kind::ComboBox, .name = "ComboBox2", .text = "Не выбрано", .bounds = {24, 160, 105, 22}, .tab = 0,
     .items = sizeItems(kNotChosen, Page1::kTable)},
    {.kind = Kind::Label, .name = "Label8", .text = "Длина:", .bounds = {160, 144, 35, 14}},
    {.kind = Kind::Edit, .name = "Edit3", .text = "1", .bounds = {160, 160, 65, 22}, .tab = 2},
    {.kind = Kind::Label, .name = "Label9", .text = "метр (ов)", .bounds = {240, 168, 50, 14}},
    {.kind = Kind::GroupBox, .name = "GroupBox2", .text = "Итоги расчета:", .bounds = {16, 208, 321, 105}, .tab = 3},
    {.kind = Kind::Label, .name = "Label10", .text = "Масса:", .bounds = {16, 32, 35, 14}, .parent = "GroupBox2"},
    {.kind = Kind::Edit, .name = "Edit4", .text = "", .bounds = {16, 64, 121, 22}, .tab = 0, .parent = "GroupBox2"},
    {.kind = Kind::Label, .name = "Label11", .text = "килограмм (ов)", .bounds = {152, 72, 79, 14},
     .parent = "GroupBox2"},
    {.kind = Kind::Button, .name = "Button3", .text = "&Очистить", .bounds = {248, 336, 75, 25}, .tab = 4},
    {.kind = Kind::Button, .name = "Button4", .text = "&Расчитать", .bounds = {160, 336, 75, 25}, .tab = 5},
};

}  // namespace

Page1::Page1(Shell& shell, QWidget* parent) : ui::TabcPage(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("abcPage1"));
    ui::buildControls(this, kControls);
    RadioGroup2 = ui::control<ui::TRadioGroup>(this, "RadioGroup2");
    Label6 = ui::control<ui::TLabel>(this, "Label6");
    ComboBox2 = ui::control<ui::TComboBox>(this, "ComboBox2");
    Label8 = ui::control<ui::TLabel>(this, "Label8");
    Edit3 = ui::control<ui::TEdit>(this, "Edit3");
    Label9 = ui::control<ui::TLabel>(this, "Label9");
    GroupBox2 = ui::control<ui::TGroupBox>(this, "GroupBox2");
    Label10 = ui::control<ui::TLabel>(this, "Label10");
    Edit4 = ui::control<ui::TEdit>(this, "Edit4");
    Label11 = ui::control<ui::TLabel>(this, "Label11");
    Button3 = ui::control<ui::TButton>(this, "Button3");
    Button4 = ui::control<ui::TButton>(this, "Button4");

    OnMouseMove = [this] { abcPage1MouseMove(); };
    RadioGroup2->OnClick = [this] { RadioGroup2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
}

void Page1::abcPage1MouseMove()
{
    m_shell.setStatusText(QStringLiteral("Текущий расчет: Двутавры дополнительной серии (Д)"));
    m_shell.setReportButtonEnabled(true);
    m_shell.setReportMenuEnabled(true);
}

void Page1::RadioGroup2Click()
{
    setModeCaptions(RadioGroup2->itemIndex(), {{Label8, "Длина:", "Масса:"},
                                               {Label9, "метр (ов)", "килограмм (ов)"},
                                               {Label10, "Масса:", "Длина:"},
                                               {Label11, "килограмм (ов)", "метр (ов)"}});
    Button3->click();
}

void Page1::Button3Click()
{
    ComboBox2->setText(QString::fromUtf8(kNoChoice));
    Edit4->setText(QString());
    Edit3->setText(QStringLiteral("1"));
}

void Page1::Button4Click()
{
    computeByTable(RadioGroup2->itemIndex(), ComboBox2, kTable, Edit3, Edit4, QString::fromUtf8(kNoChoice));
}

ui::TabcPage* makePage1(Shell& shell, QWidget* parent) { return new Page1(shell, parent); }

}  // namespace calc
