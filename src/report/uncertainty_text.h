#pragma once
// A value with its standard uncertainty, as a reader expects it: two significant digits of
// the uncertainty, and the value to the same decimal place, e.g. "407.57 ± 0.39", or with
// a common power of ten for very small or large numbers, "(-5.7 ± 15)E-7".

#include "analysis/analysis_steps.h"
#include "analysis/energy_balance.h"
#include "analysis/step_inputs.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// What every ± holds and what it leaves out, said once where uncertainties are shown: the
// samples' scatter and the stated inputs, those taken as exact, the coverage factor where
// it is not 1, and what no ± holds (the method's bias, the choice of the intervals).
QString uncertaintyScope(const InstrumentUncertainties& instruments, double coverage = 1);

// A result that took in other inputs than the edits state now, and what to do:
// "C_p holds R = 4.6 Ω and u(R) = 0 Ω, now 4.7 Ω and 0.046 Ω: press "Fit linear" again to
// take them in." Nothing of it is recomputed until then; the results that take it in (α
// from this C_p, Q) follow when their steps run again.
QString staleResultText(const StaleResult& stale, QChar decimalPoint = '.');

// R or a stated uncertainty by its name as the user reads it ("u(R)", "u(T) scale").
QString statedInputCaption(StatedInput input);

// R and the stated uncertainties of the instruments as the results took them in:
// "R = 4.6 Ω; stated: u(R) = 0.046 Ω, u(U)/U = 0.005; exact: u(T), u(T) scale, u(T) offset".
QString statedInputsLine(const StepInputs& inputs, QChar decimalPoint = '.');

// The budget of a result in one line, its inputs by their share of the variance, largest
// first: "u(C_p) = 5.0 J/°C: R 71 %, U 28 %, samples 1 %" (with a coverage factor k ≠ 1,
// "2·u(C_p) = 10 J/°C: …"). Inputs below half a per cent are left out.
QString budgetLine(const QString& symbol, const ErrorParts& parts, const QString& unit, double coverage = 1,
                   QChar decimalPoint = '.');

// Without an uncertainty (unknown), the value with five significant digits alone.
QString valueWithUncertainty(double value, std::optional<double> uncertainty, QChar decimalPoint = '.');

// The main constant of a step with its uncertainty, e.g. "C_p = 407.57 ± 0.39 J/°C"; an
// unknown uncertainty is said, with why.
// With a coverage factor k the ± is k times the standard uncertainty.
QString mainResultLine(AnalysisStep step, const AnalysisState& state, double coverage = 1);
// The budget line of the step's main result (C_p, α, Q), where it is known; else empty.
QString mainBudgetLine(AnalysisStep step, const AnalysisState& state, double coverage = 1);

} // namespace core

namespace core {

// "Energy balance: C_p = 398.6 ± 0.5 J/°C, α = 0.04971 ± 0.00033 W/°C".
QString energyBalanceLine(const EnergyBalance& balance, QChar decimalPoint = '.', double coverage = 1);
// How well the balance fits: "misfit: s = 0.0052 °C, r₁ = 0.03 over 6000 samples" (a
// residual standard deviation far above the sensor's noise, or an r₁ near 1, says that
// the model does not fit the run).
QString energyBalanceMisfit(const EnergyBalance& balance, QChar decimalPoint = '.');
// The budget lines of its C_p, α and P₀.
QStringList energyBalanceBudget(const EnergyBalance& balance, QChar decimalPoint = '.', double coverage = 1);

// How the method's C_p differs from the energy balance's, and why, e.g. "the method's C_p
// is 1.7 % higher: its heating line ignores the heat lost meanwhile"; empty without a
// heating-line fit.
QString methodComparison(const AnalysisState& state, const EnergyBalance& balance, QChar decimalPoint = '.');

} // namespace core
