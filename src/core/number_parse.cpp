/*
 * Parses numbers with std::from_chars, which ignores the locale, so a decimal comma is not
 * accepted.
 */
#include "core/number_parse.h"

#include <cctype>
#include <charconv>

namespace core {

// Returns the position after the number, or null when none starts at first or it is out of range.
// A sign after "+" keeps the plus in place, so "+-5" fails.
const char* parseNumberPrefix(const char* first, const char* last, double& value) {
    // std::from_chars takes a leading "-" but no "+".
    if (last - first > 1 && *first == '+' && first[1] != '-' && first[1] != '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() ? end : nullptr;
}

std::optional<double> parseNumber(std::string_view token) {
    const char* last = token.data() + token.size();
    double value = 0;
    // Text left over, as in "12abc", refuses the token.
    if (parseNumberPrefix(token.data(), last, value) != last) return std::nullopt;
    return value;
}

std::optional<double> parseDecimal(std::string_view token) {
    std::string_view digits = token;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    // A digit or point must follow the optional sign, which shuts out "nan" and "-inf" but lets
    // "-.5" through.
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.'))
        return std::nullopt;
    return parseNumber(token);
}

} // namespace core
