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
    report.position = {state_.TIMEPOINTER, state_.acceptedBlocks, runStarts_, blocksBeforeRunStart_};
    report.portGone = link_.portGone();
    emit polled(report);
}

void InstrumentWorker::send(const QString& command) { link_.SENDUSB(command); }

void InstrumentWorker::startRun() {
    ++runStarts_;
    blocksBeforeRunStart_ = state_.acceptedBlocks;
    link_.SENDUSB(QStringLiteral("START 1"));
}

} // namespace device
