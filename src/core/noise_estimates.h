#pragma once
// How noisy and how correlated the samples of a measurement are.
//
// A fit's residuals hold the sensor noise and, where the model does not quite follow the
// curve (a straight heating line through a bending rise), a smooth misfit. The misfit
// would read as strongly correlated noise, so the correlation is judged after a quadratic
// through the residuals is removed: white noise then gives r₁ ≈ 0, noise that follows
// itself from sample to sample (a filtered sensor, a slow thermal contact) r₁ near its
// true lag-1 correlation.

#include "core/sample.h"

#include <cstdint>
#include <optional>

namespace core {

// Lag-1 autocorrelation of r[0..n−1] (in time order, at times x[0..n−1]) after a
// least-squares quadratic in time is removed; 0 when fewer than five values or none vary.
double detrendedLagOneCorrelation(const double* x, const double* r, std::int32_t n);

// The factor by which noise with lag-1 correlation r₁ widens the standard uncertainty of
// a fitted parameter: √((1 + r₁)/(1 − r₁)), the effective-sample-count correction of AR(1)
// noise; 1 for r₁ ≤ 0, and r₁ is taken as at most 0.99.
double correlationWidening(double r1);

// The sensor noise σ of the temperature column from its successive differences,
// σ² = mean((T_{k+1} − T_k)²)/2, over samples first..last (inclusive); a slow trend adds
// only its squared step. None with fewer than three samples.
std::optional<double> noiseFromDifferences(const Measurement& m, std::int32_t first, std::int32_t last);

} // namespace core
