#include "analysis/analysis_steps.h"

#include "analysis/noise_estimates.h"
#include "numerics/errors.h"
#include "numerics/gauss_jordan.h"
#include "numerics/mulfit.h"
#include "numerics/fit.h"

#include <algorithm>
#include <optional>
#include <cmath>
#include <limits>
#include <vector>

namespace core {

QString stepOption(AnalysisStep step) {
    static const char* const names[] = {"base", "linear", "exp", "integral"};
    return QString::fromLatin1(names[static_cast<int>(step)]);
}


void GETINTERVAL(AnalysisState& state, const Measurement& m, double position1, double position2) {
    // Strict comparisons: a marker on a sample's time selects that sample, and a NaN ends
    // the scan where it stands.
    auto firstNotBefore = [&m](double position) {
        std::int32_t n = 1;
        while (position > m.DATA_LIST[n].MTIME && n < m.DATANUM) ++n;
        return n;
    };
    state.N0 = firstNotBefore(position1);
    state.N1 = firstNotBefore(position2);
    if (state.N0 > state.N1) std::swap(state.N0, state.N1);
}

namespace {

// Fits a straight line through samples N0..N1−1: B[1] the slope, B[2] the value at t = 0.
QString fitStraightLine(AnalysisState& s, const Measurement& m) {
    const std::int32_t n = s.N1 - s.N0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const DATA_T& sample = m.DATA_LIST[s.N0 + i - 1];
        s.XX[i][1] = sample.MTIME;
        s.XX[i][2] = 1.0;
        s.YY[i] = sample.T;
    }
    switch (numerics::fitLinear(s.XX, s.YY, 1, n, 2, false, s.B, s.V).outcome) {
    case numerics::FitOutcome::Converged:
        return {};
    case numerics::FitOutcome::TooFewObservations:
        return TOO_FEW_SAMPLES;
    default:
        return DEGENERATE_SAMPLES;
    }
}

// A starting value the optimizer can use: not zero, finite and inside its box.
bool usableStart(double value, double lower, double upper) {
    return value != 0.0 && std::isfinite(value) && value >= lower && value <= upper;
}

// A straight line through the recorded outside temperature over the cooling fit's samples
// N0+1..N1: its mean, its slope (°C/s) and their standard uncertainties, widened for
// correlated noise; none below five samples or without a spread of times.
struct OutsideLine {
    double mean, uMean, slope, uSlope;
};

std::optional<OutsideLine> outsideLine(const AnalysisState& s, const Measurement& m) {
    const std::int32_t first = s.N0 + 1, n = s.N1 - s.N0;
    if (n < 5) return std::nullopt;
    std::vector<double> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
    double meanTime = 0, meanOutside = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        x[static_cast<std::size_t>(i)] = m.DATA_LIST[first + i].MTIME;
        y[static_cast<std::size_t>(i)] = m.DATA_LIST[first + i].T_OUT;
        meanTime += x[static_cast<std::size_t>(i)] / n;
        meanOutside += y[static_cast<std::size_t>(i)] / n;
    }
    double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxx += (x[i] - meanTime) * (x[i] - meanTime);
        sxy += (x[i] - meanTime) * (y[i] - meanOutside);
    }
    if (!(sxx > 0)) return std::nullopt;
    const double slope = sxy / sxx;
    double ssr = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        y[i] -= meanOutside + slope * (x[i] - meanTime); // the residual
        ssr += y[i] * y[i];
    }
    const double sd = std::sqrt(ssr / (n - 2));
    const double widening = correlationWidening(detrendedLagOneCorrelation(x.data(), y.data(), n));
    return OutsideLine{meanOutside, widening * sd / std::sqrt(double(n)), slope, widening * sd / std::sqrt(sxx)};
}

// How far a drift of the surroundings by 1 °C/s moves the fitted β. A calorimeter that
// follows surroundings changing as d·t holds d·t more than a fixed asymptote gives it (the
// constant lag d/β goes into the asymptote), and the fit answers a small change δy of its
// samples with (JᵀJ)⁻¹·Jᵀ·δy. None where JᵀJ is singular.
std::optional<double> rateShiftPerDrift(const AnalysisState& s, std::int32_t N) {
    constexpr int parameters = 3;
    numerics::TMatrix JTJ;
    numerics::DIMMATRIX(JTJ, parameters, parameters);
    double JTy[parameters + 1] = {0, 0, 0, 0};
    for (std::int32_t i = 1; i <= N; ++i) {
        const cooling::Gradient g = cooling::gradient(s.XXN[i], s.T_0, s.BETA);
        const double J[parameters + 1] = {0, g.amplitude, g.rate, g.asymptote};
        for (int a = 1; a <= parameters; ++a) {
            JTy[a] += J[a] * (s.XXN[i] - s.XXN[1]);
            for (int b = 1; b <= parameters; ++b) JTJ[a][b] += J[a] * J[b];
        }
    }
    numerics::GAUSSJORDAN(JTJ, 1, parameters, parameters);
    if (numerics::MATHERR() != numerics::MATOK) return std::nullopt;
    double shift = 0;
    for (int b = 1; b <= parameters; ++b) shift += JTJ[2][b] * JTy[b];
    return shift;
}

// The warning of a cooling fit whose surroundings drift: the straight line through the
// recorded outside temperature changes by more than three of its own uncertainties (so
// that sensor noise never raises it), and the bias that drift gives α (or β, where α is
// not known) exceeds α's own uncertainty.
QString surroundingsDrift(const AnalysisState& s, const std::optional<OutsideLine>& outside, std::int32_t N) {
    if (!outside || !(std::fabs(outside->slope) > 3 * outside->uSlope)) return {};
    const std::optional<double> perDrift = rateShiftPerDrift(s, N);
    if (!perDrift) return {};
    const double rateShift = std::fabs(*perDrift * outside->slope);
    const bool alphaKnown = std::isfinite(s.ALPHA) && s.u.ALPHA;
    const bool matters = alphaKnown ? rateShift * std::fabs(s.ALPHA / s.BETA) > *s.u.ALPHA
                                    : s.u.BETA && rateShift > *s.u.BETA;
    if (!matters) return {};
    const double change = outside->slope * (s.XXN[N] - s.XXN[1]);
    return QStringLiteral("The temperature of the surroundings changes by %1 °C in this interval; α may be off!")
        .arg(QString::number(change, 'f', 2));
}

// The warning of a cooling fit whose asymptote lies away from the recorded surroundings, by
// more than 0.1 °C and three of the difference's uncertainty: a steady power inside keeps
// the calorimeter P/α above them, and cooling that is not Newtonian bends the curve.
QString settlingAway(const AnalysisState& s, const std::optional<OutsideLine>& outside) {
    if (!outside || !s.u.T_OUT) return {};
    const double difference = s.T_OUT - outside->mean;
    if (!(std::fabs(difference) > 0.1 && std::fabs(difference) > 3 * std::hypot(*s.u.T_OUT, outside->uMean)))
        return {};
    const QString power = std::isfinite(s.ALPHA)
                              ? QStringLiteral(", about %1 W").arg(QString::number(s.ALPHA * difference, 'g', 2))
                              : QString();
    return QStringLiteral("The calorimeter settles %1 °C %2 the recorded surroundings (a steady power such as "
                          "stirring%3, or cooling that is not Newtonian); α and Q may be off!")
        .arg(QString::number(std::fabs(difference), 'f', 1), difference > 0 ? QStringLiteral("above")
                                                                            : QStringLiteral("below"),
             power);
}

} // namespace

QString baseFit(AnalysisState& s, const Measurement& m) {
    if (QString problem = fitStraightLine(s, m); !problem.isEmpty()) return problem;
    s.A0 = s.B[1];
    s.T0 = s.B[2];
    const LineSpread spread = lineSpread(s.XX, s.YY, s.N1 - s.N0, s.B, s.V);
    s.u.A0 = spread.slope;
    s.u.T0 = spread.intercept;
    s.baseResiduals = spread.residuals;
    s.baseMeasurement = m.number;
    s.latestFit = {static_cast<int>(AnalysisStep::Base), s.N0, s.N1};
    s.ran[static_cast<int>(AnalysisStep::Base)] = true;
    s.BASEFITB = true;
    s.BASEDONE = true;
    return {};
}

QString heatingLineFit(AnalysisState& s, const Measurement& m, double R) {
    if (QString problem = fitStraightLine(s, m); !problem.isEmpty()) return problem;
    // Without heating, or without a rise over the baseline's drift, U²/(R·a) is no heat
    // capacity (zero, infinite or negative), and as the calibration it would spoil every Q.
    const double heaterVoltage = m.DATA_LIST[(s.N0 + s.N1) / 2].UOUT;
    if (heaterVoltage == 0.0) return HEATER_OFF;
    if (!(s.B[1] - s.A0 > 1e-10)) return NO_RISE;
    // C_p = U²/(R·a), evaluated left to right as U·U / R / a. An R near 0 would make it
    // infinite: no heat capacity, and the step changes nothing.
    const double heatCapacity = heaterVoltage * heaterVoltage / R / (s.B[1] - s.A0);
    if (!std::isfinite(heatCapacity)) return NOT_FINITE_RESULT;
    s.A = s.B[1];
    s.T_ZERO = s.B[2];
    s.U_H = heaterVoltage;
    const std::int32_t n = s.N1 - s.N0;
    const LineSpread spread = lineSpread(s.XX, s.YY, n, s.B, s.V);
    s.u.A = spread.slope;
    s.u.T_ZERO = spread.intercept;
    s.lineResiduals = spread.residuals;
    s.latestFit = {static_cast<int>(AnalysisStep::Linear), s.N0, s.N1};
    std::optional<ErrorParts> parts;
    if (s.u.A0) {
        // a and a_zero come from two independent fits, ∂C_p/∂a = −∂C_p/∂a_zero =
        // −C_p/(a − a_zero); U and R enter as U²/R; the thermometer's u(T) on the rise the
        // heater gives over the line, (a − a_zero)·(t₂ − t₁), is a relative u(T)/rise.
        const double slope = heatCapacity / (s.A - s.A0);
        const double rise = (s.A - s.A0) * (s.XX[n][1] - s.XX[1][1]);
        parts = ErrorParts(ErrorSource::LineScatter, -slope * spread.slope) +
                ErrorParts(ErrorSource::BaseScatter, slope * *s.u.A0) + powerParts(heatCapacity, R, s.instruments);
        if (rise > 0) (*parts)[ErrorSource::ThermometerRise] = -heatCapacity * s.instruments.T / rise;
    }
    AnalysisState::setBudget(s.budget.C_P, s.u.C_P, parts);
    if (!s.LINEDONE) {
        // A new calibration of the method's: it knows no constant power inside.
        s.C_P_BASE = heatCapacity;
        AnalysisState::setBudget(s.budget.C_P_BASE, s.u.C_P_BASE, parts);
        s.P0_BASE = 0;
        AnalysisState::setBudget(s.budget.P0_BASE, s.u.P0_BASE, ErrorParts());
    }
    s.C_P = heatCapacity;
    s.ran[static_cast<int>(AnalysisStep::Linear)] = true;
    s.LINFITB = true;
    s.LINEDONE = true;
    return {};
}

namespace {

// A start of the cooling fit from an asymptote: the rate from the first and last points
// on a log scale, the amplitude extrapolated back to t = 0. False when it is no start
// inside the parameter box.
bool coolingStart(AnalysisState& s, std::int32_t N, double asymptote) {
    const double rate = -(std::log(s.YY[N] - asymptote) - std::log(s.YY[1] - asymptote)) /
                        (s.XXN[N] - s.XXN[1]);
    const double amplitude = (s.YY[1] - asymptote) / std::exp(-rate * s.XXN[1]);
    if (!usableStart(amplitude, 0.01, 1000) || !usableStart(rate, 0, 1e12) ||
        !usableStart(asymptote, 0.01, 1000))
        return false;
    s.B[1] = amplitude;
    s.B[2] = rate;
    s.B[3] = asymptote;
    return true;
}

// The fit from the start in B; empty when it converged inside the box.
QString fitCoolingCurve(AnalysisState& s, std::int32_t N) {
    const numerics::FitSummary fit = numerics::fitCurve<REGFUNC, DERIVPROC>(
        s.XXN, s.YY, 1, N, s.B, 1, 3, s.V, {.maxIterations = MAXITER, .tolerance = TOL});
    switch (fit.outcome) {
    case numerics::FitOutcome::Converged:
        break;
    case numerics::FitOutcome::Singular:
        return DEGENERATE_SAMPLES;
    default: // no convergence within the iterations, or the damping past its limit
        return NOT_CONVERGED;
    }
    // The optimizer can report success after a last step out of the box, where the
    // objective is only its ceiling: that curve was never fitted.
    if (numerics::OUTOFBOUNDS(s.B) || !std::isfinite(s.B[1] + s.B[2] + s.B[3])) return NOT_CONVERGED;
    return {};
}

// The asymptote of the curve itself, from three equally spaced points of the interval,
// each the mean of a few samples: for T = T∞ + b·e^(−βt) at equal steps,
// T∞ = (T₁T₃ − T₂²)/(T₁ + T₃ − 2T₂). None where the points do not bend like a decay.
std::optional<double> asymptoteOfTheCurve(const AnalysisState& s, std::int32_t N) {
    const std::int32_t k = std::clamp<std::int32_t>(N / 20, 1, 10); // samples per point
    const double middleTime = 0.5 * (s.XXN[1] + s.XXN[N]);
    std::int32_t middle = 1;
    while (middle < N && s.XXN[middle] < middleTime) ++middle;
    auto mean = [&s, N](std::int32_t first, std::int32_t count) {
        first = std::clamp<std::int32_t>(first, 1, N - count + 1);
        double sum = 0;
        for (std::int32_t i = first; i < first + count; ++i) sum += s.YY[i];
        return sum / count;
    };
    const double T1 = mean(1, k), T2 = mean(middle - k / 2, k), T3 = mean(N - k + 1, k);
    const double bend = T1 + T3 - 2 * T2;
    if (!(std::fabs(bend) > 0)) return std::nullopt;
    const double asymptote = (T1 * T3 - T2 * T2) / bend;
    if (!std::isfinite(asymptote)) return std::nullopt;
    // A curve that does not decay cleanly from its first point (the heating's lag still in
    // it) can put the estimate above its end: then just below the end, as the method does.
    return std::min(asymptote, s.YY[N] - 0.1);
}

// A fit from the second start counts only where it describes a decay that the interval
// shows: at least a quarter of a decay (β·(t₂ − t₁) ≥ 0.3) and a fall of more than ten
// residual standard deviations. A cooling interval marked on a flat stretch stays refused.
bool soundSecondFit(const AnalysisState& s, std::int32_t N, const ExpSpread& spread) {
    constexpr double LEAST_DECAY = 0.3, LEAST_FALL_IN_SD = 10;
    const double span = s.XXN[N] - s.XXN[1];
    const double fall = s.B[1] * (std::exp(-s.B[2] * s.XXN[1]) - std::exp(-s.B[2] * s.XXN[N]));
    return s.B[2] * span >= LEAST_DECAY && std::isfinite(spread.residuals.s) &&
           std::fabs(fall) > LEAST_FALL_IN_SD * spread.residuals.s;
}

} // namespace

QString exponentialFit(AnalysisState& s, const Measurement& m) {
    const std::int32_t N = s.N1 - s.N0;
    constexpr std::int32_t parameters = 3;
    if (N <= parameters) return TOO_FEW_SAMPLES;
    for (std::int32_t i = 1; i <= N; ++i) {
        s.XXN[i] = m.DATA_LIST[s.N0 + i].MTIME;
        s.YY[i] = m.DATA_LIST[s.N0 + i].T;
    }
    numerics::SETPARAMBOUNDS(1, 0.01, 1000);
    numerics::SETPARAMBOUNDS(2, 0, 1e12);
    numerics::SETPARAMBOUNDS(3, 0.01, 1000);

    // The method's start: the asymptote from the outside sensor of the last sample (its
    // temperature less 0.1 °C when the sensor does not read lower).
    const DATA_T& last = m.DATA_LIST[s.N1];
    const double asymptote = last.T_OUT < last.T ? last.T_OUT : last.T - 0.1;
    QString problem = coolingStart(s, N, asymptote) ? fitCoolingCurve(s, N) : CANNOT_START;
    s.expSecondStart = false;
    if (!problem.isEmpty()) {
        // Where the outside sensor lies far from where the calorimeter settles (a short
        // cooling, a steady power inside), the search may fail from there: once more from
        // the asymptote of the curve itself, kept only when it is sound.
        const std::optional<double> own = asymptoteOfTheCurve(s, N);
        if (!own || !coolingStart(s, N, *own) || !fitCoolingCurve(s, N).isEmpty() ||
            !soundSecondFit(s, N, expSpread(s.XXN, s.YY, N, s.B)))
            return problem;
        s.expSecondStart = true;
    }
    s.T_0 = s.B[1];
    s.BETA = s.B[2];
    s.T_OUT = s.B[3];
    const ExpSpread spread = expSpread(s.XXN, s.YY, N, s.B);
    s.u.T_0 = s.u.BETA = s.u.T_OUT = s.u.ALPHA = std::nullopt;
    s.expResiduals = spread.residuals;
    s.latestFit = {static_cast<int>(AnalysisStep::Exp), s.N0, s.N1};
    if (spread.determined) {
        s.u.T_0 = spread.amplitude;
        s.u.BETA = spread.rate;
        s.u.T_OUT = spread.asymptote;
    }
    // α = β·C_p: β from this fit (neither an offset nor a scale of the temperatures moves a
    // decay rate, so the thermometer adds nothing to it), C_p with its own parts.
    const std::optional<ErrorParts> rate =
        s.u.BETA ? std::optional(ErrorParts(ErrorSource::CoolingScatter, *s.u.BETA)) : std::nullopt;
    auto alphaParts = [&s, &rate](const std::optional<ErrorParts>& heatCapacity, double C) {
        return rate && heatCapacity ? std::optional(*rate * C + *heatCapacity * s.BETA) : std::nullopt;
    };
    // The cooling fit completes a calibration only after its heating line (a cooling-only
    // run has none, and starts no calibration).
    if (!s.EXPDONE && s.LINEDONE) {
        s.ALPHA_BASE = s.BETA * s.C_P_BASE;
        AnalysisState::setBudget(s.budget.ALPHA_BASE, s.u.ALPHA_BASE, alphaParts(s.budget.C_P_BASE, s.C_P_BASE));
    }
    // The C_p of this measurement's heating line; without one, the calibration's in use;
    // without either, α is unknown, never β times a start-up value.
    using AlphaFrom = AnalysisState::AlphaFrom;
    s.alphaFrom = s.ran[static_cast<int>(AnalysisStep::Linear)] ? AlphaFrom::HeatingLine
                  : s.LINEDONE                                  ? AlphaFrom::Calibration
                                                                : AlphaFrom::Unknown;
    switch (s.alphaFrom) {
    case AlphaFrom::HeatingLine:
        s.ALPHA = s.BETA * s.C_P;
        AnalysisState::setBudget(s.budget.ALPHA, s.u.ALPHA, alphaParts(s.budget.C_P, s.C_P));
        break;
    case AlphaFrom::Calibration:
        s.ALPHA = s.BETA * s.C_P_BASE;
        AnalysisState::setBudget(s.budget.ALPHA, s.u.ALPHA, alphaParts(s.budget.C_P_BASE, s.C_P_BASE));
        break;
    case AlphaFrom::Unknown:
        s.ALPHA = std::numeric_limits<double>::quiet_NaN();
        AnalysisState::setBudget(s.budget.ALPHA, s.u.ALPHA, std::nullopt);
        break;
    }
    // Drifting surroundings also move the asymptote: the drift is said first.
    const std::optional<OutsideLine> outside = outsideLine(s, m);
    s.expWarning = surroundingsDrift(s, outside, N);
    if (s.expWarning.isEmpty()) s.expWarning = settlingAway(s, outside);
    s.ran[static_cast<int>(AnalysisStep::Exp)] = true;
    s.EXPFITB = true;
    s.EXPDONE = s.LINEDONE;
    return {};
}

namespace {

// The sensor noise of the measurement being integrated, and the lag-1 correlation of its
// noise: the baseline fit's residuals when that fit was made on this measurement, or else
// a slowly varying stretch of the measurement with a quadratic removed (before the
// interval, after it, or the whole measurement).
std::optional<NoiseEstimate> sensorNoise(const AnalysisState& s, const Measurement& m) {
    if (s.baseMeasurement == m.number && s.baseResiduals.n > 0)
        return NoiseEstimate{s.baseResiduals.s, s.baseResiduals.r1};
    constexpr std::int32_t ENOUGH = 20;
    if (s.N0 - 1 >= ENOUGH) return stretchNoise(m, 1, s.N0);
    if (m.DATANUM - s.N1 >= ENOUGH) return stretchNoise(m, s.N1, m.DATANUM);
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
void heatUncertainty(AnalysisState& s, const Measurement& m) {
    s.u.DELTAT.reset();
    AnalysisState::setBudget(s.budget.Q, s.u.Q, std::nullopt);
    const std::optional<NoiseEstimate> sensor = sensorNoise(s, m);
    if (!sensor) return;
    const double noise = sensor->sigma * sensor->sigma; // σ²
    double sumSquaredSteps = 0;
    for (std::int32_t k = s.N0; k <= s.N1 - 1; ++k) {
        const double dt = m.DATA_LIST[k + 1].MTIME - m.DATA_LIST[k].MTIME;
        sumSquaredSteps += dt * dt;
    }
    const double widening = correlationWidening(sensor->r1);
    const double varianceDeltaT = s.N1 > s.N0 ? 2 * noise : 0.0;
    const double varianceIntegral = 2 * noise * sumSquaredSteps * widening * widening;
    const double covariance =
        s.N1 > s.N0 ? -(m.DATA_LIST[s.N0 + 1].MTIME - m.DATA_LIST[s.N0].MTIME) * noise : 0.0;
    const double uT = s.instruments.T;
    s.u.DELTAT = std::sqrt(varianceDeltaT + uT * uT);
    if (!s.budget.ALPHA_BASE || !s.budget.C_P_BASE || !s.budget.P0_BASE) return;
    const double alpha = s.ALPHA_BASE, C = s.C_P_BASE;
    const double noiseVariance =
        C * C * varianceDeltaT + alpha * alpha * varianceIntegral + 2 * alpha * C * covariance;
    ErrorParts parts = *s.budget.ALPHA_BASE * s.INT + *s.budget.C_P_BASE * s.DELTAT +
                       *s.budget.P0_BASE * -(s.T_INFT - s.T1);
    parts[ErrorSource::IntegralNoise] = std::sqrt(std::max(noiseVariance, 0.0));
    parts[ErrorSource::ThermometerDeltaT] = C * uT;
    parts[ErrorSource::ThermometerSensors] = alpha * uT * (s.T_INFT - s.T1);
    AnalysisState::setBudget(s.budget.Q, s.u.Q, parts);
}

} // namespace

void heatIntegral(AnalysisState& s, const Measurement& m) {
    // Left-endpoint rectangles: each sample's excess over the outside temperature is
    // weighted by the time to the next sample.
    s.INT = 0;
    for (std::int32_t k = s.N0; k <= s.N1 - 1; ++k) {
        const DATA_T& here = m.DATA_LIST[k];
        s.INT = (m.DATA_LIST[k + 1].MTIME - here.MTIME) * (here.T - here.T_OUT) + s.INT;
    }
    const DATA_T& first = m.DATA_LIST[s.N0];
    const DATA_T& last = m.DATA_LIST[s.N1];
    s.T1 = first.MTIME;
    s.T_INFT = last.MTIME;
    s.T_T = last.T;
    s.T_CHAM = first.TC;
    s.DELTAT = last.T - first.T;
    s.Q = s.ALPHA_BASE * s.INT + s.C_P_BASE * s.DELTAT;
    // An energy balance's calibration knows the constant power inside (stirring): the heat
    // it put in over the interval is not the sample's.
    if (s.P0_BASE != 0) s.Q -= s.P0_BASE * (s.T_INFT - s.T1);
    s.latestFit = {static_cast<int>(AnalysisStep::Integral), s.N0, s.N1};
    s.ran[static_cast<int>(AnalysisStep::Integral)] = true;
    s.INTB = true;
    heatUncertainty(s, m);
}

} // namespace core
