// The cooling curve: the exponential fit from the method's start or, failing that, from the
// curve's own asymptote, α = β·C, and the doubts about the fit (drifting surroundings, an
// asymptote away from them).
#include "analysis/analysis_steps.h"

#include "numerics/fit.h"
#include "numerics/normal_equations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace core {

namespace {

// The box of the cooling fit's parameters: the amplitude T_b and the asymptote T_out in
// °C, the rate β in 1/s.
constexpr double AMPLITUDE_MIN = 0.01, AMPLITUDE_MAX = 1000;
constexpr double RATE_MIN = 0, RATE_MAX = 1e12;
constexpr double ASYMPTOTE_MIN = 0.01, ASYMPTOTE_MAX = 1000;
// How far below the last sample the method starts its asymptote when the outside sensor
// does not read lower, °C.
constexpr double ASYMPTOTE_BELOW_LAST = 0.1;

// A starting value the optimizer can use: not zero, finite and inside its box.
bool usableStart(double value, double lower, double upper) {
    return value != 0.0 && std::isfinite(value) && value >= lower && value <= upper;
}

// A start of the cooling fit from an asymptote: the rate from the first and last points
// on a log scale, the amplitude extrapolated back to t = 0. False when it is no start
// inside the parameter box.
bool coolingStart(FitWorkspace& w, std::int32_t N, double asymptote) {
    const double rate =
        -(std::log(w.YY[N] - asymptote) - std::log(w.YY[1] - asymptote)) / (w.XXN[N] - w.XXN[1]);
    const double amplitude = (w.YY[1] - asymptote) / std::exp(-rate * w.XXN[1]);
    if (!usableStart(amplitude, AMPLITUDE_MIN, AMPLITUDE_MAX) || !usableStart(rate, RATE_MIN, RATE_MAX) ||
        !usableStart(asymptote, ASYMPTOTE_MIN, ASYMPTOTE_MAX))
        return false;
    w.B[1] = amplitude;
    w.B[2] = rate;
    w.B[3] = asymptote;
    return true;
}

// The fit from the start in B; none when it converged inside the box.
std::optional<StepProblem> fitFromStart(FitWorkspace& w, std::int32_t N) {
    const numerics::FitSummary fit =
        numerics::fitDecay<REGFUNC, DERIVPROC>(w.XXN, w.YY, 1, N, w.B, w.V, {.maxIterations = MAXITER, .tolerance = TOL});
    switch (fit.outcome) {
    case numerics::FitOutcome::Converged:
        break;
    case numerics::FitOutcome::Singular:
        return StepProblem::DegenerateSamples;
    default: // no convergence within the iterations, or the damping past its limit
        return StepProblem::NotConverged;
    }
    // The optimizer can report success after a last step out of the box, where the
    // objective is only its ceiling: that curve was never fitted.
    if (numerics::OUTOFBOUNDS(w.B) || !std::isfinite(w.B[1] + w.B[2] + w.B[3]))
        return StepProblem::NotConverged;
    return std::nullopt;
}

// The asymptote of the curve itself, from three equally spaced points of the interval,
// each the mean of a few samples: for T = T∞ + b·e^(−βt) at equal steps,
// T∞ = (T₁T₃ − T₂²)/(T₁ + T₃ − 2T₂). None where the points do not bend like a decay.
std::optional<double> asymptoteOfTheCurve(const FitWorkspace& w, std::int32_t N) {
    const std::int32_t k = std::clamp<std::int32_t>(N / 20, 1, 10); // samples per point
    const double middleTime = 0.5 * (w.XXN[1] + w.XXN[N]);
    std::int32_t middle = 1;
    while (middle < N && w.XXN[middle] < middleTime) ++middle;
    auto mean = [&w, N](std::int32_t first, std::int32_t count) {
        first = std::clamp<std::int32_t>(first, 1, N - count + 1);
        double sum = 0;
        for (std::int32_t i = first; i < first + count; ++i) sum += w.YY[i];
        return sum / count;
    };
    const double T1 = mean(1, k), T2 = mean(middle - k / 2, k), T3 = mean(N - k + 1, k);
    const double bend = T1 + T3 - 2 * T2;
    if (!(std::fabs(bend) > 0)) return std::nullopt;
    const double asymptote = (T1 * T3 - T2 * T2) / bend;
    if (!std::isfinite(asymptote)) return std::nullopt;
    // A curve that does not decay cleanly from its first point (the heating's lag still in
    // it) can put the estimate above its end: then just below the end, as the method does.
    return std::min(asymptote, w.YY[N] - ASYMPTOTE_BELOW_LAST);
}

// A fit from the second start counts only where it describes a decay that the interval
// shows: at least a quarter of a decay (β·(t₂ − t₁) ≥ 0.3) and a fall of more than ten
// residual standard deviations. A cooling interval marked on a flat stretch stays refused.
bool soundSecondFit(const FitWorkspace& w, std::int32_t N, const ExpSpread& spread) {
    constexpr double LEAST_DECAY = 0.3, LEAST_FALL_IN_SD = 10;
    const double span = w.XXN[N] - w.XXN[1];
    const double fall = w.B[1] * (std::exp(-w.B[2] * w.XXN[1]) - std::exp(-w.B[2] * w.XXN[N]));
    return w.B[2] * span >= LEAST_DECAY && std::isfinite(spread.residuals.s) &&
           std::fabs(fall) > LEAST_FALL_IN_SD * spread.residuals.s;
}

// A straight line through the recorded outside temperature over the cooling fit's samples: its mean, its slope (°C/s) and their standard uncertainties, widened for
// correlated noise; none below five samples or without a spread of times.
struct OutsideLine {
    double mean, uMean, slope, uSlope;
};

std::optional<OutsideLine> outsideLine(const Measurement& m, SampleRange range) {
    const std::int32_t first = firstCoolingSample(range), n = range.N1 - first + 1;
    if (n < 5) return std::nullopt;
    std::vector<double> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
    double meanTime = 0, meanOutside = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        x[static_cast<std::size_t>(i)] = m.DATA_LIST[first + i].MTIME;
        y[static_cast<std::size_t>(i)] = m.DATA_LIST[first + i].T_OUT;
        meanTime += x[static_cast<std::size_t>(i)] / n;
        meanOutside += y[static_cast<std::size_t>(i)] / n;
    }
    // The line about the means, where its normal equations are well conditioned.
    numerics::NormalEquations<2> line;
    for (std::size_t i = 0; i < x.size(); ++i) line.add({1.0, x[i] - meanTime}, y[i] - meanOutside);
    if (!line.solve()) return std::nullopt;
    const auto [offset, slope] = line.parameters();
    double ssr = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        y[i] -= meanOutside + offset + slope * (x[i] - meanTime); // the residual
        ssr += y[i] * y[i];
    }
    const double sd = std::sqrt(ssr / (n - 2));
    const double widening = correlationWidening(detrendedLagOneCorrelation(x.data(), y.data(), n));
    return OutsideLine{meanOutside, widening * sd / std::sqrt(double(n)), slope,
                       widening * sd * std::sqrt(line.inverse(1, 1))};
}

// How far a drift of the surroundings by 1 °C/s moves the fitted β. A calorimeter that
// follows surroundings changing as d·t holds d·t more than a fixed asymptote gives it (the
// constant lag d/β goes into the asymptote), and the fit answers a small change δy of its
// samples with (JᵀJ)⁻¹·Jᵀ·δy. None where JᵀJ is singular.
std::optional<double> rateShiftPerDrift(const FitWorkspace& w, const CoolingCurveFit& fit,
                                        std::int32_t N) {
    numerics::NormalEquations<3> response;
    for (std::int32_t i = 1; i <= N; ++i) {
        const cooling::Gradient g = cooling::gradient(w.XXN[i], fit.T_0, fit.BETA);
        response.add({g.amplitude, g.rate, g.asymptote}, w.XXN[i] - w.XXN[1]);
    }
    if (!response.solve()) return std::nullopt;
    return response.parameters()[1];
}

// The surroundings drift: the straight line through the recorded outside temperature
// changes by more than three of its own uncertainties (so that sensor noise never raises
// it), and the bias that drift gives β (and so α = β·C_p) exceeds a third of what the
// samples alone make uncertain in it: no ± holds that bias, so it is said whatever the
// stated instrument uncertainties add. The change over the interval, where both hold.
std::optional<double> surroundingsDrift(const FitWorkspace& w, const CoolingCurveFit& fit,
                                        const std::optional<OutsideLine>& outside, std::int32_t N) {
    if (!outside || !(std::fabs(outside->slope) > 3 * outside->uSlope)) return std::nullopt;
    const std::optional<double> perDrift = rateShiftPerDrift(w, fit, N);
    if (!perDrift) return std::nullopt;
    const double rateShift = std::fabs(*perDrift * outside->slope);
    constexpr double SAID_ABOVE = 1.0 / 3; // of the samples' uncertainty
    if (!fit.spread.determined || !(rateShift > SAID_ABOVE * fit.spread.rate)) return std::nullopt;
    return outside->slope * (w.XXN[N] - w.XXN[1]);
}

// The asymptote lies away from the recorded surroundings, by more than 0.1 °C and three of
// the difference's uncertainty: a steady power inside keeps the calorimeter P/α above
// them, and cooling that is not Newtonian bends the curve. The offset, where it does.
std::optional<double> settlingAway(const CoolingCurveFit& fit,
                                   const std::optional<OutsideLine>& outside) {
    if (!outside || !fit.spread.determined) return std::nullopt;
    const double difference = fit.T_OUT - outside->mean;
    if (!(std::fabs(difference) > 0.1 &&
          std::fabs(difference) > 3 * std::hypot(fit.spread.asymptote, outside->uMean)))
        return std::nullopt;
    return difference;
}

// Where the surroundings drift, whether the calorimeter also settles away from them: the
// drift of the recorded outside line, d·(t − t̄), taken out of the samples leaves the
// curve A·e^(−βt) + T̄_out − d/β + P/α of a calorimeter that follows drifting surroundings
// with its lag d/β and a steady power P inside; fitted again, its asymptote less
// T̄_out − d/β is the settling the drift would hide. The samples and B are the fit's
// scratch and are overwritten.
std::optional<double> settlingBeneathDrift(FitWorkspace& w, std::int32_t N, const CoolingCurveFit& fit,
                                           const OutsideLine& outside) {
    double meanTime = 0;
    for (std::int32_t i = 1; i <= N; ++i) meanTime += w.XXN[i] / N;
    for (std::int32_t i = 1; i <= N; ++i) w.YY[i] -= outside.slope * (w.XXN[i] - meanTime);
    w.B[1] = fit.T_0;
    w.B[2] = fit.BETA;
    w.B[3] = fit.T_OUT;
    if (fitFromStart(w, N)) return std::nullopt;
    CoolingCurveFit detrended = fit;
    detrended.T_OUT = w.B[3] + outside.slope / w.B[2];
    return settlingAway(detrended, outside);
}

} // namespace

std::optional<ErrorParts> alphaParts(const std::optional<ErrorParts>& uBETA, double BETA,
                                     const HeatCapacity& C) {
    return uBETA && C.parts ? std::optional(*uBETA * C.C + *C.parts * BETA) : std::nullopt;
}

StepResult<CoolingCurveFit> fitCoolingCurve(FitWorkspace& w, const Measurement& m,
                                            SampleRange range,
                                            const std::optional<HeatCapacity>& heatCapacity) {
    const std::int32_t first = firstCoolingSample(range), N = range.N1 - first + 1;
    constexpr std::int32_t parameters = 3;
    if (N <= parameters) return StepFailure{StepProblem::TooFewSamples};
    for (std::int32_t i = 1; i <= N; ++i) {
        w.XXN[i] = m.DATA_LIST[first + i - 1].MTIME;
        w.YY[i] = m.DATA_LIST[first + i - 1].T;
    }
    numerics::SETPARAMBOUNDS(1, AMPLITUDE_MIN, AMPLITUDE_MAX);
    numerics::SETPARAMBOUNDS(2, RATE_MIN, RATE_MAX);
    numerics::SETPARAMBOUNDS(3, ASYMPTOTE_MIN, ASYMPTOTE_MAX);

    // The method's start: the asymptote from the outside sensor of the last sample (its
    // temperature less ASYMPTOTE_BELOW_LAST when the sensor does not read lower).
    const DATA_T& last = m.DATA_LIST[range.N1];
    const double asymptote = last.T_OUT < last.T ? last.T_OUT : last.T - ASYMPTOTE_BELOW_LAST;
    const std::optional<StepProblem> problem =
        coolingStart(w, N, asymptote) ? fitFromStart(w, N) : StepProblem::CannotStart;
    CoolingCurveFit fit;
    if (problem) {
        // Where the outside sensor lies far from where the calorimeter settles (a short
        // cooling, a steady power inside), the search may fail from there: once more from
        // the asymptote of the curve itself, kept only when it is sound.
        const std::optional<double> own = asymptoteOfTheCurve(w, N);
        if (!own || !coolingStart(w, N, *own) || fitFromStart(w, N) ||
            !soundSecondFit(w, N, expSpread(w.XXN, w.YY, N, w.B)))
            return StepFailure{*problem};
        fit.secondStart = true;
    }
    fit.T_0 = w.B[1];
    fit.BETA = w.B[2];
    fit.T_OUT = w.B[3];
    fit.spread = expSpread(w.XXN, w.YY, N, w.B);
    // α = β·C_p: β from this fit (neither an offset nor a scale of the temperatures moves a
    // decay rate, so the thermometer adds nothing to it), C_p with its own parts; without a
    // C_p, α is unknown, never β times a start-up value.
    if (fit.spread.determined) fit.uBETA = ErrorParts(ErrorSource::CoolingScatter, fit.spread.rate);
    fit.ALPHA =
        heatCapacity ? fit.BETA * heatCapacity->C : std::numeric_limits<double>::quiet_NaN();
    if (heatCapacity) fit.uALPHA = alphaParts(fit.uBETA, fit.BETA, *heatCapacity);
    // Drifting surroundings also move the asymptote: the drift is said first, and the
    // settling judged with the drift taken out of the samples.
    const std::optional<OutsideLine> outside = outsideLine(m, range);
    fit.doubt.surroundingsChange = surroundingsDrift(w, fit, outside, N);
    fit.doubt.settlingOffset =
        fit.doubt.surroundingsChange ? settlingBeneathDrift(w, N, fit, *outside) : settlingAway(fit, outside);
    if (fit.doubt.settlingOffset && std::isfinite(fit.ALPHA))
        fit.doubt.settlingPower = fit.ALPHA * *fit.doubt.settlingOffset;
    return fit;
}

} // namespace core
