/*
 * Builds the control definitions of a one-list page from three records, so a rail or sheet page
 * supplies only names, places and texts and hands the result to OneListPage. Captions such as the
 * mode group title, the result group title and the result unit are fixed here and the same for
 * every page built this way.
 */
#include "calculators/products/one_list_layout.h"

namespace calc {

namespace {

// Every label built here gets its corner from the places record, zero width and a fixed height of
// 14.
QRect labelAt(QPoint p) { return {p.x(), p.y(), 0, 14}; }

}  // namespace

std::vector<ui::ControlDef> oneListControls(const OneListNames& n, const char* sizeUnitName, const OneListPlaces& at,
                                            const OneListTexts& t, const QStringList& items)
{
    using ui::Kind;
    // The list starts on kNotChosen and the input on "1"; among the result group's three children
    // only the result edit takes a tab index.
    std::vector<ui::ControlDef> defs = {
        {.kind = Kind::RadioGroup, .name = n.modeGroup, .text = "Расчитать", .bounds = at.mode, .tab = 0,
         .items = {QString::fromUtf8(t.mode0), QString::fromUtf8(t.mode1)}, .itemIndex = 0},
        {.kind = Kind::Label, .name = n.sizeCaption, .text = t.sizeCaption, .bounds = labelAt(at.sizeCaption)},
        {.kind = Kind::ComboBox, .name = n.sizeList, .text = kNotChosen, .bounds = at.sizeList, .tab = 1,
         .items = items},
        {.kind = Kind::Label, .name = n.inputCaption, .text = t.quantityCaption, .bounds = labelAt(at.inputCaption)},
        {.kind = Kind::Edit, .name = n.input, .text = "1", .bounds = at.input, .tab = 2},
        {.kind = Kind::Label, .name = n.inputUnit, .text = t.quantityUnit, .bounds = labelAt(at.inputUnit)},
        {.kind = Kind::GroupBox, .name = n.resultGroup, .text = "Итоги расчета:", .bounds = at.group, .tab = 3},
        {.kind = Kind::Label, .name = n.resultCaption, .text = "Масса:", .bounds = labelAt(at.resultCaption),
         .parent = n.resultGroup},
        {.kind = Kind::Edit, .name = n.result, .text = "", .bounds = at.result, .tab = 0, .parent = n.resultGroup},
        {.kind = Kind::Label, .name = n.resultUnit, .text = "килограммы", .bounds = labelAt(at.resultUnit),
         .parent = n.resultGroup},
        {.kind = Kind::Button, .name = n.compute, .text = "&Расчитать", .bounds = at.compute, .tab = 4},
        {.kind = Kind::Button, .name = n.clear, .text = "&Очистить", .bounds = at.clear, .tab = 5},
    };
    // The unit label is appended last and without a tab index; when t.sizeUnit is null no label is
    // made and sizeUnitName is never read, which is why the rail pages pass nullptr for it.
    if (t.sizeUnit)
        defs.push_back({.kind = Kind::Label, .name = sizeUnitName, .text = t.sizeUnit, .bounds = labelAt(at.sizeUnit)});
    return defs;
}

}  // namespace calc
