// Page 3: beams of the five-series standard, with the series switch.
#include "calculators/products/five_series.h"
#include "common/fake_services.h"
#include "common/page_fixture.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

using calc::Page3;
using testing_support::fakes;
using testing_support::PageFixture;

namespace {

// Captions of Label13 to Label16 in mode 0, mass by length.
const QStringList kFirstCaptions = {"Длина:", "метр (ов)", "Масса:", "килограмм (ов)"};
// The same four captions with RadioGroup4 on mode 1, where the input and result rows trade places.
const QStringList kInverseCaptions = {"Масса:", "килограмм (ов)", "Длина:", "метр (ов)"};

// Holds a fresh page 3 per test. series() and mode() choose items of the two radio groups.
// compute() picks a position, types the input, clicks Button7 and returns the result text.
class FiveSeries : public ::testing::Test {
protected:
    PageFixture f{3};

    void series(int s) { f.chooseMode("RadioGroup3", s); }
    void mode(int m) { f.chooseMode("RadioGroup4", m); }
    // A negative position skips the pick, so the current selection, or none, is computed.
    QString compute(int pos, const QString& input)
    {
        if (pos >= 0)
            f.pick("ComboBox3", pos);
        f.type("Edit5", input);
        f.click("Button7");
        return f.text("Edit6");
    }
    QStringList captions() const
    {
        return {f.text("Label13"), f.text("Label14"), f.text("Label15"), f.text("Label16")};
    }
    ui::TComboBox* list() const { return f.get<ui::TComboBox>("ComboBox3"); }
};

// The series hold 29, 15, 4, 9 and 34 rows. inverse * 100000 rounded must equal 100000 / forward
// rounded, both in long double, so the inverse is the reciprocal to five places: forward 32 gives
// 3125, that is 0.03125.
TEST(FiveSeriesTables, CountsAndInverseIsReciprocalRoundedToFivePlaces)
{
    const size_t counts[] = {29, 15, 4, 9, 34};
    ASSERT_EQ(std::size(Page3::kSeries), 5u);
    for (int s = 0; s < 5; ++s) {
        ASSERT_EQ(Page3::kSeries[s].rows.size(), counts[s]) << "series " << s;
        for (const calc::Factor& row : Page3::kSeries[s].rows)
            EXPECT_EQ(std::llround(100000.0L / row.forward), std::llround(row.inverse * 100000.0L))
                << "series " << s << " " << row.label;
    }
}

// Within a series the plain marks run by size and so do the "А", "С" and "АС"
// marks that follow them; masses grow along the list but for the steps listed
// here: where a variant group begins, where the stored masses repeat, and the
// steps down the stored masses take between neighbouring sizes.
TEST(FiveSeriesTables, MassesGrowAlongEachSeries)
{
    // Keys read "series previous > next". The set must match exactly, since a listed step that
    // does not go down and an unlisted step that does both land in unexpected.
    const QSet<QString> stepsDown = {
        "0 45Б2 > 50Б1",  "0 55Б2 > 60Б1",  "0 60Б2 > 31Б1А",  "0 31Б3А > 36Б1А", "0 36Б3А > 41Б1А",
        "1 30Ш2 > 35Ш1",  "1 45Ш1 > 50Ш1",  "1 50Ш4 > 30Ш2С", "3 31У4А > 36У1А", "4 30К3 > 30К4",
        "4 40К5 > 42КС",  "4 15К1С > 15К1А", "4 20К5А > 20К4С", "4 30К3С > 31К1АС", "4 31К3АС > 35К3С",
    };
    QStringList unexpected;
    for (int s = 0; s < 5; ++s) {
        const auto rows = Page3::kSeries[s].rows;
        for (size_t k = 1; k < rows.size(); ++k) {
            const QString step = QStringLiteral("%1 %2 > %3")
                                     .arg(s)
                                     .arg(QString::fromUtf8(rows[k - 1].label), QString::fromUtf8(rows[k].label));
            // <= counts equal masses as a step down, so repeated stored masses also need an entry.
            if ((rows[k].forward <= rows[k - 1].forward) != stepsDown.contains(step))
                unexpected << step;
        }
    }
    // Comparing with an empty list prints every offending step at once.
    EXPECT_EQ(unexpected, QStringList());
}

// The page starts on the first series in mode 0 with no selection and box text "Нет выбора". A
// compute without a pick writes "Нет выбора".
TEST_F(FiveSeries, StartsWithNormalMarksAndNothingSelected)
{
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup3")->itemIndex(), 0);
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup4")->itemIndex(), 0);
    EXPECT_EQ(list()->items(), calc::sizeItems(calc::kNotChosen, Page3::kNormal));
    EXPECT_EQ(list()->itemIndex(), -1);
    EXPECT_EQ(f.text("ComboBox3"), "Нет выбора");
    EXPECT_EQ(captions(), kFirstCaptions);
    EXPECT_EQ(f.text("Edit5"), "1");
    EXPECT_EQ(compute(-1, "1"), "Нет выбора");
}

// In both modes, each series, visited in shuffled order, must list exactly its rows after
// kNotChosen. Position row + 1, past the placeholder, must give formatNumber(factorFor(mode, row))
// for input 1.
TEST_F(FiveSeries, EverySeriesListsItsMarksAndComputesEachRowInBothModes)
{
    for (int m : {0, 1}) {
        mode(m);
        for (int s : {4, 0, 3, 1, 2}) {
            series(s);
            const auto rows = Page3::kSeries[s].rows;
            ASSERT_EQ(list()->items(), calc::sizeItems(calc::kNotChosen, rows)) << "series " << s;
            for (int row = 0; row < int(rows.size()); ++row)
                EXPECT_EQ(compute(row + 1, "1"), ui::formatNumber(calc::factorFor(m, rows[row])))
                    << "mode " << m << " series " << s << " " << rows[row].label;
        }
    }
}

// Worked values: series, mode, list position, input, result (comma locale).
struct Worked {
    // series and mode are item indices of RadioGroup3 and RadioGroup4, and pos is a ComboBox3
    // position where 0 is the placeholder.
    int series;
    int mode;
    int pos;
    const char* input;
    const char* result;
};

// Reuses the FiveSeries fixture, so each parameter set gets a fresh page.
class FiveSeriesWorked : public FiveSeries, public ::testing::WithParamInterface<Worked> {};

TEST_P(FiveSeriesWorked, Computes)
{
    const Worked& w = GetParam();
    series(w.series);
    mode(w.mode);
    EXPECT_EQ(compute(w.pos, QString::fromUtf8(w.input)), QString::fromUtf8(w.result));
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

// Neighbouring rows with the same stored mass give the same result, e.g. series 4 positions 8 and
// 9 both give 105,8. Mode 1 gives the inverse, 1 / 32 = 0,03125. The input multiplies the factor:
// 2 * 105.531 = 211,062. Position 0 with "abc" gives "Нет выбора" without a conversion error.
INSTANTIATE_TEST_SUITE_P(
    Worked, FiveSeriesWorked,
    ::testing::Values(Worked{4, 0, 8, "1", "105,8"}, Worked{4, 0, 9, "1", "105,8"}, Worked{3, 0, 2, "1", "32,9"},
                      Worked{3, 0, 3, "1", "32,9"}, Worked{3, 1, 2, "1", "0,0304"}, Worked{3, 1, 3, "1", "0,0304"},
                      Worked{0, 0, 4, "1", "32"}, Worked{0, 1, 4, "1", "0,03125"}, Worked{0, 0, 17, "2", "211,062"},
                      Worked{4, 1, 14, "1", "0,005"}, Worked{0, 1, 1, "1", "0,04695"}, Worked{2, 0, 4, "1", "38,8"},
                      Worked{1, 0, 15, "1,5", "192"}, Worked{0, 0, 0, "abc", "Нет выбора"},
                      Worked{0, 0, 5, "1", "36,7"}, Worked{0, 1, 5, "1", "0,02725"}, Worked{3, 0, 5, "1", "39,5"},
                      Worked{3, 1, 5, "1", "0,02532"}));

// A series switch keeps mode 1 and its captions, and rebuilds the list from kColumn with nothing
// selected. It also resets the input and result, sets the column series status, and leaves the
// report button disabled.
TEST_F(FiveSeries, SeriesSwitchKeepsTheModeAndResetsListInputAndResult)
{
    mode(1);
    compute(3, "7");
    series(4);
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup4")->itemIndex(), 1);
    EXPECT_EQ(captions(), kInverseCaptions);
    EXPECT_EQ(list()->items(), calc::sizeItems(calc::kNotChosen, Page3::kColumn));
    EXPECT_EQ(list()->itemIndex(), -1);
    EXPECT_EQ(f.text("ComboBox3"), "Нет выбора");
    EXPECT_EQ(f.text("Edit5"), "1");
    EXPECT_EQ(f.text("Edit6"), "");
    EXPECT_EQ(f.shell.status, "Текущий расчет: СТО АСЧМ 20-93 - колонные");
    EXPECT_FALSE(f.shell.reportButtonEnabled);
    EXPECT_EQ(compute(-1, "1"), "Нет выбора");
}

// Series 2 has four rows, so its list holds five items. Position 34, valid in series 4, selects
// nothing there.
TEST_F(FiveSeries, ShorterSeriesLeavesNoSelectionAndNoRowBeyondIt)
{
    series(4);
    f.pick("ComboBox3", 34);
    series(2);
    EXPECT_EQ(list()->itemIndex(), -1);
    EXPECT_EQ(list()->count(), 5);
    f.pick("ComboBox3", 34);  // not in the list: no pick
    EXPECT_EQ(compute(-1, "1"), "Нет выбора");
    // A real position within series 2 still computes.
    EXPECT_EQ(compute(4, "1"), "38,8");
}

// A mode switch swaps the captions and clears the list, input and result, but keeps the series.
// The earlier pick no longer counts.
TEST_F(FiveSeries, ModeSwitchSetsCaptionsThenClears)
{
    compute(2, "7");
    mode(1);
    EXPECT_EQ(captions(), kInverseCaptions);
    EXPECT_EQ(f.text("ComboBox3"), "Нет выбора");
    EXPECT_EQ(f.text("Edit5"), "1");
    EXPECT_EQ(f.text("Edit6"), "");
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup3")->itemIndex(), 0);
    EXPECT_EQ(compute(-1, "1"), "Нет выбора");
    mode(0);
    EXPECT_EQ(captions(), kFirstCaptions);
}

// Hover names the current series, and statusFor(-1) gives the bare prefix without a series.
TEST_F(FiveSeries, HoverNamesTheChosenSeries)
{
    const char* expected[] = {"нормальные", "широкополочные", "среднеполочные", "узкополочные", "колонные"};
    for (int s : {1, 0, 2, 3, 4}) {
        series(s);
        // Clearing the status first ensures the text checked comes from this hover.
        f.shell.status.clear();
        f.hover();
        EXPECT_EQ(f.shell.status, "Текущий расчет: СТО АСЧМ 20-93 - " + QString::fromUtf8(expected[s]));
    }
    EXPECT_TRUE(f.shell.reportButtonEnabled);
    EXPECT_FALSE(f.shell.reportMenuEnabled);
    EXPECT_EQ(Page3::statusFor(-1), "Текущий расчет: СТО АСЧМ 20-93");
}

// The conversion error shows only with a mark chosen. With position 0 the "abc" input is not read,
// so the error count stays at one.
TEST_F(FiveSeries, LettersShowTheConversionErrorOnlyWithAMarkChosen)
{
    compute(1, "2");
    const QString before = f.text("Edit6");
    f.type("Edit5", "abc");
    EXPECT_EQ(f.text("Edit6"), "");  // the typed input empties the result
    f.get<ui::TEdit>("Edit6")->setText(before);
    f.click("Button7");
    EXPECT_EQ(f.text("Edit6"), before);
    EXPECT_EQ(fakes().errorTexts(), QStringList{"'abc' is not a valid floating point value"});
    EXPECT_EQ(compute(0, "abc"), "Нет выбора");
    EXPECT_EQ(fakes().errorTexts().size(), 1);
}

}  // namespace
