/*
 * Holds the nail table for page 28 and builds the page on TwoListPage. The first list picks a
 * diameter and the second a length from that diameter's run. Each length carries a mass per nail
 * and a stored count per kg. The constructor binds the form-named handlers, then attaches the
 * second list's change handler on its own.
 */
#include "calculators/nonferrous/nails.h"

#include "calculators/nonferrous/count_texts.h"
#include "calculators/page_list.h"

namespace calc {

namespace {

// Length, kg per nail, stored nails per kg (the reciprocal rounded to two places).
const Factor kNails1[] = { { "20", 0.000183L, 5464.48L }, { "25", 0.000219L, 4566.21L } };
// The stored counts match 1 / mass rounded to two places: 1 / 0.000302 = 3311.258, stored as
// 3311.26.
const Factor kNails2[] = { { "25", 0.000302L, 3311.26L }, { "32", 0.000385L, 2597.4L }, { "40", 0.000482L, 2074.69L } };
const Factor kNails3[] = { { "25", 0.000397L, 2518.89L }, { "40", 0.000633L, 1579.78L } };
const Factor kNails4[] = { { "32", 0.00064L, 1562.5L }, { "40", 0.000787L, 1270.65L }, { "50", 0.000967L, 1034.13L },
    { "60", 0.00116L, 862.07L } };
const Factor kNails5[] = { { "40", 0.000949L, 1053.74L }, { "50", 0.00119L, 840.34L } };
const Factor kNails6[] = { { "50", 0.00187L, 534.76L }, { "60", 0.00223L, 448.43L } };
const Factor kNails7[] = { { "70", 0.00377L, 265.25L }, { "80", 0.00433L, 230.95L } };
const Factor kNails8[] = { { "90", 0.0066L, 151.52L } };
const Factor kNails9[] = { { "100", 0.0095L, 105.26L }, { "120", 0.0115L, 86.96L } };
const Factor kNails10[] = { { "120", 0.0178L, 56.18L }, { "150", 0.0219L, 45.66L } };
const Factor kNails11[] = { { "150", 0.0324L, 30.86L }, { "200", 0.0431L, 23.2L } };
const Factor kNails12[] = { { "250", 0.0962L, 10.4L } };

const TwoListNames kNames = { { "abcPage28", "RadioGroup27", "Label155", "ComboBox35", "Label156", "Edit54", "Label152",
                                  "GroupBox28", "Label153", "Edit55", "Label154", "Button56", "Button57" },
    "Label157", "ComboBox36" };

} // namespace

// Diameters in the order the first list shows them. Each run holds only that diameter's lengths,
// so 1,2 offers 20 and 25.
const SizeRun Page28::kTable[12] = {
    { "1,2", kNails1 },
    { "1,4", kNails2 },
    { "1,6", kNails3 },
    { "1,8", kNails4 },
    { "2,0", kNails5 },
    { "2,5", kNails6 },
    { "3,0", kNails7 },
    { "3,5", kNails8 },
    { "4,0", kNails9 },
    { "5,0", kNails10 },
    { "6,0", kNails11 },
    { "8,0", kNails12 },
};

// kPiecesTexts supplies the captions for counting in pieces in both modes.
Page28::Page28(Shell& shell, QWidget* parent)
    : TwoListPage(shell, parent, kNames, { "Диаметр, мм.", "Длина, мм", "штук", "килограммы" }, kTable,
        "Гвозди строительные", kPiecesTexts, true)
{
    bind(this, &Page28::abcPage28MouseMove, &Page28::RadioGroup27Click, &Page28::Button57Click, &Page28::Button56Click,
        &Page28::ComboBox35Change);
    secondList->OnChange = [this] { ComboBox36Change(); };
}

// A length picked or typed: the count starts again at one.
void Page28::ComboBox36Change()
{
    // Resetting the count and emptying the result keeps a shown result from standing for a length
    // that is no longer selected.
    input->setText(QStringLiteral("1"));
    result->setText(QString());
}

// Returns a new page built on parent.
ui::TabcPage* makePage28(Shell& shell, QWidget* parent)
{
    return new Page28(shell, parent);
}

} // namespace calc
