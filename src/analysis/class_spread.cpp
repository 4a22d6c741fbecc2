/*
 * Takes the median of the finite values, then the median of their distances from it, so a few wild
 * files hardly move either. A second pass over the original list marks the far ones, so that the
 * indices count files without a result too.
 */
#include "analysis/class_spread.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// Needs at least one value, and reorders its own copy. With an even count the largest of the lower
// half is averaged in: 4, 1, 3, 2 gives upper 3 and lower 2, so 2.5.
double median(std::vector<double> values) {
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) return upper;
    return 0.5 * (upper + *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle)));
}

} // namespace

std::optional<ClassSpread> classSpread(const std::vector<std::optional<double>>& values,
                                       const std::vector<std::optional<double>>& uncertainties) {
    std::vector<double> known, own;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i] || !std::isfinite(*values[i])) continue;
        known.push_back(*values[i]);
        if (i < uncertainties.size() && uncertainties[i] && std::isfinite(*uncertainties[i])) own.push_back(*uncertainties[i]);
    }
    if (known.empty()) return std::nullopt;
    ClassSpread spread;
    spread.median = median(known);
    std::vector<double> deviations;
    for (const double value : known) deviations.push_back(std::fabs(value - spread.median));
    constexpr double NORMAL_MAD = 1.4826; // the standard deviation of normal scatter per median absolute deviation
    spread.spread = std::max(NORMAL_MAD * median(deviations), own.empty() ? 0.0 : median(own));
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i] || !std::isfinite(*values[i])) continue;
        const double off = std::fabs(*values[i] - spread.median);
        // With a spread of 0 any difference counts: 5, 5, 5, 9 without uncertainties flags index
        // 3.
        if (spread.spread > 0 ? off > FAR_SPREADS * spread.spread : off > 0) spread.far.push_back(i);
    }
    return spread;
}

} // namespace core
