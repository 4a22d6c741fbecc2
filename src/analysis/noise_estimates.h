#pragma once
// How noisy and how correlated the samples of a measurement are.
//
// A fit's residuals hold the sensor noise and, where the model does not quite follow the
// curve (a straight heating line through a bending rise), a smooth misfit. The misfit
// would read as strongly correlated noise, so the correlation is judged after a quadratic
// through the residuals is removed: white noise then gives r₁ ≈ 0, noise that follows
// itself from sample to sample (a filtered sensor, a slow thermal contact) r₁ near its
// true lag-1 correlation.

#include "measurement/sample.h"

#include <cstdint>
#include <optional>

namespace core {

// The spread and lag-1 correlation of values after a least-squares quadratic in time is
// removed from them.
struct NoiseEstimate {
    double sigma = 0; // standard deviation, √(SSR/(n − 3))
    double r1 = 0;    // lag-1 autocorrelation, Σ d_k·d_{k+1} / Σ d_k²
};
// Of r[0..n−1] at times x[0..n−1] (in time order); none with fewer than five values or
// when the times do not vary.
std::optional<NoiseEstimate> detrendedNoise(const double* x, const double* r, std::int32_t n);

// Lag-1 autocorrelation of r[0..n−1] after the quadratic is removed; 0 where there is none.
double detrendedLagOneCorrelation(const double* x, const double* r, std::int32_t n);

// The factor by which noise with lag-1 correlation r₁ widens the standard uncertainty of
// a fitted parameter: √((1 + r₁)/(1 − r₁)), the effective-sample-count correction of AR(1)
// noise; 1 for r₁ ≤ 0, and r₁ is taken as at most 0.99.
double correlationWidening(double r1);

// The sensor noise of the temperature column over samples first..last (inclusive), a
// slowly varying stretch: its detrended spread and correlation. Successive differences
// would be simpler, but they see only (1 − ρ) of the variance of noise with correlation ρ.
std::optional<NoiseEstimate> stretchNoise(const Measurement& m, std::int32_t first, std::int32_t last);

} // namespace core
