// Breaks in a measurement's times: gaps and steps back are named at load with their line,
// a marker placed in a gap says where its interval really ends, and the energy balance
// refuses times that go back.
#include "analysis/energy_balance.h"
#include "analysis/evaluation_session.h"
#include "analysis/time_steps.h"
#include "measurement/measurement_file.h"
#include "report/step_text.h"
#include "sim/example_runs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace core;

namespace {

// The calibration run of the examples, changed by `edit` and loaded through its file.
struct EditedRun {
    QTemporaryDir dir;
    EvaluationSession session;
    explicit EditedRun(const std::function<void(Measurement&)>& edit) {
        auto m = std::make_unique<Measurement>();
        sim::calibrationRun(sim::CalorimeterParameters{}, *m);
        edit(*m);
        const QString file = dir.filePath("run.txt");
        EXPECT_TRUE(writeMeasurementFile(file, 4.6, *m));
        EXPECT_TRUE(session.load(file).ok());
    }
};

// Samples k..k+count−1 left out: the later ones move down, as a recording without them.
void dropSamples(Measurement& m, std::int32_t k, std::int32_t count) {
    for (std::int32_t i = k; i + count <= m.DATANUM; ++i) m.DATA_LIST[i] = m.DATA_LIST[i + count];
    m.DATANUM -= count;
}

} // namespace

TEST(TimeSteps, GapsAndStepsBackAreNamedWithTheirLine) {
    struct Case {
        const char* name;
        std::function<void(Measurement&)> edit;
        QStringList warnings;
    };
    const Case cases[] = {
        {"an even record", [](Measurement&) {}, {}},
        {"four samples missing are no gap", [](Measurement& m) { dropSamples(m, 126, 4); }, {}},
        {"a gap of 109 s", [](Measurement& m) { dropSamples(m, 126, 108); },
         {"A gap of 109 s without samples after 125.0 s (line 128)"}},
        {"a time that goes back", [](Measurement& m) { m.DATA_LIST[1501].MTIME = 1499; },
         {"The time goes back at line 1503 (1499.0 s after 1500.0 s)"}},
        {"a time repeated", [](Measurement& m) { m.DATA_LIST[1501].MTIME = 1500; },
         {"The time goes back at line 1503 (1500.0 s after 1500.0 s)"}},
    };
    for (const Case& c : cases) {
        EditedRun run(c.edit);
        EXPECT_EQ(run.session.timeWarnings(), c.warnings) << c.name;
    }
}

// A marker in a gap: the interval ends (or begins) at the sample across it, and the step
// says so.
TEST(TimeSteps, AMarkerInAGapSaysWhereTheIntervalEnds) {
    EditedRun run([](Measurement& m) { dropSamples(m, 126, 108); }); // no samples from 125 s to 234 s
    const PressResult ran = run.session.evaluate(AnalysisStep::Baseline, {50, 130});
    ASSERT_TRUE(ran.succeeded());
    ASSERT_EQ(ran.markersInGaps.size(), 1u);
    EXPECT_EQ(pressNotice(ran).toStdString(), "The marker at 130.0 s lies in a gap without samples (125.0 s to 234.0 s): the "
                                "interval ends at the sample at 234.0 s.");
    const PressResult clear = run.session.evaluate(AnalysisStep::Baseline, {50, 120});
    EXPECT_TRUE(clear.markersInGaps.empty());
    EXPECT_EQ(pressNotice(clear), "");
}

TEST(TimeSteps, TheEnergyBalanceRefusesTimeThatGoesBack) {
    EditedRun run([](Measurement& m) { m.DATA_LIST[1501].MTIME = 1499; });
    const EnergyBalanceResult balance = run.session.energyBalance();
    ASSERT_FALSE(balance);
    EXPECT_EQ(balance.error().reason, "The measurement's time goes back after 1500.0 s: the energy balance needs its "
                                      "samples in time order.");
}
