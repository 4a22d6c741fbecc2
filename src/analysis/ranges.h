#pragma once
// Ranges derived from a measurement: the temperature bounds of a reload, the time-axis
// maximum, the plot filter and the default marker times.

#include "measurement/sample.h"

#include <optional>

namespace core {

// Start values of the temperature search: any real temperature replaces them.
inline constexpr double defaultmin = 500.0;
inline constexpr double defaultmax = -500.0;
// The chart's window when the program starts, and after a load that holds no sample: °C
// for the temperature axis, s for the time axis.
inline constexpr double START_TEMPMAX = 35, START_TEMPMIN = 20, START_TIMEMAX = 2000;

// Margin added on each side of the temperatures found.
inline constexpr double TEMPERATURE_MARGIN = 0.1;

// During a run the temperature axis follows the samples in steps of this size (°C), so that
// a slowly rising temperature moves it now and then, not at every sample.
inline constexpr double FOLLOW_STEP = 0.5;
// The next step above (below) a temperature that left the axis at its top (bottom).
double followingMaximum(double T);
double followingMinimum(double T);

// The first and last samples with the heater on (U ≠ 0) among samples first..last.
struct HeatingSamples {
    std::int32_t on, off;
};
std::optional<HeatingSamples> heatingSamples(const Measurement& m, std::int32_t first, std::int32_t last);

struct TemperatureBounds {
    double MIN;
    double MAX;
};

// Lowest and highest temperature of samples 1..DATANUM, widened by the margin; none when
// no sample has a temperature to compare (an empty measurement, or only NaN).
std::optional<TemperatureBounds> temperatureBounds(const Measurement& m);

// What the chart's temperature edits allow: its highest temperature within 10..40 °C, its
// lowest within 10..35 °C.
inline constexpr TemperatureBounds TEMPMAX_LIMITS{10, 40}, TEMPMIN_LIMITS{10, 35};
// The temperature window a reload shows: the bounds, each held within its edit's limits.
TemperatureBounds shownBounds(const TemperatureBounds& bounds);

// The samples whose times lie between the two (in either order), both included.
std::int32_t samplesWithin(const Measurement& m, double from, double to);

// Time-axis maximum after a reload: 1.05 × the time of the last sample.
double TIMEMAX(const Measurement& m);

// The visible window of the chart; only samples inside it become points.
struct PlotWindow {
    double tempMin;
    double tempMax;
    double timeMax;

    // Comparisons with NaN fail, so such a sample is never plotted.
    bool contains(const DATA_T& x) const {
        return tempMin <= x.T && x.T <= tempMax && x.MTIME <= timeMax;
    }
};

// The chart's window that a reload of the measurement gives, its temperatures within the
// limits of the window's edits; the start window where it holds no sample.
PlotWindow reloadedWindow(const Measurement& m);

// The time of the sample `samples` samples on (back, when negative) from a marker at
// `position`: from the sample there, or next after it, counted as the one before it when
// it moves on from between two samples; held within the measurement. None without samples.
std::optional<double> steppedSampleTime(const Measurement& m, double position, int samples);

// Where the first presses of "Fit exp." and "Integral" put the two markers.
struct MarkerTimes {
    double TEXP1 = 0, TEXP2 = 0;
    double TINT1 = 0, TINT2 = 0;

    // 10 % and 90 % of the time-axis maximum for both steps.
    void setDefaults(double timeAxisMax) {
        TEXP1 = 0.1 * timeAxisMax;
        TEXP2 = 0.9 * timeAxisMax;
        TINT1 = TEXP1;
        TINT2 = TEXP2;
    }
};

} // namespace core
