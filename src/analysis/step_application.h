#pragma once
// The one place where the four steps meet the analysis state: the interval chosen from the
// markers, each step's options taken from the state, and its result value written into
// the state (results, uncertainties, done flags, the calibration a step starts).

#include "analysis/analysis_state.h"

namespace core {

// Sets N0 and N1 to the first samples whose times are not below the two marker
// positions (the last sample when every sample lies before a marker), in order.
void GETINTERVAL(AnalysisState& state, const Measurement& m, double position1, double position2);

// Runs the step on the samples N0..N1 with the heater resistance R and takes its result
// into the state; a step that fails, or whose interval it refuses (step_refusals.h),
// changes no result or flag.
Result<void, StepFailure> runStep(AnalysisStep step, AnalysisState& state, const Measurement& m,
                                  double R);

} // namespace core
