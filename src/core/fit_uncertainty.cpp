/*
 * Turns the residuals of a finished fit into standard uncertainties of its parameters. Both fits
 * divide the squared residuals by n less the number of parameters and scale the diagonal of an
 * inverse normal matrix with that variance. The line fit receives this matrix from its caller,
 * while the exponential fit builds its own.
 */
#include "core/fit_uncertainty.h"

#include "numerics/errors.h"
#include "numerics/gauss_jordan.h"

#include <cmath>

namespace core {

// V must be the unscaled inverse normal matrix, and n must exceed 2. With n = 12, ssr = 0.4 and
// V[1][1] = 0.25, the variance is 0.04 and the slope uncertainty 0.1.
LineSpread lineSpread(const numerics::TMatrix& XX, const numerics::TVector& YY, std::int32_t n,
                      const numerics::TVector& B, const numerics::TMatrix& V) {
    double ssr = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const double r = YY[i] - (B[1] * XX[i][1] + B[2]);
        ssr += r * r;
    }
    constexpr int parameters = 2;
    const double variance = ssr / (n - parameters);
    LineSpread spread;
    spread.residuals = {n, std::sqrt(variance)};
    spread.slope = std::sqrt(variance * V[1][1]);
    spread.intercept = std::sqrt(variance * V[2][2]);
    return spread;
}

std::optional<ExpSpread> expSpread(const numerics::TVector& XXN, const numerics::TVector& YY, std::int32_t n,
                                   const numerics::TVector& B) {
    constexpr int parameters = 3;
    numerics::TMatrix JTJ;
    numerics::DIMMATRIX(JTJ, parameters, parameters);
    double ssr = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const double e = std::exp(-B[2] * XXN[i]);
        // Derivatives of B[1]·exp(−B[2]·x) + B[3] by each parameter; the leading 0 fills the
        // unused index of the 1-based arrays.
        const double J[parameters + 1] = {0, e, -XXN[i] * B[1] * e, 1.0};
        for (int a = 1; a <= parameters; ++a)
            for (int b = 1; b <= parameters; ++b) JTJ[a][b] += J[a] * J[b];
        const double r = YY[i] - (B[1] * e + B[3]);
        ssr += r * r;
    }
    numerics::GAUSSJORDAN(JTJ, 1, parameters, parameters);
    // A matrix that cannot be inverted gives no uncertainties.
    if (numerics::MATHERR() != numerics::MATOK) return std::nullopt;
    const double variance = ssr / (n - parameters);
    ExpSpread spread;
    spread.residuals = {n, std::sqrt(variance)};
    spread.amplitude = std::sqrt(variance * JTJ[1][1]);
    spread.rate = std::sqrt(variance * JTJ[2][2]);
    spread.asymptote = std::sqrt(variance * JTJ[3][3]);
    return spread;
}

// First-order propagation for independent factors: contributions of 0.3 and 0.4 give 0.5.
double productUncertainty(double x, double ux, double y, double uy) { return std::hypot(x * uy, y * ux); }

} // namespace core
