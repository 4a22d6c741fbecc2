/*
 * Carries out the requests on the link one at a time and emits an outcome for searches, looks and
 * poll steps. The poll state, the latest sample and the run numbers are touched only by these
 * calls, so their order alone decides which run a block belongs to.
 */
#include "device/instrument_worker.h"

namespace device {

InstrumentWorker::InstrumentWorker(UsbLink& link) : link_(link) {
    // A queued signal can carry the report between threads only when its type is registered.
    qRegisterMetaType<device::PollReport>();
    link_.setSearchObserver([this](const QString& portName, const QString& device) { emit trying(portName, device); });
}

void InstrumentWorker::search(std::uint64_t number) {
    link_.numberNextSearch(number);
    const bool found = link_.STARTUSB() == 0;
    emit searched(found, link_.searchReport());
}

void InstrumentWorker::poll() {
    PollReport report;
    report.step = READUSB(link_, state_, CURDATA_);
    // The block read next answers this request: it belongs to the runs started before it.
    if (report.step == PollStep::Requested) runStartsBeforeRequest_ = latestRun_;
    report.CURDATA = CURDATA_;
    // If run 2 starts between a GETDATA and its read, the read still reports run 1; the next
    // GETDATA moves it to 2.
    report.position = {state_.TIMEPOINTER, state_.acceptedBlocks, runStartsBeforeRequest_};
    report.portGone = link_.portGone();
    emit polled(report);
}

void InstrumentWorker::findAgain(bool runActive, std::uint64_t number) {
    link_.numberNextSearch(number);
    const bool found = link_.findAgain() == 0;
    if (found) {
        // The next poll then asks afresh instead of reading a reply to a request made before the
        // port went away.
        state_.TIMEPOINTER = 0;
        for (const char* command : {"MANUAL 0", "UOUT 0", "TTARGET 18"}) link_.SENDUSB(QString::fromLatin1(command));
        // The run's blocks are still requested after its start: the count stays.
        if (runActive) link_.SENDUSB(QStringLiteral("START 1"));
    }
    emit returned(found, link_.searchReport());
}

void InstrumentWorker::send(const QString& command) { link_.SENDUSB(command); }

void InstrumentWorker::startRun(std::uint64_t run) {
    latestRun_ = run;
    link_.SENDUSB(QStringLiteral("START 1"));
}

} // namespace device
