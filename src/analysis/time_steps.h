#pragma once
// The times of a measurement where its record is broken: a gap (a step between two samples
// far longer than the measurement's usual step: samples are missing there) and a step back
// (a sample no later than the one before it). Both are named when a file is loaded; a gap
// shows where a marker placed in it really ends its interval.

#include "measurement/sample.h"

#include <optional>
#include <vector>

namespace core {

// A step from the sample before `sample` (1-based) to it.
struct TimeStep {
    std::int32_t sample;
    double from, to; // the two samples' times, s
};

// A step is a gap when it is longer than this many usual steps (the median step).
inline constexpr double GAP_STEPS = 5;

struct TimeSteps {
    std::vector<TimeStep> gaps;
    std::vector<TimeStep> backwards;
};
TimeSteps timeSteps(const Measurement& m);

// The gap that `time` lies inside (strictly between its two samples), if any.
std::optional<TimeStep> gapAround(const std::vector<TimeStep>& gaps, double time);

} // namespace core
