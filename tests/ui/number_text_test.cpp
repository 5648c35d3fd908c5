/*
 * Tests the ui number text routines: parsing under the default QLocale's decimal separator,
 * general formatting with a digit count and E notation, conversion error messages that quote a
 * shortened input, and checked long double arithmetic that raises math errors. The fixture
 * captures the default locale in SetUp and restores it in TearDown, so each test's use() does not
 * leak into the next. For the error box tests, shownErrorBox installs the real services and uses a
 * zero-delay timer to read and close the modal box while the action blocks in it.
 * expectFitsTheScreen then checks the box's size against an 800 px screen.
 */
#include "ui/number_text.h"

#include "common/page_fixture.h"
#include "platform/services.h"
#include "ui/dispatch.h"
#include "ui/errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Two locales with opposite decimal separators: the tests confirm ',' for kComma and '.' for
// kPoint through ui::decimalSeparator().
const QLocale kComma(QLocale::Russian, QLocale::Russia);
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

// Runs each test under a chosen default locale and puts the previous one back.
class NumberTextTest : public ::testing::Test {
protected:
    // QLocale() copies whatever the default is now, so TearDown can put back exactly that after
    // use() changes it.
    void SetUp() override { m_saved = QLocale(); }
    void TearDown() override { QLocale::setDefault(m_saved); }
    static void use(const QLocale& locale) { QLocale::setDefault(locale); }

private:
    QLocale m_saved;
};

// Expected values are long double literals, because the results are compared with EXPECT_EQ, that
// is exactly, not within a tolerance.
struct ParseCase {
    const char* text;
    long double expected;
};

// Expects a conversion error that quotes the whole text.
void expectRejected(const QString& text)
{
    // Any exception other than EConvertError is not caught here and fails the test on its own.
    SCOPED_TRACE(text.toStdString());
    try {
        (void)ui::parseNumber(text);
        ADD_FAILURE() << "accepted";
    } catch (const ui::EConvertError& e) {
        EXPECT_EQ(e.message(), QLatin1Char('\'') + text + QStringLiteral("' is not a valid floating point value"));
    }
}

TEST_F(NumberTextTest, ParsesWithCommaLocale)
{
    use(kComma);
    EXPECT_EQ(ui::decimalSeparator(), QLatin1Char(','));
    // Surrounding spaces and tabs are ignored, the exponent letter may be either case, and the
    // separator may start or end the mantissa. Leading zeros and an explicit plus sign are
    // accepted.
    const ParseCase cases[] = {
        {"27,8", 27.8L},   {" 2,5 ", 2.5L},   {"\t2,5\t", 2.5L}, {"1,5E2", 150.0L},
        {"-3", -3.0L},     {"+4", 4.0L},      {"1e-3", 0.001L},  {"5,", 5.0L},
        {",5", 0.5L},      {"-0,25e+1", -2.5L}, {"0", 0.0L},     {"007", 7.0L},
        {"1,7976931348623157e308", 1.7976931348623157e308L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::parseNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
    // Underflow is no error.
    EXPECT_EQ(ui::parseNumber(QStringLiteral("1e-6000")), 0.0L);
}

TEST_F(NumberTextTest, RejectsMalformedTextWithCommaLocale)
{
    use(kComma);
    // The rejected texts include special value words, hex, digit grouping by space or NBSP, the
    // other locale's separator, blank text, exponents out of range, lone signs or separators,
    // incomplete exponents, inner spaces, doubled signs, trailing letters, a non-ASCII digit and
    // format specifiers.
    const char* cases[] = {
        "inf", "nan", "-inf", "infinity", "0x10", "1 000", "1.5", "", "   ", "abc",
        "1e5000", "-1e5000", "1,5,2", ",", "+", "-", "1e", "1e+", "e5", "5 e2", "1,5 2",
        "--1", "+-1", "1f", "12a", "1\u00a0000", "\u0661", "1,5E2,", "%s %n %1",
    };
    for (const char* c : cases)
        expectRejected(QString::fromUtf8(c));
}

TEST_F(NumberTextTest, PointLocaleSwapsTheSeparator)
{
    use(kPoint);
    EXPECT_EQ(ui::decimalSeparator(), QLatin1Char('.'));
    EXPECT_EQ(ui::parseNumber(QStringLiteral("1.5")), 1.5L);
    EXPECT_EQ(ui::parseNumber(QStringLiteral(" -2.5e1 ")), -25.0L);
    // Under the point locale a comma is never a grouping mark, so "1,000" is rejected like "1,5".
    for (const char* c : {"1,5", "1,000", "1.5.2"})
        expectRejected(QString::fromUtf8(c));

    EXPECT_EQ(ui::formatNumber(27.8L * 1), QStringLiteral("27.8"));
    // Below 1e-4 the output switches to E notation. The exponent has no plus sign and no leading
    // zeros.
    EXPECT_EQ(ui::formatNumber(0.0000645L), QStringLiteral("6.45E-5"));
    EXPECT_EQ(ui::formatNumber(1.62e15L), QStringLiteral("1.62E15"));
}

// The message of the conversion error for `text`.
QString conversionMessage(const QString& text)
{
    // If the text is accepted, a failure is recorded and an empty string is returned, so the
    // caller's comparison fails as well.
    try {
        (void)ui::parseNumber(text);
    } catch (const ui::EConvertError& e) {
        return e.message();
    }
    ADD_FAILURE() << "accepted";
    return {};
}

// A long text is quoted by its first 50 characters and "…"; up to 50 it is
// quoted whole, and a surrogate pair is never cut in two. In the quote each
// line or paragraph break shows as "↵" (CR LF as one), any other control
// character as a space.
TEST_F(NumberTextTest, ConversionErrorQuotesALongTextShortened)
{
    use(kComma);
    const QString fifty = QStringLiteral("1234567890abcdefghij 2345678901 bcdefghij 34567890");
    // Guards the boundary: the cases below rely on this text being exactly the 50-character limit.
    ASSERT_EQ(fifty.size(), 50);
    const QString ellipsis(QChar(0x2026));
    // One code point stored as two UTF-16 units. With 49 characters before it, the pair would
    // straddle unit 50, so the whole pair is dropped. With 48 before it, the pair ends at unit 50
    // and is kept.
    const QString pair = QStringLiteral("\U0001F600");
    const struct {
        QString text;
        QString quoted;
    } cases[] = {
        {fifty, fifty},
        {fifty + QLatin1Char('x'), fifty + ellipsis},
        {fifty.repeated(200), fifty + ellipsis},
        {fifty.left(49) + pair, fifty.left(49) + ellipsis},
        {fifty.left(48) + pair + QLatin1Char('x'), fifty.left(48) + pair + ellipsis},
        {QString(3000, QLatin1Char('7')) + QLatin1Char('x'), QString(50, QLatin1Char('7')) + ellipsis},
        // A number too long for the range.
        {QString(5000, QLatin1Char('9')), QString(50, QLatin1Char('9')) + ellipsis},
        {QString(50, QLatin1Char('\n')) + QLatin1Char('1'), QString(50, QChar(0x21B5)) + ellipsis},
        {QString(50, QChar(0x2028)) + QLatin1Char('1'), QString(50, QChar(0x21B5)) + ellipsis},
        {QStringLiteral("1\r\n2\u20283\u20294\v5\f6\u00857\r8"), QStringLiteral("1↵2↵3↵4↵5↵6↵7↵8")},
        {QStringLiteral("1\t2\x01" "3\x7f" "4\u0080" "5\u001b" "6"), QStringLiteral("1 2 3 4 5 6")},
        {fifty.left(49) + QStringLiteral("\r\n"), fifty.left(49) + QStringLiteral("↵") + ellipsis},
    };
    // The comparison uses EXPECT_TRUE with message.left(100), so a failure prints only a bounded
    // excerpt and not texts thousands of characters long.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(60).toStdString());
        const QString message = conversionMessage(c.text);
        // The case fifty.left(49) plus CR LF shows that a CR LF crossing the 50-unit boundary
        // becomes one ↵ followed by the ellipsis.
        EXPECT_TRUE(message == QLatin1Char('\'') + c.quoted + QStringLiteral("' is not a valid floating point value"))
            << message.left(100).toStdString();
    }
}

// The error box the real services show while `act` runs: its text, its frame
// and its OK button, which closes it.
struct ShownBox {
    // Read from the box's label, which is empty if that label is not found.
    QString text;
    // The whole window, frame included, so its size is what must fit the screen.
    QRect frame;
    // The button's rectangle in the box's own coordinates, which lets expectFitsTheScreen test it
    // against a rectangle at the origin.
    QRect ok;
};

// setServices returns the previous services, and they are put back before returning, since the
// local RealServices dies with this frame.
ShownBox shownErrorBox(const std::function<void()>& act)
{
    platform::RealServices real;
    platform::Services* fake = platform::setServices(&real);
    ShownBox shown;
    // The zero-delay timer fires from the modal box's event loop once act() has opened the box.
    // Clicking OK ends that loop and lets act() return. If the modal is not a message box, it is
    // closed anyway so the test does not hang.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* open = qobject_cast<QMessageBox*>(modal);
        if (!open) {
            ADD_FAILURE() << "no message box";
            if (modal)
                modal->close();
            return;
        }
        shown.frame = open->frameGeometry();
        if (auto* label = open->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            shown.text = label->text();
        EXPECT_EQ(open->buttons().size(), 1);
        QAbstractButton* button = open->buttons().first();
        shown.ok = QRect(button->mapTo(open, QPoint(0, 0)), button->size());
        button->click();
    });
    act();
    platform::setServices(fake);
    return shown;
}

// The box fits an 800 px screen with its OK button on it.
void expectFitsTheScreen(const ShownBox& box)
{
    // The box must have a height, fit within 800 px both ways, be no taller than the primary
    // screen's usable area, and keep OK inside its frame.
    EXPECT_GT(box.frame.height(), 0);
    EXPECT_LE(box.frame.height(), 800);
    EXPECT_LE(box.frame.width(), 800);
    EXPECT_LE(box.frame.height(), QGuiApplication::primaryScreen()->availableGeometry().height());
    EXPECT_TRUE(QRect(QPoint(0, 0), box.frame.size()).contains(box.ok)) << box.ok.y() << " in " << box.frame.height();
}

// The default error box of the real services, for a long input with spaces:
// it fits an 800 px screen with its OK button on it.
TEST_F(NumberTextTest, ConversionErrorBoxForALongInputFitsTheScreen)
{
    use(kComma);
    const QString words = QStringLiteral("12 34 ");
    for (const int length : {3000, 10000}) {
        SCOPED_TRACE(length);
        // Six-character words: 3000 gives 500 repeats, and 10000 gives 1666 repeats, or 9996
        // characters. Either way the quote is the first 50 characters plus the ellipsis.
        const QString input = words.repeated(length / int(words.size()));
        // The trailing 'x' makes the text invalid. The box is expected to come from ui::dispatch
        // reporting the thrown conversion error.
        const ShownBox box = shownErrorBox([&] { ui::dispatch([&] { (void)ui::parseNumber(input + QLatin1Char('x')); }); });
        const QString expected = QLatin1Char('\'') + input.left(50) + QChar(0x2026)
            + QStringLiteral("' is not a valid floating point value");
        EXPECT_TRUE(box.text == expected) << box.text.left(100).toStdString();
        expectFitsTheScreen(box);
    }
}

// Line breaks pasted into a page's input and computed: the box quotes them on
// one line and stays a few lines tall, as for a one-word input.
TEST_F(NumberTextTest, ConversionErrorBoxForPastedLineBreaksStaysLow)
{
    use(kComma);
    // Each entry names a page, the combo boxes to set to item 1 first, the input edit and the
    // button that computes.
    const struct {
        int page;
        std::vector<const char*> lists;
        const char* input;
        const char* compute;
    } pages[] = {
        {1, {"ComboBox2"}, "Edit3", "Button4"},
        {40, {"ComboBox54", "ComboBox57"}, "Edit78", "Button80"},
    };
    const QString ellipsis(QChar(0x2026));
    for (const auto& p : pages) {
        testing_support::PageFixture f(p.page);
        for (const char* list : p.lists)
            f.pick(list, 1);
        const auto computeWith = [&](const QString& text) {
            auto* edit = f.get<ui::TEdit>(p.input);
            // Line breaks cannot be typed into the edit, so they arrive by clipboard paste. The
            // check after Ctrl+V confirms the edit kept them as pasted.
            QGuiApplication::clipboard()->setText(text);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(edit->text(), text);
            return shownErrorBox([&] { f.click(p.compute); });
        };
        // The height of the one-word error box is the baseline. The ASSERT stops the page if
        // computing does not produce the conversion error at all.
        const ShownBox oneWord = computeWith(QStringLiteral("x"));
        ASSERT_EQ(oneWord.text, QStringLiteral("'x' is not a valid floating point value"));
        for (const QChar lineBreak : {QChar(u'\n'), QChar(0x2028), QChar(0x2029)}) {
            SCOPED_TRACE(testing::Message() << "page " << p.page << ", U+" << std::hex << int(lineBreak.unicode()));
            const ShownBox box = computeWith(QString(50, lineBreak) + QLatin1Char('1'));
            EXPECT_EQ(box.text, QLatin1Char('\'') + QString(50, QChar(0x21B5)) + ellipsis
                    + QStringLiteral("' is not a valid floating point value"));
            // Quoted breaks must not add lines: the box may be at most 40 px taller than the
            // baseline.
            EXPECT_LE(box.frame.height(), oneWord.frame.height() + 40);
            expectFitsTheScreen(box);
        }
    }
}

struct FormatCase {
    long double value;
    int precision;
    const char* expected;
};

// The second argument is the number of significant digits. Trailing zeros are dropped, ties round
// away from zero (15.625 at 4 gives 15,63, and 0.25 at 1 gives 0,3), and -0 prints as 0. E
// notation is used when the rounded integer part needs more digits than the precision, or when the
// value is below 1e-4. For example, 9999.6 at 4 rounds to 10000, which has five digits, so it
// prints as 1E4.
TEST_F(NumberTextTest, FormatsGeneralWithCommaLocale)
{
    use(kComma);
    const FormatCase cases[] = {
        {27.8L * 1, 15, "27,8"},
        {0.03597L, 15, "0,03597"},
        {0.0000645L, 15, "6,45E-5"},
        {1e21L, 15, "1E21"},
        {1.62e15L, 15, "1,62E15"},
        {15.625L, 4, "15,63"},
        {-15.625L, 4, "-15,63"},
        {-0.0L, 15, "0"},
        {0.0L, 15, "0"},
        {0.0001L, 15, "0,0001"},
        {0.00009999L, 15, "9,999E-5"},
        {-0.0000645L, 15, "-6,45E-5"},
        {123456789012345.0L, 15, "123456789012345"},
        {1234567890123456.0L, 15, "1,23456789012346E15"},
        {2.5L * 65, 15, "162,5"},
        {0.1L * 3, 15, "0,3"},
        {1.0L / 3, 15, "0,333333333333333"},
        {2.0L / 3, 15, "0,666666666666667"},
        {100.0L, 15, "100"},
        {1e14L, 15, "100000000000000"},
        {1e15L, 15, "1E15"},
        {-42.0L, 15, "-42"},
        // Carry adds a digit, possibly moving into E notation.
        {9.9999L, 4, "10"},
        {9999.6L, 4, "1E4"},
        {999.96L, 4, "1000"},
        {0.000099996L, 4, "0,0001"},
        {0.5L, 1, "0,5"},
        {0.25L, 1, "0,3"},
        {12345.0L, 3, "1,23E4"},
        {1e-4000L, 15, "1E-4000"},
        {std::numeric_limits<long double>::max(), 15, "1,18973149535723E4932"},
        {1.0L / 3, 18, "0,333333333333333333"},
        // Products a hair below a half: the first rounding to 18 digits
        // brings them to it, so they round up.
        {305.0L * 0.033L, 4, "10,07"},
        {2.35L * 45, 4, "105,8"},
        {999999999999999.5L, 15, "1E15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::formatNumber(c.value, c.precision), QString::fromUtf8(c.expected))
            << "precision " << c.precision << " expected " << c.expected;
}

// At the top of the range a rounding up may pass the largest long double: that
// is an overflow, never a text the parser rejects.
TEST_F(NumberTextTest, FormatAtTheTopOfTheRangeOverflowsRatherThanPassIt)
{
    use(kComma);
    // Precision 16 rounds this to 1,189731495357232E4932 and precision 8 rounds it to
    // 1,1897315E4932, both above top, so both overflow. Precisions 15 and 10 round down and
    // succeed.
    const long double top = std::numeric_limits<long double>::max(); // 1,18973149535723176502E4932
    const struct {
        long double value;
        int precision;
        const char* expected; // nullptr: overflow
    } cases[] = {
        {top, 15, "1,18973149535723E4932"},
        {-top, 15, "-1,18973149535723E4932"},
        {top, 1, "1E4932"},
        {top, 2, nullptr},
        {top, 3, nullptr},
        {top, 4, nullptr},
        {-top, 4, nullptr},
        {top, 5, "1,1897E4932"},
        {top, 6, "1,18973E4932"},
        {top, 8, nullptr},
        {top, 10, "1,189731495E4932"},
        {top, 16, nullptr},
        {top, 18, nullptr},
        {1.18972e4932L, 4, nullptr}, // the balls page's 7,43575e4931 × 1,6
        {1.1895e4932L, 4, nullptr},
        {1.1894e4932L, 4, "1,189E4932"},
        {1.18888e4932L, 4, "1,189E4932"},
        {9.99999e4931L, 4, "1E4932"},
        {1.7976931348623157e308L, 4, "1,798E308"},
    };
    for (const auto& c : cases) {
        // The value is scaled by 1e4900 before conversion to double, because numbers near 1e4932
        // do not fit in a double.
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.value / 1e4900L) << "E4900, precision "
                                        << c.precision);
        if (!c.expected) {
            EXPECT_THROW(ui::formatNumber(c.value, c.precision), ui::EOverflow);
            continue;
        }
        const QString text = ui::formatNumber(c.value, c.precision);
        EXPECT_EQ(text, QString::fromUtf8(c.expected));
        // Each text the formatter returns must parse back, so rounding may never yield an
        // out-of-range text.
        EXPECT_NO_THROW((void)ui::parseNumber(text)) << text.toStdString();
    }

    // Every text the formatter gives reads back, at every precision, from the
    // top of the range down to the smallest numbers.
    std::vector<long double> values = {top, std::nextafter(top, 0.0L), 1.1897e4932L, 1.18973149535723e4932L,
                                       9.9999999e4931L, 1e308L, 1.0L, 3.6e-4951L,
                                       std::numeric_limits<long double>::denorm_min()};
    // Fills the top decade of the range in 1% steps, near where rounding up can pass the maximum.
    for (long double v = top; v > 1e4931L; v *= 0.99L)
        values.push_back(v);
    for (const long double v : values) {
        for (int precision = 1; precision <= 18; ++precision) {
            for (const long double signed_ : {v, -v}) {
                try {
                    const QString text = ui::formatNumber(signed_, precision);
                    EXPECT_NO_THROW((void)ui::parseNumber(text)) << text.toStdString();
                } catch (const ui::EOverflow&) {
                    // Overflow is allowed only for values above 1e4932, where rounding up can
                    // exceed the largest long double.
                    EXPECT_GT(std::fabs(v), 1e4932L) << "precision " << precision;
                }
            }
        }
    }
}

TEST_F(NumberTextTest, FormatThenParseRoundTrips)
{
    for (const QLocale& locale : {kComma, kPoint}) {
        use(locale);
        for (long double v : {27.8L, -0.03597L, 6.45e-5L, 1.62e15L, 123456789012345.0L, 1e-300L}) {
            const QString text = ui::formatNumber(v);
            // The test compares texts, not values: 15 digits lose precision, but a formatted text
            // must survive a parse and reformat unchanged.
            EXPECT_EQ(ui::formatNumber(ui::parseNumber(text)), text);
        }
    }
}

TEST_F(NumberTextTest, FormatRefusesInfinityAndNaN)
{
    use(kComma);
    const long double inf = std::numeric_limits<long double>::infinity();
    // Both infinities give EOverflow, while NaN gives EInvalidOp.
    EXPECT_THROW(ui::formatNumber(inf), ui::EOverflow);
    EXPECT_THROW(ui::formatNumber(-inf), ui::EOverflow);
    EXPECT_THROW(ui::formatNumber(std::numeric_limits<long double>::quiet_NaN()), ui::EInvalidOp);
}

// The process's C numeric locale must not change how numbers are read or written.
TEST_F(NumberTextTest, IgnoresProcessNumericLocale)
{
    // The name is copied into a std::string, since the pointer setlocale returns may be
    // overwritten by the later setlocale calls.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* commaLocales[] = {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU", "de_DE"};
    const char* found = nullptr;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_NUMERIC, name)) {
            found = name;
            break;
        }
    }
    if (!found)
        GTEST_SKIP() << "no comma-decimal C locale installed";
    // The Qt default is the point locale while the C numeric locale uses a comma. Both results
    // must follow Qt's.
    use(kPoint);
    const long double parsed = ui::parseNumber(QStringLiteral("27.8"));
    const QString formatted = ui::formatNumber(27.8L);
    // The C locale is restored right after the two calls, so only they run under the comma C
    // locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(parsed, 27.8L);
    EXPECT_EQ(formatted, QStringLiteral("27.8"));
}

// The outcome a case expects: no exception, or the kind of math error.
enum class Fault { None, Overflow, ZeroDivide, InvalidOp };

struct ArithCase {
    const char* name;
    long double (*op)(long double, long double);
    long double a;
    long double b;
    Fault fault;
    // The exact text expected from the exception's message(), or nullptr when none is expected.
    const char* message;
};

TEST_F(NumberTextTest, CheckedArithmeticRaisesMathErrors)
{
    const long double big = std::numeric_limits<long double>::max();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // A tiny product underflows to zero without error. Dividing by negative zero is still a
    // division by zero. A NaN operand gives an invalid operation even when the divisor is zero.
    const ArithCase cases[] = {
        {"add", ui::add, 1.5L, 2.25L, Fault::None, nullptr},
        {"sub", ui::sub, 1.5L, 2.25L, Fault::None, nullptr},
        {"mul", ui::mul, 1.5L, 2.0L, Fault::None, nullptr},
        {"div", ui::div, 3.0L, 4.0L, Fault::None, nullptr},
        {"mul tiny", ui::mul, 1e-4000L, 1e-4000L, Fault::None, nullptr},
        {"add big", ui::add, big, big, Fault::Overflow, "Floating point overflow"},
        {"sub big", ui::sub, -big, big, Fault::Overflow, "Floating point overflow"},
        {"mul big", ui::mul, big, 2.0L, Fault::Overflow, "Floating point overflow"},
        {"div big", ui::div, big, 0.5L, Fault::Overflow, "Floating point overflow"},
        {"x/0", ui::div, 5.0L, 0.0L, Fault::ZeroDivide, "Floating point division by zero"},
        {"-x/-0", ui::div, -5.0L, -0.0L, Fault::ZeroDivide, "Floating point division by zero"},
        {"0/0", ui::div, 0.0L, 0.0L, Fault::InvalidOp, "Invalid floating point operation"},
        {"nan add", ui::add, nan, 1.0L, Fault::InvalidOp, "Invalid floating point operation"},
        {"nan/0", ui::div, nan, 0.0L, Fault::InvalidOp, "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each catch checks both the kind of fault and its message. An exception of any other type
        // escapes and fails the test.
        try {
            const long double r = c.op(c.a, c.b);
            EXPECT_EQ(c.fault, Fault::None) << "no error, got " << static_cast<double>(r);
        } catch (const ui::EOverflow& e) {
            EXPECT_EQ(c.fault, Fault::Overflow);
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        } catch (const ui::EZeroDivide& e) {
            EXPECT_EQ(c.fault, Fault::ZeroDivide);
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        } catch (const ui::EInvalidOp& e) {
            EXPECT_EQ(c.fault, Fault::InvalidOp);
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    EXPECT_EQ(ui::add(1.5L, 2.25L), 3.75L);
    EXPECT_EQ(ui::div(3.0L, 4.0L), 0.75L);
    // checked returns finite values unchanged, raises EOverflow for infinity and EInvalidOp for
    // NaN.
    EXPECT_EQ(ui::checked(2.0L), 2.0L);
    EXPECT_THROW(ui::checked(std::numeric_limits<long double>::infinity()), ui::EOverflow);
    EXPECT_THROW(ui::checked(nan), ui::EInvalidOp);
}

}  // namespace
