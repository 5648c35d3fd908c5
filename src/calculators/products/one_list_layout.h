#pragma once
// The form of the one-list pages whose list, input and result sit in one row
// (sheets, rails): control places and texts as data, one builder.
#include "calculators/one_list_page.h"

#include <QPoint>
#include <QRect>
#include <vector>

namespace calc {

// Places inside the page (the result's three inside the group); labels by
// their top-left corner, as wide as their caption.
struct OneListPlaces {
    QRect mode;
    QPoint sizeCaption;
    QRect sizeList;
    QPoint sizeUnit;
    QPoint inputCaption;
    QRect input;
    QPoint inputUnit;
    QRect group;
    QPoint resultCaption;
    QRect result;
    QPoint resultUnit;
    QRect compute;
    QRect clear;
};

struct OneListTexts {
    const char* mode0;
    const char* mode1;
    const char* sizeCaption;
    const char* sizeUnit;  // the label after the list; nullptr when there is none
    const char* quantityCaption;
    const char* quantityUnit;
};

// The controls in tab order mode, list, input, result group, compute, clear;
// `sizeUnitName` names the label after the list.
std::vector<ui::ControlDef> oneListControls(const OneListNames& names, const char* sizeUnitName,
                                            const OneListPlaces& at, const OneListTexts& texts,
                                            const QStringList& items);

}  // namespace calc
