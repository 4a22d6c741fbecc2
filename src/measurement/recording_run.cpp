#include "measurement/recording_run.h"

#include <cmath>

namespace core {

std::uint64_t RecordingRun::begin() {
    fullBufferSaid_ = false;
    timeOffset_ = 0;
    returnedAfter_.reset();
    return ++runStarts_;
}

void RecordingRun::instrumentReturned(double secondsAway) { returnedAfter_ = secondsAway; }

DATA_T RecordingRun::onRunClock(const DATA_T& block) const {
    DATA_T onClock = block;
    // An offset time lies on the file's grid of microseconds, so that Save and the journal
    // give back exactly the samples held; without an offset the time is the instrument's.
    constexpr double FILE_STEPS_PER_SECOND = 1e6;
    if (timeOffset_ != 0)
        onClock.MTIME = std::round((block.MTIME + timeOffset_) * FILE_STEPS_PER_SECOND) / FILE_STEPS_PER_SECOND;
    return onClock;
}

RecordingStep RecordingRun::record(const DATA_T& instrumentBlock, const PollPosition& at) {
    const RecordingStep step = recordBlock(instrumentBlock, at);
    m_.CURDATA = onRunClock(instrumentBlock);
    return step;
}

RecordingStep RecordingRun::recordBlock(const DATA_T& instrumentBlock, const PollPosition& at) {
    RecordingStep step;
    if (!m_.RUNNING || !(instrumentBlock.MTIME > 0)) return step;
    if (returnedAfter_) {
        const double newest = m_.DATANUM > 0 ? m_.last().MTIME : 0.0;
        timeOffset_ = newest + *returnedAfter_ - instrumentBlock.MTIME;
        if (m_.DATANUM > 0) step.gap = RecordingGap{newest, newest + *returnedAfter_};
        returnedAfter_.reset();
    }
    const DATA_T block = onRunClock(instrumentBlock);
    // A block whose request went out before the run's start command (one in flight when
    // Start was pressed) is the instrument's idle reading, not the run's.
    if (at.runStartsBeforeRequest != runStarts_) return step;
    if (m_.recordedBlock == at.acceptedBlocks) return step;
    m_.recordedBlock = at.acceptedBlocks;
    if (m_.DATANUM > 0 && !(block.MTIME > m_.last().MTIME)) return step;
    step.sample = &m_.record(block);
    step.journalFailed = journal_.isOpen() && !journal_.append(*step.sample);
    if (m_.DATANUM == RECORDED_MAX && !fullBufferSaid_) {
        fullBufferSaid_ = true;
        step.bufferFull = true;
    }
    return step;
}

} // namespace core
