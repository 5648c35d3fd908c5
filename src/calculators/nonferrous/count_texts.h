#pragma once
// Captions of the fastener pages' two modes: mass from a count, count from a mass.
#include "calculators/page_pattern.h"

namespace calc {

// Counts in pieces.
inline constexpr ModeTexts kPiecesTexts = { { "Количество:", "Масса:" }, { "штук", "килограмм (ов)" },
    { "Масса:", "Количество:" }, { "килограмм (ов)", "штук" } };

// Counts in thousands of pieces.
inline constexpr ModeTexts kThousandsTexts = { { "Количество:", "Масса:" }, { "тыс. штук", "килограмм (ов)" },
    { "Масса:", "Количество:" }, { "килограмм (ов)", "тыс. штук" } };

} // namespace calc
