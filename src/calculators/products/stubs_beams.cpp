#include "calculators/page_list.h"

namespace calc {

// Beam pages still to be built.
ui::TabcPage* makePage2(Shell&, QWidget* parent) { return createEmptyPage(2, parent); }
ui::TabcPage* makePage3(Shell&, QWidget* parent) { return createEmptyPage(3, parent); }
ui::TabcPage* makePage4(Shell&, QWidget* parent) { return createEmptyPage(4, parent); }
ui::TabcPage* makePage5(Shell&, QWidget* parent) { return createEmptyPage(5, parent); }

}  // namespace calc
