#pragma once
// The shared steps of the calculator pages: hover, mode captions, clear,
// compute by table, rebuild of a dependent list.
#include "calculators/shell.h"
#include "ui/controls.h"
#include "ui/number_text.h"

#include <QStringList>
#include <initializer_list>
#include <span>

namespace calc {

using ui::Real;

// One row of a factor table: the list item, the forward factor (mode 0) and
// the stored inverse factor (mode 1, multiplied, never divided into).
struct Factor {
    const char* label;
    Real forward;
    Real inverse;
};

inline constexpr const char* kNotChosen = "Не выбрано";
inline constexpr const char* kNoChoice = "Нет выбора";

// List items: the placeholder (if any) followed by the rows' labels.
QStringList sizeItems(const char* placeholder, std::span<const Factor> rows);
QStringList labels(std::span<const char* const> texts);

// "Текущий расчет: " + product: the hover text of most pages.
QString currentCalculation(const QString& product);

// Hover: panel 0 := the page's hover text; most pages enable the hidden report
// button first.
void announce(Shell& shell, const ui::TabcPage& page, bool enableReportButton = true);

// A caption that a mode switch sets: its text in mode 0 and in mode 1.
struct ModeCaption {
    ui::TLabel* label;
    const char* mode0;
    const char* mode1;
};
void setModeCaptions(int mode, std::initializer_list<ModeCaption> captions);

// The texts a mode switch writes into the input caption, the input unit, the
// result caption and the result unit: [0] in mode 0, [1] in mode 1.
struct ModeTexts {
    const char* inputCaption[2];
    const char* inputUnit[2];
    const char* resultCaption[2];
    const char* resultUnit[2];
};
inline constexpr ModeTexts kLengthMassTexts = {
    {"Длина:", "Масса:"}, {"метр (ов)", "килограмм (ов)"}, {"Масса:", "Длина:"}, {"килограмм (ов)", "метр (ов)"}};
void setModeCaptions(int mode, const ModeTexts& texts, ui::TLabel* inputCaption, ui::TLabel* inputUnit,
                     ui::TLabel* resultCaption, ui::TLabel* resultUnit);

// The factor of a row for the mode: forward in mode 0, stored inverse in mode 1.
Real factorFor(int mode, const Factor& row);

// Parses the input, multiplies by `factor` and formats the product.
QString productText(const ui::TEdit* input, Real factor, int precision = 15);

// The table compute: for position 1..N (row p-1 with a placeholder item
// first) result := input × factor of the mode; otherwise result := noChoice.
// The input is read only when a row is chosen. `firstRowAt` is the position
// of row 0 (1 with a placeholder item, 0 without).
void computeByTable(int mode, const ui::TComboBox* list, std::span<const Factor> rows, const ui::TEdit* input,
                    ui::TEdit* result, const QString& noChoice, int firstRowAt = 1);

// As above, with two outcomes when no row is chosen: a placeholder item chosen
// (a position before `firstRowAt`) writes `placeholderResult`; no selection or
// a position past the rows writes `noneResult`.
void computeByTable(int mode, const ui::TComboBox* list, std::span<const Factor> rows, const ui::TEdit* input,
                    ui::TEdit* result, const QString& placeholderResult, const QString& noneResult, int firstRowAt);

// The row chosen in `list` (row 0 at position `firstRowAt`); nullptr for no
// selection, a placeholder or a position past the rows.
template <class Row>
const Row* chosenRow(const ui::TComboBox* list, std::span<const Row> rows, int firstRowAt = 1)
{
    const int row = list->itemIndex() - firstRowAt;
    if (list->itemIndex() < 0 || row < 0 || row >= int(rows.size()))
        return nullptr;
    return &rows[row];
}

// What a page's compute reads and the fields it writes, by form name. A result
// always belongs to what the page shows: a user's change of a control the
// compute reads (a pick or typed text in a list, typed text in an input, a mode,
// kind or series choice) empties every result field before that control's own
// handlers run; so does a helper of the page's own that writes a value the
// compute reads (a button's click, an edit's entry handler) once its handler
// has ended without an error. Read-outs and notes that a size's handlers write
// are not results and stay.
struct ComputeFields {
    std::span<const char* const> reads;
    std::span<const char* const> results;
    std::span<const char* const> helpers = {};
};

// Holds the rule on the page's controls; a helper's handler is bound first.
void emptyResultsOnChange(QWidget* page, const ComputeFields& fields);

// Dependent list: its items become "Нет выбора" followed by `sizes`; the
// shown text stays and nothing is selected.
void rebuildDependent(ui::TComboBox* list, const QStringList& sizes);

}  // namespace calc
