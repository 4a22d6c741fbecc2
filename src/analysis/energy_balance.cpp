#include "analysis/energy_balance.h"

#include "analysis/reading_soundness.h"
#include "analysis/noise_estimates.h"
#include "analysis/ranges.h"
#include "numerics/normal_equations.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace core {

namespace {

constexpr int PARAMETERS = 4; // T₀, 1/C, α/C, P₀/C
using Row = std::array<double, PARAMETERS>;
using Square = std::array<Row, PARAMETERS>;

// A change of heater power between two readings by more than a tenth of the largest power
// is a switch whose moment is known only to the interval between them.
constexpr double SWITCH_SHARE = 0.1;

// The samples first..last (1-based) of the span.
struct SpanSamples {
    std::int32_t first = 1, last = 0;
};

SpanSamples samplesIn(const Measurement& m, std::optional<TimeSpan> span) {
    SpanSamples range{1, m.DATANUM};
    if (!span) return range;
    const double from = std::min(span->from, span->to), to = std::max(span->from, span->to);
    while (range.first <= range.last && !(m.DATA_LIST[range.first].MTIME >= from)) ++range.first;
    while (range.last >= range.first && !(m.DATA_LIST[range.last].MTIME <= to)) --range.last;
    return range;
}

// Whether the samples hold a balance to fit: electrical heating, and at least as long a
// cooling after it.
Result<void, BalanceFailure> fittable(const Measurement& m, SpanSamples range) {
    // The integrals run forward in time: a step back would count a stretch twice.
    for (std::int32_t k = range.first + 1; k <= range.last; ++k)
        if (!(m.DATA_LIST[k].MTIME > m.DATA_LIST[k - 1].MTIME))
            return balanceRefused(BalanceRefusal::TimeGoesBack, m.DATA_LIST[k - 1].MTIME);
    const std::optional<HeatingSamples> heater = heatingSamples(m, range.first, range.last);
    if (!heater) return balanceRefused(BalanceRefusal::NoHeating);
    const double heating = m.DATA_LIST[heater->off].MTIME - m.DATA_LIST[heater->on].MTIME;
    const double cooling = m.DATA_LIST[range.last].MTIME - m.DATA_LIST[heater->off].MTIME;
    if (!(cooling >= std::max(heating, 1.0))) return balanceRefused(BalanceRefusal::TooLittleCooling);
    return {};
}

Row times(const Square& a, const Row& v) {
    Row r{};
    for (int i = 0; i < PARAMETERS; ++i)
        for (int j = 0; j < PARAMETERS; ++j) r[i] += a[i][j] * v[j];
    return r;
}

// The texts of this file, for the translations.
struct EnergyBalanceTexts {
    Q_DECLARE_TR_FUNCTIONS(EnergyBalance)
};

} // namespace

BalanceFailure balanceRefused(BalanceRefusal why, double at) {
    switch (why) {
    case BalanceRefusal::OutsideStuck:
        return {why, outsideStuckText(at)};
    case BalanceRefusal::TooFewSamples:
        return {why, EnergyBalanceTexts::tr("The measurement holds too few samples for an energy balance.")};
    case BalanceRefusal::TimeGoesBack:
        return {why, EnergyBalanceTexts::tr("The measurement's time goes back after %1 s: the energy balance needs its samples in time "
                           "order.")
                         .arg(QString::number(at, 'f', 1))};
    case BalanceRefusal::NoHeating:
        return {why, EnergyBalanceTexts::tr("The measurement holds no electrical heating: there is no energy balance.")};
    case BalanceRefusal::TooLittleCooling:
        return {why, EnergyBalanceTexts::tr("The measurement ends too soon after the heating: the energy balance needs a cooling at "
                           "least as long as the heating.")};
    case BalanceRefusal::NotDetermined:
        break;
    }
    return {why, EnergyBalanceTexts::tr("The energy balance cannot be fitted to this measurement!")};
}

EnergyBalanceResult energyBalance(const Measurement& m, double R, std::optional<TimeSpan> span,
                                  const InstrumentUncertainties& instruments) {
    return energyBalance(m, assessReadings(m), R, span, instruments);
}

EnergyBalanceResult energyBalance(const Measurement& recorded, const ReadingSoundness& sound, double R,
                                  std::optional<TimeSpan> span, const InstrumentUncertainties& instruments) {
    // Wild readings would lead the fit (and every later excess): each is read as its local
    // estimate; without an outside temperature there is no heat lost to tell.
    if (sound.outsideStuck)
        return balanceRefused(BalanceRefusal::OutsideStuck, recorded.DATA_LIST[1].T_OUT);
    const Measurement& m = sound.readings(recorded);
    const SpanSamples range = samplesIn(m, span);
    const std::int32_t n = range.last - range.first + 1;
    if (n < 2 * PARAMETERS) return balanceRefused(BalanceRefusal::TooFewSamples);
    if (const Result<void, BalanceFailure> fit = fittable(m, range); !fit) return fit.error();

    // The regressors of each sample, scaled so that every column's largest value is 1:
    // the normal equations then stay well conditioned whatever the units.
    const auto count = static_cast<std::size_t>(n);
    std::vector<Row> columns(count);
    std::vector<double> power(count), y(count), x(count);
    double heat = 0, excess = 0, largestPower = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t k = range.first + static_cast<std::int32_t>(i);
        const DATA_T& s = m.DATA_LIST[k];
        y[i] = s.T;
        power[i] = s.UOUT * s.UOUT / R;
        largestPower = std::max(largestPower, power[i]);
        if (i > 0) {
            const DATA_T& before = m.DATA_LIST[k - 1];
            const double dt = s.MTIME - before.MTIME;
            heat += 0.5 * dt * (power[i - 1] + power[i]);
            excess += 0.5 * dt * ((y[i - 1] - before.T_OUT) + (y[i] - s.T_OUT));
        }
        x[i] = s.MTIME;
        columns[i] = {1.0, heat, -excess, s.MTIME - m.DATA_LIST[range.first].MTIME};
    }
    Row scale{};
    for (const Row& c : columns)
        for (int j = 0; j < PARAMETERS; ++j) scale[j] = std::max(scale[j], std::fabs(c[j]));
    for (int j = 0; j < PARAMETERS; ++j)
        if (!(scale[j] > 0)) return balanceRefused(BalanceRefusal::NotDetermined);
    numerics::NormalEquations<PARAMETERS> normal;
    for (std::size_t i = 0; i < count; ++i) {
        Row& z = columns[i];
        for (int j = 0; j < PARAMETERS; ++j) z[j] /= scale[j];
        normal.add(z, y[i]);
    }
    if (!normal.solve()) return balanceRefused(BalanceRefusal::NotDetermined);
    const Row b = normal.parameters(); // the scaled parameters
    Square inverse;
    for (int j = 0; j < PARAMETERS; ++j)
        for (int k = 0; k < PARAMETERS; ++k) inverse[j][k] = normal.inverse(j, k);

    // Residuals, their spread and correlation.
    std::vector<double> residual(count);
    double ssr = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double model = 0;
        for (int j = 0; j < PARAMETERS; ++j) model += b[j] * columns[i][j];
        residual[i] = y[i] - model;
        ssr += residual[i] * residual[i];
    }
    EnergyBalance balance;
    balance.residuals = {n, std::sqrt(ssr / (n - PARAMETERS)), detrendedLagOneCorrelation(x.data(), residual.data(), n)};
    const double widening = correlationWidening(balance.residuals.r1);
    const double variance = balance.residuals.s * balance.residuals.s * widening * widening;
    Square scatter{}, switching{};
    for (int j = 0; j < PARAMETERS; ++j)
        for (int k = 0; k < PARAMETERS; ++k) scatter[j][k] = variance * inverse[j][k];

    // Each switch lies anywhere within its interval: a shift δ of the heat by then moves
    // every later sample's heat regressor, and the fit by N⁻¹·Σ_{later} z·(b₁·δ).
    Row later{};
    for (std::size_t i = count - 1; i > 0; --i) {
        for (int j = 0; j < PARAMETERS; ++j) later[j] += columns[i][j];
        const double jump = power[i] - power[i - 1];
        if (!(std::fabs(jump) > SWITCH_SHARE * largestPower)) continue;
        const double spread = std::fabs(jump) * (x[i] - x[i - 1]) / std::sqrt(12.0) * b[1] / scale[1];
        const Row g = times(inverse, later);
        for (int j = 0; j < PARAMETERS; ++j)
            for (int k = 0; k < PARAMETERS; ++k) switching[j][k] += spread * spread * g[j] * g[k];
    }

    // Back to the physical parameters: b₁ = 1/C, b₂ = α/C, b₃ = P₀/C.
    Row p{};
    for (int j = 0; j < PARAMETERS; ++j) p[j] = b[j] / scale[j];
    const double inverseC = p[1];
    balance.C_P = 1 / inverseC;
    balance.ALPHA = p[2] / inverseC;
    balance.P0 = p[3] / inverseC;
    balance.T0 = p[0];
    if (!(balance.C_P > 0) || !(balance.ALPHA > 0) || !std::isfinite(balance.C_P + balance.ALPHA + balance.P0))
        return balanceRefused(BalanceRefusal::NotDetermined);
    // Gradients of C, α and P₀ by the scaled (b₀, b₁, b₂, b₃).
    const Row gradients[3] = {{0, -balance.C_P / inverseC / scale[1], 0, 0},
                              {0, -balance.ALPHA / inverseC / scale[1], 1 / inverseC / scale[2], 0},
                              {0, -balance.P0 / inverseC / scale[1], 0, 1 / inverseC / scale[3]}};
    // The scatter's and the switching's covariance of (C, α, P₀), each as independent parts.
    auto parts = [&gradients](const Square& covariance, ErrorSource first) {
        std::array<std::array<double, 3>, 3> physical{};
        for (int a = 0; a < 3; ++a)
            for (int c = 0; c < 3; ++c)
                for (int j = 0; j < PARAMETERS; ++j)
                    for (int k = 0; k < PARAMETERS; ++k)
                        physical[a][c] += gradients[a][j] * covariance[j][k] * gradients[c][k];
        return partsOfCovariance(physical, first);
    };
    const auto fromScatter = parts(scatter, ErrorSource::BalanceScatter1);
    const auto fromSwitching = parts(switching, ErrorSource::BalanceSwitching1);
    if (!fromScatter || !fromSwitching) return balanceRefused(BalanceRefusal::NotDetermined);
    // The instruments: C, α and P₀ all scale with the power U²/R the fit was told. A scale
    // error of the thermometer on the rise the heating gives (the electrical heat over C)
    // scales C and α alike and leaves P₀; an offset between the two sensors looks like a
    // constant power, α·u(T), and moves P₀ only.
    const double rise = heat / balance.C_P;
    const double thermometerScale = rise > 0 ? instruments.T / rise : 0.0;
    ErrorParts* results[3] = {&balance.budget.C_P, &balance.budget.ALPHA, &balance.budget.P0};
    const double values[3] = {balance.C_P, balance.ALPHA, balance.P0};
    for (std::size_t i = 0; i < 3; ++i) {
        *results[i] = (*fromScatter)[i] + (*fromSwitching)[i] + powerParts(values[i], R, instruments);
        if (i < 2) (*results[i])[ErrorSource::ThermometerRise] = -values[i] * thermometerScale;
        if (i < 2) (*results[i])[ErrorSource::ThermometerScale] = -values[i] * instruments.Tscale;
    }
    balance.budget.P0[ErrorSource::ThermometerSensors] = balance.ALPHA * instruments.T;
    balance.budget.P0[ErrorSource::ThermometerOffset] = balance.ALPHA * instruments.Toffset;
    balance.uC_P = balance.budget.C_P.total();
    balance.uALPHA = balance.budget.ALPHA.total();
    balance.uP0 = balance.budget.P0.total();
    balance.covarianceAlphaC = balance.budget.ALPHA.covariance(balance.budget.C_P);
    balance.first = m.DATA_LIST[range.first].MTIME;
    balance.last = m.DATA_LIST[range.last].MTIME;
    return balance;
}

} // namespace core
