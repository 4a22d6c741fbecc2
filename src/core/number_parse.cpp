#include "core/number_parse.h"

#include <charconv>

namespace core {

std::optional<double> parseNumber(std::string_view token) {
    // std::from_chars takes a leading "-" but no "+".
    if (token.size() > 1 && token[0] == '+' && token[1] != '-' && token[1] != '+')
        token.remove_prefix(1);
    if (token.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

} // namespace core
