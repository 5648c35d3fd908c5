/*
 * Describes the self-tapping screw page as fifteen length runs, each pointing to its own array of
 * diameter rows, and hands them to TwoListPage together with the form names, the four texts that
 * differ and the product title. Choosing a length lists only that run's diameters in the second
 * list. A diameter row then gives kg per 1000 screws and thousands of screws per kg. For length
 * "16,0" and diameter "8,0", 1 / 5.01 is about 0.1996, stored as 0.199.
 */
#include "calculators/nonferrous/screws.h"

#include "calculators/nonferrous/count_texts.h"
#include "calculators/page_list.h"

namespace calc {

namespace {

// Diameter, kg per 1000 screws, stored thousands of screws per kg (the
// reciprocal cut to two places in the rows "8,0" and "10,0", to three in the others).
const Factor kScrews1[] = { { "2,5", 0.32L, 3.125L }, { "3,0", 0.51L, 1.96L } };
const Factor kScrews2[] = { { "2,5", 0.37L, 2.7L }, { "3,0", 0.59L, 1.69L }, { "4,0", 1.11L, 0.9L } };
const Factor kScrews3[]
    = { { "2,5", 0.42L, 2.38L }, { "3,0", 0.67L, 1.49L }, { "4,0", 1.25L, 0.8L }, { "5,0", 2.21L, 0.45L } };
const Factor kScrews4[] = { { "2,5", 0.47L, 2.127L }, { "3,0", 0.75L, 1.333L }, { "4,0", 1.39L, 0.719L },
    { "5,0", 2.43L, 0.411L }, { "6,0", 3.61L, 0.277L } };
const Factor kScrews5[] = { { "2,5", 0.52L, 1.923L }, { "3,0", 0.83L, 1.2L }, { "4,0", 1.53L, 0.653L },
    { "5,0", 2.6L, 0.384L }, { "6,0", 3.93L, 0.254L } };
const Factor kScrews6[] = { { "2,5", 0.57L, 1.754L }, { "3,0", 0.91L, 1.098L }, { "4,0", 1.67L, 0.598L },
    { "5,0", 2.91L, 0.343L }, { "6,0", 4.25L, 0.235L }, { "8,0", 5.01L, 0.199L } };
const Factor kScrews7[] = { { "2,5", 0.62L, 1.612L }, { "3,0", 0.99L, 1.01L }, { "4,0", 1.81L, 0.552L },
    { "5,0", 3.15L, 0.317L }, { "6,0", 4.57L, 0.218L }, { "8,0", 5.58L, 0.179L } };
const Factor kScrews8[] = { { "3,0", 1.07L, 0.934L }, { "4,0", 1.95L, 0.512L }, { "5,0", 3.39L, 0.294L },
    { "6,0", 4.89L, 0.204L }, { "8,0", 6.15L, 0.162L } };
const Factor kScrews9[]
    = { { "4,0", 2.09L, 0.478L }, { "5,0", 3.63L, 0.275L }, { "6,0", 5.21L, 0.191L }, { "8,0", 6.72L, 0.148L } };
const Factor kScrews10[]
    = { { "4,0", 2.3L, 0.434L }, { "5,0", 4L, 0.25L }, { "6,0", 5.69L, 0.175L }, { "8,0", 7.57L, 0.132L } };
const Factor kScrews11[]
    = { { "4,0", 2.65L, 0.377L }, { "5,0", 4.6L, 0.217L }, { "6,0", 6.49L, 0.154L }, { "8,0", 9L, 0.111L } };
const Factor kScrews12[]
    = { { "4,0", 3L, 0.333L }, { "5,0", 5.2L, 0.192L }, { "6,0", 7.29L, 0.137L }, { "8,0", 10.42L, 0.095L } };
const Factor kScrews13[] = { { "5,5", 5.8L, 0.172L }, { "6,0", 8.09L, 0.123L }, { "8,0", 11.84L, 0.084L } };
const Factor kScrews14[] = { { "5,0", 6.4L, 0.156L }, { "6,0", 8.99L, 0.111L }, { "8,0", 13.25L, 0.075L } };
// The run for the longest length, "50,0", offers two diameters.
const Factor kScrews15[] = { { "6,0", 9.69L, 0.103L }, { "8,0", 14.68L, 0.068L } };

// The one-list part is in OneListNames field order, so Button117 computes and Button118 clears.
// Label364 and ComboBox83 are the second list's caption and list.
const TwoListNames kNames
    = { { "abcPage58", "RadioGroup58", "Label365", "ComboBox78", "Label366", "Edit121", "Label367", "GroupBox58",
            "Label368", "Edit122", "Label391", "Button117", "Button118" },
          "Label364", "ComboBox83" };

} // namespace

// Row order is the first list's order after its placeholder item. Each run's span length sets how
// many diameters the second list shows, from two to six.
const SizeRun Page58::kTable[15] = {
    { "6,0", kScrews1 },
    { "8,0", kScrews2 },
    { "10,0", kScrews3 },
    { "12,0", kScrews4 },
    { "14,0", kScrews5 },
    { "16,0", kScrews6 },
    { "18,0", kScrews7 },
    { "20,0", kScrews8 },
    { "22,0", kScrews9 },
    { "25,0", kScrews10 },
    { "30,0", kScrews11 },
    { "35,0", kScrews12 },
    { "40,0", kScrews13 },
    { "45,0", kScrews14 },
    { "50,0", kScrews15 },
};

// The texts go in TwoListTexts order: first caption, second caption, input unit, result unit. The
// last argument turns off the hover's report enabling.
Page58::Page58(Shell& shell, QWidget* parent)
    : TwoListPage(shell, parent, kNames, { "Длина, мм", "Диаметр, мм.", "тыс.штук", "килограммы" }, kTable,
        "Самонарезной винт (полукруглая головка) ГОСТ 10621-80", kThousandsTexts, false)
{
    // The fifth handler is bound to the first list's change, which clears the page and rebuilds
    // the diameter list.
    bind(this, &Page58::abcPage58MouseMove, &Page58::RadioGroup58Click, &Page58::Button118Click,
        &Page58::Button117Click, &Page58::ComboBox78Change);
}

// Returns a new page on each call.
ui::TabcPage* makePage58(Shell& shell, QWidget* parent)
{
    return new Page58(shell, parent);
}

} // namespace calc
