/*
 * Runs one analysis step on a chosen interval and copies its result into the shared analysis
 * state. GETINTERVAL turns two marker positions into N0 and N1, which runStep reads, so it has to
 * come first. runStep then checks the interval, calls the fit or integration, and passes a
 * successful result to the matching take overload. Steps feed each other through the state: the
 * heating line reads the baseline's slope, the cooling curve a heat capacity, and the integral the
 * calibration and the baseline's noise.
 */
#include "analysis/step_application.h"

#include "analysis/step_refusals.h"

#include <algorithm>

namespace core {

void GETINTERVAL(AnalysisState& state, const Measurement& m, double position1, double position2) {
    // Strict comparisons: a marker on a sample's time selects that sample, and a NaN ends
    // the scan where it stands.
    auto firstNotBefore = [&m](double position) {
        std::int32_t n = 1;
        while (position > m.DATA_LIST[n].MTIME && n < m.DATANUM) ++n;
        return n;
    };
    state.N0 = firstNotBefore(position1);
    state.N1 = firstNotBefore(position2);
    // The markers may come in either order: with times 0, 10, 20, positions 12 and 10 select
    // samples 3 and 2, which become N0 = 2 and N1 = 3.
    if (state.N0 > state.N1) std::swap(state.N0, state.N1);
}

namespace {

using AlphaFrom = AnalysisState::AlphaFrom;

// The step's enum value is the index into ran, and runStep uses the same index for inputs.
// alphaSource later reads the heating line's entry.
void markRan(AnalysisState& s, AnalysisStep step, SampleRange range) {
    s.latestFit = {static_cast<int>(step), range.N0, range.N1};
    s.ran[static_cast<int>(step)] = true;
}

void take(AnalysisState& s, const Measurement& m, SampleRange range, const LineFit& fit) {
    s.A0 = fit.slope;
    s.T0 = fit.intercept;
    s.u.A0 = fit.spread.slope;
    s.u.T0 = fit.spread.intercept;
    s.baseResiduals = fit.spread.residuals;
    // Stored with the residuals so that the integral can tell whether this baseline belongs to the
    // measurement it works on.
    s.baseMeasurement = m.number;
    markRan(s, AnalysisStep::Baseline, range);
    s.BASEFITB = true;
    s.BASEDONE = true;
}

void take(AnalysisState& s, SampleRange range, const HeatingLineFit& fit) {
    s.A = fit.line.slope;
    s.T_ZERO = fit.line.intercept;
    s.U_H = fit.U_H;
    s.u.A = fit.line.spread.slope;
    s.u.T_ZERO = fit.line.spread.intercept;
    s.lineResiduals = fit.line.spread.residuals;
    AnalysisState::setBudget(s.budget.C_P, s.u.C_P, fit.uC_P);
    // Must be tested before the flag is set below. Once LINEDONE is true, another heating line
    // changes C_P but leaves the calibration's C_P_BASE, its budget and P0_BASE as they are.
    if (!s.LINEDONE) {
        // A new calibration of the method's: it knows no constant power inside.
        s.C_P_BASE = fit.C_P;
        AnalysisState::setBudget(s.budget.C_P_BASE, s.u.C_P_BASE, fit.uC_P);
        s.P0_BASE = 0;
        AnalysisState::setBudget(s.budget.P0_BASE, s.u.P0_BASE, ErrorParts());
    }
    s.C_P = fit.C_P;
    markRan(s, AnalysisStep::HeatingLine, range);
    s.LINFITB = true;
    s.LINEDONE = true;
}

// The C_p that α = β·C_p takes: this measurement's heating line; without one, the
// calibration's in use; without either, none.
AlphaFrom alphaSource(const AnalysisState& s) {
    return s.ran[static_cast<int>(AnalysisStep::HeatingLine)] ? AlphaFrom::HeatingLine
           : s.LINEDONE                                       ? AlphaFrom::Calibration
                                                              : AlphaFrom::Unknown;
}

// Hands out the value together with the budget of the same source, so that the uncertainty of α
// matches the C_p it was formed from.
std::optional<HeatCapacity> heatCapacityFor(const AnalysisState& s, AlphaFrom from) {
    switch (from) {
    case AlphaFrom::HeatingLine:
        return HeatCapacity{s.C_P, s.budget.C_P};
    case AlphaFrom::Calibration:
        return HeatCapacity{s.C_P_BASE, s.budget.C_P_BASE};
    case AlphaFrom::Unknown:
        break;
    }
    return std::nullopt;
}

void take(AnalysisState& s, SampleRange range, const CoolingCurveFit& fit, AlphaFrom from) {
    s.T_0 = fit.T_0;
    s.BETA = fit.BETA;
    s.T_OUT = fit.T_OUT;
    // Cleared first, so that a fit whose spread is undetermined does not keep the uncertainties of
    // an earlier one.
    s.u.T_0 = s.u.BETA = s.u.T_OUT = std::nullopt;
    if (fit.spread.determined) {
        s.u.T_0 = fit.spread.amplitude;
        s.u.BETA = fit.spread.rate;
        s.u.T_OUT = fit.spread.asymptote;
    }
    s.expResiduals = fit.spread.residuals;
    s.expSecondStart = fit.secondStart;
    s.expDoubt = fit.doubt;
    // The cooling fit completes a calibration only after its heating line (a cooling-only
    // run has none, and starts no calibration).
    if (!s.EXPDONE && s.LINEDONE) {
        // Formed with the calibration's C_P_BASE, not with the C_p behind fit.ALPHA; the two
        // differ when a later heating line has changed C_P.
        s.ALPHA_BASE = s.BETA * s.C_P_BASE;
        AnalysisState::setBudget(s.budget.ALPHA_BASE, s.u.ALPHA_BASE,
                                 alphaParts(fit.uBETA, s.BETA, {s.C_P_BASE, s.budget.C_P_BASE}));
    }
    s.alphaFrom = from;
    s.ALPHA = fit.ALPHA;
    AnalysisState::setBudget(s.budget.ALPHA, s.u.ALPHA, fit.uALPHA);
    markRan(s, AnalysisStep::CoolingCurve, range);
    s.EXPFITB = true;
    // After a cooling fit without a heating line this stays false, so the first cooling fit that
    // follows a heating line can still fill ALPHA_BASE.
    s.EXPDONE = s.LINEDONE;
}

void take(AnalysisState& s, SampleRange range, const HeatIntegral& h) {
    s.INT = h.INT;
    s.T1 = h.T1;
    s.T_INFT = h.T_INFT;
    s.T_T = h.T_T;
    s.T_CHAM = h.T_CHAM;
    s.DELTAT = h.DELTAT;
    s.Q = h.Q;
    s.u.DELTAT = h.uDELTAT;
    AnalysisState::setBudget(s.budget.Q, s.u.Q, h.uQ);
    markRan(s, AnalysisStep::Integral, range);
    s.INTB = true;
}

} // namespace

Result<void, StepFailure> runStep(AnalysisStep step, AnalysisState& s, const Measurement& recorded,
                                  double R) {
    const SampleRange range{s.N0, s.N1};
    // Every step takes the readings with each wild one replaced by its local estimate.
    const ReadingSoundness& sound = s.soundnessOf(recorded);
    const Measurement& m = sound.readings(recorded);
    // Comes before any result is written; the fits below likewise return their error ahead of
    // take.
    if (const std::optional<StepFailure> refused = intervalRefusal(step, range, m, sound)) return *refused;
    switch (step) {
    case AnalysisStep::Baseline: {
        const StepResult<LineFit> fit = fitBaseline(s, m, range, sound.resolution.T);
        if (!fit) return fit.error();
        take(s, m, range, *fit);
        break;
    }
    case AnalysisStep::HeatingLine: {
        // The baseline slope is read at this moment. A baseline run afterwards changes A0 but not
        // the heating line's stored results.
        const StepResult<HeatingLineFit> fit =
            fitHeatingLine(s, m, range, {R, s.instruments, s.A0, s.u.A0, sound.resolution.T});
        if (!fit) return fit.error();
        take(s, range, *fit);
        break;
    }
    case AnalysisStep::CoolingCurve: {
        // Chosen once and used twice, for the heat capacity given to the fit and for the source
        // recorded in alphaFrom, so that the two agree.
        const AlphaFrom from = alphaSource(s);
        StepResult<CoolingCurveFit> fit = fitCoolingCurve(s, m, range, heatCapacityFor(s, from));
        if (!fit) return fit.error();
        CoolingCurveFit taken = std::move(fit).value();
        // Set on the taken value before take copies the doubt into the state.
        taken.doubt.statedSensorOffset = s.instruments.Toffset;
        take(s, range, taken, from);
        break;
    }
    case AnalysisStep::Integral: {
        // The repaired copy carries the number of the recorded measurement, so the comparison also
        // holds when wild readings were replaced. A baseline from another measurement, or one
        // without residuals, passes no noise on.
        const bool baselineOfThis = s.baseMeasurement == m.number && s.baseResiduals.n > 0;
        const std::optional<NoiseEstimate> baselineNoise =
            baselineOfThis ? std::optional(NoiseEstimate{s.baseResiduals.s, s.baseResiduals.r1})
                           : std::nullopt;
        take(s, range, integrate(m, range, {s.calibration(), baselineNoise, s.instruments, sound.resolution}));
        break;
    }
    }
    // Reached only after a successful step, so a failed run leaves the inputs of the last success
    // beside its results.
    s.inputs[static_cast<int>(step)] = StepInputs{R, s.instruments};
    return {};
}

} // namespace core
