#pragma once
// Numbers as files, the instrument and the command line write them: "." as decimal point.

#include <optional>
#include <string_view>

namespace core {

// The text without the UTF-8 byte-order mark that an editor may put before it.
inline std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.substr(0, MARK.size()) == MARK ? text.substr(MARK.size()) : text;
}

// Reads the number that starts at `first`: an optional sign, digits with an optional "."
// and exponent, or "nan"/"inf". Returns the end of the number, or nullptr when there is
// none or it lies beyond the range of double.
const char* parseNumberPrefix(const char* first, const char* last, double& value);

// As parseNumberPrefix, but only digits with an optional sign, "." and exponent: "nan"
// and "inf" are not numbers here.
const char* parseDecimalPrefix(const char* first, const char* last, double& value);

// The token as a number when all of it is one.
std::optional<double> parseNumber(std::string_view token);

// The token as a number when all of it is digits with an optional sign, "." and
// exponent; "nan" and "inf" are not numbers here.
std::optional<double> parseDecimal(std::string_view token);

// True for the blanks and tabs that separate numbers on a line.
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace core
