// The heat integral: the area between the calorimeter's and the outside temperature, the
// released heat Q with the calibration, and their uncertainties.
#include "analysis/analysis_steps.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// The sensor noise of the measurement being integrated, and the lag-1 correlation of its
// noise: the baseline fit's residuals when that fit was made on this measurement, or else
// a slowly varying stretch of the measurement with a quadratic removed (before the
// interval, after it, or the whole measurement).
std::optional<NoiseEstimate> sensorNoise(const Measurement& m, SampleRange range,
                                         const std::optional<NoiseEstimate>& baselineNoise) {
    if (baselineNoise) return baselineNoise;
    constexpr std::int32_t ENOUGH = 20;
    if (range.N0 - 1 >= ENOUGH) return stretchNoise(m, 1, range.N0);
    if (m.DATANUM - range.N1 >= ENOUGH) return stretchNoise(m, range.N1, m.DATANUM);
    return stretchNoise(m, 1, m.DATANUM);
}

// The uncertainty of ΔT and Q. The sensor noise σ of this measurement: ΔT = T(N1) −
// T(N0) has variance 2σ². The integral sums Δt_k·(T_k − T_out,k) for k = N0..N1−1, each
// difference of two sensors taken as equally noisy: variance 2σ²·ΣΔt_k², widened by
// (1 + r₁)/(1 − r₁) for noise correlated from sample to sample. T(N0) enters both, so
// cov(INT, ΔT) = −Δt_N0·σ². The thermometer: u(T) on ΔT, and on T − T_out (two sensors
// whose offsets do not cancel) over the whole interval, u(T)·(t_∞ − t_1) on INT. With
// Q = α·INT + C·ΔT − P₀·(t_∞ − t_1) (α, C, P₀ the calibration, with the parts of their
// own errors):
//   parts(Q) = INT·parts(α) + ΔT·parts(C) − (t_∞ − t_1)·parts(P₀) + the noise's and the
//   thermometer's.
void heatUncertainty(HeatIntegral& h, const Measurement& m, SampleRange range,
                     const IntegralOptions& options) {
    const std::optional<NoiseEstimate> sensor = sensorNoise(m, range, options.baselineNoise);
    if (!sensor) return;
    const std::int32_t N0 = range.N0, N1 = range.N1;
    const double noise = sensor->sigma * sensor->sigma; // σ²
    double sumSquaredSteps = 0;
    for (std::int32_t k = N0; k <= N1 - 1; ++k) {
        const double dt = m.DATA_LIST[k + 1].MTIME - m.DATA_LIST[k].MTIME;
        sumSquaredSteps += dt * dt;
    }
    const double widening = correlationWidening(sensor->r1);
    // No fewer than the sensors' resolution allows: rounding is no noise that averages out.
    const SensorResolution& q = options.resolution;
    const double rounding = q.T * q.T / 12; // of one reading of T
    const double varianceDeltaT = N1 > N0 ? 2 * std::max(noise, rounding) : 0.0;
    const double span = m.DATA_LIST[N1].MTIME - m.DATA_LIST[N0].MTIME;
    const double varianceIntegral = std::max(2 * noise * sumSquaredSteps * widening * widening,
                                             (q.T * q.T + q.T_OUT * q.T_OUT) / 12 * span * span);
    const double covariance =
        N1 > N0 ? -(m.DATA_LIST[N0 + 1].MTIME - m.DATA_LIST[N0].MTIME) * noise : 0.0;
    const double uT = options.instruments.T, scale = options.instruments.Tscale;
    const double deltaTScale = h.DELTAT * scale;
    h.uDELTAT = std::sqrt(varianceDeltaT + uT * uT + deltaTScale * deltaTScale);
    const Calibration& c = options.calibration;
    if (!c.uALPHA || !c.uC_P || !c.uP0) return;
    const double alpha = c.ALPHA, C = c.C_P;
    const double noiseVariance =
        C * C * varianceDeltaT + alpha * alpha * varianceIntegral + 2 * alpha * C * covariance;
    ErrorParts parts = *c.uALPHA * h.INT + *c.uC_P * h.DELTAT + *c.uP0 * -(h.T_INFT - h.T1);
    parts[ErrorSource::IntegralNoise] = std::sqrt(std::max(noiseVariance, 0.0));
    parts[ErrorSource::ThermometerDeltaT] = C * uT;
    parts[ErrorSource::ThermometerSensors] = alpha * uT * (h.T_INFT - h.T1);
    // The thermometer's scale reads INT and ΔT (1 + s) times too large, as it read the
    // calibration's rises (whose parts, taken in above, cancel these); the sensors' offset
    // shifts T − T_out over the whole interval, which an energy balance's P₀ took in too.
    parts[ErrorSource::ThermometerScale] += (alpha * h.INT + C * h.DELTAT) * scale;
    parts[ErrorSource::ThermometerOffset] += alpha * options.instruments.Toffset * (h.T_INFT - h.T1);
    h.uQ = parts;
}

} // namespace

HeatIntegral integrate(const Measurement& m, SampleRange range, const IntegralOptions& options) {
    HeatIntegral h;
    // Left-endpoint rectangles: each sample's excess over the outside temperature is
    // weighted by the time to the next sample.
    for (std::int32_t k = range.N0; k <= range.N1 - 1; ++k) {
        const DATA_T& here = m.DATA_LIST[k];
        h.INT = (m.DATA_LIST[k + 1].MTIME - here.MTIME) * (here.T - here.T_OUT) + h.INT;
    }
    const DATA_T& first = m.DATA_LIST[range.N0];
    const DATA_T& last = m.DATA_LIST[range.N1];
    h.T1 = first.MTIME;
    h.T_INFT = last.MTIME;
    h.T_T = last.T;
    h.T_CHAM = first.TC;
    h.DELTAT = last.T - first.T;
    const Calibration& c = options.calibration;
    h.Q = c.ALPHA * h.INT + c.C_P * h.DELTAT;
    // An energy balance's calibration knows the constant power inside (stirring): the heat
    // it put in over the interval is not the sample's.
    if (c.P0 != 0) h.Q -= c.P0 * (h.T_INFT - h.T1);
    heatUncertainty(h, m, range, options);
    return h;
}

} // namespace core
