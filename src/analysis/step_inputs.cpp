/*
 * Compares the inputs a step's result was taken with against those stated now, input by input, and
 * returns the steps where at least one differs. It only reports: neither side is changed and no
 * result is touched.
 */
#include "analysis/step_inputs.h"

namespace core {

std::vector<StaleResult> staleResults(const std::optional<StepInputs> (&used)[4], const StepInputs& now) {
    std::vector<StaleResult> stale;
    for (const AnalysisStep step : {AnalysisStep::HeatingLine, AnalysisStep::CoolingCurve, AnalysisStep::Integral}) {
        // The enum's value is the index, so the baseline's slot may be filled but is not looked
        // at.
        const std::optional<StepInputs>& took = used[static_cast<int>(step)];
        if (!took) continue;
        const InstrumentUncertainties& a = took->instruments;
        const InstrumentUncertainties& b = now.instruments;
        const ChangedInput inputs[] = {{StatedInput::R, took->R, now.R},         {StatedInput::uR, a.R, b.R},
                                       {StatedInput::uU, a.U, b.U},              {StatedInput::uT, a.T, b.T},
                                       {StatedInput::uTscale, a.Tscale, b.Tscale}, {StatedInput::uToffset, a.Toffset, b.Toffset}};
        StaleResult result{step, {}};
        for (const ChangedInput& input : inputs) {
            if (input.input == StatedInput::R && step != AnalysisStep::HeatingLine) continue;
            // Compared exactly, without a tolerance: 0.005 against 0.0051 already makes the step
            // stale.
            if (input.used != input.now) result.changed.push_back(input);
        }
        if (!result.changed.empty()) stale.push_back(std::move(result));
    }
    return stale;
}

} // namespace core
