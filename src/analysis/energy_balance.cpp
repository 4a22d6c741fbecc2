#include "analysis/energy_balance.h"

#include "analysis/noise_estimates.h"
#include "analysis/ranges.h"
#include "numerics/errors.h"
#include "numerics/gauss_jordan.h"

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
struct SampleRange {
    std::int32_t first = 1, last = 0;
};

SampleRange samplesIn(const Measurement& m, std::optional<TimeSpan> span) {
    SampleRange range{1, m.DATANUM};
    if (!span) return range;
    const double from = std::min(span->from, span->to), to = std::max(span->from, span->to);
    while (range.first <= range.last && !(m.DATA_LIST[range.first].MTIME >= from)) ++range.first;
    while (range.last >= range.first && !(m.DATA_LIST[range.last].MTIME <= to)) --range.last;
    return range;
}

// Why the samples hold no balance to fit, or empty.
QString unsuitable(const Measurement& m, SampleRange range) {
    const std::optional<HeatingSamples> heater = heatingSamples(m, range.first, range.last);
    if (!heater) return NO_HEATING;
    const double heating = m.DATA_LIST[heater->off].MTIME - m.DATA_LIST[heater->on].MTIME;
    const double cooling = m.DATA_LIST[range.last].MTIME - m.DATA_LIST[heater->off].MTIME;
    return cooling >= std::max(heating, 1.0) ? QString() : TOO_LITTLE_COOLING;
}

// Inverts a symmetric positive matrix; false when it is singular.
bool invert(Square& a) {
    numerics::TMatrix work;
    numerics::DIMMATRIX(work, PARAMETERS, PARAMETERS);
    for (int i = 0; i < PARAMETERS; ++i)
        for (int j = 0; j < PARAMETERS; ++j) work[i + 1][j + 1] = a[i][j];
    numerics::GAUSSJORDAN(work, 1, PARAMETERS, PARAMETERS);
    if (numerics::MATHERR() != numerics::MATOK) return false;
    for (int i = 0; i < PARAMETERS; ++i)
        for (int j = 0; j < PARAMETERS; ++j) a[i][j] = work[i + 1][j + 1];
    return true;
}

Row times(const Square& a, const Row& v) {
    Row r{};
    for (int i = 0; i < PARAMETERS; ++i)
        for (int j = 0; j < PARAMETERS; ++j) r[i] += a[i][j] * v[j];
    return r;
}

} // namespace

EnergyBalanceResult energyBalance(const Measurement& m, double R, std::optional<TimeSpan> span) {
    const SampleRange range = samplesIn(m, span);
    const std::int32_t n = range.last - range.first + 1;
    if (n < 2 * PARAMETERS) return {std::nullopt, NO_HEATING};
    if (QString problem = unsuitable(m, range); !problem.isEmpty()) return {std::nullopt, problem};

    // The regressors of each sample, scaled so that every column's largest value is 1:
    // the normal equations then stay well conditioned whatever the units.
    const auto count = static_cast<std::size_t>(n);
    std::vector<Row> columns(count);
    std::vector<double> power(count), y(count), x(count);
    double heat = 0, excess = 0, largestPower = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const DATA_T& s = m.DATA_LIST[range.first + static_cast<std::int32_t>(i)];
        power[i] = s.UOUT * s.UOUT / R;
        largestPower = std::max(largestPower, power[i]);
        if (i > 0) {
            const DATA_T& before = m.DATA_LIST[range.first + static_cast<std::int32_t>(i) - 1];
            const double dt = s.MTIME - before.MTIME;
            heat += 0.5 * dt * (power[i - 1] + power[i]);
            excess += 0.5 * dt * ((before.T - before.T_OUT) + (s.T - s.T_OUT));
        }
        x[i] = s.MTIME;
        y[i] = s.T;
        columns[i] = {1.0, heat, -excess, s.MTIME - m.DATA_LIST[range.first].MTIME};
    }
    Row scale{};
    for (const Row& c : columns)
        for (int j = 0; j < PARAMETERS; ++j) scale[j] = std::max(scale[j], std::fabs(c[j]));
    for (int j = 0; j < PARAMETERS; ++j)
        if (!(scale[j] > 0)) return {std::nullopt, BALANCE_NOT_DETERMINED};
    Square normal{};
    Row moment{};
    for (std::size_t i = 0; i < count; ++i) {
        Row& z = columns[i];
        for (int j = 0; j < PARAMETERS; ++j) z[j] /= scale[j];
        for (int j = 0; j < PARAMETERS; ++j) {
            moment[j] += z[j] * y[i];
            for (int k = 0; k < PARAMETERS; ++k) normal[j][k] += z[j] * z[k];
        }
    }
    Square inverse = normal;
    if (!invert(inverse)) return {std::nullopt, BALANCE_NOT_DETERMINED};
    const Row b = times(inverse, moment); // the scaled parameters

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
    Square covariance{};
    for (int j = 0; j < PARAMETERS; ++j)
        for (int k = 0; k < PARAMETERS; ++k) covariance[j][k] = variance * inverse[j][k];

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
            for (int k = 0; k < PARAMETERS; ++k) covariance[j][k] += spread * spread * g[j] * g[k];
    }

    // Back to the physical parameters: b₁ = 1/C, b₂ = α/C, b₃ = P₀/C.
    Row p{};
    for (int j = 0; j < PARAMETERS; ++j) p[j] = b[j] / scale[j];
    Square cov{};
    for (int j = 0; j < PARAMETERS; ++j)
        for (int k = 0; k < PARAMETERS; ++k) cov[j][k] = covariance[j][k] / (scale[j] * scale[k]);
    const double inverseC = p[1];
    balance.C_P = 1 / inverseC;
    balance.ALPHA = p[2] / inverseC;
    balance.P0 = p[3] / inverseC;
    balance.T0 = p[0];
    if (!(balance.C_P > 0) || !(balance.ALPHA > 0) || !std::isfinite(balance.C_P + balance.ALPHA + balance.P0))
        return {std::nullopt, BALANCE_NOT_DETERMINED};
    // Gradients of C, α and P₀ by (b₀, b₁, b₂, b₃).
    const Row gradC{0, -balance.C_P / inverseC, 0, 0};
    const Row gradAlpha{0, -balance.ALPHA / inverseC, 1 / inverseC, 0};
    const Row gradP0{0, -balance.P0 / inverseC, 0, 1 / inverseC};
    auto covarianceOf = [&cov](const Row& u, const Row& v) {
        double sum = 0;
        for (int j = 0; j < PARAMETERS; ++j)
            for (int k = 0; k < PARAMETERS; ++k) sum += u[j] * cov[j][k] * v[k];
        return sum;
    };
    balance.uC_P = std::sqrt(covarianceOf(gradC, gradC));
    balance.uALPHA = std::sqrt(covarianceOf(gradAlpha, gradAlpha));
    balance.uP0 = std::sqrt(covarianceOf(gradP0, gradP0));
    balance.covarianceAlphaC = covarianceOf(gradAlpha, gradC);
    balance.first = m.DATA_LIST[range.first].MTIME;
    balance.last = m.DATA_LIST[range.last].MTIME;
    return {balance, {}};
}

} // namespace core
