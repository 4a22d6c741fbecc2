/*
 * Splits values over time into a smooth quadratic trend and a remainder, then measures the
 * remainder's spread and the correlation between neighbours. stretchNoise copies temperatures out
 * of a measurement and hands them to detrendedNoise, on which detrendedLagOneCorrelation rests
 * too. correlationWidening turns such a correlation into a factor for uncertainties.
 */
#include "analysis/noise_estimates.h"

#include "numerics/normal_equations.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace core {

std::optional<NoiseEstimate> detrendedNoise(const double* x, const double* r, std::int32_t n) {
    if (n < 5) return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(x, x + n);
    const double centre = 0.5 * (*lowest + *highest), halfSpan = 0.5 * (*highest - *lowest);
    // Negated so that a NaN span is refused along with a zero one.
    if (!(halfSpan > 0)) return std::nullopt;
    // The quadratic c₁ + c₂·u + c₃·u² in u = (x − centre)/halfSpan ∈ [−1, 1], where its
    // normal equations are well conditioned.
    numerics::NormalEquations<3> quadratic;
    for (std::int32_t i = 0; i < n; ++i) {
        const double u = (x[i] - centre) / halfSpan;
        quadratic.add({1.0, u, u * u}, r[i]);
    }
    if (!quadratic.solve()) return std::nullopt;
    const auto& c = quadratic.parameters();
    auto detrended = [&](std::int32_t i) {
        const double u = (x[i] - centre) / halfSpan;
        return r[i] - (c[0] + u * (c[1] + u * c[2]));
    };
    // The first remainder's square is added ahead of the loop, giving n squares but n − 1
    // products. Remainders −1, 2, 0, −2, 1 give sums 10 and −4, so sigma = √(10/2) ≈ 2.24 and r1 =
    // −0.4.
    double sumSquares = 0, sumProducts = 0, previous = detrended(0);
    sumSquares += previous * previous;
    for (std::int32_t i = 1; i < n; ++i) {
        const double d = detrended(i);
        sumSquares += d * d;
        sumProducts += previous * d;
        previous = d;
    }
    NoiseEstimate estimate{std::sqrt(sumSquares / (n - 3)), sumSquares > 0 ? sumProducts / sumSquares : 0.0};
    if (!std::isfinite(estimate.sigma) || !std::isfinite(estimate.r1)) return std::nullopt;
    return estimate;
}

double detrendedLagOneCorrelation(const double* x, const double* r, std::int32_t n) {
    const std::optional<NoiseEstimate> estimate = detrendedNoise(x, r, n);
    return estimate ? estimate->r1 : 0.0;
}

double correlationWidening(double r1) {
    if (!(r1 > 0)) return 1.0;
    // At 1 the quotient would divide by zero; the cap holds the factor to √199 ≈ 14.1, while r1 =
    // 0.6 gives 2.
    const double r = std::min(r1, 0.99);
    return std::sqrt((1 + r) / (1 - r));
}

std::optional<NoiseEstimate> stretchNoise(const Measurement& m, std::int32_t first, std::int32_t last) {
    const std::int32_t n = last - first + 1;
    // Also catches last < first, before a negative n could size the vectors.
    if (n < 5) return std::nullopt;
    std::vector<double> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        x[static_cast<std::size_t>(i)] = m.DATA_LIST[first + i].MTIME;
        y[static_cast<std::size_t>(i)] = m.DATA_LIST[first + i].T;
    }
    return detrendedNoise(x.data(), y.data(), n);
}

} // namespace core
