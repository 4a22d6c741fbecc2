#pragma once
// The instrument's data block: "Data", eight number lines, "End".

#include "measurement/sample.h"

#include <QString>

#include <optional>

namespace device {

inline const QString DATA_LINE = QStringLiteral("Data");
inline const QString END_LINE = QStringLiteral("End");
inline constexpr int DATA_NUMBERS = 8;

// A number line as the instrument writes it: leading blanks, an optional sign, "." as the
// decimal point, an optional exponent. Anything else ("timeout", trailing blanks, "nan")
// is no number.
std::optional<double> dataNumber(const QString& line);

// Stores the eight numbers, in the order of the block, into the sample.
void storeDataNumbers(const double (&numbers)[DATA_NUMBERS], core::DATA_T& sample);

} // namespace device
