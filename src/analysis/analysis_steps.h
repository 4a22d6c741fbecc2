#pragma once
// The four evaluation steps as functions of the measurement, the sample range and the
// step's options, each returning its result value or why it cannot be had; and the choice
// of that range. The steps change no state: `runStep` (step_application.h) takes their
// values into the analysis state. Their outcomes are codes; the words are the report's.

#include "analysis/cooling_model.h"
#include "analysis/fit_uncertainty.h"
#include "analysis/noise_estimates.h"
#include "analysis/reading_soundness.h"
#include "analysis/uncertainty_budget.h"
#include "base/result.h"
#include "measurement/sample.h"
#include "numerics/types.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace core {

enum class AnalysisStep { Baseline = 0, HeatingLine = 1, CoolingCurve = 2, Integral = 3 };
// The steps in the order of an evaluation.
inline constexpr AnalysisStep ANALYSIS_STEPS[] = {AnalysisStep::Baseline, AnalysisStep::HeatingLine,
                                                  AnalysisStep::CoolingCurve, AnalysisStep::Integral};

// The step's short name: "base", "linear", "exp", "integral" (warmbox-eval's options and
// JSON keys).
QString stepOption(AnalysisStep step);

// Iteration limit and tolerance of the cooling fit.
inline constexpr std::int32_t MAXITER = 1000;
inline constexpr double TOL = 1e-8;

// The samples of a step: N0..N1 of the measurement, as GETINTERVAL chose them.
struct SampleRange {
    std::int32_t N0 = 0, N1 = 0;
};

// Why a step changed nothing.
enum class StepProblem {
    TooFewSamples,     // fewer samples than the fit has parameters
    DegenerateSamples, // the samples do not determine the fit (one time for all)
    CannotStart,       // the cooling fit finds no start inside its parameter box
    NotConverged,      // the cooling fit did not converge inside its box
    HeaterOff,         // the heating line's middle sample has no heater voltage
    NoRise,            // the heating line rises no faster than the baseline
    NotFiniteResult,   // the heat capacity is not a finite number (R near 0)
    WildSample,        // a sample of the interval lies beyond ±1000 °C
    OutsideSensorStuck, // the outside temperature never changes while T does
    HeaterOn,          // a baseline or cooling interval holds a sample with heater voltage
};
struct StepFailure {
    StepProblem problem;
    double time = 0, temperature = 0; // of the wild sample, s and °C
};
template <class T> using StepResult = Result<T, StepFailure>;

// The arrays a fit works in: XX, YY and XXN hold the samples of the fit in progress, B and
// V its parameters and their (XᵀX)⁻¹. Every fit writes the samples it uses before it reads
// them and keeps nothing in them after its step, so one set per thread serves every
// analysis on it (warmbox-eval evaluates thousands of files without sizing 2 MB of them
// anew for each).
struct FitWorkspace {
    numerics::TMatrix XX, V;
    numerics::TVector YY, XXN, B;
    // Sizes them for the largest measurement; XX, YY and XXN are this thread's.
    void allocateWorkArrays();
};

// A straight line fitted to samples N0..N1−1, with its uncertainties and residual figures.
struct LineFit {
    double slope = 0;     // °C/s
    double intercept = 0; // °C at t = 0
    LineSpread spread;
};

// Baseline: the straight line through samples N0..N1−1. With the thermometer's resolution
// q its uncertainties never fall below what rounding allows: q/√12 on the intercept, and on
// the slope q/(√6·span), the tilt that rounding two ends of a slow signal can give (rounding
// errors of a slow signal do not average out, so no floor is divided by √n).
StepResult<LineFit> fitBaseline(FitWorkspace& work, const Measurement& m, SampleRange range, double resolution = 0);

struct HeatingLineOptions {
    double R = 0;                         // heater resistance, Ω
    InstrumentUncertainties instruments;  // of R, U and T
    double baselineSlope = 0;             // A0, °C/s
    std::optional<double> uBaselineSlope; // u(A0); none: C_p's uncertainty is unknown
    double resolution = 0;                // of the thermometer, °C (fitBaseline)
};
struct HeatingLineFit {
    LineFit line;
    double U_H = 0;                 // the heater voltage at the middle sample, V
    double C_P = 0;                 // U²/(R·(a − a_zero)), J/°C
    std::optional<ErrorParts> uC_P; // the parts of its error
};
// The heating line through samples N0..N1−1 and the heat capacity; refused when the heater
// is off at the middle sample or the line does not rise faster than the baseline.
StepResult<HeatingLineFit> fitHeatingLine(FitWorkspace& work, const Measurement& m,
                                          SampleRange range, const HeatingLineOptions& options);

// A heat capacity with the parts of its error (none where unknown).
struct HeatCapacity {
    double C = 0;
    std::optional<ErrorParts> parts;
};

// Doubts about a cooling fit that do not refuse it; none where there is no doubt.
struct CoolingDoubt {
    // The surroundings drift: the change of the recorded outside temperature over the
    // interval, °C.
    std::optional<double> surroundingsChange;
    // The asymptote lies away from the recorded surroundings: fitted minus recorded, °C,
    // and the steady power α·offset that would hold it there, W (none where α is unknown).
    std::optional<double> settlingOffset;
    std::optional<double> settlingPower;
    // The stated standard uncertainty of the offset between the two sensors, K (0: none
    // stated): whether an offset of the sensors can explain the settling.
    double statedSensorOffset = 0;
};

// The first sample the cooling fit takes: the one after N0, as the method leaves out the
// sample at its first marker, unless N0 is the file's first sample, which nothing precedes
// (a cooling-only file starts at its hottest reading, and that reading counts).
inline std::int32_t firstCoolingSample(SampleRange range) { return range.N0 == 1 ? 1 : range.N0 + 1; }

struct CoolingCurveFit {
    double T_0 = 0, BETA = 0, T_OUT = 0; // the curve T_0·exp(−BETA·t) + T_OUT
    ExpSpread spread;
    bool secondStart = false;        // found from the asymptote of the curve itself
    std::optional<ErrorParts> uBETA; // the parts of β's error
    double ALPHA = 0;                // β·C_p; NaN without a C_p
    std::optional<ErrorParts> uALPHA;
    CoolingDoubt doubt;
};
// The cooling curve through samples firstCoolingSample..N1, and α = β·C with the heat capacity given
// (none: α unknown); a fit that does not end with success is a failure.
StepResult<CoolingCurveFit> fitCoolingCurve(FitWorkspace& work, const Measurement& m,
                                            SampleRange range,
                                            const std::optional<HeatCapacity>& heatCapacity);
// α = β·C with the parts of both (none where either has none).
std::optional<ErrorParts> alphaParts(const std::optional<ErrorParts>& uBETA, double BETA,
                                     const HeatCapacity& C);

// The calibration that "Integral" uses: C_P_BASE and ALPHA_BASE with the parts of their
// errors (none where unknown), and the constant power P₀ inside the calorimeter that only
// the energy balance tells (0 for the method's, which has no such term).
struct Calibration {
    double C_P = 1.0, ALPHA = 1.0;
    std::optional<ErrorParts> uC_P, uALPHA;
    double P0 = 0;
    std::optional<ErrorParts> uP0 = ErrorParts();
};

struct IntegralOptions {
    Calibration calibration;
    // The sensor noise of this measurement where a baseline fit of it tells it; otherwise
    // it is taken from a slowly varying stretch of the measurement.
    std::optional<NoiseEstimate> baselineNoise;
    InstrumentUncertainties instruments;
    // Of the two sensors: u(ΔT) never falls below q/√6 (two readings, q/√12 each), nor the
    // integral's noise below the rounding of both sensors over the whole interval.
    SensorResolution resolution;
};
struct HeatIntegral {
    double INT = 0, T1 = 0, T_INFT = 0; // integral °C·s over T1..T_INFT s
    double T_CHAM = 0, T_T = 0, DELTAT = 0;
    double Q = 0; // released heat, J
    std::optional<double> uDELTAT;
    std::optional<ErrorParts> uQ;
};
// The integral of T − T_out over samples N0..N1 and the released heat; always runs.
HeatIntegral integrate(const Measurement& m, SampleRange range, const IntegralOptions& options);

// The cooling model exp(−B[2]·X)·B[1] + B[3] and its derivatives, for NLFIT; inline, so
// that the fit's loops over the samples take them in.
inline double REGFUNC(double X, const numerics::TVector& B) {
    return cooling::value(X, B[1], B[2], B[3]);
}
inline void DERIVPROC(double X, double Y, const numerics::TVector& B, const numerics::TVector& D) {
    if (Y < -1e-10) return; // keeps the derivatives of the previous point
    const cooling::Gradient g = cooling::gradient(X, B[1], B[2]);
    D[1] = g.amplitude;
    D[2] = g.rate;
    D[3] = g.asymptote;
}

} // namespace core
