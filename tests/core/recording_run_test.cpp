// The rules of a run: the block the poll accepted is recorded once, in time order, into the
// measurement and its journal, and only when its request went out after the run's "START 1".
#include "measurement/recording_run.h"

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
    // The poll accepted block `number` with instrument time `time`, in answer to a request
    // sent after `runStarts` start commands.
    RecordingStep polled(std::uint64_t number, double time, std::uint64_t runStarts) {
        DATA_T block;
        block.MTIME = time;
        block.T = 21.5;
        return run.record(block, {2, number, runStarts});
    }
};

} // namespace

// Block 1 was requested before "START 1" went out and is read after Start was pressed (it
// was in flight): it is the instrument's idle reading, not the run's first sample. Block 2
// is the first of the run, recorded as it is accepted.
TEST(RecordingRun, OnlyBlocksRequestedAfterTheStartBelongToTheRun) {
    RunningMeasurement r;
    EXPECT_EQ(r.polled(1, 1.0, 0).sample, nullptr) << "requested before the start went out";
    const RecordingStep first = r.polled(2, 2.0, 1);
    ASSERT_NE(first.sample, nullptr);
    EXPECT_EQ(first.sample->MTIME, 2.0);
    EXPECT_EQ(r.m->DATANUM, 1);
    EXPECT_EQ(r.journal.samples(), 1) << "journalled as it is recorded";
}

TEST(RecordingRun, EachBlockOnceAndInTimeOrder) {
    RunningMeasurement r;
    ASSERT_NE(r.polled(1, 5.0, 1).sample, nullptr);
    EXPECT_EQ(r.polled(1, 5.0, 1).sample, nullptr) << "the same block on a later step";
    EXPECT_EQ(r.polled(2, 5.0, 1).sample, nullptr) << "a block the instrument sent again";
    EXPECT_EQ(r.polled(3, 4.0, 1).sample, nullptr) << "earlier than the newest sample";
    EXPECT_EQ(r.polled(4, 0.0, 1).sample, nullptr) << "no positive time";
    EXPECT_NE(r.polled(5, 6.0, 1).sample, nullptr);
    EXPECT_EQ(r.m->DATANUM, 2);
    r.m->RUNNING = false;
    EXPECT_EQ(r.polled(6, 7.0, 1).sample, nullptr) << "stopped";
}

// The buffer's filling up is said once per run; later samples replace the newest one.
TEST(RecordingRun, AFullBufferIsSaidOncePerRun) {
    RunningMeasurement r;
    r.m->DATANUM = DATASIZE - 3;
    r.m->DATA_LIST[r.m->DATANUM].MTIME = 100;
    int said = 0;
    for (std::uint64_t block = 1; block <= 5; ++block) said += r.polled(block, 100.0 + block, 1).bufferFull;
    EXPECT_EQ(said, 1);
    EXPECT_EQ(r.m->DATANUM, DATASIZE - 1);
    r.run.begin();
    r.m->DATANUM = DATASIZE - 2;
    EXPECT_TRUE(r.polled(6, 200.0, 2).bufferFull) << "a new run says it again";
}

// Every block the poll accepted is the measurement's latest sample, recorded or not; after
// a return of the instrument it is on the run's clock, as the recorded ones are.
TEST(RecordingRun, EveryAcceptedBlockIsTheLatestSampleOnTheRunsClock) {
    RunningMeasurement r;
    EXPECT_EQ(r.polled(1, 3.0, 0).sample, nullptr);
    EXPECT_EQ(r.m->CURDATA.MTIME, 3.0) << "an idle reading is shown, not recorded";
    ASSERT_NE(r.polled(2, 10.0, 1).sample, nullptr);
    r.run.instrumentReturned(5.0); // away 5 s; its clock starts anew
    ASSERT_NE(r.polled(3, 1.0, 1).sample, nullptr);
    EXPECT_EQ(r.m->last().MTIME, 15.0);
    EXPECT_EQ(r.m->CURDATA.MTIME, 15.0) << "the latest sample on the run's clock";
    EXPECT_EQ(r.polled(3, 1.0, 1).sample, nullptr);
    EXPECT_EQ(r.m->CURDATA.MTIME, 15.0) << "the same block again: still the latest";
}
