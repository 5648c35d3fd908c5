#include "ui/number_text.h"

#include "ui/errors.h"

#include <QLocale>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace ui {

namespace {

// A "C" numeric locale for strtold_l, independent of the process's LC_NUMERIC
// (which the application object takes from the environment).
locale_t cNumericLocale()
{
    static const locale_t loc = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// The most characters of a rejected text the message quotes, so that its box
// fits the screen whatever was typed.
constexpr qsizetype kQuotedChars = 50;

// Whether `c` breaks a line or a paragraph where it stands.
bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

[[noreturn]] void throwNotANumber(const QString& text)
{
    throw EConvertError(QLatin1Char('\'') + quotedText(text) + QStringLiteral("' is not a valid floating point value"));
}

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Checks the number's shape and rewrites it in "C" notation; empty when the
// text is not a number.
std::string toCNotation(const QString& text, QChar separator)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;

    std::string out;
    qsizetype i = begin;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        out += static_cast<char>(text[i++].unicode());

    int mantissaDigits = 0;
    bool seenSeparator = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            out += static_cast<char>(c.unicode());
            ++mantissaDigits;
        } else if (c == separator && !seenSeparator) {
            out += '.';
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return {};

    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        out += 'e';
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            out += static_cast<char>(text[i++].unicode());
        int exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i) {
            out += static_cast<char>(text[i].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return {};
    }
    if (i != end)
        return {};
    return out;
}

// The value as its 18 significant decimal digits and decimal exponent
// (value = 0.d1d2... * 10^(exponent + 1)). The value must be finite and nonzero.
void toDecimalDigits(Real magnitude, std::string& digits, int& exponent)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    // Read digits without relying on the process's decimal point character.
    const char* p = buffer;
    digits.clear();
    for (; *p && *p != 'e' && *p != 'E'; ++p) {
        if (*p >= '0' && *p <= '9')
            digits += *p;
    }
    exponent = (*p != '\0') ? std::atoi(p + 1) : 0;
}

// Whether the decimal d1.d2d3... × 10^exponent reads back as a finite long
// double, as the parser reads it.
bool readsBack(const std::string& digits, int exponent)
{
    std::string c = digits.substr(0, 1) + '.' + digits.substr(1) + 'e' + std::to_string(exponent);
    return std::isfinite(strtold_l(c.c_str(), nullptr, cNumericLocale()));
}

}  // namespace

QString quotedText(const QString& text)
{
    qsizetype length = text.size();
    if (length > kQuotedChars) {
        // A surrogate pair is kept whole or left out.
        length = text[kQuotedChars - 1].isHighSurrogate() ? kQuotedChars - 1 : kQuotedChars;
    }
    QString quoted;
    quoted.reserve(length + 1);
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < length && text[i + 1] == u'\n')
            continue;
        if (isLineBreak(c))
            quoted += QChar(0x21B5);
        else if (text[i].category() == QChar::Other_Control)
            quoted += u' ';
        else
            quoted += text[i];
    }
    if (length < text.size())
        quoted += QChar(0x2026);
    return quoted;
}

QChar decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

Real parseNumber(const QString& text)
{
    const std::string c = toCNotation(text, decimalSeparator());
    if (c.empty())
        throwNotANumber(text);
    const Real value = strtold_l(c.c_str(), nullptr, cNumericLocale());
    if (!std::isfinite(value))
        throwNotANumber(text);
    return value;
}

QString formatNumber(Real value, int precision)
{
    checked(value);
    if (precision < 1)
        precision = 1;
    if (precision > 18)
        precision = 18;
    if (value == 0)
        return QStringLiteral("0");

    std::string digits;
    int exponent = 0;
    toDecimalDigits(std::fabs(value), digits, exponent);

    // Half away from zero on the 18-digit decimal string.
    if (static_cast<int>(digits.size()) > precision) {
        const bool roundUp = digits[precision] >= '5';
        digits.resize(precision);
        if (roundUp) {
            int k = precision - 1;
            while (k >= 0 && digits[k] == '9')
                digits[k--] = '0';
            if (k >= 0) {
                ++digits[k];
            } else {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent;
            }
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Rounding up at the top of the range may pass the largest number.
    if (!readsBack(digits, exponent))
        throw EOverflow();

    const QChar separator = decimalSeparator();
    QString out;
    if (value < 0)
        out += QLatin1Char('-');

    if (exponent >= precision || exponent < -4) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            out += separator;
            out += QString::fromLatin1(digits.data() + 1, static_cast<qsizetype>(digits.size() - 1));
        }
        out += QLatin1Char('E');
        out += QString::number(exponent);
    } else if (exponent >= 0) {
        const auto intDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
            out += QString(static_cast<qsizetype>(intDigits - digits.size()), QLatin1Char('0'));
        } else {
            out += QString::fromLatin1(digits.data(), static_cast<qsizetype>(intDigits));
            out += separator;
            out += QString::fromLatin1(digits.data() + intDigits,
                                       static_cast<qsizetype>(digits.size() - intDigits));
        }
    } else {
        out += QLatin1Char('0');
        out += separator;
        out += QString(static_cast<qsizetype>(-exponent - 1), QLatin1Char('0'));
        out += QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
    }
    return out;
}

Real checked(Real value)
{
    if (std::isnan(value))
        throw EInvalidOp();
    if (std::isinf(value))
        throw EOverflow();
    return value;
}

Real add(Real a, Real b) { return checked(a + b); }
Real sub(Real a, Real b) { return checked(a - b); }
Real mul(Real a, Real b) { return checked(a * b); }

Real div(Real a, Real b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return checked(a / b);
}

Real roundToDouble(Real value)
{
    checked(value);
    if (std::fabs(value) > std::numeric_limits<double>::max())
        throw EOverflow();
    return static_cast<double>(value);
}

}  // namespace ui
