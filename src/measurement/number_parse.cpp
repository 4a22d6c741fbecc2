/*
 * Turns text into doubles in two layers: the prefix functions wrap std::from_chars and return
 * where the number ends, and the token functions accept a token only when that end is the token's
 * own, so "1.5x" gives nullopt.
 */
#include "measurement/number_parse.h"

#include <cctype>
#include <charconv>

namespace core {

const char* parseNumberPrefix(const char* first, const char* last, double& value) {
    // std::from_chars takes a leading "-" but no "+".
    if (last - first > 1 && *first == '+' && first[1] != '-' && first[1] != '+') ++first;
    // "+-5" still has its plus here, so from_chars refuses it instead of reading -5.
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() ? end : nullptr;
}

const char* parseDecimalPrefix(const char* first, const char* last, double& value) {
    // The character after the sign decides: "-inf" stops at the i, while "-.5" goes on to the full
    // parse.
    const char* digits = first;
    if (digits < last && (*digits == '+' || *digits == '-')) ++digits;
    if (digits == last || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.')) return nullptr;
    return parseNumberPrefix(first, last, value);
}

std::optional<double> parseNumber(std::string_view token) {
    const char* last = token.data() + token.size();
    double value = 0;
    if (parseNumberPrefix(token.data(), last, value) != last) return std::nullopt;
    return value;
}

std::optional<double> parseDecimal(std::string_view token) {
    const char* last = token.data() + token.size();
    double value = 0;
    if (parseDecimalPrefix(token.data(), last, value) != last) return std::nullopt;
    return value;
}

} // namespace core
