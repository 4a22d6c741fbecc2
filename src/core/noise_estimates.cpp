#include "core/noise_estimates.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace core {

namespace {

// Solves the symmetric 3×3 system A·c = b by Cramer's rule; false when it is singular.
bool solve3(const std::array<std::array<double, 3>, 3>& A, const std::array<double, 3>& b, std::array<double, 3>& c) {
    auto det = [](const std::array<std::array<double, 3>, 3>& M) {
        return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
               M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
    };
    const double d = det(A);
    if (!(std::fabs(d) > 1e-12)) return false;
    for (int k = 0; k < 3; ++k) {
        auto M = A;
        for (int i = 0; i < 3; ++i) M[i][k] = b[i];
        c[k] = det(M) / d;
    }
    return true;
}

} // namespace

double detrendedLagOneCorrelation(const double* x, const double* r, std::int32_t n) {
    if (n < 5) return 0.0;
    const auto [lowest, highest] = std::minmax_element(x, x + n);
    const double centre = 0.5 * (*lowest + *highest), halfSpan = 0.5 * (*highest - *lowest);
    if (!(halfSpan > 0)) return 0.0;
    // The quadratic in u = (x − centre)/halfSpan ∈ [−1, 1], where its normal equations are
    // well conditioned.
    std::array<double, 5> powers{};
    std::array<double, 3> moments{};
    for (std::int32_t i = 0; i < n; ++i) {
        const double u = (x[i] - centre) / halfSpan;
        double p = 1;
        for (int k = 0; k < 5; ++k, p *= u) {
            powers[static_cast<std::size_t>(k)] += p;
            if (k < 3) moments[static_cast<std::size_t>(k)] += p * r[i];
        }
    }
    const std::array<std::array<double, 3>, 3> normal = {{{powers[0], powers[1], powers[2]},
                                                           {powers[1], powers[2], powers[3]},
                                                           {powers[2], powers[3], powers[4]}}};
    std::array<double, 3> c{};
    if (!solve3(normal, moments, c)) return 0.0;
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
    return sumSquares > 0 && std::isfinite(sumProducts / sumSquares) ? sumProducts / sumSquares : 0.0;
}

double correlationWidening(double r1) {
    if (!(r1 > 0)) return 1.0;
    const double r = std::min(r1, 0.99);
    return std::sqrt((1 + r) / (1 - r));
}

std::optional<double> noiseFromDifferences(const Measurement& m, std::int32_t first, std::int32_t last) {
    if (last - first < 2) return std::nullopt;
    double sum = 0;
    for (std::int32_t k = first; k < last; ++k) {
        const double step = m.DATA_LIST[k + 1].T - m.DATA_LIST[k].T;
        sum += step * step;
    }
    const double sigma = std::sqrt(sum / (last - first) / 2);
    return std::isfinite(sigma) ? std::optional(sigma) : std::nullopt;
}

} // namespace core
