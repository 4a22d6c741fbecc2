#pragma once
// The rules of a measurement run, without widgets: each data block that the poll accepted
// and whose request went out after the run's "START 1" is recorded once, in the
// instrument's time order, into the measurement and its recovery journal, at the moment it
// is accepted and shown; that the buffer is full is reported once.

#include "measurement/run_journal.h"
#include "measurement/sample.h"

#include <cstdint>
#include <optional>

namespace core {

// Where the poll stands after a step, as the device thread reports it.
struct PollPosition {
    std::int32_t TIMEPOINTER = 0;     // phase of the poll cycle after the step
    std::uint64_t acceptedBlocks = 0; // data blocks accepted so far; numbers the latest
    // The number of the latest run (RecordingRun::begin) whose "START 1" went out before
    // the request ("GETDATA") that the latest block answers: a block belongs to the run
    // whose start went out before its request.
    std::uint64_t runStartsBeforeRequest = 0;
};

// A stretch of a run without samples, s.
struct RecordingGap {
    double from, to;
};

// What one step of the run did, for the window to show.
struct RecordingStep {
    const DATA_T* sample = nullptr; // the sample recorded, if one was
    bool journalFailed = false;     // the journal could not take it (it is closed now)
    bool bufferFull = false;        // the buffer just became full; once per run
    std::optional<RecordingGap> gap; // the instrument was away before this sample
};

class RecordingRun {
public:
    RecordingRun(Measurement& m, RunJournal& journal) : m_(m), journal_(journal) {}

    // A run begins: its number, which goes out with its "START 1" (the runs are counted
    // here only). The measurement is emptied and set running by the caller.
    std::uint64_t begin();
    // Takes the block the poll just accepted: it becomes the measurement's latest sample
    // (CURDATA, on the run's clock), recorded or not; it is recorded, once, when the run is
    // active, the block's request went out after the run's start command, its time is
    // positive and it is later than the newest sample.
    RecordingStep record(const DATA_T& block, const PollPosition& at);

    // The instrument came back, its clock started anew by its RESET, and the block about to
    // be recorded comes `secondsAway` after the newest sample: that block takes the newest
    // sample's time plus `secondsAway`, and the later ones follow on the instrument's
    // clock, so that the measurement stays one measurement in time order. Before any return
    // the times are the instrument's as it sent them.
    void instrumentReturned(double secondsAway);
private:
    // The block on the run's clock: after a return of the instrument its time goes on as
    // the recorded samples' do, until the next run begins; before any, as the instrument
    // sent it.
    DATA_T onRunClock(const DATA_T& block) const;
    RecordingStep recordBlock(const DATA_T& block, const PollPosition& at);

    Measurement& m_;
    RunJournal& journal_;
    std::uint64_t runStarts_ = 0; // runs begun, this one included
    bool fullBufferSaid_ = false;
    double timeOffset_ = 0;
    std::optional<double> returnedAfter_; // the instrument returned after this long away, s
};

} // namespace core
