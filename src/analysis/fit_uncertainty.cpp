/*
 * Turns a finished line or cooling fit into residual statistics and standard uncertainties of its
 * parameters. Both spreads rebuild the residuals from the data and the solution B, pass them to
 * describe, and scale the diagonal of an inverse normal matrix by the residual variance and the
 * correlation widening. The line receives that inverse from its caller, whereas the cooling curve
 * builds and inverts its own. The numerics arrays count from 1, the local vectors from 0.
 */
#include "analysis/fit_uncertainty.h"

#include "analysis/cooling_model.h"
#include "analysis/noise_estimates.h"
#include "numerics/errors.h"
#include "numerics/gauss_jordan.h"

#include <cmath>
#include <vector>

namespace core {

namespace {

// n residuals at times x, with their standard deviation for p parameters and r₁.
Residuals describe(const std::vector<double>& x, const std::vector<double>& r, int parameters) {
    double ssr = 0;
    for (double value : r) ssr += value * value;
    const auto n = static_cast<std::int32_t>(r.size());
    // Needs more residuals than parameters, as it divides by their difference. With ssr = 0.5, n =
    // 52 and 2 parameters, s = √(0.5/50) = 0.1.
    return {n, std::sqrt(ssr / (n - parameters)), detrendedLagOneCorrelation(x.data(), r.data(), n)};
}

} // namespace

LineSpread lineSpread(const numerics::TMatrix& XX, const numerics::TVector& YY, std::int32_t n,
                      const numerics::TVector& B, const numerics::TMatrix& V) {
    std::vector<double> x(static_cast<std::size_t>(n)), r(static_cast<std::size_t>(n));
    for (std::int32_t i = 1; i <= n; ++i) {
        x[static_cast<std::size_t>(i - 1)] = XX[i][1];
        r[static_cast<std::size_t>(i - 1)] = YY[i] - (B[1] * XX[i][1] + B[2]);
    }
    constexpr int parameters = 2;
    LineSpread spread;
    spread.residuals = describe(x, r, parameters);
    const double variance = spread.residuals.s * spread.residuals.s;
    const double widening = correlationWidening(spread.residuals.r1);
    // The widening applies to the standard uncertainty, not the variance, so it stays outside the
    // root.
    spread.slope = widening * std::sqrt(variance * V[1][1]);
    spread.intercept = widening * std::sqrt(variance * V[2][2]);
    return spread;
}

ExpSpread expSpread(const numerics::TVector& XXN, const numerics::TVector& YY, std::int32_t n,
                    const numerics::TVector& B) {
    constexpr int parameters = 3;
    numerics::TMatrix JTJ;
    numerics::DIMMATRIX(JTJ, parameters, parameters);
    std::vector<double> x(static_cast<std::size_t>(n)), r(static_cast<std::size_t>(n));
    for (std::int32_t i = 1; i <= n; ++i) {
        const cooling::Gradient g = cooling::gradient(XXN[i], B[1], B[2]);
        // The leading 0 fills the unused index 0, so that J and JTJ share indices 1 to 3.
        const double J[parameters + 1] = {0, g.amplitude, g.rate, g.asymptote};
        for (int a = 1; a <= parameters; ++a)
            for (int b = 1; b <= parameters; ++b) JTJ[a][b] += J[a] * J[b];
        x[static_cast<std::size_t>(i - 1)] = XXN[i];
        r[static_cast<std::size_t>(i - 1)] = YY[i] - cooling::value(XXN[i], B[1], B[2], B[3]);
    }
    ExpSpread spread;
    spread.residuals = describe(x, r, parameters);
    numerics::GAUSSJORDAN(JTJ, 1, parameters, parameters);
    // The residuals are already in spread, so a failed inversion still reports them, with
    // determined false and the uncertainties at 0.
    if (numerics::MATHERR() != numerics::MATOK) return spread;
    const double variance = spread.residuals.s * spread.residuals.s;
    const double widening = correlationWidening(spread.residuals.r1);
    spread.determined = true;
    // JTJ now holds its own inverse, whose diagonal follows the order of J: amplitude, rate,
    // asymptote.
    spread.amplitude = widening * std::sqrt(variance * JTJ[1][1]);
    spread.rate = widening * std::sqrt(variance * JTJ[2][2]);
    spread.asymptote = widening * std::sqrt(variance * JTJ[3][3]);
    return spread;
}

double productUncertainty(double x, double ux, double y, double uy) { return std::hypot(x * uy, y * ux); }

} // namespace core
