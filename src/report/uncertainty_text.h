#pragma once
// A value with its standard uncertainty, as a reader expects it: two significant digits of
// the uncertainty, and the value to the same decimal place, e.g. "407.57 ± 0.39", or with
// a common power of ten for very small or large numbers, "(-5.7 ± 15)E-7".

#include "analysis/analysis_steps.h"
#include "analysis/energy_balance.h"

#include <QChar>
#include <QString>

#include <optional>

namespace core {

// What every ± holds and what it leaves out, said once where uncertainties are shown.
inline const QString UNCERTAINTY_SCOPE =
    QStringLiteral("± holds the scatter of the samples only, not the bias of the method: the heating line is "
                   "fitted while the calorimeter already loses heat (about 2 % on C_p in the examples).");

// Without an uncertainty (unknown), the value with five significant digits alone.
QString valueWithUncertainty(double value, std::optional<double> uncertainty, QChar decimalPoint = '.');

// The main constant of a step with its uncertainty, e.g. "C_p = 407.57 ± 0.39 J/°C"; an
// unknown uncertainty is said, with why.
QString mainResultLine(AnalysisStep step, const AnalysisState& state);

} // namespace core

namespace core {

// "Energy balance: C_p = 398.6 ± 0.5 J/°C, α = 0.04971 ± 0.00033 W/°C".
QString energyBalanceLine(const EnergyBalance& balance, QChar decimalPoint = '.');

// How the method's C_p differs from the energy balance's, and why, e.g. "the method's C_p
// is 1.7 % higher: its heating line ignores the heat lost meanwhile"; empty without a
// heating-line fit.
QString methodComparison(const AnalysisState& state, const EnergyBalance& balance, QChar decimalPoint = '.');

} // namespace core
