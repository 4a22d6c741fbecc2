#pragma once
// Numbers as the user reads them: the locale's decimal separator, no group separators.

#include <QString>

namespace core {

// Fixed-point notation with the given number of decimals, e.g. 21.346 or 21,346.
QString formatFixed(double value, int decimals);

} // namespace core
