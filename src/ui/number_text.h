#pragma once
// The one parser and the one formatter of numbers shown to the user, and the
// checked extended-precision arithmetic every calculation uses.
#include <QString>

namespace ui {

using Real = long double;

// Decimal separator of the current default QLocale (QLocale()).
QChar decimalSeparator();

// Text to number with the locale's decimal separator. Blanks before and after
// are skipped; optional sign; digits with at most one separator; optional
// exponent (E or e, optional sign, digits). Anything else, or a value beyond the
// long double range, throws EConvertError("'<text>' is not a valid floating point value"),
// quoting at most the text's first 50 characters, followed by "…" when it is longer;
// in the quote each line or paragraph break shows as "↵" (CR LF as one) and any
// other control character as a space.
Real parseNumber(const QString& text);

// Text from outside as a message quotes it: its start and "…" when it is
// longer than 50 characters; each line or paragraph break shows as "↵" (CR LF
// as one), any other control character as a space, so the quote stays on one line.
QString quotedText(const QString& text);

// General format with up to `precision` significant digits (1..18). Every text
// it returns reads back through parseNumber: a value whose rounding would pass
// the largest long double throws EOverflow.
QString formatNumber(Real value, int precision = 15);

// Checked arithmetic: a result beyond the range throws EOverflow
// ("Floating point overflow"); x/0 throws EZeroDivide ("Floating point division
// by zero"); 0/0 and other NaN results throw EInvalidOp ("Invalid floating point operation").
Real checked(Real value);
Real add(Real a, Real b);
Real sub(Real a, Real b);
Real mul(Real a, Real b);
Real div(Real a, Real b);

// The value as a double holds it (rounded to double precision); a value beyond
// the double range throws EOverflow.
Real roundToDouble(Real value);

}  // namespace ui
