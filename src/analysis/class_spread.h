#pragma once
// Where one result of a class of files lies, as an instructor reads it at a glance: the
// median of the files that have it, a robust spread (1.4826 times the median absolute
// deviation, the standard deviation of normal scatter), and the files that lie far from
// the class. The spread is never below the median of the files' own standard
// uncertainties, so that files that agree within them (identical copies) flag nothing.

#include <cstddef>
#include <optional>
#include <vector>

namespace core {

// How many spreads from the median a file lies before it is far from the class.
inline constexpr double FAR_SPREADS = 3;

struct ClassSpread {
    double median = 0;
    double spread = 0;
    std::vector<std::size_t> far; // the indices of the files far from the class
};

// The spread of values[i] (none: the file has no such result; its uncertainty where
// known). None where no file has the result.
std::optional<ClassSpread> classSpread(const std::vector<std::optional<double>>& values,
                                       const std::vector<std::optional<double>>& uncertainties);

} // namespace core
