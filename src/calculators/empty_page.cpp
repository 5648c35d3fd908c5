/*
 * Makes a blank page for a page number, named abcPage plus that number.
 */
#include "calculators/page_list.h"
#include "ui/controls.h"

namespace calc {

ui::TabcPage* createEmptyPage(int number, QWidget* parent)
{
    auto* page = new ui::TabcPage(parent);
    page->setObjectName(QStringLiteral("abcPage%1").arg(number));
    return page;
}

}  // namespace calc
