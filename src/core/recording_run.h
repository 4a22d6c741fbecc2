#pragma once
// The rules of a measurement run, without widgets: each data block that the poll accepted
// after the run's "START 1" went out is recorded once, in the instrument's time order, into
// the measurement and its recovery journal; that the buffer is full is reported once.

#include "core/run_journal.h"
#include "core/sample.h"

#include <cstdint>

namespace core {

// Where the poll stands after a step, as the device thread reports it.
struct PollPosition {
    std::int32_t TIMEPOINTER = 0;            // phase of the poll cycle after the step
    std::uint64_t acceptedBlocks = 0;        // data blocks accepted so far; numbers CURDATA
    std::uint64_t runStarts = 0;             // "START 1" commands sent so far
    std::uint64_t blocksBeforeRunStart = 0;  // blocks accepted before the latest of them went out
};

// What one step of the run did, for the window to show.
struct RecordingStep {
    const DATA_T* sample = nullptr; // the sample recorded, if one was
    bool journalFailed = false;     // the journal could not take it (it is closed now)
    bool bufferFull = false;        // the buffer just became full; once per run
};

class RecordingRun {
public:
    RecordingRun(Measurement& m, RunJournal& journal) : m_(m), journal_(journal) {}

    // A run begins: its "START 1" is the next one sent. The measurement is emptied and set
    // running by the caller.
    void begin();
    // Records CURDATA of the measurement once, on the step that asks for the next block,
    // when the run is active and the block was polled after the run's start command and
    // is later than the newest sample.
    RecordingStep record(const PollPosition& poll);

private:
    Measurement& m_;
    RunJournal& journal_;
    std::uint64_t runStarts_ = 0; // start commands sent, this run's included
    bool fullBufferSaid_ = false;
};

} // namespace core
