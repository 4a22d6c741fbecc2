/*
 * Turns a measurement's samples into chart windows, heater intervals and marker moves. On a
 * reload, reloadedWindow starts from fixed values, replaces the temperatures by the measured
 * bounds held to the edit limits, and takes the time axis from the last sample. Samples are
 * counted from 1, except in steppedSampleTime, which works on offsets from the first.
 */
#include "analysis/ranges.h"

#include <algorithm>
#include <utility>
#include <cmath>

namespace core {

std::optional<TemperatureBounds> temperatureBounds(const Measurement& m) {
    double MIN = defaultmin, MAX = defaultmax;
    bool found = false;
    for (std::int32_t i = 1; i <= m.DATANUM; ++i) {
        const double T = m.DATA_LIST[i].T;
        if (T < MIN) MIN = T, found = true;
        if (T > MAX) MAX = T, found = true;
    }
    if (!found) return std::nullopt;
    return TemperatureBounds{MIN - TEMPERATURE_MARGIN, MAX + TEMPERATURE_MARGIN};
}

std::int32_t samplesWithin(const Measurement& m, double from, double to) {
    if (from > to) std::swap(from, to);
    std::int32_t count = 0;
    for (std::int32_t k = 1; k <= m.DATANUM; ++k) count += m.DATA_LIST[k].MTIME >= from && m.DATA_LIST[k].MTIME <= to;
    return count;
}

PlotWindow reloadedWindow(const Measurement& m) {
    PlotWindow window{START_TEMPMIN, START_TEMPMAX, START_TIMEMAX};
    if (const std::optional<TemperatureBounds> bounds = temperatureBounds(m)) {
        const TemperatureBounds shown = shownBounds(*bounds);
        window.tempMin = shown.MIN;
        window.tempMax = shown.MAX;
    }
    // Tested apart from the temperatures: samples with only NaN temperatures keep the start
    // temperatures but still set the time axis.
    if (m.DATANUM > 0) window.timeMax = TIMEMAX(m);
    return window;
}

double TIMEMAX(const Measurement& m) { return 1.05 * m.last().MTIME; }

// A temperature exactly on a step still moves on: 25.0 and 25.2 both give 25.5.
double followingMaximum(double T) { return (std::floor(T / FOLLOW_STEP) + 1) * FOLLOW_STEP; }

double followingMinimum(double T) { return (std::ceil(T / FOLLOW_STEP) - 1) * FOLLOW_STEP; }

std::optional<HeatingSamples> heatingSamples(const Measurement& m, std::int32_t first, std::int32_t last) {
    std::optional<HeatingSamples> heating;
    for (std::int32_t k = first; k <= last; ++k)
        if (m.DATA_LIST[k].UOUT != 0.0) {
            // Later heated samples move only the end, so pauses stay inside: voltages 0, 5, 0, 5,
            // 0 at samples 1 to 5 give on = 2, off = 4.
            if (!heating) heating = HeatingSamples{k, k};
            heating->off = k;
        }
    return heating;
}

TemperatureBounds shownBounds(const TemperatureBounds& b) {
    // As the edits take a value: a NaN is held at the lower limit.
    auto within = [](double value, const TemperatureBounds& limits) {
        return value >= limits.MIN ? std::min(value, limits.MAX) : limits.MIN;
    };
    return {within(b.MIN, TEMPMIN_LIMITS), within(b.MAX, TEMPMAX_LIMITS)};
}

std::optional<double> steppedSampleTime(const Measurement& m, double position, int samples) {
    if (m.DATANUM == 0) return std::nullopt;
    const DATA_T* first = &m.DATA_LIST[1];
    const DATA_T* end = first + m.DATANUM;
    // The binary search relies on times in ascending order.
    const DATA_T* at = std::lower_bound(first, end, position, [](const DATA_T& s, double t) { return s.MTIME < t; });
    std::ptrdiff_t from = at - first;
    // With times 0, 10, 20 and a marker at 14 the search finds 20: one step forward counts from 10
    // and lands on 20, one step back goes from 20 to 10.
    if (samples > 0 && (at == end || at->MTIME != position)) --from;
    const auto index = std::clamp<std::ptrdiff_t>(from + samples, 0, m.DATANUM - 1);
    return first[index].MTIME;
}

} // namespace core
