#pragma once
// Numbers as files, the instrument and the command line write them: "." as decimal point.

#include <optional>
#include <string_view>

namespace core {

// The token as a number when all of it is one: an optional sign, digits with an optional
// "." and exponent, or "nan"/"inf". A value beyond the range of double is not a number.
std::optional<double> parseNumber(std::string_view token);

// True for the blanks and tabs that separate numbers on a line.
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace core
