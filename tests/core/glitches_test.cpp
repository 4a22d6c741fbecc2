// Single wild readings: named where they are, and leading neither the intervals that
// --auto places nor the energy balance; clean, quantized and switching recordings hold none.
#include "analysis/auto_intervals.h"
#include "analysis/energy_balance.h"
#include "analysis/evaluation_session.h"
#include "analysis/glitches.h"
#include "measurement/measurement_file.h"
#include "sim/example_runs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace core;

namespace {

// AreSaidAndLeadNothing compares two of these recordings, so two calls with the same noise have to
// give the same readings.
std::unique_ptr<Measurement> calibration(double noise = 0.005) {
    sim::CalorimeterParameters p;
    p.noise = noise;
    auto m = std::make_unique<Measurement>();
    sim::calibrationRun(p, *m);
    return m;
}

} // namespace

TEST(Glitches, OnlyWildReadingsAreFound) {
    // The spikes must be listed by rising sample, because the glitches found are compared with
    // them index by index. found must equal their number, as it bounds that loop.
    struct Case {
        const char* name;
        double noise, resolution; // resolution 0: unquantized
        std::vector<std::pair<std::int32_t, double>> spikes;
        std::size_t found;
    };
    const Case cases[] = {
        {"clean recording with its heater switches", 0.005, 0, {}, 0},
        {"noisy recording", 0.05, 0, {}, 0},
        {"0.1 °C sensor", 0.005, 0.1, {}, 0},
        {"one spike up", 0.005, 0, {{1501, 978}}, 1},
        {"one spike down, another up", 0.005, 0, {{300, -5}, {4000, 2}}, 2},
        {"a spike on a 0.1 °C sensor", 0.005, 0.1, {{2000, 3}}, 1},
    };
    for (const Case& c : cases) {
        auto m = calibration(c.noise);
        // Rounds each reading to the sensor's step: at 0.1, 21.347 becomes 213 steps and so 21.3.
        // This comes before the spikes are added, so that a jump keeps its full size.
        if (c.resolution > 0)
            for (std::int32_t k = 1; k <= m->DATANUM; ++k)
                m->DATA_LIST[k].T = std::round(m->DATA_LIST[k].T / c.resolution) * c.resolution;
        for (const auto& [sample, jump] : c.spikes) m->DATA_LIST[sample].T += jump;
        const std::vector<Glitch> found = findGlitches(*m);
        ASSERT_EQ(found.size(), c.found) << c.name;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].sample, c.spikes[i].first) << c.name;
            // The offset is measured against neighbours that carry noise and rounding themselves,
            // hence the margin of 0.2 °C around the jump that was added.
            EXPECT_NEAR(found[i].offset, c.spikes[i].second, 0.2) << c.name;
        }
    }
}

// A reading of 999.9 °C after the heating: said with its time and line in the file, while
// --auto places the cooling curve and the energy balance fits as on the clean recording.
TEST(Glitches, AreSaidAndLeadNothing) {
    auto clean = calibration();
    auto spiked = calibration();
    spiked->DATA_LIST[1501].T = 999.9;
    // The limits are compared for exact equality below: one wild reading may not shift an interval
    // by even a single sample.
    const PlacedIntervals cleanPlaced = placeIntervals(*clean), spikedPlaced = placeIntervals(*spiked);
    for (std::size_t step = 0; step < 4; ++step) {
        ASSERT_EQ(spikedPlaced.intervals[step].has_value(), cleanPlaced.intervals[step].has_value()) << step;
        EXPECT_EQ(spikedPlaced.intervals[step]->first, cleanPlaced.intervals[step]->first) << step;
        EXPECT_EQ(spikedPlaced.intervals[step]->second, cleanPlaced.intervals[step]->second) << step;
    }
    const EnergyBalanceResult cleanBalance = energyBalance(*clean, 4.6), spikedBalance = energyBalance(*spiked, 4.6);
    ASSERT_TRUE(cleanBalance && spikedBalance);
    // The spiked reading may cost the fit a tenth of the clean run's uncertainty at most. That
    // leaves room for one reading less, but not for a value of 999.9 °C taking part in the fit.
    EXPECT_NEAR(spikedBalance->C_P, cleanBalance->C_P, 0.1 * cleanBalance->uC_P);
    EXPECT_NEAR(spikedBalance->ALPHA, cleanBalance->ALPHA, 0.1 * cleanBalance->uALPHA);

    QTemporaryDir dir;
    const QString file = dir.filePath("spiked.txt");
    ASSERT_TRUE(writeMeasurementFile(file, 4.6, *spiked));
    EvaluationSession session;
    ASSERT_TRUE(session.load(file).loaded);
    const double at = spiked->DATA_LIST[1501].MTIME;
    // The expected offset comes from the recording in memory, the session's from the file with its
    // six decimals. Three significant digits hide that difference.
    EXPECT_EQ(session.glitchWarnings(),
              QStringList{QStringLiteral("The sample at %1 s (line 1503) lies %2 °C off its neighbours")
                              .arg(QString::number(at, 'g', 6))
                              .arg(QString::number(std::fabs(findGlitches(*spiked).front().offset), 'g', 3))});
}
