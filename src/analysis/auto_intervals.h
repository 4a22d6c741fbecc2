#pragma once
// Intervals placed by the program, from the heater voltage column and the curve, as a
// careful user would mark them:
// - with a heating (some sample with U > 0): the baseline over the middle 80 % of the
//   time before the heater goes on, the heating line over the middle 80 % of the heating
//   (past its start-up curvature), the cooling curve from a third of the heating's
//   length after the curve's peak to the end (once the curve relaxes), and the integral
//   from the end of the baseline to the end;
// - without one (a sample): the baseline over the middle 80 % of the time before the
//   temperature step starts, and the integral from its end to the end;
// - without a heating and without a baseline before a step, where the curve falls from its
//   start (a Newton cooling run): the cooling curve from its top to the end, alone.
// A quantized sensor's single steps count as noise, not as a temperature step.
// Where an interval cannot be placed, that step gets the reason instead.

#include "analysis/reading_soundness.h"
#include "analysis/step_intervals.h"
#include "measurement/sample.h"

#include <QString>

#include <array>

namespace core {

struct PlacedIntervals {
    StepIntervals intervals;
    std::array<QString, 4> problems; // per step, why it could not be placed, in words for the user
};

PlacedIntervals placeIntervals(const Measurement& m);
// The same with the soundness of the readings of `m` assessed already.
PlacedIntervals placeIntervals(const Measurement& m, const ReadingSoundness& sound);

} // namespace core
