#pragma once
// Exact checks of the pipe tables: stored factors read as whole numbers of
// their last decimal place, and decimal rules worked out in integers.
#include "calculators/pipes/pipe_pattern.h"

#include <cmath>
#include <cstdint>

namespace testing_support {

// A value in units of 10^-places (a stored factor or an item text).
inline std::int64_t scaled(long double value, int places)
{
    return std::llround(value * std::pow(10.0L, places));
}
// An item text ("2.35", "10,2") read digit by digit, whatever the locale.
inline std::int64_t scaled(const char* text, int places)
{
    std::int64_t value = 0;
    int decimals = -1;
    for (const char* p = text; *p; ++p) {
        if (*p == '.' || *p == ',') {
            decimals = 0;
        } else {
            value = value * 10 + (*p - '0');
            if (decimals >= 0)
                ++decimals;
        }
    }
    for (int d = decimals < 0 ? 0 : decimals; d < places; ++d)
        value *= 10;
    return value;
}

// numerator / denominator rounded half up (both positive).
inline std::int64_t halfUp(std::int64_t numerator, std::int64_t denominator)
{
    return (2 * numerator + denominator) / (2 * denominator);
}

// True when `inverse` is scale / forward rounded half up to `places` decimals
// (scale 1 for metres per kg, 1000 for metres per tonne).
inline bool isRoundedQuotient(long double forward, long double inverse, int places, std::int64_t scale = 1)
{
    const std::int64_t k = scaled(forward, 3); // every forward factor has at most 3 decimals
    std::int64_t numerator = scale * 1000;
    for (int i = 0; i < places; ++i)
        numerator *= 10;
    return halfUp(numerator, k) == scaled(inverse, places);
}

inline int cellCount(std::span<const calc::PipeSize> sizes)
{
    int n = 0;
    for (const calc::PipeSize& s : sizes)
        n += int(s.walls.size());
    return n;
}

} // namespace testing_support
