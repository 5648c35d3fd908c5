#pragma once
// Checks shared by the rolled-bar page tests: the exact decimal rules of the
// tables, in integer arithmetic, and the mode switch of a one-list page.
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>

namespace bar_checks {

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

// The controls of a one-list page by role.
struct OneListControls {
    int page;
    const char *modes, *list, *input, *result, *compute, *clear;
    const char* captions[4]; // input caption and unit, result caption and unit
};

// Picks the size at `position`, computes, then switches to `mode` and checks
// the mode's captions (`lengthUnit` being the length's unit), the list showing
// `listText`, input "1", an empty result, and `afterClear` from a compute.
inline void switchModeAndCheck(testing_support::PageFixture& f, const OneListControls& c, int mode, int position,
    const char* lengthUnit, const char* listText, const char* afterClear)
{
    using testing_support::u;
    SCOPED_TRACE(testing::Message() << "page " << c.page << " mode " << mode);
    f.pick(c.list, position);
    f.type(c.input, QStringLiteral("4"));
    f.click(c.compute);
    f.chooseMode(c.modes, mode);
    const char* mode0[] = { "Длина:", lengthUnit, "Масса:", "килограмм (ов)" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Длина:", lengthUnit };
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(f.text(c.captions[k]), u(mode == 1 ? mode1[k] : mode0[k])) << c.captions[k];
    EXPECT_EQ(f.text(c.list), u(listText));
    EXPECT_EQ(f.text(c.input), QStringLiteral("1"));
    EXPECT_EQ(f.text(c.result), QString());
    f.click(c.compute);
    EXPECT_EQ(f.text(c.result), u(afterClear));
}

// With a size chosen and a result shown: `letters` typed into the input empty
// the result; with the result put back, the compute stops with the conversion
// error and the result keeps its text.
inline void expectLettersKeepTheResult(
    testing_support::PageFixture& f, const char* input, const char* compute, const char* result, const char* letters)
{
    const QString before = f.text(result);
    f.type(input, QString::fromUtf8(letters));
    EXPECT_EQ(f.text(result), QString());
    f.get<ui::TEdit>(result)->setText(before);
    f.click(compute);
    EXPECT_EQ(testing_support::fakes().errorTexts(),
        QStringList { QStringLiteral("'%1' is not a valid floating point value").arg(QString::fromUtf8(letters)) });
    EXPECT_EQ(f.text(result), before);
}

} // namespace bar_checks
