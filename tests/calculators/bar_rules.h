#pragma once
// Exact decimal rules of the rolled-bar tables, in integer arithmetic.
#include <QString>
#include <cmath>

namespace bar_rules {

// num / den rounded half up (both positive).
inline long long halfUp(long long num, long long den)
{
    return (2 * num + den) / (2 * den);
}

// A stored factor in units of 10^-places.
inline long long scaled(long double value, int places)
{
    return std::llround(value * std::pow(10.0L, places));
}

// A size label ("5 ", "5,5", "200") in tenths of a millimetre.
inline long long tenths(const char* label)
{
    return std::llround(QString::fromUtf8(label).trimmed().replace(',', '.').toDouble() * 10);
}

} // namespace bar_rules
