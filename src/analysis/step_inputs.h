#pragma once
// What the results of a step took in from outside the measurement, R and the stated
// uncertainties of the instruments, and which of them have changed since: a changed input
// recomputes no result (C_p keeps the R of its fit); the results it touched are stale
// until their step runs again.

#include "analysis/analysis_steps.h"
#include "analysis/uncertainty_budget.h"

#include <optional>
#include <vector>

namespace core {

struct StepInputs {
    double R = 0;
    InstrumentUncertainties instruments;
};

// An input as the user states it: R, or the stated uncertainty of one instrument.
enum class StatedInput { R, uR, uU, uT, uTscale, uToffset };

struct ChangedInput {
    StatedInput input;
    double used, now; // in the input's own unit (Ω, relative, K)
};

// A step whose result took in other inputs than those stated now.
struct StaleResult {
    AnalysisStep step;
    std::vector<ChangedInput> changed;
};

// The steps among heating line, cooling curve and integral whose latest result (taken
// with `used`, per step; none where the step has not run) holds other inputs than `now`:
// R only for the heating line (whose C_p it divides), every stated uncertainty for the
// three. In the steps' order; empty when every result holds today's inputs.
std::vector<StaleResult> staleResults(const std::optional<StepInputs> (&used)[4], const StepInputs& now);

} // namespace core
