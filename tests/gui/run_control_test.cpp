// "Start" and "Stop" without the window: what a press needs before a run begins, what a run
// records into its journal, and what becomes of the journal when the run ends and the
// measurement is saved.
#include "gui/run_control.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::_;
using ::testing::Return;

class FakeRunView : public gui::RunView {
  public:
    MOCK_METHOD(bool, instrumentMissing, (), (override));
    MOCK_METHOD(bool, settleUnsaved, (), (override));
    MOCK_METHOD(double, timeAxisEnd, (), (const, override));
    MOCK_METHOD(void, switchHeaterOff, (), (override));
    MOCK_METHOD(void, sendStart, (std::uint64_t run), (override));
    MOCK_METHOD(void, sendStop, (), (override));
    MOCK_METHOD(void, showRunBegun, (bool journalOpen), (override));
    MOCK_METHOD(void, showRunEnded, (const std::optional<experiment::KeptJournal>& kept), (override));
};

struct Runs : ::testing::Test {
    QTemporaryDir dir;
    experiment::Experiment experiment;
    ::testing::StrictMock<FakeRunView> view;
    gui::RunControl runs{experiment, view};

    Runs() {
        experiment.settings.JOURNALDIRECTORY = dir.filePath("journal/");
        ON_CALL(view, timeAxisEnd()).WillByDefault(Return(2000.0));
    }
    core::Measurement& measurement() { return experiment.session.measurement(); }
    int journals() const {
        return static_cast<int>(QDir(experiment.settings.JOURNALDIRECTORY).entryList(QDir::Files).size());
    }
    // "Start" with an instrument there and nothing unsaved: the first run begins.
    void startRun() {
        EXPECT_CALL(view, instrumentMissing()).WillOnce(Return(false));
        EXPECT_CALL(view, settleUnsaved()).WillOnce(Return(true));
        EXPECT_CALL(view, timeAxisEnd());
        EXPECT_CALL(view, showRunBegun(true));
        EXPECT_CALL(view, sendStart(1));
        runs.startOrStop();
    }
    // The block of the poll that answers a request sent after the start of run `run`.
    core::RecordingStep block(double time, std::uint64_t run) {
        core::DATA_T sample;
        sample.MTIME = time;
        sample.T = 20 + time / 100;
        return experiment.record(sample, {0, static_cast<std::uint64_t>(time), run});
    }
};

} // namespace

TEST_F(Runs, ARunNeedsAnInstrumentAndASettledMeasurement) {
    const struct {
        bool missing, settled, begins;
    } cases[] = {{true, true, false}, {false, false, false}, {false, true, true}};
    for (const auto& c : cases) {
        EXPECT_CALL(view, instrumentMissing()).WillOnce(Return(c.missing));
        if (!c.missing) EXPECT_CALL(view, settleUnsaved()).WillOnce(Return(c.settled));
        if (c.begins) {
            EXPECT_CALL(view, timeAxisEnd());
            EXPECT_CALL(view, showRunBegun(true));
            EXPECT_CALL(view, sendStart(1));
        }
        runs.startOrStop();
        EXPECT_EQ(measurement().RUNNING, c.begins);
        ::testing::Mock::VerifyAndClearExpectations(&view);
    }
    EXPECT_TRUE(measurement().SAVEREQUEST) << "a new run is unsaved";
    EXPECT_EQ(measurement().DATANUM, 0);
    EXPECT_DOUBLE_EQ(experiment.session.markers().TEXP2, 0.9 * 2000) << "the markers start on the time axis";
}

TEST_F(Runs, ARunRecordsIntoItsJournalUntilASaveHoldsItsSamples) {
    startRun();
    EXPECT_FALSE(block(1, 0).sample) << "a block asked for before the run's start is not the run's";
    for (double t : {1.0, 2.0, 3.0}) EXPECT_TRUE(block(t, 1).sample);
    EXPECT_EQ(measurement().DATANUM, 3);
    EXPECT_EQ(experiment.journal().samples(), 3);

    // Stopped with the heater on: the heater goes off first, the unsaved run's journal stays.
    experiment.device.UOUTRUNNING = true;
    {
        ::testing::InSequence order;
        EXPECT_CALL(view, switchHeaterOff());
        EXPECT_CALL(view, sendStop());
        EXPECT_CALL(view, showRunEnded(::testing::Eq(std::nullopt)));
    }
    runs.startOrStop();
    EXPECT_FALSE(measurement().RUNNING);
    EXPECT_EQ(journals(), 1);

    // Saved: the file holds every sample, the journal goes.
    measurement().SAVEREQUEST = false;
    EXPECT_FALSE(experiment.releaseJournal());
    EXPECT_EQ(journals(), 0);
}

TEST_F(Runs, AJournalThatHoldsMoreThanTheMeasurementIsKept) {
    startRun();
    for (double t : {1.0, 2.0, 3.0}) block(t, 1);
    measurement().DATANUM = 2; // as after a buffer that was full
    measurement().SAVEREQUEST = false; // saved during the run
    EXPECT_CALL(view, sendStop());
    EXPECT_CALL(view, showRunEnded(_)).WillOnce([](const std::optional<experiment::KeptJournal>& kept) {
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->samples, 3);
        EXPECT_EQ(kept->held, 2);
    });
    runs.startOrStop();
    EXPECT_EQ(journals(), 1) << "the samples the file lacks stay on disk";
}
