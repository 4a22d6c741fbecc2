#pragma once
// The calorimeter's energy balance over a whole run, a second opinion beside the four
// steps of the method.
//
// One lumped body of heat capacity C, heated electrically with P = U²/R, by a small
// constant power P₀ (stirring, sensor self-heating), and losing α·(T − T_out) by Newton
// cooling to surroundings at the recorded T_out (which may drift):
//   C·dT/dt = P + P₀ − α·(T − T_out).
// Integrated from the first sample,
//   T(t) = T₀ + (1/C)·∫P dt − (α/C)·∫(T − T_out) dt + (P₀/C)·(t − t₀),
// linear in T₀, 1/C, α/C and P₀/C: one least-squares fit over every sample of the span
// gives C, α and P₀ with their covariance, with no interval to choose. The integrals are
// trapezoid sums over the readings. A heater switch happens somewhere between two
// readings; the trapezoid puts it on average in the right place, and the doubt about where
// (a standard deviation of Δt/√12) enters the covariance through the fit's sensitivity to
// moving that switch.

#include "base/result.h"
#include "analysis/fit_uncertainty.h"
#include "analysis/analysis_state.h"
#include "analysis/uncertainty_budget.h"
#include "measurement/sample.h"

#include <QString>

#include <optional>

namespace core {

struct EnergyBalance {
    double C_P = 0, ALPHA = 0, P0 = 0;       // J/°C, W/°C, W
    double uC_P = 0, uALPHA = 0, uP0 = 0;    // their standard uncertainties
    double covarianceAlphaC = 0;             // cov(ALPHA, C_P), W·J/°C²
    struct {
        ErrorParts C_P, ALPHA, P0;
    } budget;                                // the parts of their errors by source
    double T0 = 0;                           // the fitted temperature at the span's start, °C
    Residuals residuals;                     // of T against the integrated balance
    double first = 0, last = 0;              // times of the span's first and last sample, s
};

// The balance as the calibration of "Integral": C_p, α and P₀ with their parts.
inline Calibration balanceCalibration(const EnergyBalance& b) {
    return {b.C_P, b.ALPHA, b.budget.C_P, b.budget.ALPHA, b.P0, b.budget.P0};
}

// The balance, or why there is none.
// Why there is no energy balance, and the reason in words for the user.
enum class BalanceRefusal { OutsideStuck, TooFewSamples, TimeGoesBack, NoHeating, TooLittleCooling, NotDetermined };
struct BalanceFailure {
    BalanceRefusal why;
    QString reason;
};
// A refusal with its reason in the UI language; `at` is the time after which the time goes
// back, or the one reading of a stuck outside sensor.
BalanceFailure balanceRefused(BalanceRefusal why, double at = 0);
using EnergyBalanceResult = Result<EnergyBalance, BalanceFailure>;

// The span: every sample whose time lies within [from, to]; the whole measurement by default.
struct TimeSpan {
    double from, to;
};

// The energy balance of the samples of the span, with heater resistance R (Ω) and the
// stated uncertainties of the instruments.
EnergyBalanceResult energyBalance(const Measurement& m, double R, std::optional<TimeSpan> span = {},
                                  const InstrumentUncertainties& instruments = {});
// The same with the soundness of the readings of `m` assessed already.
EnergyBalanceResult energyBalance(const Measurement& m, const ReadingSoundness& sound, double R,
                                  std::optional<TimeSpan> span, const InstrumentUncertainties& instruments);

} // namespace core
