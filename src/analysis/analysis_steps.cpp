// The workspace of the fits, and the two straight lines: the baseline and the heating line.
#include "analysis/analysis_steps.h"

#include "numerics/fit.h"

#include <algorithm>
#include <cmath>

namespace core {

QString stepOption(AnalysisStep step) {
    static const char* const names[] = {"base", "linear", "exp", "integral"};
    return QString::fromLatin1(names[static_cast<int>(step)]);
}

void FitWorkspace::allocateWorkArrays() {
    struct SampleArrays {
        numerics::TMatrix XX;
        numerics::TVector YY, XXN;
        SampleArrays() {
            numerics::DIMMATRIX(XX, 20000, 4);
            numerics::DIMVECTOR(YY, 20000);
            numerics::DIMVECTOR(XXN, 20000);
        }
    };
    static thread_local const SampleArrays samples;
    XX = samples.XX;
    YY = samples.YY;
    XXN = samples.XXN;
    numerics::DIMVECTOR(B, 4);
    numerics::DIMMATRIX(V, 4, 4);
}

StepResult<LineFit> fitBaseline(FitWorkspace& w, const Measurement& m, SampleRange range, double resolution) {
    const std::int32_t n = range.N1 - range.N0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const DATA_T& sample = m.DATA_LIST[range.N0 + i - 1];
        w.XX[i][1] = sample.MTIME;
        w.XX[i][2] = 1.0;
        w.YY[i] = sample.T;
    }
    switch (numerics::fitLinear(w.XX, w.YY, 1, n, 2, false, w.B, w.V).outcome) {
    case numerics::FitOutcome::Converged: {
        LineFit fit{w.B[1], w.B[2], lineSpread(w.XX, w.YY, n, w.B, w.V)};
        const double span = w.XX[n][1] - w.XX[1][1];
        if (resolution > 0 && span > 0) {
            fit.spread.slope = std::max(fit.spread.slope, resolution / (std::sqrt(6.0) * span));
            fit.spread.intercept = std::max(fit.spread.intercept, resolution / std::sqrt(12.0));
        }
        return fit;
    }
    case numerics::FitOutcome::TooFewObservations:
        return StepFailure{StepProblem::TooFewSamples};
    default:
        return StepFailure{StepProblem::DegenerateSamples};
    }
}

StepResult<HeatingLineFit> fitHeatingLine(FitWorkspace& w, const Measurement& m, SampleRange range,
                                          const HeatingLineOptions& options) {
    StepResult<LineFit> line = fitBaseline(w, m, range, options.resolution); // the same straight line
    if (!line) return line.error();
    const double slope = line->slope, A0 = options.baselineSlope, R = options.R;
    // Without heating, or without a rise over the baseline's drift, U²/(R·a) is no heat
    // capacity (zero, infinite or negative), and as the calibration it would spoil every Q.
    const double heaterVoltage = m.DATA_LIST[(range.N0 + range.N1) / 2].UOUT;
    if (heaterVoltage == 0.0) return StepFailure{StepProblem::HeaterOff};
    if (!(slope - A0 > 1e-10)) return StepFailure{StepProblem::NoRise};
    // C_p = U²/(R·a), evaluated left to right as U·U / R / a. An R near 0 would make it
    // infinite: no heat capacity, and the step changes nothing.
    const double heatCapacity = heaterVoltage * heaterVoltage / R / (slope - A0);
    if (!std::isfinite(heatCapacity)) return StepFailure{StepProblem::NotFiniteResult};
    HeatingLineFit fit{std::move(line).value(), heaterVoltage, heatCapacity, std::nullopt};
    if (options.uBaselineSlope) {
        // a and a_zero come from two independent fits, ∂C_p/∂a = −∂C_p/∂a_zero =
        // −C_p/(a − a_zero); U and R enter as U²/R; the thermometer's u(T) on the rise the
        // heater gives over the line, (a − a_zero)·(t₂ − t₁), is a relative u(T)/rise.
        const std::int32_t n = range.N1 - range.N0;
        const double perSlope = heatCapacity / (slope - A0);
        const double rise = (slope - A0) * (w.XX[n][1] - w.XX[1][1]);
        fit.uC_P = ErrorParts(ErrorSource::LineScatter, -perSlope * fit.line.spread.slope) +
                   ErrorParts(ErrorSource::BaseScatter, perSlope * *options.uBaselineSlope) +
                   powerParts(heatCapacity, R, options.instruments);
        if (rise > 0)
            (*fit.uC_P)[ErrorSource::ThermometerRise] =
                -heatCapacity * options.instruments.T / rise;
        // A scale error s of the thermometer reads the rise (1 + s) times too large.
        (*fit.uC_P)[ErrorSource::ThermometerScale] = -heatCapacity * options.instruments.Tscale;
    }
    return fit;
}

} // namespace core
