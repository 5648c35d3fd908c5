// Seamless pipe page 35: wall lists, mass table, notes, clear, mode switch, compute.
#include "calculators/seamless/seamless_pipes.h"
#include "calculators/seamless/seamless_table.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <map>
#include <numbers>
#include <set>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::tabSequence;
using testing_support::u;

namespace sm = calc::seamless;

namespace {

// Walls listed without a cell.
const char* const kNoCell = R"x(
- "457*": "19.0";
- "(465)": "16.0", "17.0", "18.0", "19.0";
- "480" and "500": "16.0", "17.0", "18.0", "19.0", "20.0", "22.0", "24.0".
)x";

// Stored kg per metre that differ from the rule (D × s: K0).
const char* const kMassExceptions = R"x(
- 21.3* × 2.8: 1.22
- 25 × 5.5: 2.65
- 26.9* × 7.0: 3.43; 8.0: 3.83
- 28 × 4.5: 2.62
- 30* × 3.2: 2.12; 4.0: 2.57
- 31.8* × 2.6: 1.86; 6.5: 4.05; 8.0: 4.69
- 32 × 2.6: 1.88
- 33.7* × 7.5: 4.84
- 35* × 4.5: 3.39
- 42.4* × 4.5: 4.2; 6.0: 5.38; 8.5: 7.1
- 44.5* × 4.0: 4; 8.5: 7.54
- 48.3* × 7.5: 7.54
- 50 × 9.0: 9.11; 10.0: 9.87
- 51* × 7.5: 8.04
- 54 × 11.0: 11.67
- 60* × 8.5: 10.8; 12.0: 14.21
- 60.3* × 3.2: 4.5; 7.5: 9.76; 9.0: 11.38
- 70 × 5.0: 8.02
- 73 × 5.0: 8.39; 7.5: 12.12; 18.0: 24.42
- 76 × 3.2: 5.74; 4.5: 7.94; 5.0: 8.76
- 83 × 9.0: 16.43; 15.0: 25.16
- 89 × 4.0: 8.39; 6.5: 13.23; 8.5: 16.88; 12.0: 22.7; 14.0: 25.9; 16.0: 28.81
- 102 × 20.0: 40.45
- 104* × 9.0: 21.09; 12.0: 27.23; 18.0: 38.18; 19.0: 39.82
- 108 × 14.0: 32.46
- 114 × 22.0: 49.92; 28.0: 59.39
- 121 × 16.0: 41.63
- 127 × 4.5: 13.6; 30.0: 71.77
- 133 × 20.0: 55.74; 25.0: 66.58; 28.0: 72.51
- 140 × 11.0: 35
- 152 × 22.0: 71.53; 28.0: 85.63
- 165* × 7.0: 27.28; 11.0: 41.78; 12.0: 45.29; 14.0: 52.19; 20.0: 71.52; 30.0: 99.88; 34.0: 109.83
- 168 × 8.5: 33.44
- 178* × 12.0: 49.13; 15.0: 60.3; 22.0: 84.64; 25.0: 94.33; 28.0: 103.58; 30.0: 109.5; 34.0: 120.73
- 180 × 10.0: 41.93; 26.0: 98.75
- 194 × 25.0: 104.2; 30.0: 121.34; 36.0: 140.28; 40.0: 151.92
- 203 × 34.0: 141.71; 36.0: 148.27
- 324* × 10.0: 77.44; 11.0: 84.91; 13.0: 99.71; 14.0: 107.03; 15.0: 114.31; 16.0: 121.53; 20.0: 149.94; 22.0: 163.85; 25.0: 184.34; 26.0: 191.06; 28.0: 204.39; 30.0: 217.51; 48.0: 326.69; 75.0: 460.52
- 325 × 24.0: 178.16; 45.0: 310.74
- 351 × 19.0: 155.57; 45.0: 338.59
- 356* × 8.0: 68.66; 9.0: 77.02; 10.0: 85.33; 11.0: 93.59; 13.0: 109.97; 14.0: 118.08; 16.0: 134.16; 17.0: 142.11; 18.0: 150.04; 22.0: 181.21; 25.0: 204.07; 28.0: 226.49; 30.0: 241.19; 35.0: 277.05
- 377 × 16.0: 142.45; 56.0: 442.32
- 406* × 10.0: 97.66; 12.0: 116.6; 13.0: 126; 14.0: 135.34; 15.0: 144.64; 16.0: 153.89; 18.0: 172.24; 20.0: 190.39; 22.0: 208.34; 25.0: 234.9; 28.0: 261.02; 30.0: 278.18; 38.0: 344.84
- 426 × 9.0: 92.56; 63.0: 563.96
- 450 × 30.0: 310.74
- 457* × 9.5: 104.83; 10.0: 110.24; 11.0: 120.99; 12.0: 131.69; 13.0: 142.35; 15.0: 163.51; 20.0: 215.54; 22.0: 236.01; 25.0: 266.34; 28.0: 296.23; 30.0: 315.91; 48.0: 484.12
- (465) × 10.0: 112.72; 15.0: 166.46
- 480 × 40.0: 436.04; 65.0: 665.25; 70.0: 707.78
- 500 × 45.0: 504.95
- 508* × 12.0: 146.77; 40.0: 461.63; 42.0: 482.64; 70.0: 756.07
- 530 × 9.5: 121.95; 14.0: 178.16; 32.0: 393; 45.0: 538.28
- (550) × 12.0: 159.22
)x";

// Stored metres per kg that differ from the rule (D × s: K1).
const char* const kInverseExceptions = R"x(
- 63.5 × 3.0: 0.223214; 3.2: 0.210084; 4.0: 0.170357; 4.5: 0.152671; 5.0: 0.138696; 5.5: 0.127064; 6.0: 0.117508; 6.5: 0.109409; 7.0: 0.102564; 7.5: 0.096525; 8.0: 0.091324; 9.0: 0.082644; 9.5: 0.079051; 10.0: 0.075815; 11.0: 0.070224; 12.0: 0.065616; 13.0: 0.061766; 14.0: 0.058513
- 70 × 3.0: 0.2016129; 3.2: 0.189753; 3.5: 0.174216; 4.0: 0.153609; 4.5: 0.137551; 5.0: 0.124688; 5.5: 0.114285; 6.0: 0.105596; 6.5: 0.098231; 7.0: 0.0919111; 7.5: 0.086505; 8.0: 0.081766; 16.0: 0.046926
- 73 × 3.2: 0.181488; 3.5: 0.166666; 4.0: 0.146842; 4.5: 0.131578; 5.0: 0.119189; 6.0: 0.100908; 6.5: 0.093808; 7.0: 0.087796; 7.5: 0.082508; 8.0: 0.078003; 8.5: 0.073964; 9.0: 0.070372; 9.5: 0.067204; 11.0: 0.059453; 12.0: 0.055401; 13.0: 0.051975; 14.0: 0.049091; 15.0: 0.046598; 16.0: 0.044464; 17.0: 0.042589; 19.0: 0.039525
- 76 × 3.0: 0.18518; 3.2: 0.17421
- 82.5* × 4.0: 0.12919
- 480 × 35.0: 0.002604
)x";

// Cells whose two factors are known (D × s: K0 / K1).
const char* const kKnownCells = "20* × 2.5: 1.08 / 0.92593; 20* × 2.8: 1.19 / 0.84034; 25 × (6.5): 2.97 / 0.3367; 38 × 2.5: 2.19 / 0.45662; 38 × 8.0: 5.92 / 0.16892; 63.5 × 7.0: 9.75 / 0.102564; 68 × 5.5: 8.48 / 0.11792; 351 × 8.0: 67.67 / 0.01478; 356* × 8.0: 68.66 / 0.01456; (465) × 15.0: 166.46 / 0.00601; (465) × 20.0: 219.49 / 0.00456; 480 × 9.0: 104.54 / 0.00957; 480 × 25.0: 280.52 / 0.00356; 508* × 48.0: 544.49 / 0.00184; 508* × 56.0: 624.19 / 0.0016; (550) × 75.0: 878.57 / 0.00114.";

// A cell by its diameter and wall texts, marks of the wall left out.
using Key = std::pair<QString, QString>;

// Strips the marks '*', '(' and ')': "(6.5)" gives "6.5" and "21.3*" gives "21.3".
QString plain(QString text)
{
    return text.remove('*').remove('(').remove(')');
}

// Tenths of a millimetre in a diameter or wall text.
long long tenths(const QString& text)
{
    // Uses llround rather than truncation, so "21.3" gives 213 even when 21.3 × 10 lands just
    // below it in binary.
    return std::llround(plain(text).toDouble() * 10);
}

// The long double that a decimal literal such as "0.2016129" gives.
long double decimal(const QString& text)
{
    // Builds the value from all the digits over a power of ten: "0.2016129" gives 2016129 / 10^7.
    // The text must hold only digits and at most one point; any other character would add
    // digitValue's -1.
    long long digits = 0;
    long double scale = 1;
    bool point = false;
    for (QChar ch : text) {
        if (ch == '.') {
            point = true;
            continue;
        }
        digits = digits * 10 + ch.digitValue();
        if (point)
            scale *= 10;
    }
    return digits / scale;
}

// "- D × s: v; s: v" lines.
std::map<Key, QString> listed(const char* block)
{
    std::map<Key, QString> out;
    // The raw blocks start and end with line breaks, and SkipEmptyParts drops those empty lines.
    for (const QString& line : u(block).split('\n', Qt::SkipEmptyParts)) {
        // mid(2) drops the leading "- ". parts[0] is the diameter with its marks kept, and
        // parts[1] is the list of "s: v" pairs.
        const QStringList parts = line.mid(2).split(QStringLiteral(" × "));
        for (const QString& cell : parts[1].split(QStringLiteral("; "))) {
            const QStringList wv = cell.split(QStringLiteral(": "));
            // Walls are keyed plain. "- 26.9* × 7.0: 3.43; 8.0: 3.83" gives ("26.9*", "7.0") →
            // "3.43" and ("26.9*", "8.0") → "3.83". A repeated key overwrites the earlier one, so
            // a duplicate would show up as a smaller size in the size checks.
            out[{parts[0], plain(wv[0])}] = wv[1];
        }
    }
    return out;
}

std::set<Key> noCellWalls()
{
    // Pairs every quoted diameter on a line with every quoted wall on it. The third line gives 2 ×
    // 7 = 14 keys, so the block yields 1 + 4 + 14 = 19.
    std::set<Key> out;
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    for (const QString& line : u(kNoCell).split('\n', Qt::SkipEmptyParts)) {
        const QStringList halves = line.split(QStringLiteral(": "));
        for (const auto& d : quoted.globalMatch(halves[0]))
            for (const auto& w : quoted.globalMatch(halves[1]))
                out.insert({d.captured(1), w.captured(1)});
    }
    return out;
}

// Positions start at 1, matching the diameter list where item 0 is the placeholder. Returns -1
// when the text, marks included, matches no diameter.
int diameterPosition(const QString& text)
{
    for (int d = 1; d <= sm::kDiameterCount; ++d)
        if (u(sm::kDiameters[d - 1]) == text)
            return d;
    return -1;
}

// Every listed wall: diameter position, wall position, its key.
struct Listed {
    // Diameter position, counted from 1.
    int d;
    // Wall position within walls(d), counted from 1.
    int w;
    // The diameter text as listed, and the wall text taken from kWallSeries.
    Key key;
};
std::vector<Listed> everyWall()
{
    // The key's wall is the series text, not the shown item. KnownCells finds the cell 25 × (6.5)
    // by the plain "6.5", while wallItems shows "(6.5)" for 25.
    std::vector<Listed> out;
    for (int d = 1; d <= sm::kDiameterCount; ++d) {
        const std::vector<int> walls = sm::walls(d);
        for (int w = 1; w <= int(walls.size()); ++w)
            out.push_back({d, w, {u(sm::kDiameters[d - 1]), u(sm::kWallSeries[walls[w - 1]])}});
    }
    return out;
}

// The cell of a diameter and a plain wall text.
const sm::Cell* cell(const QString& diameter, const QString& wall)
{
    const int d = diameterPosition(diameter);
    const std::vector<int> walls = sm::walls(d);
    // The wall must match the series text exactly, so callers pass it through plain first.
    for (int w = 1; w <= int(walls.size()); ++w)
        if (u(sm::kWallSeries[walls[w - 1]]) == wall)
            return sm::cellAt(d, w);
    // Returns nullptr when the wall is not in the diameter's list or has no cell.
    return nullptr;
}

// The rule's kg per metre in hundredths: k × s × (D − s), half up.
long long massRule(const Key& key)
{
    // Both values are in tenths of a millimetre.
    const long long D = tenths(key.first), s = tenths(key.second);
    // Starred diameters take an integer rule; unstarred ones take a long double rule.
    if (key.first.contains('*')) {
        const long long exact = 2466 * s * (D - s);  // in 1e-7 kg
        // Adding 50000 before dividing by 100000 rounds half up to hundredths. For 20* × 2.5: 2466
        // × 25 × 175 = 10788750, plus 50000 is 10838750, which divides to 108, so 1.08, the mode 0
        // result for that cell.
        return (exact + 50000) / 100000;
    }
    const long double exact = std::numbers::pi_v<long double> * 0.00785L * (s / 10.0L) * ((D - s) / 10.0L);
    // For 38 × 2.5: π × 0.00785 × 2.5 × 35.5 ≈ 2.1887, which rounds to 219 and shows as "2,19".
    return std::llround(exact * 100);
}

// The two listed mass exceptions whose stored slip the table replaces with the rule's value. For
// example, 21.3* × 2.8 lists 1.22 while the rule gives 1.28.
const std::set<Key> kMended = {{"21.3*", "2.8"}, {"26.9*", "8.0"}};

}  // namespace

TEST(SeamlessWalls, ListsRunTheSeriesWithTheirMarksAndGaps)
{
    int total = 0;
    size_t shortest = 99, longest = 0;
    // Runs over positions 1 to kDiameterCount; position 0 is the placeholder slot.
    for (int d = 1; d <= sm::kDiameterCount; ++d) {
        const std::vector<int> walls = sm::walls(d);
        total += int(walls.size());
        shortest = std::min(shortest, walls.size());
        longest = std::max(longest, walls.size());
        // Series indices must strictly increase: sorted, with no two equal.
        EXPECT_TRUE(std::ranges::is_sorted(walls) && std::ranges::adjacent_find(walls) == walls.end()) << d;
        // wallItems gives one text per series index.
        EXPECT_EQ(sm::wallItems(d).size(), qsizetype(walls.size())) << d;
    }
    // 1812 walls across all diameters, with 7 to 38 walls per diameter.
    EXPECT_EQ(total, 1812);
    EXPECT_EQ(shortest, 7u);
    EXPECT_EQ(longest, 38u);
    // Out-of-range positions give no items: the placeholder's 0, and 71, one past the last.
    EXPECT_TRUE(sm::wallItems(0).isEmpty());
    EXPECT_TRUE(sm::wallItems(71).isEmpty());

    const auto items = [](const char* diameter) { return sm::wallItems(diameterPosition(u(diameter))); };
    // The wall right after `wall` in the diameter's list.
    const auto after = [&](const char* diameter, const char* wall) {
        const QStringList list = items(diameter);
        const qsizetype i = list.indexOf(u(wall));
        // Returns an empty string when the wall is missing or is the last in the list.
        return i >= 0 && i + 1 < list.size() ? list[i + 1] : QString();
    };
    // The first three diameters share a seven-wall list with the marked walls "2.6*" and "3.2*".
    for (const char* d : {"20*", "21.3*", "22*"})
        EXPECT_EQ(items(d), QStringList({"2.5", "2.6*", "2.8", "3.0", "3.2*", "3.5", "4.0"})) << d;
    const QStringList d25 = items("25"), d28 = items("28");
    ASSERT_EQ(d25.size(), 15);
    ASSERT_EQ(d28.size(), 15);
    // 1-based positions of the marked walls in the 15-wall lists. "25" and "26.9*" show the marks;
    // "28" shows the same walls plain.
    const int marked[] = {2, 5, 12, 14};
    const char* const marks[] = {"2.6*", "3.2*", "(6.5)", "(7.5)"};
    const char* const plainTexts[] = {"2.6", "3.2", "6.5", "7.5"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d25[marked[k] - 1], u(marks[k]));
        EXPECT_EQ(items("26.9*")[marked[k] - 1], u(marks[k]));
        EXPECT_EQ(d28[marked[k] - 1], u(plainTexts[k]));
    }
    // 356* goes from 8.0 to 9.0, skipping the 8.5 that 351 lists. 508* likewise skips the 19.0
    // that 500 has.
    EXPECT_EQ(after("356*", "8.0"), u("9.0"));
    EXPECT_EQ(after("351", "8.0"), u("8.5"));
    EXPECT_EQ(after("508*", "18.0"), u("20.0"));
    EXPECT_EQ(after("500", "18.0"), u("19.0"));
    // Both lists jump from 15.0 straight to 25.0.
    for (const char* d : {"530", "(550)"}) {
        EXPECT_EQ(items(d).size(), 28) << d;
        EXPECT_EQ(after(d, "15.0"), u("25.0")) << d;
    }
    EXPECT_EQ(items("500").size(), 35);
    EXPECT_EQ(items("500").first(), u("9.0"));
    // The three longest lists, 38 walls each, all end at 75.0.
    for (const char* d : {"299", "324*", "325"}) {
        EXPECT_EQ(items(d).size(), 38) << d;
        EXPECT_EQ(items(d).last(), u("75.0")) << d;
    }
}

TEST(SeamlessTable, EveryListedWallHasACellButTheNineteenListed)
{
    const std::set<Key> expected = noCellWalls();
    ASSERT_EQ(expected.size(), 19u);
    std::set<Key> without;
    int cells = 0;
    for (const Listed& l : everyWall()) {
        // A null cell marks a listed wall that has no data.
        if (const sm::Cell* c = sm::cellAt(l.d, l.w)) {
            ++cells;
            // A cell stores its diameter position and its wall's series index, and both are
            // checked against the walk.
            EXPECT_EQ(c->diameter, l.d);
            EXPECT_EQ(u(sm::kWallSeries[c->wall]), l.key.second);
        } else {
            without.insert(l.key);
        }
    }
    // 1812 listed walls less the 19 that have no cell.
    EXPECT_EQ(cells, 1793);
    EXPECT_EQ(std::size(sm::kCells), 1793u);
    EXPECT_EQ(without, expected);
    // Positions outside a list have no cell.
    const int d = diameterPosition(u("20*"));
    // Wall positions for "20*" run from 1 to 7, so -1, 0 and 8 fall outside.
    for (int w : {-1, 0, 8})
        EXPECT_EQ(sm::cellAt(d, w), nullptr) << w;
    // Diameter positions 0 and -1 have no cells.
    EXPECT_EQ(sm::cellAt(0, 1), nullptr);
    EXPECT_EQ(sm::cellAt(-1, 1), nullptr);
}

TEST(SeamlessTable, MassPerMetreIsTheRuleButForTheListedCells)
{
    const std::map<Key, QString> exceptions = listed(kMassExceptions);
    // 160 listed keys.
    ASSERT_EQ(exceptions.size(), 160u);
    int exceptionsSeen = 0, halves = 0;
    for (const Listed& l : everyWall()) {
        const sm::Cell* c = sm::cellAt(l.d, l.w);
        // Skips the 19 walls that have no cell.
        if (!c)
            continue;
        SCOPED_TRACE(l.key.first.toStdString() + " x " + l.key.second.toStdString());
        const long long rule = massRule(l.key);
        const long double ruleValue = rule / 100.0L;
        // Only the integer rule of starred diameters can show an exact half, as a remainder of
        // 50000. For 165* × 15.0: 2466 × 150 × 1500 = 554850000, so it rounds up to 55.49.
        if (l.key.first.contains('*')) {
            const long long D = tenths(l.key.first), s = tenths(l.key.second);
            if (2466 * s * (D - s) % 100000 == 50000) {
                ++halves;
                EXPECT_EQ(l.key, Key("165*", "15.0"));
                EXPECT_EQ(c->massPerMetre, 55.49L);
            }
        }
        const auto e = exceptions.find(l.key);
        if (e == exceptions.end()) {
            // Unlisted cells must equal the rule's value exactly, not merely to two places.
            EXPECT_EQ(c->massPerMetre, ruleValue);
            continue;
        }
        ++exceptionsSeen;
        const long double stored = decimal(e->second);
        EXPECT_NE(stored, ruleValue);
        // Keys in kMended take the first branch. Every other listed key must sit within 2.5 % of
        // the rule and keep its listed value.
        if (kMended.contains(l.key)) {
            // A slip of more than 2.5 % holds the rule's value.
            EXPECT_GT(std::fabs(stored - ruleValue) / ruleValue, 0.025L);
            EXPECT_EQ(c->massPerMetre, ruleValue);
        } else {
            EXPECT_LT(std::fabs(stored - ruleValue) / ruleValue, 0.025L);
            EXPECT_EQ(c->massPerMetre, stored);
        }
    }
    // All 160 keys were seen, so each listed key names a real cell.
    EXPECT_EQ(exceptionsSeen, 160);
    EXPECT_EQ(halves, 1);
}

TEST(SeamlessTable, MetresPerKilogramIsTheRoundedReciprocalButForTheListedCells)
{
    const std::map<Key, QString> exceptions = listed(kInverseExceptions);
    // 56 listed keys, most of them in the long rows of 63.5, 70 and 73.
    ASSERT_EQ(exceptions.size(), 56u);
    int exceptionsSeen = 0;
    for (const Listed& l : everyWall()) {
        const sm::Cell* c = sm::cellAt(l.d, l.w);
        if (!c)
            continue;
        SCOPED_TRACE(l.key.first.toStdString() + " x " + l.key.second.toStdString());
        // The mass in hundredths, for example 108 for 20* × 2.5.
        const long long hundredths = std::llround(c->massPerMetre * 100);
        // 10^7 / hundredths is metres per kg in hundred-thousandths. For 108 it gives 92592 with
        // remainder 64.
        const long long q = 10'000'000 / hundredths, r = 10'000'000 % hundredths;
        EXPECT_NE(2 * r, hundredths);  // never on a half
        // A remainder over half rounds up: 2 × 64 = 128 > 108, so 92593, that is 0.92593, the mode
        // 1 result for 20* × 2.5.
        const long double rule = (q + (2 * r > hundredths ? 1 : 0)) / 100000.0L;
        const auto e = exceptions.find(l.key);
        if (e == exceptions.end()) {
            EXPECT_EQ(c->metresPerKilogram, rule);
        } else {
            ++exceptionsSeen;
            EXPECT_NE(decimal(e->second), rule);
            EXPECT_EQ(c->metresPerKilogram, decimal(e->second));
        }
    }
    // All 56 keys were seen, so each listed key names a real cell.
    EXPECT_EQ(exceptionsSeen, 56);
}

TEST(SeamlessTable, KnownCellsHoldTheirFactors)
{
    // chopped(1) drops the closing full stop before the split.
    QStringList known = u(kKnownCells).chopped(1).split(QStringLiteral("; "));
    // Adds three cells that hold the rule's values and the two mended cells to the known list.
    known << u("165* × 15.0: 55.49 / 0.01802") << u("(465) × 75.0: 721.35 / 0.00139")
          << u("508* × 50.0: 564.71 / 0.00177")  // the rule's values
          << u("21.3* × 2.8: 1.28 / 0.78125") << u("26.9* × 8.0: 3.73 / 0.2681");  // mended to the rule
    for (const QString& item : known) {
        SCOPED_TRACE(item.toStdString());
        const QStringList kv = item.split(QStringLiteral(": "));
        const QStringList dw = kv[0].split(QStringLiteral(" × "));
        const QStringList factors = kv[1].split(QStringLiteral(" / "));
        // Wall marks are stripped for the lookup, so "(6.5)" finds its cell as "6.5".
        const sm::Cell* c = cell(dw[0], plain(dw[1]));
        ASSERT_NE(c, nullptr);
        // Both factors are compared exactly against their decimal texts.
        EXPECT_EQ(c->massPerMetre, decimal(factors[0]));
        EXPECT_EQ(c->metresPerKilogram, decimal(factors[1]));
    }
}

// ---- the page ----

namespace {

// The two notes the page can show in Label233 and Label234, one line each; which note appears
// depends on the diameter.
const char* const kCooperation[2] = {"Применяют в договорно-правовых отношениях",
                                     "по экономическому и научно-техническому сотрудничеству"};
const char* const kBracket[2] = {"Размеры труб, взятые в скобки, при проекти- ",
                                 "ровании нового оборудования не применять."};

// Each test gets a fresh page 35 through the member fixture.
class SeamlessPage : public ::testing::Test {
protected:
    PageFixture f{35};

    ui::TComboBox* diameters() const { return f.get<ui::TComboBox>("ComboBox44"); }
    ui::TComboBox* walls() const { return f.get<ui::TComboBox>("ComboBox45"); }
    QString result() const { return f.text("Edit69"); }

    void pickDiameter(const char* text)
    {
        const int i = diameters()->findText(u(text), Qt::MatchExactly);
        // A failed ASSERT here only ends this helper; the calling test goes on.
        ASSERT_GE(i, 0) << text;
        f.pick("ComboBox44", i);
    }
    // The wall list holds the walls of the last picked diameter, so a diameter must be picked
    // first.
    void pickWall(const char* text)
    {
        const int i = walls()->findText(u(text), Qt::MatchExactly);
        ASSERT_GE(i, 0) << text;
        f.pick("ComboBox45", i);
    }
    // Mode, diameter, wall and input chosen, then the compute button.
    QString compute(int mode, const char* diameter, const char* wall, const char* input)
    {
        // A mode switch clears the page, so it is made only when the mode differs, and before the
        // picks.
        if (f.get<ui::TRadioGroup>("RadioGroup34")->itemIndex() != mode)
            f.chooseMode("RadioGroup34", mode);
        pickDiameter(diameter);
        pickWall(wall);
        f.type("Edit68", u(input));
        f.click("Button69");
        return result();
    }
    void expectNote(const char* const note[2])
    {
        EXPECT_TRUE(f.get<ui::TLabel>("Label233")->isVisibleTo(f.page));
        EXPECT_TRUE(f.get<ui::TLabel>("Label234")->isVisibleTo(f.page));
        EXPECT_EQ(f.text("Label233"), u(note[0]));
        EXPECT_EQ(f.text("Label234"), u(note[1]));
    }
};

}  // namespace

TEST_F(SeamlessPage, StartsWithTheFormsTextsAndLayout)
{
    EXPECT_EQ(f.page->objectName(), u("abcPage35"));
    const QStringList items = diameters()->items();
    // The placeholder plus 70 diameters.
    ASSERT_EQ(items.size(), 71);
    const std::pair<int, const char*> positions[] = {{0, "Не выбрано"}, {1, "20*"}, {10, "33.7*"}, {20, "51*"},
        {30, "82.5*"}, {40, "133"}, {50, "203"}, {60, "402"}, {65, "(465)"}, {70, "(550)"}};
    // Spot checks run from the placeholder at 0 to "(550)" at 70.
    for (const auto& [p, text] : positions)
        EXPECT_EQ(items[p], u(text)) << p;
    EXPECT_EQ(diameters()->itemIndex(), -1);
    // Before any pick the wall list holds only the form's placeholder.
    EXPECT_EQ(walls()->items(), QStringList({"Не выбрано"}));
    EXPECT_EQ(walls()->itemIndex(), -1);
    auto* mode = f.get<ui::TRadioGroup>("RadioGroup34");
    EXPECT_EQ(mode->items(), QStringList({"Массу по длине", "Длину по массе"}));
    EXPECT_EQ(mode->itemIndex(), 0);

    const std::pair<const char*, const char*> texts[] = {
        {"RadioGroup34", "Расчитать"}, {"Label194", "Наружний диаметр"}, {"ComboBox44", "Не выбрано"},
        {"Label195", "мм."}, {"Label196", "Толщина стенки"}, {"ComboBox45", "Не выбрано"}, {"Label197", "мм."},
        {"Label232", "Примечание:"}, {"Label233", kBracket[0]}, {"Label234", kBracket[1]}, {"Label198", "Длина:"},
        {"Edit68", "1"}, {"Label199", "метр (ов)"}, {"GroupBox35", "Итоги расчета:"}, {"Label200", "Масса:"},
        {"Edit69", ""}, {"Label201", "килограммы"}, {"Button69", "&Расчитать"}, {"Button70", "&Очистить"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    // The note lines already hold the bracket note but are hidden at start; a diameter pick shows
    // them.
    EXPECT_FALSE(f.get<ui::TLabel>("Label233")->isVisibleTo(f.page));
    EXPECT_FALSE(f.get<ui::TLabel>("Label234")->isVisibleTo(f.page));
    EXPECT_TRUE(f.get<ui::TLabel>("Label232")->isVisibleTo(f.page));
    // The note heading is visible from the start and drawn in red.
    EXPECT_EQ(f.get<ui::TLabel>("Label232")->palette().color(QPalette::WindowText), QColor(Qt::red));

    EXPECT_EQ(mode->geometry(), QRect(24, 16, 321, 89));
    EXPECT_EQ(diameters()->geometry(), QRect(32, 128, 97, 22));
    EXPECT_EQ(walls()->geometry(), QRect(216, 128, 89, 22));
    EXPECT_EQ(f.get<QWidget>("Edit68")->geometry(), QRect(144, 216, 65, 22));
    EXPECT_EQ(f.get<QWidget>("GroupBox35")->geometry(), QRect(24, 248, 321, 73));
    EXPECT_EQ(f.get<QWidget>("Edit69")->parentWidget(), f.get<QWidget>("GroupBox35"));
    EXPECT_EQ(f.get<QWidget>("Edit69")->geometry(), QRect(88, 32, 121, 22));
    EXPECT_EQ(f.get<QWidget>("Button69")->geometry(), QRect(184, 336, 75, 25));
    EXPECT_EQ(f.get<QWidget>("Button70")->geometry(), QRect(272, 336, 75, 25));
}

TEST_F(SeamlessPage, TabGoesModeDiameterWallInputResultComputeClear)
{
    const QStringList order = {"RadioGroup34", "ComboBox44", "ComboBox45", "Edit68", "Edit69", "Button69", "Button70"};
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST_F(SeamlessPage, HoverNamesTheProductAndEnablesTheReportButton)
{
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Труба стальная бесшовная"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
    // Clearing the status and hovering again shows that each hover sets the text anew.
    f.shell.status.clear();
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Труба стальная бесшовная"));
}

TEST_F(SeamlessPage, DiameterPickShowsItsNoteEmptiesTheResultAndRebuildsTheWalls)
{
    struct Case {
        const char* diameter;
        const char* const* note;
        int walls;
    };
    // Each case gives the note and the wall count a diameter must bring. The list gains one
    // placeholder item on top of those walls.
    const Case cases[] = {
        {"20*", kCooperation, 7}, {"25", kBracket, 15}, {"168", kCooperation, 35}, {"530", kBracket, 28},
        {"(550)", kBracket, 28}, {"351", kBracket, 37}, {"356*", kCooperation, 36}, {"508*", kCooperation, 34},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        // A stale result is put in before each pick, so its emptying can be seen.
        f.get<ui::TEdit>("Edit69")->setText(u("12,3"));
        pickDiameter(c.diameter);
        expectNote(c.note);
        EXPECT_EQ(result(), QString());
        const QStringList items = walls()->items();
        EXPECT_EQ(items.size(), c.walls + 1);
        // The items after the placeholder must be exactly wallItems of that diameter.
        EXPECT_EQ(items.mid(1), sm::wallItems(diameterPosition(u(c.diameter))));
        EXPECT_EQ(items.first(), u("Нет выбора"));
        // The first pick leaves the form's text shown, later ones the new first item.
        EXPECT_EQ(walls()->text(), u(first ? "Не выбрано" : "Нет выбора"));
        // No wall is selected after any pick.
        EXPECT_EQ(walls()->itemIndex(), -1);
        EXPECT_EQ(diameters()->text(), u(c.diameter));
        first = false;
    }
}

TEST_F(SeamlessPage, PlaceholderOrTypedDiameterShowsTheBracketNote)
{
    pickDiameter("20*");
    pickWall("2.5");
    f.click("Button69");
    // 20* × 2.5 at 1 m.
    ASSERT_EQ(result(), u("1,08"));

    // A typed diameter: the wall list goes to its first item, keeping the walls of "20*".
    QTest::keyClicks(diameters()->lineEdit(), QStringLiteral("100"));
    EXPECT_EQ(diameters()->itemIndex(), -1);
    expectNote(kBracket);
    EXPECT_EQ(result(), QString());
    EXPECT_EQ(walls()->itemIndex(), 0);
    EXPECT_EQ(walls()->text(), u("Нет выбора"));
    // The seven walls of 20* plus the placeholder.
    EXPECT_EQ(walls()->count(), 8);

    pickDiameter("22*");
    expectNote(kCooperation);
    // Picking the diameter list's placeholder item cuts the wall list down to its own placeholder.
    pickDiameter("Не выбрано");
    expectNote(kBracket);
    EXPECT_EQ(walls()->items(), QStringList({"Нет выбора"}));
    EXPECT_EQ(result(), QString());
}

TEST_F(SeamlessPage, ClearKeepsTheWallsAndTheNote)
{
    // 0.84034 × 3 = 2.52102 in mode 1.
    ASSERT_EQ(compute(1, "20*", "2.8", "3"), u("2,52102"));
    // The clear keeps the mode, the note and the walls of 20*, and resets both lists to item 0.
    f.click("Button70");
    EXPECT_EQ(diameters()->text(), u("Не выбрано"));
    EXPECT_EQ(diameters()->itemIndex(), 0);
    EXPECT_EQ(walls()->text(), u("Нет выбора"));
    EXPECT_EQ(walls()->itemIndex(), 0);
    EXPECT_EQ(walls()->count(), 8);
    EXPECT_EQ(f.text("Edit68"), u("1"));
    EXPECT_EQ(result(), QString());
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup34")->itemIndex(), 1);
    expectNote(kCooperation);
    // The clear raises no warning.
    EXPECT_EQ(f.shell.warnings, 0);
}

TEST_F(SeamlessPage, ModeSwitchClearsThenSetsTheCaptions)
{
    const char* captions[] = {"Label198", "Label199", "Label200", "Label201"};
    const char* mode1[] = {"Масса:", "килограмм (ов)", "Длина:", "метр (ов)"};
    const char* mode0[] = {"Длина:", "метр (ов)", "Масса:", "килограмм (ов)"};
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        // A full pick and a result are made each round, so the switch has something to clear.
        pickDiameter("38");
        pickWall("2.5");
        f.type("Edit68", u("7"));
        f.click("Button69");
        ASSERT_FALSE(result().isEmpty());
        f.chooseMode("RadioGroup34", mode);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(captions[k]), u(mode == 1 ? mode1[k] : mode0[k])) << captions[k];
        // After the switch both lists show their reset texts, the input is back to 1 and the
        // result is empty.
        EXPECT_EQ(diameters()->text(), u("Не выбрано"));
        EXPECT_EQ(walls()->text(), u("Нет выбора"));
        EXPECT_EQ(f.text("Edit68"), u("1"));
        EXPECT_EQ(result(), QString());
    }
    EXPECT_EQ(f.shell.warnings, 0);
}

TEST_F(SeamlessPage, ComputeGivesTheCellsFactorInEitherMode)
{
    struct Case {
        int mode;
        const char* diameter;
        const char* wall;
        const char* input;
        const char* expected;
    };
    // Comma decimals and exponents are read: "2,5" gives 1.08 × 2.5 = 2,7, and "1E3" gives 878.57
    // × 1000. A negative length gives a negative mass. Listed inverses show all their places, as
    // in 0,2016129. 26.9* × 8.0 uses its mended 3.73, so 10 m gives 37,3.
    const Case cases[] = {
        {0, "20*", "2.5", "1", "1,08"},
        {1, "20*", "2.5", "1", "0,92593"},
        {0, "20*", "2.5", "2,5", "2,7"},
        {0, "20*", "2.5", "-2", "-2,16"},
        {1, "20*", "2.8", "1", "0,84034"},
        {0, "38", "2.5", "1", "2,19"},
        {1, "38", "2.5", "1", "0,45662"},
        {1, "63.5", "7.0", "1", "0,102564"},
        {1, "68", "5.5", "1", "0,11792"},
        {0, "165*", "15.0", "1", "55,49"},
        {0, "(465)", "20.0", "1", "219,49"},
        {1, "(465)", "20.0", "1", "0,00456"},
        {0, "(465)", "75.0", "1", "721,35"},
        {1, "(465)", "75.0", "1", "0,00139"},
        {1, "480", "9.0", "1", "0,00957"},
        {0, "351", "8.0", "1", "67,67"},
        {1, "351", "8.0", "1", "0,01478"},
        {0, "356*", "8.0", "1", "68,66"},
        {1, "356*", "8.0", "1", "0,01456"},
        {0, "25", "(6.5)", "1", "2,97"},
        {1, "70", "3.0", "1", "0,2016129"},
        {0, "508*", "50.0", "1", "564,71"},
        {1, "508*", "50.0", "1", "0,00177"},
        {0, "21.3*", "2.8", "1", "1,28"},  // a slip of the stored table, mended
        {1, "21.3*", "2.8", "1", "0,78125"},
        {0, "26.9*", "8.0", "10", "37,3"},
        {1, "26.9*", "8.0", "1", "0,2681"},
        {0, "(550)", "75.0", "1E3", "878570"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.diameter << " x " << c.wall << " " << c.input);
        EXPECT_EQ(compute(c.mode, c.diameter, c.wall, c.input), u(c.expected));
    }
    // No case raises a warning or an error box.
    EXPECT_EQ(f.shell.warnings, 0);
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

TEST_F(SeamlessPage, NoDiameterChosenWritesNoChoiceAndWarnsOncePerPress)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // Warnings are counted from zero on each pass.
        f.shell.warnings = 0;
        // Right after start (or a mode switch) nothing is selected in the diameter list.
        if (mode == 1)
            f.chooseMode("RadioGroup34", 1);  // the clear puts both lists at their first item
        else
            pickDiameter("Не выбрано");
        // The letters are never read, so no error box follows.
        f.type("Edit68", u("abc"));
        f.click("Button69");
        // With the placeholder diameter the result is "Нет выбора", the wall list sits on its
        // first item, and exactly one warning is raised.
        EXPECT_EQ(result(), u("Нет выбора"));
        EXPECT_EQ(walls()->itemIndex(), 0);
        EXPECT_EQ(f.shell.warnings, 1);
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST_F(SeamlessPage, NothingSelectedLeavesTheResultEmptyWithoutWarning)
{
    for (int mode : {0, 1}) {
        // A separate page per mode, with the mode set directly on the group rather than through
        // chooseMode.
        PageFixture page(35);
        if (mode == 1)
            page.get<ui::TRadioGroup>("RadioGroup34")->setItemIndex(1);
        page.click("Button69");  // both lists at -1 right after start
        EXPECT_EQ(page.text("Edit69"), QString()) << mode;
        EXPECT_EQ(page.shell.warnings, 0) << mode;
    }
    // A diameter picked, no wall yet.
    pickDiameter("20*");
    // A diameter with no wall selected writes nothing and does not warn.
    f.click("Button69");
    EXPECT_EQ(result(), QString());
    // A wall typed into the list after a computation: no old result stays beside it.
    pickWall("2.5");
    f.click("Button69");
    ASSERT_EQ(result(), u("1,08"));
    // Typing into the wall's line edit drops the selection to -1.
    QTest::keyClicks(walls()->lineEdit(), QStringLiteral("9"));
    EXPECT_EQ(walls()->itemIndex(), -1);
    f.click("Button69");
    // The stale 1,08 is not left beside the typed wall.
    EXPECT_EQ(result(), QString());
    EXPECT_EQ(f.shell.warnings, 0);
}

TEST_F(SeamlessPage, WallPlaceholderWritesNoChoiceWithoutReadingTheInput)
{
    pickDiameter("20*");
    // Picks the wall list's own placeholder item.
    pickWall("Нет выбора");
    f.type("Edit68", u("abc"));
    for (int mode : {0, 1}) {
        // The mode is set directly on the group, so the picks above stay in place.
        f.get<ui::TRadioGroup>("RadioGroup34")->setItemIndex(mode);
        // The result is emptied on each pass, so the placeholder text must come from this compute.
        f.get<ui::TEdit>("Edit69")->setText(QString());
        f.click("Button69");
        EXPECT_EQ(result(), u("Нет выбора")) << mode;
    }
    EXPECT_EQ(f.shell.warnings, 0);
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

TEST_F(SeamlessPage, WallWithoutACellEmptiesTheResultAndWarns)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        f.shell.warnings = 0;
        // A real result comes first, then a wall without a cell: (465) × 16.0 is listed in
        // kNoCell.
        ASSERT_FALSE(compute(mode, "(465)", "20.0", "1").isEmpty());
        pickWall("16.0");
        f.click("Button69");
        EXPECT_EQ(result(), QString());
        // One warning per press.
        EXPECT_EQ(f.shell.warnings, 1);
    }
    // The 19.0 walls of these three diameters have no cell either.
    for (const char* d : {"457*", "480", "500"}) {
        pickDiameter(d);
        pickWall("19.0");
        f.type("Edit68", u("abc"));  // never read
        f.click("Button69");
        // The result is empty and no error box appears despite "abc", so the input was not parsed.
        EXPECT_EQ(result(), QString()) << d;
    }
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

TEST_F(SeamlessPage, PickedWallEmptiesTheOldResultUntilTheNextCompute)
{
    ASSERT_EQ(compute(0, "38", "2.5", "1"), u("2,19"));
    // Picking another wall empties the 2,19 at once.
    pickWall("8.0");
    EXPECT_EQ(result(), QString());
    f.click("Button69");
    // 38 × 8.0 stores 5.92.
    EXPECT_EQ(result(), u("5,92"));
}

TEST_F(SeamlessPage, InputThatIsNoNumberShowsTheErrorAndKeepsTheResult)
{
    ASSERT_EQ(compute(0, "20*", "2.5", "1"), u("1,08"));
    // A decimal point and an empty input are rejected just like letters.
    for (const char* input : {"abc", "2.5", ""}) {
        // Error boxes from the earlier pass are dropped, so each pass sees only its own.
        fakes().boxes.clear();
        f.type("Edit68", u(input));
        EXPECT_EQ(result(), QString());  // the typed input empties the result
        // The result is put back, so the failing compute can be seen to keep it.
        f.get<ui::TEdit>("Edit69")->setText(u("1,08"));
        f.click("Button69");
        // One error box, quoting the input as typed.
        EXPECT_EQ(fakes().errorTexts(), QStringList{u("'%1' is not a valid floating point value").arg(u(input))});
        EXPECT_EQ(result(), u("1,08"));
        EXPECT_EQ(f.text("Edit68"), u(input));
    }
    // Rejected input raises error boxes but no warnings.
    EXPECT_EQ(f.shell.warnings, 0);
}
