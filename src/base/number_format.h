#pragma once
// Numbers as the user reads them: the locale's decimal separator, no group separators.

#include <QString>

#include <optional>

namespace core {

// The locale's decimal separator ("." or ",").
QChar userDecimalPoint();

// Fixed-point notation with the given number of decimals, e.g. 21.346 or 21,346.
QString formatFixed(double value, int decimals);

// General format with 4 significant digits: fixed notation without trailing zeros for
// decimal exponents −5 to 3 (0.01235, 1235), otherwise a mantissa and "E" with the bare
// exponent (1.235E5, 1.23E-6). Not-a-number and infinities read "Nan", "+Inf", "-Inf".
QString formatGeneral(double value);

// A number the user typed: in the locale's notation, or else with "." as the decimal point
// (so "620.5" and, in a decimal-comma locale, "620,5" both read 620.5).
std::optional<double> readTypedNumber(const QString& text);

} // namespace core
