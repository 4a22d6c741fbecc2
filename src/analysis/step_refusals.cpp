#include "analysis/step_refusals.h"

#include <cmath>

namespace core {

std::optional<StepRefusal> stepRefusal(AnalysisStep step, const AnalysisState& s) {
    const bool idle = !s.selecting[static_cast<int>(step)];
    switch (step) {
    case AnalysisStep::Baseline:
        break;
    case AnalysisStep::HeatingLine:
        if (idle && !s.BASEDONE) return StepRefusal::BaseFirst;
        break;
    case AnalysisStep::CoolingCurve:
        if (idle && !s.LINEDONE) return StepRefusal::LinearFirst;
        break;
    case AnalysisStep::Integral:
        if (idle && (!s.BASEDONE || !s.LINEDONE)) return StepRefusal::NotDetermined;
        if (!s.EXPDONE) return StepRefusal::ExpFirst;
        break;
    }
    return std::nullopt;
}

namespace {

// A sample beyond ±1000 °C in the interval that the soundness of the readings left as it is
// (a run of wild readings longer than it finds) would give a result without meaning, or one
// that is not a finite number: the step refuses it.
std::optional<StepFailure> wildSample(SampleRange range, const Measurement& m) {
    constexpr double LARGEST_TEMPERATURE = 1000;
    for (std::int32_t i = range.N0; i <= range.N1; ++i)
        if (!(std::fabs(m.DATA_LIST[i].T) <= LARGEST_TEMPERATURE))
            return StepFailure{StepProblem::WildSample, m.DATA_LIST[i].MTIME, m.DATA_LIST[i].T};
    return std::nullopt;
}

// A baseline or a cooling curve fitted over samples with the heater on would take the
// heating for drift or for cooling: a plainly wrong C_p or α. The first such sample of the
// samples the fit takes (the baseline's N0..N1−1, the cooling curve's from
// firstCoolingSample to N1), if any.
std::optional<StepFailure> heaterOn(AnalysisStep step, SampleRange range, const Measurement& m) {
    if (step != AnalysisStep::Baseline && step != AnalysisStep::CoolingCurve) return std::nullopt;
    const std::int32_t first = step == AnalysisStep::Baseline ? range.N0 : firstCoolingSample(range);
    const std::int32_t last = step == AnalysisStep::Baseline ? range.N1 - 1 : range.N1;
    for (std::int32_t i = first; i <= last; ++i)
        if (m.DATA_LIST[i].UOUT != 0) return StepFailure{StepProblem::HeaterOn, m.DATA_LIST[i].MTIME, m.DATA_LIST[i].T};
    return std::nullopt;
}

} // namespace

std::optional<StepFailure> intervalRefusal(AnalysisStep step, SampleRange range, const Measurement& readings,
                                           const ReadingSoundness& sound) {
    if (const std::optional<StepFailure> wild = wildSample(range, readings)) return wild;
    if (const std::optional<StepFailure> heating = heaterOn(step, range, readings)) return heating;
    // Without an outside temperature there is no heat lost to integrate.
    if (step == AnalysisStep::Integral && sound.outsideStuck)
        return StepFailure{StepProblem::OutsideSensorStuck, 0, readings.DATA_LIST[1].T_OUT};
    return std::nullopt;
}

} // namespace core
