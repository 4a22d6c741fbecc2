#pragma once
// The intervals that the four steps run on, as marker times.

#include <array>
#include <optional>

namespace core {

struct Interval {
    double first;  // marker 1, s
    double second; // marker 2, s
};

// The intervals of the four steps, indexed by AnalysisStep; none where a step is not run.
using StepIntervals = std::array<std::optional<Interval>, 4>;

} // namespace core
