/*
 * Estimates the scatter and the lag-1 correlation of a series after removing a least-squares
 * quadratic in time. The fit solves 3×3 normal equations on times scaled to −1..1, and a second
 * pass over the detrended values collects squares and neighbour products. The same routine serves
 * fit residuals and raw temperature stretches.
 */
#include "core/noise_estimates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace core {

namespace {

// Solves the symmetric 3×3 system A·c = b by Cramer's rule; false when it is singular.
bool solve3(const std::array<std::array<double, 3>, 3>& A, const std::array<double, 3>& b, std::array<double, 3>& c) {
    auto det = [](const std::array<std::array<double, 3>, 3>& M) {
        return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
               M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
    };
    const double d = det(A);
    // Written as a negated comparison so that a NaN determinant is refused too.
    if (!(std::fabs(d) > 1e-12)) return false;
    for (int k = 0; k < 3; ++k) {
        // Cramer's rule: a fresh copy of A gets column k replaced by b, and the determinant ratio
        // is the k-th unknown.
        auto M = A;
        for (int i = 0; i < 3; ++i) M[i][k] = b[i];
        c[k] = det(M) / d;
    }
    return true;
}

} // namespace

std::optional<NoiseEstimate> detrendedNoise(const double* x, const double* r, std::int32_t n) {
    if (n < 5) return std::nullopt;
    // The extremes are searched for, so the scaling does not rely on sorted times; the correlation
    // still needs r in time order.
    const auto [lowest, highest] = std::minmax_element(x, x + n);
    // Times from 10 to 20 give centre 15 and halfSpan 5, so 20 maps to u = 1.
    const double centre = 0.5 * (*lowest + *highest), halfSpan = 0.5 * (*highest - *lowest);
    // Equal times would divide by zero below.
    if (!(halfSpan > 0)) return std::nullopt;
    // The quadratic in u = (x − centre)/halfSpan ∈ [−1, 1], where its normal equations are
    // well conditioned.
    std::array<double, 5> powers{};
    std::array<double, 3> moments{};
    for (std::int32_t i = 0; i < n; ++i) {
        const double u = (x[i] - centre) / halfSpan;
        double p = 1;
        // p runs through u⁰ to u⁴: the matrix needs all five sums, the right-hand side only the
        // first three.
        for (int k = 0; k < 5; ++k, p *= u) {
            powers[static_cast<std::size_t>(k)] += p;
            if (k < 3) moments[static_cast<std::size_t>(k)] += p * r[i];
        }
    }
    const std::array<std::array<double, 3>, 3> normal = {{{powers[0], powers[1], powers[2]},
                                                           {powers[1], powers[2], powers[3]},
                                                           {powers[2], powers[3], powers[4]}}};
    std::array<double, 3> c{};
    // Fewer than three distinct times leave the quadratic undetermined.
    if (!solve3(normal, moments, c)) return std::nullopt;
    auto detrended = [&](std::int32_t i) {
        const double u = (x[i] - centre) / halfSpan;
        return r[i] - (c[0] + u * (c[1] + u * c[2]));
    };
    double sumSquares = 0, sumProducts = 0, previous = detrended(0);
    sumSquares += previous * previous;
    for (std::int32_t i = 1; i < n; ++i) {
        const double d = detrended(i);
        sumSquares += d * d;
        sumProducts += previous * d;
        previous = d;
    }
    // Three fitted coefficients cost three degrees of freedom, hence n − 3. A series without any
    // remainder gets correlation 0 instead of 0/0.
    NoiseEstimate estimate{std::sqrt(sumSquares / (n - 3)), sumSquares > 0 ? sumProducts / sumSquares : 0.0};
    if (!std::isfinite(estimate.sigma) || !std::isfinite(estimate.r1)) return std::nullopt;
    return estimate;
}

double detrendedLagOneCorrelation(const double* x, const double* r, std::int32_t n) {
    const std::optional<NoiseEstimate> estimate = detrendedNoise(x, r, n);
    return estimate ? estimate->r1 : 0.0;
}

double correlationWidening(double r1) {
    // Also catches NaN, which widens nothing.
    if (!(r1 > 0)) return 1.0;
    // The cap keeps the denominator above zero and the factor at about 14.1 or less; r1 = 0.6
    // gives √(1.6/0.4) = 2.
    const double r = std::min(r1, 0.99);
    return std::sqrt((1 + r) / (1 - r));
}

// Both ends count, so samples 3 to 7 are just enough; a reversed range gives none.
std::optional<NoiseEstimate> stretchNoise(const Measurement& m, std::int32_t first, std::int32_t last) {
    const std::int32_t n = last - first + 1;
    if (n < 5) return std::nullopt;
    std::vector<double> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        x[static_cast<std::size_t>(i)] = m.DATA_LIST[first + i].MTIME;
        y[static_cast<std::size_t>(i)] = m.DATA_LIST[first + i].T;
    }
    return detrendedNoise(x.data(), y.data(), n);
}

} // namespace core
