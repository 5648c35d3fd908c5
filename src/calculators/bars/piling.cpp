#include "calculators/bars/piling.h"

#include "calculators/page_list.h"

namespace calc {

namespace {

using ui::Kind;

const OneListNames kNames61 = { "abcPage61", "RadioGroup60", "Label374", "ComboBox80", "Label382", "Edit130",
    "Label381", "GroupBox61", "Label379", "Edit129", "Label380", "Button114", "Button121" };

const ui::ControlDef kControls61[] = {
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup60",
        .text = "Расчитать",
        .bounds = { 16, 8, 321, 73 },
        .tab = 0,
        .items = { "Массу по длине", "Длину по массе" },
        .itemIndex = 0 },
    { .kind = Kind::Label, .name = "Label374", .text = "Тип шпунта Ларсена:", .bounds = { 16, 88, 110, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox80",
        .text = " Ваш выбор",
        .bounds = { 16, 104, 121, 22 },
        .tab = 1,
        .items = sizeItems(nullptr, Page61::kTable) },
    { .kind = Kind::Label, .name = "Label375", .text = "Ширина верхней части шпунта:", .bounds = { 16, 140, 160, 14 } },
    { .kind = Kind::Edit, .name = "Edit125", .text = "Нет выбора", .bounds = { 216, 136, 121, 22 }, .tab = 2 },
    { .kind = Kind::Label, .name = "Label376", .text = "Ширина нижней части шпунта:", .bounds = { 16, 164, 160, 14 } },
    { .kind = Kind::Edit, .name = "Edit126", .text = "Нет выбора", .bounds = { 216, 160, 121, 22 }, .tab = 3 },
    { .kind = Kind::Label, .name = "Label377", .text = "Высота:", .bounds = { 16, 188, 45, 14 } },
    { .kind = Kind::Edit, .name = "Edit127", .text = "Нет выбора", .bounds = { 216, 184, 121, 22 }, .tab = 4 },
    { .kind = Kind::Label, .name = "Label378", .text = "Толщина листа:", .bounds = { 16, 212, 80, 14 } },
    { .kind = Kind::Edit, .name = "Edit128", .text = "Нет выбора", .bounds = { 216, 208, 121, 22 }, .tab = 5 },
    { .kind = Kind::Label, .name = "Label382", .text = "Длина:", .bounds = { 16, 244, 35, 14 } },
    { .kind = Kind::Edit, .name = "Edit130", .text = "1", .bounds = { 104, 240, 73, 22 }, .tab = 6 },
    { .kind = Kind::Label, .name = "Label381", .text = "метр (ов)", .bounds = { 184, 244, 79, 14 } },
    { .kind = Kind::GroupBox,
        .name = "GroupBox61",
        .text = "Итоги расчета:",
        .bounds = { 16, 268, 321, 57 },
        .tab = 7 },
    { .kind = Kind::Label, .name = "Label379", .text = "Масса:", .bounds = { 16, 24, 35, 14 }, .parent = "GroupBox61" },
    { .kind = Kind::Edit,
        .name = "Edit129",
        .text = "",
        .bounds = { 88, 20, 105, 22 },
        .tab = 0,
        .parent = "GroupBox61" },
    { .kind = Kind::Label,
        .name = "Label380",
        .text = "килограмм (ов)",
        .bounds = { 200, 24, 79, 14 },
        .parent = "GroupBox61" },
    { .kind = Kind::Button, .name = "Button114", .text = "&Расчитать", .bounds = { 176, 336, 75, 25 }, .tab = 8 },
    { .kind = Kind::Button, .name = "Button121", .text = "&Очистить", .bounds = { 256, 336, 75, 25 }, .tab = 9 },
};

// No placeholder item: every position is a type, none selected computes
// "Нет выбора". The switch sets the captions first; the hover leaves the
// report button alone.
constexpr OneListBehaviour kBehaviour61 {
    .clearText = " Ваш выбор", .clearBeforeCaptions = false, .hoverEnablesReport = false, .firstRowAt = 0
};

} // namespace

Page61::Page61(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames61, kControls61, kTable, "Шпунт Ларсена", kBehaviour61)
{
    Edit125 = ui::control<ui::TEdit>(this, "Edit125");
    Edit126 = ui::control<ui::TEdit>(this, "Edit126");
    Edit127 = ui::control<ui::TEdit>(this, "Edit127");
    Edit128 = ui::control<ui::TEdit>(this, "Edit128");
    bind(this, &Page61::abcPage61MouseMove, &Page61::RadioGroup60Click, &Page61::Button121Click,
        &Page61::Button114Click);
    sizeList->OnClick = [this] { ComboBox80Click(); };
}

void Page61::showDimensions(const char* upper, const char* lower, const char* height, const char* thickness)
{
    Edit125->setText(QString::fromUtf8(upper));
    Edit126->setText(QString::fromUtf8(lower));
    Edit127->setText(QString::fromUtf8(height));
    Edit128->setText(QString::fromUtf8(thickness));
}

void Page61::ComboBox80Click()
{
    const int type = sizeList->itemIndex();
    if (type < 0 || type >= int(std::size(kProfiles)))
        return;
    const PilingProfile& p = kProfiles[type];
    showDimensions(p.upperWidth, p.lowerWidth, p.height, p.thickness);
}

void Page61::Button121Click()
{
    clear();
    showDimensions(kNoChoice, kNoChoice, kNoChoice, kNoChoice);
}

ui::TabcPage* makePage61(Shell& shell, QWidget* parent)
{
    return new Page61(shell, parent);
}

} // namespace calc
