/*
 * Turns a press of an analysis button into changes of the shared analysis state and a result code.
 * A per-step flag in that state tells the first press from the second, so both calls need the same
 * state. The second press picks the samples before it runs the step on them.
 */
#include "analysis/analysis_buttons.h"

namespace core {

namespace {

MarkerPositions firstPressPositions(AnalysisStep step, const MarkerTimes& times, double min,
                                    double max) {
    // On an axis from 0 to 1000 s the baseline markers start at 10 and 100 s, the heating line's
    // at 100 and 200 s.
    const double LENGTH = max - min;
    switch (step) {
    case AnalysisStep::Baseline:
        return {min + 0.01 * LENGTH, min + 0.1 * LENGTH};
    case AnalysisStep::HeatingLine:
        return {min + 0.1 * LENGTH, min + 0.2 * LENGTH};
    case AnalysisStep::CoolingCurve:
        return {times.TEXP1, times.TEXP2};
    case AnalysisStep::Integral:
        return {times.TINT1, times.TINT2};
    }
    return {min, max};
}

} // namespace

PressResult pressAnalysisButton(AnalysisStep step, AnalysisState& s, MarkerTimes& times,
                                const Measurement& m, double R, double timeMin, double timeMax,
                                MarkerPositions markers) {
    if (m.DATANUM == 0) return {.kind = PressResult::Kind::Ignored};
    if (const std::optional<StepRefusal> refusal = stepRefusal(step, s))
        return {.kind = PressResult::Kind::Refused, .refusal = refusal};

    bool& selecting = s.selecting[static_cast<int>(step)];
    if (!selecting) {
        selecting = true;
        s.clearDisplayFlags();
        if (step == AnalysisStep::Baseline) s.LINEDONE = s.EXPDONE = false;
        return {.kind = PressResult::Kind::Selecting,
                .markers = firstPressPositions(step, times, timeMin, timeMax)};
    }
    // Cleared before the step runs, so that after a failed fit the next press selects anew.
    selecting = false;
    GETINTERVAL(s, m, markers.first, markers.second);
    if (step == AnalysisStep::CoolingCurve) {
        // Keeps the times of the chosen samples, not of the markers, even if the fit then fails;
        // the next first press starts from them.
        times.TEXP1 = m.DATA_LIST[s.N0].MTIME;
        times.TEXP2 = m.DATA_LIST[s.N1].MTIME;
    }
    if (step == AnalysisStep::Integral) {
        times.TINT1 = m.DATA_LIST[s.N0].MTIME;
        times.TINT2 = m.DATA_LIST[s.N1].MTIME;
    }
    const Result<void, StepFailure> ran = runStep(step, s, m, R);
    PressResult result{.kind = PressResult::Kind::Ran, .markers = markers};
    if (!ran) result.failure = ran.error();
    if (ran && step == AnalysisStep::CoolingCurve) {
        result.alphaFrom = s.alphaFrom;
        result.secondStart = s.expSecondStart;
        result.doubt = s.expDoubt;
    }
    return result;
}

} // namespace core
