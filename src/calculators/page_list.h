#pragma once
// The factory of every page that has one, defined in its subsystem's folder.
#include "calculators/shell.h"

namespace calc {

using PageFactory = ui::TabcPage* (*)(Shell&, QWidget*);

// A page whose calculator is not built: an empty page under its name.
ui::TabcPage* createEmptyPage(int number, QWidget* parent);

ui::TabcPage* makePage1(Shell&, QWidget*);   // I-beams, additional series
ui::TabcPage* makePage2(Shell&, QWidget*);   // special I-beams
ui::TabcPage* makePage3(Shell&, QWidget*);   // five-series beams
ui::TabcPage* makePage4(Shell&, QWidget*);   // hot-rolled I-beams
ui::TabcPage* makePage5(Shell&, QWidget*);   // parallel-flange I-beams
ui::TabcPage* makePage6(Shell&, QWidget*);   // balls
ui::TabcPage* makePage7(Shell&, QWidget*);   // hexagon bar
ui::TabcPage* makePage8(Shell&, QWidget*);   // strip
ui::TabcPage* makePage9(Shell&, QWidget*);   // rhombic chequered sheet
ui::TabcPage* makePage11(Shell&, QWidget*);  // reinforcing bar
ui::TabcPage* makePage13(Shell&, QWidget*);  // channels, sloped flanges
ui::TabcPage* makePage15(Shell&, QWidget*);  // channels, parallel flanges
ui::TabcPage* makePage16(Shell&, QWidget*);  // channels for motor-vehicle building
ui::TabcPage* makePage17(Shell&, QWidget*);  // channels for railway-car building
ui::TabcPage* makePage18(Shell&, QWidget*);  // equal angles
ui::TabcPage* makePage22(Shell&, QWidget*);  // unequal angles
ui::TabcPage* makePage23(Shell&, QWidget*);  // bent equal angles
ui::TabcPage* makePage24(Shell&, QWidget*);  // round bar
ui::TabcPage* makePage25(Shell&, QWidget*);  // ordinary square bar
ui::TabcPage* makePage26(Shell&, QWidget*);  // calibrated square bar
ui::TabcPage* makePage27(Shell&, QWidget*);  // tin plate
ui::TabcPage* makePage28(Shell&, QWidget*);  // building nails
ui::TabcPage* makePage29(Shell&, QWidget*);  // lentil chequered sheet
ui::TabcPage* makePage30(Shell&, QWidget*);  // square rod
ui::TabcPage* makePage31(Shell&, QWidget*);  // round rod
ui::TabcPage* makePage32(Shell&, QWidget*);  // railway rails
ui::TabcPage* makePage33(Shell&, QWidget*);  // crane rails
ui::TabcPage* makePage34(Shell&, QWidget*);  // water-gas pipes
ui::TabcPage* makePage35(Shell&, QWidget*);  // seamless steel pipes
ui::TabcPage* makePage36(Shell&, QWidget*);  // spiral-seam welded pipes
ui::TabcPage* makePage37(Shell&, QWidget*);  // straight-seam welded pipes
ui::TabcPage* makePage38(Shell&, QWidget*);  // cast-iron pipes
ui::TabcPage* makePage39(Shell&, QWidget*);  // hot-rolled steel tape
ui::TabcPage* makePage40(Shell&, QWidget*);  // brass wire
ui::TabcPage* makePage41(Shell&, QWidget*);  // hot-rolled steel sheet
ui::TabcPage* makePage42(Shell&, QWidget*);  // square profile pipes
ui::TabcPage* makePage43(Shell&, QWidget*);  // brass square bar
ui::TabcPage* makePage44(Shell&, QWidget*);  // copper sheets and strips
ui::TabcPage* makePage45(Shell&, QWidget*);  // copper round bar
ui::TabcPage* makePage46(Shell&, QWidget*);  // brass round bar
ui::TabcPage* makePage47(Shell&, QWidget*);  // constantan wire
ui::TabcPage* makePage48(Shell&, QWidget*);  // alloy wire
ui::TabcPage* makePage49(Shell&, QWidget*);  // steel nuts
ui::TabcPage* makePage50(Shell&, QWidget*);  // brass nuts
ui::TabcPage* makePage52(Shell&, QWidget*);  // tin-zinc bronze wire
ui::TabcPage* makePage53(Shell&, QWidget*);  // silicon-manganese bronze wire
ui::TabcPage* makePage54(Shell&, QWidget*);  // beryllium bronze wire
ui::TabcPage* makePage55(Shell&, QWidget*);  // thermo-electrode wire
ui::TabcPage* makePage56(Shell&, QWidget*);  // nickel-silver wire
ui::TabcPage* makePage57(Shell&, QWidget*);  // cold-rolled steel sheet
ui::TabcPage* makePage58(Shell&, QWidget*);  // self-tapping screws
ui::TabcPage* makePage59(Shell&, QWidget*);  // double-lay wire rope
ui::TabcPage* makePage60(Shell&, QWidget*);  // pocket calculator
ui::TabcPage* makePage61(Shell&, QWidget*);  // Larsen sheet piling
ui::TabcPage* makePage62(Shell&, QWidget*);  // tubing and couplings
ui::TabcPage* makePage63(Shell&, QWidget*);  // bus bolts

}  // namespace calc
