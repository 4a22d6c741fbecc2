#include "analysis/reading_soundness.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace core {

namespace {

// Half the window of the running median: a run of up to this many wild readings among
// 2·W + 1 leaves the median on the sound ones.
constexpr std::int32_t W = LONGEST_WILD_RUN;
// The distance, in samples, over which the curve's bending is measured at a reading.
constexpr std::int32_t BEND = W / 2;
// How far a reading must lie off its estimate: in units of the sensor's noise, and of its
// resolution.
constexpr double NOISE_UNITS = 10;
constexpr double RESOLUTION_UNITS = 5;
// Never closer than this (°C): a noise-free or constant column has no noise to scale by.
constexpr double LEAST_THRESHOLD = 0.02;
// No thermometer of a calorimeter resolves more coarsely (°C): a larger step is no step of
// the resolution, whatever else it is.
constexpr double COARSEST_RESOLUTION = 1;

double median(std::vector<double>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// One column of the measurement, 1-based as its samples.
class Column {
public:
    Column(const Measurement& m, ReadingColumn column) : m_(m), column_(column) {}
    std::int32_t size() const { return m_.DATANUM; }
    double operator()(std::int32_t k) const {
        const DATA_T& s = m_.DATA_LIST[k];
        return column_ == ReadingColumn::T ? s.T : s.T_OUT;
    }
    double time(std::int32_t k) const { return m_.DATA_LIST[k].MTIME; }

    // The median of the readings first..last.
    double medianOf(std::int32_t first, std::int32_t last) const {
        std::vector<double> values;
        values.reserve(static_cast<std::size_t>(last - first + 1));
        for (std::int32_t k = first; k <= last; ++k) values.push_back((*this)(k));
        return median(values);
    }

    // Inside (W samples or more from either end): the median of the 2·W + 1 readings around
    // k, which a run of up to W wild ones does not move, and how far the curve bends there
    // (what a sound reading may lie off the median).
    std::pair<double, double> medianAround(std::int32_t k) const {
        const std::int32_t n = size();
        const double here = medianOf(k - W, k + W);
        // Over windows as wide, so that a run of wild readings moves neither.
        const std::int32_t before = k - BEND, after = k + BEND;
        const double bend = std::fabs(medianOf(std::max<std::int32_t>(1, before - W), before + W) - 2 * here +
                                      medianOf(after - W, std::min(n, after + W)));
        return {here, bend};
    }

    // Near an end, where no window lies around k: a single reading that jumps off both its
    // neighbours (the inner one, and the outer one where there is one) by more than
    // `threshold` and three times the largest step of the readings beyond, so that the
    // steep start of a cooling is no jump. Its estimate: the line through the medians of
    // the two blocks of readings beside it on the inner side, at its time.
    std::optional<double> jumpNearEnd(std::int32_t k, double threshold) const {
        const std::int32_t n = size();
        const std::int32_t inward = k <= W ? 1 : -1;
        const std::int32_t inner = k + inward, outer = k - inward;
        std::vector<double> steps;
        double largest = 0;
        for (std::int32_t j = inner; j != inner + inward * 2 * BEND; j += inward) {
            if (j + inward < 1 || j + inward > n) break;
            const double step = (*this)(j) - (*this)(j + inward);
            steps.push_back(step);
            largest = std::max(largest, std::fabs(step));
        }
        if (steps.size() < static_cast<std::size_t>(BEND)) return std::nullopt;
        const double limit = threshold + 3 * largest;
        const bool offInner = std::fabs((*this)(k) - (*this)(inner)) > limit;
        const bool offOuter = outer < 1 || outer > n || std::fabs((*this)(k) - (*this)(outer)) > limit;
        if (!offInner || !offOuter) return std::nullopt;
        const std::int32_t a0 = inner, a1 = inner + inward * (BEND - 1), b0 = a1 + inward, b1 = b0 + inward * (BEND - 1);
        if (std::min(b0, b1) < 1 || std::max(b0, b1) > n) return (*this)(inner) + median(steps);
        const double ya = medianOf(std::min(a0, a1), std::max(a0, a1)), yb = medianOf(std::min(b0, b1), std::max(b0, b1));
        const double ta = 0.5 * (time(a0) + time(a1)), tb = 0.5 * (time(b0) + time(b1));
        return ta != tb ? ya + (time(k) - ta) * (yb - ya) / (tb - ta) : ya;
    }

private:
    const Measurement& m_;
    ReadingColumn column_;
};

// A column's sensor: its noise from the median successive difference, and its resolution
// from the smallest step it shows (0 where it shows none), both over at most about 4000
// steps; `changes` is false for a flat line.
struct SensorScale {
    double noise = 0, resolution = 0;
    bool changes = false;
};

SensorScale sensorScale(const Column& x) {
    const std::int32_t n = x.size();
    SensorScale scale;
    if (n < 2) return scale;
    const std::int32_t stride = std::max<std::int32_t>(1, n / 4096);
    std::vector<double> steps;
    double resolution = INFINITY;
    for (std::int32_t k = 1; k < n; k += stride) {
        const double step = std::fabs(x(k + 1) - x(k));
        steps.push_back(step);
        scale.changes = scale.changes || step > 0;
        if (step > 0 && step <= COARSEST_RESOLUTION) resolution = std::min(resolution, step);
    }
    scale.noise = median(steps) / (0.6745 * std::sqrt(2.0));
    scale.resolution = std::isfinite(resolution) ? resolution : 0; // none: constant but for wild readings
    return scale;
}

// The wild readings of one column, in sample order.
std::vector<WildReading> wildReadings(const Column& x, ReadingColumn which, const SensorScale& scale) {
    const std::int32_t n = x.size();
    std::vector<WildReading> wild;
    if (n < 2 * W + 2 || !scale.changes) return wild;
    const double threshold = std::max({NOISE_UNITS * scale.noise, RESOLUTION_UNITS * scale.resolution, LEAST_THRESHOLD});
    // Only where a step exceeds the threshold can a reading, or a run, lie off the curve:
    // the readings within W of such a step are looked at, each once, so that a sound
    // measurement costs one pass.
    auto check = [&](std::int32_t k) {
        if (k <= W || k + W > n) {
            if (const std::optional<double> local = x.jumpNearEnd(k, threshold)) wild.push_back({k, which, x(k), *local});
            return;
        }
        const auto [local, bend] = x.medianAround(k);
        if (std::fabs(x(k) - local) > threshold + 2 * bend) wild.push_back({k, which, x(k), local});
    };
    std::int32_t checkedThrough = 0;
    for (std::int32_t k = 1; k < n; ++k) {
        if (!(std::fabs(x(k + 1) - x(k)) > threshold)) continue;
        const std::int32_t last = std::min(n, k + 1 + W);
        for (std::int32_t j = std::max(checkedThrough + 1, k - W); j <= last; ++j) check(j);
        checkedThrough = std::max(checkedThrough, last);
    }
    return wild;
}

// The outside column holds one value throughout, while the calorimeter's changes, and that
// value is no room's: 0 exactly (an unplugged sensor), or far from every calorimeter
// reading (a sensor's rail value). A coarse sensor in a steady room reads one value too,
// close to the calorimeter's: that one is sound.
bool stuckOutside(const Measurement& m) {
    constexpr double FAR_FROM_THE_CALORIMETER = 10; // °C
    if (m.DATANUM < 2 * W + 2) return false;
    const double outside = m.DATA_LIST[1].T_OUT;
    double lowT = m.DATA_LIST[1].T, highT = lowT;
    for (std::int32_t k = 2; k <= m.DATANUM; ++k) {
        if (m.DATA_LIST[k].T_OUT != outside) return false;
        lowT = std::min(lowT, m.DATA_LIST[k].T);
        highT = std::max(highT, m.DATA_LIST[k].T);
    }
    const bool noRoom = outside == 0 || outside < lowT - FAR_FROM_THE_CALORIMETER || outside > highT + FAR_FROM_THE_CALORIMETER;
    return highT > lowT && noRoom;
}

} // namespace

ReadingSoundness assessReadings(const Measurement& m) {
    ReadingSoundness sound;
    sound.measurement = m.number;
    sound.samples = m.DATANUM;
    sound.newestTime = m.DATANUM > 0 ? m.last().MTIME : 0;
    sound.outsideStuck = stuckOutside(m);
    const Column T_column(m, ReadingColumn::T), outsideColumn(m, ReadingColumn::T_OUT);
    const SensorScale T_scale = sensorScale(T_column), outsideScale = sensorScale(outsideColumn);
    sound.resolution = {T_scale.resolution, outsideScale.resolution};
    std::vector<WildReading> T = wildReadings(T_column, ReadingColumn::T, T_scale);
    std::vector<WildReading> outside =
        sound.outsideStuck ? std::vector<WildReading>{} : wildReadings(outsideColumn, ReadingColumn::T_OUT, outsideScale);
    sound.wild.resize(T.size() + outside.size());
    std::merge(T.begin(), T.end(), outside.begin(), outside.end(), sound.wild.begin(),
               [](const WildReading& a, const WildReading& b) { return a.sample < b.sample; });
    if (sound.wild.empty()) return sound;
    sound.repaired = std::make_unique<Measurement>();
    std::copy_n(m.DATA_LIST.begin(), m.DATANUM + 1, sound.repaired->DATA_LIST.begin());
    sound.repaired->DATANUM = m.DATANUM;
    sound.repaired->number = m.number;
    for (const WildReading& w : sound.wild) {
        DATA_T& sample = sound.repaired->DATA_LIST[w.sample];
        (w.column == ReadingColumn::T ? sample.T : sample.T_OUT) = w.local;
    }
    return sound;
}

} // namespace core

namespace core {

QString outsideStuckText(double temperature) {
    return QCoreApplication::translate("Readings", OUTSIDE_STUCK).arg(QString::number(temperature, 'f', 3));
}

} // namespace core
