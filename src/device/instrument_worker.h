#pragma once
// The conversation with the instrument, on a thread of its own: the search, the probe, the
// poll and every command run here, so that the window never waits on the port. The window
// sends requests (search, poll, send) and gets the outcomes back as signals; every byte,
// pause, time-out and the order of the protocol stay those of the serial link and the
// poll. Without a thread of its own (tests) the worker answers at once, in the caller's.

#include "measurement/recording_run.h"
#include "device/instrument_poll.h"

#include <QObject>
#include <QStringList>

namespace device {

// What one step of the poll gave.
struct PollReport {
    PollStep step = PollStep::Rested;
    core::DATA_T CURDATA;              // the latest sample after the step
    core::PollPosition position;       // the cycle's phase, the blocks so far, the run starts
    bool portGone = false;             // the port reports that its device is gone
};

class InstrumentWorker : public QObject {
    Q_OBJECT
public:
    // The link must outlive the worker.
    explicit InstrumentWorker(UsbLink& link);

public slots:
    // The search numbered `number` (UsbLink::numberNextSearch) over the port names; emits
    // `trying` per port and then `searched`.
    void search(std::uint64_t number);
    // One step of the poll cycle; emits `polled`.
    void poll();
    // One command line to the instrument.
    void send(const QString& command);
    // After the port went away: looks for the instrument again (UsbLink::findAgain). When
    // it answers it is set up as at a first connection ("MANUAL 0", "UOUT 0", "TTARGET 18":
    // the heater off) and, with `runActive`, told "START 1" again, so that the run goes
    // on; the poll starts a new cycle. Emits `returned`. The look is a search numbered
    // `number`.
    void findAgain(bool runActive, std::uint64_t number);
    // "START 1": the run numbered `run` (RecordingRun::begin) begins. Commands and polls go
    // out here in one order, so the worker notes which requests went out after it.
    void startRun(std::uint64_t run);

signals:
    void trying(const QString& portName, const QString& device);
    void searched(bool found, const QStringList& report);
    void returned(bool found, const QStringList& report);
    void polled(const device::PollReport& report);

private:
    UsbLink& link_;
    PollState state_;
    core::DATA_T CURDATA_;
    std::uint64_t latestRun_ = 0;              // the run whose "START 1" went out last
    std::uint64_t runStartsBeforeRequest_ = 0; // the latest run started before the latest GETDATA
};

} // namespace device

Q_DECLARE_METATYPE(device::PollReport)
