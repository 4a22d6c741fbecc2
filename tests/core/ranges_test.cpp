/*
 * Pins the limits of a plot and the places of the interval markers, computed from a Measurement
 * filled by hand. Samples are appended with a pre-increment of DATANUM, so the first goes to index
 * 1 and DATANUM is the index of the newest; a loop over the samples has to include DATANUM itself.
 */
#include "analysis/ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace core;

TEST(Ranges, TemperatureBoundsWithMargin) {
    auto m = std::make_unique<Measurement>();
    EXPECT_FALSE(temperatureBounds(*m)) << "an empty measurement gives no bounds";
    // Two equal readings span no range, so the margin of 0.1 on both sides keeps the bounds apart:
    // 25 gives 24.9 to 25.1. The NaN is passed over.
    for (double T : {25.0, 25.0, double(NAN)}) m->DATA_LIST[++m->DATANUM].T = T;
    auto bounds = temperatureBounds(*m);
    ASSERT_TRUE(bounds);
    EXPECT_DOUBLE_EQ(bounds->MIN, 24.9);
    EXPECT_DOUBLE_EQ(bounds->MAX, 25.1);

    m->DATA_LIST[++m->DATANUM].T = 45; // the newest sample counts too
    EXPECT_DOUBLE_EQ(temperatureBounds(*m)->MAX, 45.1);

    auto onlyNaN = std::make_unique<Measurement>();
    onlyNaN->DATA_LIST[++onlyNaN->DATANUM].T = NAN;
    EXPECT_FALSE(temperatureBounds(*onlyNaN));
}

// A last sample at 30 s gives 31.5 s, 5 % beyond it.
TEST(Ranges, TimeMaximumFromTheLastSample) {
    auto m = std::make_unique<Measurement>();
    for (double t : {10.0, 20.0, 30.0}) m->DATA_LIST[++m->DATANUM].MTIME = t;
    EXPECT_DOUBLE_EQ(TIMEMAX(*m), 31.5);
}

TEST(Ranges, PlotWindowIsInclusiveAndRejectsNaN) {
    const PlotWindow window{20, 35, 2000};
    DATA_T x;
    const struct {
        double T, time;
        bool inside;
    } cases[] = {{20, 0, true}, {35, 2000, true}, {35.01, 10, false}, {19.99, 10, false},
                 {25, 2000.1, false}, {NAN, 10, false}, {25, NAN, false}};
    for (const auto& c : cases) {
        x.T = c.T;
        x.MTIME = c.time;
        EXPECT_EQ(window.contains(x), c.inside) << c.T << " °C at " << c.time << " s";
    }
}

// A length of 3000 s puts the markers at one tenth and nine tenths of it.
TEST(Ranges, MarkerDefaults) {
    MarkerTimes markers;
    markers.setDefaults(3000);
    EXPECT_DOUBLE_EQ(markers.TEXP1, 300);
    EXPECT_DOUBLE_EQ(markers.TEXP2, 2700);
    EXPECT_EQ(markers.TINT1, markers.TEXP1);
    EXPECT_EQ(markers.TINT2, markers.TEXP2);
}

// An arrow key on a marker: from the sample at the marker, or between two samples from the
// one before it going on and the one after it going back; held within the measurement.
TEST(Ranges, MarkerStepsBySamples) {
    auto m = std::make_unique<Measurement>();
    EXPECT_FALSE(steppedSampleTime(*m, 10, 1)) << "no samples";
    for (double t : {10.0, 20.0, 30.0, 40.0}) m->DATA_LIST[++m->DATANUM].MTIME = t;
    // No sample follows 99, so a step back from there lands on 40, not on 30; ten steps on from 25
    // stop at 40 too.
    const struct {
        double position;
        int samples;
        double time;
    } cases[] = {{20, 1, 30}, {20, -1, 10}, {25, 1, 30}, {25, -1, 20}, {25, 10, 40},
                 {40, 1, 40},  {5, -1, 10},  {99, 1, 40}, {99, -1, 40}, {20, 0, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(steppedSampleTime(*m, c.position, c.samples), c.time) << c.position << " by " << c.samples;
}
