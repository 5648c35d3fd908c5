#include "calculators/page_list.h"

namespace calc {

ui::TabcPage* makePage60(Shell&, QWidget* parent) { return createEmptyPage(60, parent); }

}  // namespace calc
