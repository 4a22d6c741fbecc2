#include "device/instrument_worker.h"

namespace device {

InstrumentWorker::InstrumentWorker(UsbLink& link) : link_(link) {
    qRegisterMetaType<device::PollReport>();
    link_.setSearchObserver([this](const QString& portName, const QString& device) { emit trying(portName, device); });
}

void InstrumentWorker::search() {
    const bool found = link_.STARTUSB() == 0;
    emit searched(found, link_.searchReport());
}

void InstrumentWorker::poll() {
    PollReport report;
    report.step = READUSB(link_, state_, CURDATA_);
    report.CURDATA = CURDATA_;
    report.acceptedBlocks = state_.acceptedBlocks;
    report.TIMEPOINTER = state_.TIMEPOINTER;
    report.portGone = link_.portGone();
    report.runStarts = runStarts_;
    report.blocksBeforeRunStart = blocksBeforeRunStart_;
    emit polled(report);
}

void InstrumentWorker::send(const QString& command) {
    if (command == QLatin1String("START 1")) {
        ++runStarts_;
        blocksBeforeRunStart_ = state_.acceptedBlocks;
    }
    link_.SENDUSB(command);
}

} // namespace device
