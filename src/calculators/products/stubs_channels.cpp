#include "calculators/page_list.h"

namespace calc {

// Channel, rebar and balls pages still to be built.
ui::TabcPage* makePage6(Shell&, QWidget* parent) { return createEmptyPage(6, parent); }
ui::TabcPage* makePage11(Shell&, QWidget* parent) { return createEmptyPage(11, parent); }
ui::TabcPage* makePage13(Shell&, QWidget* parent) { return createEmptyPage(13, parent); }
ui::TabcPage* makePage15(Shell&, QWidget* parent) { return createEmptyPage(15, parent); }
ui::TabcPage* makePage16(Shell&, QWidget* parent) { return createEmptyPage(16, parent); }
ui::TabcPage* makePage17(Shell&, QWidget* parent) { return createEmptyPage(17, parent); }

}  // namespace calc
