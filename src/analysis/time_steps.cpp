/*
 * Takes the differences between neighbouring sample times, finds their median, then sorts out the
 * steps that do not advance and those far longer than it. The gaps found this way are what a
 * marker's time is later looked up in.
 */
#include "analysis/time_steps.h"

#include <algorithm>

namespace core {

TimeSteps timeSteps(const Measurement& m) {
    TimeSteps found;
    const std::int32_t n = m.DATANUM;
    if (n < 3) return found;
    std::vector<double> steps;
    steps.reserve(static_cast<std::size_t>(n - 1));
    for (std::int32_t k = 2; k <= n; ++k) steps.push_back(m.DATA_LIST[k].MTIME - m.DATA_LIST[k - 1].MTIME);
    // nth_element reorders its range; the second loop needs the steps still in sample order.
    std::vector<double> sorted = steps;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    const double usual = *middle;
    for (std::int32_t k = 2; k <= n; ++k) {
        const double step = steps[static_cast<std::size_t>(k - 2)];
        const TimeStep at{k, m.DATA_LIST[k - 1].MTIME, m.DATA_LIST[k].MTIME};
        // With steps 1, 1, 1, 7 the median is 1 and 7 > 5 is a gap; exactly 5 is not.
        if (!(step > 0)) found.backwards.push_back(at);
        else if (usual > 0 && step > GAP_STEPS * usual) found.gaps.push_back(at);
    }
    return found;
}

std::optional<TimeStep> gapAround(const std::vector<TimeStep>& gaps, double time) {
    for (const TimeStep& gap : gaps)
        if (gap.from < time && time < gap.to) return gap;
    return std::nullopt;
}

} // namespace core
