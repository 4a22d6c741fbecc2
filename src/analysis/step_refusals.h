#pragma once
// Where a step is refused before its fit runs, and why, in codes (the report puts them into
// words, report/step_text): a press before the step it needs, in the order of the
// evaluation, and an interval that holds what the step must not take (a sample beyond
// ±1000 °C, the heater on in a baseline or cooling interval, a stuck outside sensor for the
// integral). A fit that runs and fails says why itself (the fits' StepProblem codes).

#include "analysis/analysis_state.h"

#include <optional>

namespace core {

// Why a press was refused: a step before it is missing.
enum class StepRefusal {
    BaseFirst,     // "Fit linear" before "Fit base"
    LinearFirst,   // "Fit exp." before "Fit linear"
    NotDetermined, // "Integral" without a calibration
    ExpFirst,      // "Integral" after a heating line, before the cooling fit
};

// The refusal of a press of the button in its current state, if any.
std::optional<StepRefusal> stepRefusal(AnalysisStep step, const AnalysisState& state);

// Why the step refuses the samples N0..N1 of `readings` (the measurement with its wild
// readings replaced, as `sound` assessed them), if it does.
std::optional<StepFailure> intervalRefusal(AnalysisStep step, SampleRange range, const Measurement& readings,
                                           const ReadingSoundness& sound);

} // namespace core
