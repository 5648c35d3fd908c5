/*
 * Builds the tubing and coupling page from a static control table, then looks up by name the seven
 * controls the class keeps pointers to. Only two events are hooked: mouse movement over the page,
 * which announces the page to the shell, and a click on the mode group, which rewrites the
 * quantity caption.
 */
#include "calculators/pipes/tubing.h"

#include "calculators/page_list.h"
#include "ui/form.h"

namespace calc {

namespace {

using ui::Kind;

// Each entry is created by buildControls, and its name is also the key the constructor passes to
// ui::control, so a name must stay the same in both places. The size list and the thread list both
// open with the same placeholder item, and the mode group starts at item 0, counting by number of
// pipes.
const ui::ControlDef kControls[] = {
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup61",
        .text = "Расчитать",
        .bounds = { 24, 16, 321, 89 },
        .tab = 2,
        .items = { "по введенному количеству труб", "по общей длине труб" },
        .itemIndex = 0 },
    { .kind = Kind::Label, .name = "Label254", .text = "Усл.диаметр х стенка", .bounds = { 24, 112, 113, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox81",
        .text = "Не выбрано",
        .bounds = { 24, 128, 97, 22 },
        .tab = 3,
        .items = { "Не выбрано", "60 x 5", "73 x 5,5", "73 x 7", "89 x 6,5", "114 x 7" } },
    { .kind = Kind::Label, .name = "Label385", .text = "мм.", .bounds = { 128, 136, 19, 14 } },
    { .kind = Kind::Label, .name = "Label383", .text = "Тип резьбы", .bounds = { 176, 112, 58, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox82",
        .text = "Не выбрано",
        .bounds = { 176, 128, 169, 22 },
        .tab = 4,
        .items = { "Не выбрано", "Треугольная (НКГ)", "Трапецеидальная (НКМ)" } },
    { .kind = Kind::Label, .name = "Label384", .text = "Количество:", .bounds = { 88, 176, 65, 14 } },
    { .kind = Kind::Edit, .name = "Edit131", .text = "1", .bounds = { 160, 168, 65, 22 }, .tab = 5 },
    { .kind = Kind::Label, .name = "Label387", .text = "шт.", .bounds = { 232, 176, 17, 14 } },
    { .kind = Kind::GroupBox,
        .name = "GroupBox62",
        .text = "Итоги расчета:",
        .bounds = { 24, 200, 321, 121 },
        .tab = 6 },
    { .kind = Kind::Button, .name = "Button122", .text = "&Расчет", .bounds = { 184, 336, 75, 25 }, .tab = 0 },
    { .kind = Kind::Button, .name = "Button123", .text = "&Очистить", .bounds = { 272, 336, 75, 25 }, .tab = 1 },
};

} // namespace

Page62::Page62(Shell& shell, QWidget* parent)
    : ui::TabcPage(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("abcPage62"));
    // The controls must exist before the lookups below, which find each one by the name given in
    // kControls.
    ui::buildControls(this, kControls);
    RadioGroup61 = ui::control<ui::TRadioGroup>(this, "RadioGroup61");
    ComboBox81 = ui::control<ui::TComboBox>(this, "ComboBox81");
    ComboBox82 = ui::control<ui::TComboBox>(this, "ComboBox82");
    Label384 = ui::control<ui::TLabel>(this, "Label384");
    Edit131 = ui::control<ui::TEdit>(this, "Edit131");
    Button122 = ui::control<ui::TButton>(this, "Button122");
    Button123 = ui::control<ui::TButton>(this, "Button123");

    OnMouseMove = [this] { abcPage62MouseMove(); };
    RadioGroup61->OnClick = [this] { RadioGroup61Click(); };
}

// The report button is left as it is: the page has no report.
void Page62::abcPage62MouseMove()
{
    announce(m_shell, *this, false);
}

QString Page62::hoverText() const
{
    return currentCalculation(QStringLiteral("Насосно-компрессорные трубы и муфты к ним"));
}

void Page62::RadioGroup61Click()
{
    // Either item of the mode group leads to the same caption, the text the label starts with, so
    // switching between count and total length leaves it reading "Количество:".
    Label384->setCaption(QStringLiteral("Количество:"));
}

ui::TabcPage* makePage62(Shell& shell, QWidget* parent)
{
    // The caller gets the new page as the common ui::TabcPage type.
    return new Page62(shell, parent);
}

} // namespace calc
