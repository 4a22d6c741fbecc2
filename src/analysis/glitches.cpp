#include "analysis/glitches.h"

#include <algorithm>
#include <cmath>

namespace core {

std::vector<Glitch> findGlitches(const Measurement& m) {
    const std::int32_t n = m.DATANUM;
    std::vector<Glitch> glitches;
    if (n < 5) return glitches;
    auto T = [&m](std::int32_t k) { return m.DATA_LIST[k].T; };
    // The noise of one reading from the median absolute successive difference (which a few
    // spikes do not move), and the sensor's resolution from the smallest step it shows;
    // about 2000 of a long run's steps tell both.
    const std::int32_t stride = std::max<std::int32_t>(1, n / 2048);
    std::vector<double> steps;
    steps.reserve(static_cast<std::size_t>(n / stride + 1));
    double resolution = INFINITY;
    for (std::int32_t k = 1; k < n; k += stride) {
        const double step = std::fabs(T(k + 1) - T(k));
        steps.push_back(step);
        if (step > 0) resolution = std::min(resolution, step);
    }
    const auto middle = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2);
    std::nth_element(steps.begin(), middle, steps.end());
    const double noise = *middle / (0.6745 * std::sqrt(2.0));
    if (!std::isfinite(resolution)) return glitches; // a flat line
    const double threshold = std::max(10 * noise, 5 * resolution);
    for (std::int32_t k = 2; k < n; ++k) {
        const double before = T(k) - T(k - 1), after = T(k) - T(k + 1);
        if (std::fabs(before) > threshold && std::fabs(after) > threshold && (before > 0) == (after > 0) &&
            std::fabs(T(k + 1) - T(k - 1)) < 0.5 * threshold)
            glitches.push_back({k, T(k) - 0.5 * (T(k - 1) + T(k + 1))});
    }
    return glitches;
}

std::vector<double> despikedTemperatures(const Measurement& m) {
    std::vector<double> T(static_cast<std::size_t>(m.DATANUM) + 1, 0.0);
    for (std::int32_t k = 1; k <= m.DATANUM; ++k) T[static_cast<std::size_t>(k)] = m.DATA_LIST[k].T;
    for (const Glitch& g : findGlitches(m)) T[static_cast<std::size_t>(g.sample)] -= g.offset;
    return T;
}

} // namespace core
