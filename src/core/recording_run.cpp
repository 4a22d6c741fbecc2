#include "core/recording_run.h"

namespace core {

void RecordingRun::begin() {
    ++runStarts_;
    fullBufferSaid_ = false;
}

RecordingStep RecordingRun::record(const PollPosition& poll) {
    RecordingStep step;
    if (!m_.RUNNING || !(m_.CURDATA.MTIME > 0) || poll.TIMEPOINTER != 1) return step;
    // A block polled before the run's start command went out (one in flight when Start
    // was pressed) is the instrument's idle reading, not the run's.
    if (poll.runStarts != runStarts_ || poll.acceptedBlocks <= poll.blocksBeforeRunStart) return step;
    if (m_.recordedBlock == poll.acceptedBlocks) return step;
    m_.recordedBlock = poll.acceptedBlocks;
    if (!m_.CURDATAIsNew()) return step;
    step.sample = &m_.recordCURDATA();
    step.journalFailed = journal_.isOpen() && !journal_.append(*step.sample);
    if (m_.DATANUM == DATASIZE - 1 && !fullBufferSaid_) {
        fullBufferSaid_ = true;
        step.bufferFull = true;
    }
    return step;
}

} // namespace core
