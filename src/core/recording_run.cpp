#include "core/recording_run.h"

namespace core {

void RecordingRun::begin() {
    ++runStarts_;
    fullBufferSaid_ = false;
}

RecordingStep RecordingRun::record(const DATA_T& block, const PollPosition& at) {
    RecordingStep step;
    if (!m_.RUNNING || !(block.MTIME > 0)) return step;
    // A block whose request went out before the run's start command (one in flight when
    // Start was pressed) is the instrument's idle reading, not the run's.
    if (at.runStartsBeforeRequest != runStarts_) return step;
    if (m_.recordedBlock == at.acceptedBlocks) return step;
    m_.recordedBlock = at.acceptedBlocks;
    if (m_.DATANUM > 0 && !(block.MTIME > m_.last().MTIME)) return step;
    step.sample = &m_.record(block);
    step.journalFailed = journal_.isOpen() && !journal_.append(*step.sample);
    if (m_.DATANUM == DATASIZE - 1 && !fullBufferSaid_) {
        fullBufferSaid_ = true;
        step.bufferFull = true;
    }
    return step;
}

} // namespace core
