#pragma once
// The four evaluation steps on the sample range N0..N1 and the choice of that range.

#include "analysis/analysis_state.h"
#include "analysis/cooling_model.h"
#include "measurement/sample.h"

#include <QString>

namespace core {

enum class AnalysisStep { Base = 0, Linear = 1, Exp = 2, Integral = 3 };
// The steps in the order of an evaluation.
inline constexpr AnalysisStep ANALYSIS_STEPS[] = {AnalysisStep::Base, AnalysisStep::Linear, AnalysisStep::Exp,
                                                  AnalysisStep::Integral};

// The step's short name: "base", "linear", "exp", "integral" (warmbox-eval's options and
// JSON keys).
QString stepOption(AnalysisStep step);

// Iteration limit and tolerance of the cooling fit.
inline constexpr std::int32_t MAXITER = 1000;
inline constexpr double TOL = 1e-8;

// Messages of a fit that cannot be made; the step then changes no result or flag.
inline const QString TOO_FEW_SAMPLES = QStringLiteral("The interval holds too few samples for this fit!");
inline const QString DEGENERATE_SAMPLES =
    QStringLiteral("The fit failed: the samples of this interval are degenerate!");
inline const QString CANNOT_START = QStringLiteral("The fit cannot start from this interval!");
inline const QString NOT_CONVERGED = QStringLiteral("The fit did not converge on this interval!");
inline const QString HEATER_OFF = QStringLiteral("The heater is off in this interval!");
inline const QString NO_RISE = QStringLiteral("The temperature does not rise in this interval!");
inline const QString NOT_FINITE_RESULT =
    QStringLiteral("The heat capacity is not a finite number (is R near 0?); the step is refused!");

// Sets N0 and N1 to the first samples whose times are not below the two marker
// positions (the last sample when every sample lies before a marker), in order.
void GETINTERVAL(AnalysisState& state, const Measurement& m, double position1, double position2);

// The cooling model exp(−B[2]·X)·B[1] + B[3] and its derivatives, for NLFIT; inline, so
// that the fit's loops over the samples take them in.
inline double REGFUNC(double X, const numerics::TVector& B) { return cooling::value(X, B[1], B[2], B[3]); }
inline void DERIVPROC(double X, double Y, const numerics::TVector& B, const numerics::TVector& D) {
    if (Y < -1e-10) return; // keeps the derivatives of the previous point
    const cooling::Gradient g = cooling::gradient(X, B[1], B[2]);
    D[1] = g.amplitude;
    D[2] = g.rate;
    D[3] = g.asymptote;
}

// Each step returns an empty text when it ran, otherwise the message for the user.
// Baseline: straight line through samples N0..N1−1.
QString baseFit(AnalysisState& state, const Measurement& m);
// Heating line through samples N0..N1−1, and the heat capacity with heater resistance R;
// refused when the heater is off at the middle sample or the line does not rise faster
// than the baseline.
QString heatingLineFit(AnalysisState& state, const Measurement& m, double R);
// Cooling curve through samples N0+1..N1, and the heat-loss coefficient; a fit that does
// not end with success changes nothing.
QString exponentialFit(AnalysisState& state, const Measurement& m);
// Integral of T − T_out over samples N0..N1 and the released heat; always runs.
void heatIntegral(AnalysisState& state, const Measurement& m);

} // namespace core
