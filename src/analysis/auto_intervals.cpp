#include "analysis/auto_intervals.h"

#include "analysis/analysis_steps.h"
#include "analysis/reading_soundness.h"
#include "analysis/ranges.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace core {

namespace {

constexpr std::int32_t FEWEST_SAMPLES = 10;
constexpr double MARGIN = 0.1; // of a stretch, left out at each end

double timeOf(const Measurement& m, std::int32_t k) { return m.DATA_LIST[k].MTIME; }

// The middle of the stretch from..to, or none when it holds too few samples.
std::optional<Interval> middle(const Measurement& m, double from, double to) {
    const double margin = MARGIN * (to - from);
    const Interval inner{from + margin, to - margin};
    if (!(inner.second > inner.first) || samplesWithin(m, inner.first, inner.second) < FEWEST_SAMPLES)
        return std::nullopt;
    return inner;
}

// The noise of one reading: from the second differences of the samples (which a smooth
// curve hardly moves), and never below the rounding of a quantized sensor, whose smallest
// step q is a reading uncertain by q/√12.
double readingNoise(const std::vector<double>& T, std::int32_t n) {
    double squares = 0, resolution = INFINITY;
    for (std::int32_t k = 2; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        squares += std::pow(T[i + 1] - 2 * T[i] + T[i - 1], 2);
        if (T[i + 1] != T[i]) resolution = std::min(resolution, std::fabs(T[i + 1] - T[i]));
    }
    const double secondDifferences = n > 2 ? std::sqrt(squares / (n - 2) / 6) : 0.0;
    return std::max(secondDifferences, std::isfinite(resolution) ? resolution / std::sqrt(12.0) : 0.0);
}

// Where a measurement without heating cools from its start (a Newton cooling run): the
// highest mean of a few samples, when it lies in the first fifth of the run and the curve
// falls from it to the end by more than ten times the noise of such a mean. None otherwise.
std::optional<std::int32_t> coolingFromStart(const std::vector<double>& T, std::int32_t n) {
    const std::int32_t w = std::clamp<std::int32_t>(n / 50, 1, 25);
    if (n < 2 * w + FEWEST_SAMPLES) return std::nullopt;
    auto meanFrom = [&T, w](std::int32_t first) {
        double sum = 0;
        for (std::int32_t k = first; k < first + w; ++k) sum += T[static_cast<std::size_t>(k)];
        return sum / w;
    };
    std::int32_t top = 1;
    for (std::int32_t k = 2; k + w - 1 <= n; ++k)
        if (meanFrom(k) > meanFrom(top)) top = k;
    const double fall = meanFrom(top) - meanFrom(n - w + 1);
    if (top > n / 5 || !(fall > 10 * readingNoise(T, n) / std::sqrt(double(w)))) return std::nullopt;
    return top;
}

// The sample where samples from..n start their temperature step (a process: a reaction, a
// salt dissolving): the steepest change of a moving mean, followed back to where the
// change falls below a tenth of it. None when nothing changes beyond the noise.
std::optional<std::int32_t> stepStart(const std::vector<double>& T, std::int32_t n, std::int32_t from = 1) {
    const std::int32_t w = std::max<std::int32_t>(5, (n - from + 1) / 200);
    if (n - from + 1 < 4 * w) return std::nullopt;
    auto at = [](std::int32_t k) { return static_cast<std::size_t>(k); };
    std::vector<double> prefix(at(n) + 1, 0.0);
    for (std::int32_t k = 1; k <= n; ++k) prefix[at(k)] = prefix[at(k - 1)] + T[at(k)];
    auto meanOf = [&](std::int32_t first, std::int32_t last) {
        return (prefix[at(last)] - prefix[at(first - 1)]) / (last - first + 1);
    };
    // change[k]: the mean of the w samples after k less that of the w samples up to k.
    std::vector<double> change(at(n) + 1, 0.0);
    std::int32_t steepest = 0;
    for (std::int32_t k = from - 1 + w; k + w <= n; ++k) {
        change[at(k)] = meanOf(k + 1, k + w) - meanOf(k - w + 1, k);
        if (steepest == 0 || std::fabs(change[at(k)]) > std::fabs(change[at(steepest)])) steepest = k;
    }
    const double noise = readingNoise(T, n) * std::sqrt(2.0 / w); // of a difference of two means
    const double largest = std::fabs(change[at(steepest)]);
    if (steepest == 0 || !(largest > 10 * noise)) return std::nullopt;
    std::int32_t k = steepest;
    while (k > from - 1 + w && std::fabs(change[at(k)]) > 0.1 * largest) --k;
    return std::max<std::int32_t>(from, k - w);
}

// Whether the temperature holds still over `stretch` as a baseline does: the means of its
// first and last tenth differ by no more than ten times the noise of such a difference and
// one and a half steps of the sensor's resolution (two means of a slow signal on a coarse
// sensor may differ by a step without any change). A curve that falls from the start of a cooling
// run, however coarse its sensor, is no baseline.
bool steady(const Measurement& m, const std::vector<double>& T, const Interval& stretch) {
    std::vector<double> inside;
    for (std::int32_t k = 1; k <= m.DATANUM; ++k)
        if (timeOf(m, k) >= stretch.first && timeOf(m, k) <= stretch.second) inside.push_back(T[static_cast<std::size_t>(k)]);
    const auto tenth = static_cast<std::ptrdiff_t>(std::max<std::size_t>(1, inside.size() / 10));
    auto mean = [tenth](auto from) {
        double sum = 0;
        for (auto it = from; it != from + tenth; ++it) sum += *it;
        return sum / static_cast<double>(tenth);
    };
    const double change = std::fabs(mean(inside.end() - tenth) - mean(inside.begin()));
    double resolution = 0;
    for (std::size_t i = 1; i < inside.size(); ++i)
        if (inside[i] != inside[i - 1])
            resolution = resolution == 0 ? std::fabs(inside[i] - inside[i - 1]) : std::min(resolution, std::fabs(inside[i] - inside[i - 1]));
    const double noise = readingNoise(T, m.DATANUM) * std::sqrt(2.0 / static_cast<double>(tenth));
    return change <= std::max(10 * noise, 1.5 * resolution);
}

// The texts of this file, for the translations.
struct PlacementTexts {
    Q_DECLARE_TR_FUNCTIONS(Placement)
};

} // namespace

PlacedIntervals placeIntervals(const Measurement& m) { return placeIntervals(m, assessReadings(m)); }

PlacedIntervals placeIntervals(const Measurement& recorded, const ReadingSoundness& sound) {
    // The curve as it runs, not led by wild readings.
    const Measurement& m = sound.readings(recorded);
    PlacedIntervals placed;
    auto set = [&placed](AnalysisStep step, std::optional<Interval> interval, const QString& why) {
        placed.intervals[static_cast<std::size_t>(step)] = interval;
        if (!interval) placed.problems[static_cast<std::size_t>(step)] = why;
    };
    if (m.DATANUM < FEWEST_SAMPLES) {
        set(AnalysisStep::Baseline, std::nullopt, PlacementTexts::tr("the measurement holds too few samples"));
        return placed;
    }
    // Placing by time needs time that goes forwards: a file whose clock jumps back (two
    // runs pasted together, a damaged line) is said, not placed into.
    for (std::int32_t i = 2; i <= m.DATANUM; ++i)
        if (!(timeOf(m, i) > timeOf(m, i - 1))) {
            set(AnalysisStep::Baseline, std::nullopt,
                PlacementTexts::tr("the time does not go forwards after sample %1 (%2 s, then %3 s)")
                    .arg(i - 1)
                    .arg(timeOf(m, i - 1))
                    .arg(timeOf(m, i)));
            return placed;
        }
    const double first = timeOf(m, 1), last = timeOf(m, m.DATANUM);
    std::vector<double> T(static_cast<std::size_t>(m.DATANUM) + 1, 0.0);
    for (std::int32_t k = 1; k <= m.DATANUM; ++k) T[static_cast<std::size_t>(k)] = m.DATA_LIST[k].T;
    auto at = [](std::int32_t k) { return static_cast<std::size_t>(k); };
    std::optional<Interval> base;
    if (const std::optional<HeatingSamples> heater = heatingSamples(m, 1, m.DATANUM)) {
        const std::int32_t on = heater->on, off = heater->off;
        // A process before the heating (a salt dissolving, then the electric calibration):
        // the baseline where the curve holds still before it, and the integral over it.
        const std::optional<std::int32_t> process = on > 1 ? stepStart(T, on - 1) : std::nullopt;
        const std::optional<Interval> beforeProcess = process ? middle(m, first, timeOf(m, *process)) : std::nullopt;
        if (beforeProcess && steady(m, T, *beforeProcess)) {
            base = beforeProcess;
            set(AnalysisStep::Baseline, base, {});
            placed.intervals[static_cast<std::size_t>(AnalysisStep::Integral)] = Interval{base->second, timeOf(m, on - 1)};
        } else {
            base = middle(m, first, timeOf(m, on));
            if (base && !steady(m, T, *base)) base.reset();
            set(AnalysisStep::Baseline, base,
                PlacementTexts::tr("too few samples before the heater goes on, or the temperature does not hold still there"));
        }
        const double heating = timeOf(m, off) - timeOf(m, on);
        set(AnalysisStep::HeatingLine, middle(m, timeOf(m, on), timeOf(m, off)), PlacementTexts::tr("the heating is too short"));
        // A process after the heating (the calibration first, then the salt): the cooling
        // curve ends where it starts, and the integral runs over it to the end.
        std::int32_t afterHeating = off;
        while (afterHeating < m.DATANUM && timeOf(m, afterHeating) < timeOf(m, off) + heating) ++afterHeating;
        const std::optional<std::int32_t> later = process ? std::nullopt : stepStart(T, m.DATANUM, afterHeating);
        const std::int32_t coolingEnd = later ? *later : m.DATANUM;
        std::int32_t peak = off;
        for (std::int32_t k = off; k <= coolingEnd; ++k)
            if (T[at(k)] > T[at(peak)]) peak = k;
        const double coolingStart = std::max(timeOf(m, peak), timeOf(m, off)) + heating / 3;
        const double coolingLast = timeOf(m, coolingEnd);
        const bool enough =
            coolingLast - coolingStart >= heating && samplesWithin(m, coolingStart, coolingLast) >= FEWEST_SAMPLES;
        set(AnalysisStep::CoolingCurve, enough ? std::optional(Interval{coolingStart, coolingLast}) : std::nullopt,
            PlacementTexts::tr("the measurement ends too soon after the heating"));
        if (later && enough)
            placed.intervals[static_cast<std::size_t>(AnalysisStep::Integral)] = Interval{coolingLast, last};
    } else {
        const std::optional<std::int32_t> step = stepStart(T, m.DATANUM);
        if (step) base = middle(m, first, timeOf(m, *step));
        if (base && !steady(m, T, *base)) base.reset();
        // Without a baseline before a step, a curve that falls from its start is a cooling
        // run: its cooling curve from the top to the end, and nothing else to place.
        const std::optional<std::int32_t> top = base ? std::nullopt : coolingFromStart(T, m.DATANUM);
        if (top) {
            set(AnalysisStep::CoolingCurve, Interval{timeOf(m, *top), last}, {});
            return placed;
        }
        set(AnalysisStep::Baseline, base,
            step ? PlacementTexts::tr("too few samples before the temperature step")
                 : PlacementTexts::tr("the measurement holds no heating and no temperature step"));
    }
    std::optional<Interval>& integral = placed.intervals[static_cast<std::size_t>(AnalysisStep::Integral)];
    if (base && !integral) integral = Interval{base->second, last};
    else if (!base) set(AnalysisStep::Integral, std::nullopt, PlacementTexts::tr("it starts where the baseline ends"));
    return placed;
}

} // namespace core
