/*
 * Two rail pages share one text set, one behaviour record and the layout builder, differing in
 * table, places and names. Each constructor builds its list from the same table it passes to
 * OneListPage, binds the shared handlers and then hooks the list's change to typeChanged.
 * typeChanged resets the input and empties the result, leaving the mode group alone.
 */
#include "calculators/products/rails.h"

#include "calculators/page_list.h"
#include "calculators/products/one_list_layout.h"

namespace calc {

// The third value is 1 over the second, rounded to five places: Р-8 gives 1 / 8.42 ≈ 0.1187648,
// stored as 0.11876.
const Factor kRailwayRails[10] = {
    {"Р-8", 8.42L, 0.11876L},
    {"Р-11", 11.8L, 0.08475L},
    {"Р-18", 17.91L, 0.05583L},
    {"Р-24", 24.9L, 0.04016L},
    {"Р-33", 33.48L, 0.02987L},
    {"Р-38", 38.416L, 0.02603L},
    {"Р-43", 44.653L, 0.02239L},
    {"Р-50", 51.67L, 0.01935L},
    {"Р-65", 64.72L, 0.01545L},
    {"Р-75", 74.41L, 0.01344L},
};

// Same rule: КР70 gives 1 / 46.1 ≈ 0.0216920, stored as 0.02169.
const Factor kCraneRails[5] = {
    {"КР70", 46.1L, 0.02169L},
    {"КР80", 59.81L, 0.01672L},
    {"КР100", 83.09L, 0.01204L},
    {"КР120", 113.47L, 0.00881L},
    {"КР140", 141.7L, 0.00706L},
};

namespace {

// sizeUnit is null, so no label follows the list and the places' sizeUnit corner is left empty and
// unused.
const OneListTexts kRailTexts = {"Массу по длине", "Длину по массе", "Тип:", nullptr, "Длина:", "метр (ов)"};

// Clear selects the placeholder item, the switch clears first; the placeholder
// gives "Не выбрано" and no selection an empty result.
constexpr OneListBehaviour kRailBehaviour = {.clearText = kNotChosen,
                                             .clearBeforeCaptions = true,
                                             .noChoiceText = "",
                                             .clearSelectsPlaceholder = true,
                                             .placeholderResult = kNotChosen};

const OneListPlaces kPlaces32 = {
    .mode = {24, 24, 321, 105},
    .sizeCaption = {80, 144},
    .sizeList = {48, 160, 89, 22},
    .sizeUnit = {},
    .inputCaption = {200, 144},
    .input = {192, 160, 65, 22},
    .inputUnit = {264, 168},
    .group = {24, 208, 321, 105},
    .resultCaption = {48, 72},
    .result = {96, 64, 121, 22},
    .resultUnit = {232, 72},
    .compute = {176, 328, 75, 25},
    .clear = {264, 328, 75, 25},
};

const OneListPlaces kPlaces33 = {
    .mode = {24, 24, 321, 105},
    .sizeCaption = {104, 144},
    .sizeList = {72, 160, 89, 22},
    .sizeUnit = {},
    .inputCaption = {208, 144},
    .input = {192, 160, 65, 22},
    .inputUnit = {264, 168},
    .group = {24, 208, 321, 105},
    .resultCaption = {56, 56},
    .result = {96, 48, 121, 22},
    .resultUnit = {224, 56},
    .compute = {176, 328, 75, 25},
    .clear = {264, 328, 75, 25},
};

// The last two names are compute then clear, which is why Button63Click computes and Button64Click
// clears on page 32, and Button65Click and Button66Click on page 33.
const OneListNames kNames32 = {"abcPage32", "RadioGroup31", "Label176", "ComboBox40", "Label177", "Edit62",
                               "Label178", "GroupBox32", "Label179", "Edit63", "Label180", "Button63", "Button64"};
const OneListNames kNames33 = {"abcPage33", "RadioGroup32", "Label181", "ComboBox41", "Label182", "Edit64",
                               "Label183", "GroupBox33", "Label184", "Edit65", "Label185", "Button65", "Button66"};

}  // namespace

void RailPage::typeChanged()
{
    // The input goes back to "1" so a result computed for the old type is not shown beside the new
    // one.
    input->setText(QStringLiteral("1"));
    result->setText(QString());
}

Page32::Page32(Shell& shell, QWidget* parent)
    : RailPage(shell, parent, kNames32,
               oneListControls(kNames32, nullptr, kPlaces32, kRailTexts, sizeItems(kNotChosen, kRailwayRails)),
               kRailwayRails, "Рельсы железнодорожные", kRailBehaviour)
{
    // The list's change handler is set after bind; the assignment replaces whatever OnChange held
    // before.
    bind(this, &Page32::abcPage32MouseMove, &Page32::RadioGroup31Click, &Page32::Button64Click,
         &Page32::Button63Click);
    sizeList->OnChange = [this] { ComboBox40Change(); };
}

Page33::Page33(Shell& shell, QWidget* parent)
    : RailPage(shell, parent, kNames33,
               oneListControls(kNames33, nullptr, kPlaces33, kRailTexts, sizeItems(kNotChosen, kCraneRails)),
               kCraneRails, "Рельсы крановые", kRailBehaviour)
{
    bind(this, &Page33::abcPage33MouseMove, &Page33::RadioGroup32Click, &Page33::Button66Click,
         &Page33::Button65Click);
    sizeList->OnChange = [this] { ComboBox41Change(); };
}

ui::TabcPage* makePage32(Shell& shell, QWidget* parent) { return new Page32(shell, parent); }
ui::TabcPage* makePage33(Shell& shell, QWidget* parent) { return new Page33(shell, parent); }

}  // namespace calc
