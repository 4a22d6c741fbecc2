// The rules of a run: what the poll reports is recorded once, in time order, into the
// measurement and its journal, and only when it was polled after the run's "START 1".
#include "core/recording_run.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace core;

namespace {

struct RunningMeasurement {
    QTemporaryDir dir;
    std::unique_ptr<Measurement> m = std::make_unique<Measurement>();
    RunJournal journal;
    RecordingRun run{*m, journal};

    RunningMeasurement() {
        journal.open(dir.path(), QDateTime::currentDateTime(), 4.6);
        run.begin();
        m->RUNNING = true;
    }
    // The poll accepted block `number` with instrument time `time` (TIMEPOINTER 1: the
    // step that asks for the next block, where a run records).
    RecordingStep polled(std::uint64_t number, double time, std::uint64_t runStarts, std::uint64_t beforeStart) {
        m->CURDATA.MTIME = time;
        m->CURDATA.T = 21.5;
        return run.record({1, number, runStarts, beforeStart});
    }
};

} // namespace

// Block 1 was polled before "START 1" went out and its report arrives after Start was
// pressed (it was in flight): it is the instrument's idle reading, not the run's first
// sample; neither is it once the start command is out. Block 2 is the first of the run.
TEST(RecordingRun, OnlyBlocksPolledAfterTheStartBelongToTheRun) {
    RunningMeasurement r;
    EXPECT_EQ(r.polled(1, 1.0, 0, 0).sample, nullptr) << "in flight at Start";
    EXPECT_EQ(r.polled(1, 1.0, 1, 1).sample, nullptr) << "read before the start went out";
    const RecordingStep first = r.polled(2, 2.0, 1, 1);
    ASSERT_NE(first.sample, nullptr);
    EXPECT_EQ(first.sample->MTIME, 2.0);
    EXPECT_EQ(r.m->DATANUM, 1);
    EXPECT_EQ(r.journal.samples(), 1) << "journalled as it is recorded";
}

TEST(RecordingRun, EachBlockOnceAndInTimeOrder) {
    RunningMeasurement r;
    ASSERT_NE(r.polled(1, 5.0, 1, 0).sample, nullptr);
    EXPECT_EQ(r.polled(1, 5.0, 1, 0).sample, nullptr) << "the same block on a later step";
    EXPECT_EQ(r.polled(2, 5.0, 1, 0).sample, nullptr) << "a block the instrument sent again";
    EXPECT_EQ(r.polled(3, 4.0, 1, 0).sample, nullptr) << "earlier than the newest sample";
    EXPECT_NE(r.polled(4, 6.0, 1, 0).sample, nullptr);
    EXPECT_EQ(r.m->DATANUM, 2);
    r.m->RUNNING = false;
    EXPECT_EQ(r.polled(5, 7.0, 1, 0).sample, nullptr) << "stopped";
}

// The buffer's filling up is said once per run; later samples replace the newest one.
TEST(RecordingRun, AFullBufferIsSaidOncePerRun) {
    RunningMeasurement r;
    r.m->DATANUM = DATASIZE - 3;
    r.m->DATA_LIST[r.m->DATANUM].MTIME = 100;
    int said = 0;
    for (std::uint64_t block = 1; block <= 5; ++block) said += r.polled(block, 100.0 + block, 1, 0).bufferFull;
    EXPECT_EQ(said, 1);
    EXPECT_EQ(r.m->DATANUM, DATASIZE - 1);
    r.run.begin();
    r.m->DATANUM = DATASIZE - 2;
    EXPECT_TRUE(r.polled(6, 200.0, 2, 5).bufferFull) << "a new run says it again";
}
