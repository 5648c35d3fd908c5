// Page 60, the pocket calculator, driven by clicking its keys.
#include "common/fake_services.h"
#include "common/keyboard.h"
#include "common/page_fixture.h"

#include <gtest/gtest.h>

using testing_support::fakes;
using testing_support::PageFixture;

namespace {

// Maps a key as written in a case to the object name of the button to click; `QMap::value` gives a
// null pointer for an unknown key, which the test asserts against before clicking.
const char* keyName(const QString& key)
{
    static const QMap<QString, const char*> names = {
        {"1", "NumBtn1"}, {"2", "NumBtn2"}, {"3", "NumBtn3"}, {"4", "NumBtn4"}, {"5", "NumBtn5"},
        {"6", "NumBtn6"}, {"7", "NumBtn7"}, {"8", "NumBtn8"}, {"9", "NumBtn9"}, {"0", "SpeedButton10"},
        {",", "DelimiterBtn"}, {"+", "additionBtn"}, {"-", "subtractionBtn"}, {"*", "multiplicationBtn"},
        {"/", "divisionBtn"}, {"=", "CalculateBtn"}, {"C", "ResetBtn"}, {"±", "SignBtn"},
    };
    return names.value(key);
}

// One run on a fresh page: the keys typed, the display text expected afterwards, and the text of
// the single error box expected. An empty `error` means no box at all.
struct Case {
    const char* keys;  // keys separated by blanks; "±" is the sign key
    const char* display;
    const char* error = "";  // the one error box expected, if any
};

// Operators apply in the order typed, with no precedence, and the display uses a comma as the
// decimal mark. For "2 + 3 * 4 =", 2+3 gives 5 and 5*4 gives 20. For "5 / 0 = 1 =", the pending
// "/" and 5 remain after the error, so 5/1 shows 5.
const Case kCases[] = {
    {"", "0"},
    {"2 + 3 =", "5"},
    {"2 + 3 = =", "5"},  // "=" does not repeat the last operation
    {"2 + 3 * 4 =", "20"},
    {"2 - 5 =", "-3"},
    {"1 , 5 + 1 =", "2,5"},
    {"5 =", "5"},
    {"2 + 3 = + 1 =", "6"},  // the result carries on
    {"2 + 3 = 7", "7"},
    {"2 + 3 = 7 + 1 =", "8"},  // a number typed after "=" starts anew
    {"9 +", "9"},
    {"9 + *", "9"},
    {"9 * +", "9"},  // a second operator only replaces the pending one
    {"9 * + 1 =", "10"},
    {"9 / +", "9"},
    {"9 / + 1 =", "10"},
    {"5 / 0 =", "0", "Floating point division by zero"},
    {"0 / 0 =", "0", "Invalid floating point operation"},
    {"5 / 0 = 1 =", "5", "Floating point division by zero"},  // "/" and 5 survive the error
    {"5 / 0 = C", "0", "Floating point division by zero"},
    {"5 / 0 = C 2 =", "2", "Floating point division by zero"},
    {"0 0", "00"},
    {"0 0 7 +", "7"},
    {"1 , 2 , 3", "1,2,3"},
    {"1 , 2 , 3 +", "1,2,3", "'1,2,3' is not a valid floating point value"},
    {"1 , 2 , 3 + C 4 =", "4", "'1,2,3' is not a valid floating point value"},
    {"5 ±", "-5"},
    {"5 ± ±", "5"},
    {"1 0 ±", "-10"},
    {"0 ±", "-"},
    {"0 ± ±", "0"},
    {"C ±", "-"},
    {"C ± +", "-", "'-' is not a valid floating point value"},
    {"C ± 5", "-5"},
    {"C ± 5 + 1 =", "-4"},
    {"0 , 5 ±", "-,5"},
    {"0 , 5 ± +", "-0,5"},
    {"0 , 5 ± ±", ",5"},
    {"0 - 0 , 5 = ±", "0,5"},
    {"2 + 3 = ±", "-5"},
    {"2 + 3 = ± * 2 =", "-10"},  // the negated result is the new entry
    {"1 0 0 0 0 0 0 0 0 * 1 0 0 0 0 0 0 0 0 =", "1E16"},
    {"0 , 0 0 0 0 1 +", "1E-5"},
    {"1 / 3 =", "0,333333333333333"},
};

}  // namespace

TEST(PocketCalculator, KeySequences)
{
    for (const Case& c : kCases) {
        // Names the key sequence in any failure, since every case runs inside this one test.
        SCOPED_TRACE(c.keys);
        // The recorded boxes are shared by all cases, so they are emptied first; otherwise one
        // case's error would show up in the next case's expected list.
        fakes().boxes.clear();
        PageFixture page(60);
        ASSERT_EQ(page.page->objectName(), "abcPage60");
        // Blank-separated keys, with empty parts skipped. The "" case therefore clicks nothing and
        // checks the display's starting "0".
        for (const QString& key : QString::fromUtf8(c.keys).split(u' ', Qt::SkipEmptyParts)) {
            ASSERT_TRUE(keyName(key)) << key.toStdString();
            page.click(keyName(key));
        }
        EXPECT_EQ(page.text("Display"), QString::fromUtf8(c.display));
        // An empty `error` expects an empty list, not a list holding one empty text.
        const QStringList expectedErrors =
            *c.error ? QStringList{QString::fromUtf8(c.error)} : QStringList{};
        EXPECT_EQ(fakes().errorTexts(), expectedErrors);
    }
}

TEST(PocketCalculator, StateSurvivesOtherPagesAndKeysCarryTheirOperator)
{
    PageFixture page(60);
    // The operation comes from the key's tag, "=" included.
    EXPECT_EQ(page.get<ui::TButton>("additionBtn")->tag, 1);
    EXPECT_EQ(page.get<ui::TButton>("subtractionBtn")->tag, 2);
    EXPECT_EQ(page.get<ui::TButton>("multiplicationBtn")->tag, 3);
    EXPECT_EQ(page.get<ui::TButton>("divisionBtn")->tag, 4);
    EXPECT_EQ(page.get<ui::TButton>("CalculateBtn")->tag, 5);
    EXPECT_EQ(page.get<ui::TButton>("CalculateBtn")->focusPolicy(), Qt::NoFocus);

    page.click("NumBtn4");
    page.click("multiplicationBtn");
    // Hiding and showing the page, as when another page is visited, must not clear the pending "4
    // *". The following "2 =" must still give 8.
    page.page->hide();
    page.page->show();
    page.click("NumBtn2");
    page.click("CalculateBtn");
    EXPECT_EQ(page.text("Display"), "8");
}

TEST(PocketCalculator, DisplayKeepsItsFormSizeAndShowsTheEndOfLongText)
{
    PageFixture page(60);
    auto* display = page.get<ui::TStaticText>("Display");
    const QRect form = display->geometry();
    // Forty-five sevens are wider than the display. Its geometry must stay as laid out and within
    // the page's width.
    for (int i = 0; i < 45; ++i)
        page.click("NumBtn7");
    EXPECT_EQ(display->geometry(), form);
    EXPECT_LE(display->geometry().right(), page.page->width());
    // After a reset a short result sits at the display's right edge, in view.
    for (const char* key : {"ResetBtn", "NumBtn1", "NumBtn2", "additionBtn", "NumBtn3", "CalculateBtn"})
        page.click(key);
    // After the reset, 12 + 3 gives 15.
    EXPECT_EQ(page.text("Display"), "15");
    EXPECT_EQ(display->geometry(), form);
    EXPECT_TRUE(display->alignment() & Qt::AlignRight);
}

TEST(PocketCalculator, AltSpacePressesNoKeySpacePressesTheFocusedOne)
{
    PageFixture page(60);
    // The window is activated so that `setFocus` can take effect and the key clicks reach the
    // focused button.
    ASSERT_TRUE(testing_support::activate(page.window.get()));
    auto* seven = page.get<ui::TButton>("NumBtn7");
    page.click("NumBtn7");
    seven->setFocus();
    ASSERT_TRUE(seven->hasFocus());
    // Alt+Space must press nothing, so the display keeps the single 7. A plain Space then presses
    // the focused seven and appends a second 7.
    QTest::keyClick(seven, Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(page.text("Display"), "7");
    QTest::keyClick(seven, Qt::Key_Space);
    EXPECT_EQ(page.text("Display"), "77");
}
