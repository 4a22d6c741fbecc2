#include "device/qt_serial_port.h"

namespace device {

namespace {

constexpr int WRITE_TIMEOUT_MS = 30000;

} // namespace

bool QtSerialPort::open(const QString& deviceName) {
    port_.setPortName(deviceName);
    return port_.open(QIODevice::ReadWrite);
}

bool QtSerialPort::applySettings(int baudRate) {
    const bool applied = port_.setBaudRate(baudRate) && port_.setDataBits(QSerialPort::Data8) &&
                         port_.setParity(QSerialPort::NoParity) && port_.setStopBits(QSerialPort::OneStop) &&
                         port_.setFlowControl(QSerialPort::NoFlowControl);
    // DTR and RTS stay low; a pseudo-terminal cannot set them, which is no error.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    port_.clearError();
    return applied;
}

int QtSerialPort::read(char* data, int maxSize) {
    if (!port_.isOpen()) return 0;
    // Without an event loop the port's buffer is filled only by a wait; a time-out of 0
    // takes what has arrived. Its time-out error would stick, so it is cleared.
    port_.waitForReadyRead(0);
    noteErrors();
    const qint64 got = port_.read(data, maxSize);
    return got > 0 ? static_cast<int>(got) : 0;
}

int QtSerialPort::write(const char* data, int size) {
    if (!port_.isOpen()) return 0;
    const qint64 written = port_.write(data, size);
    flush();
    noteErrors();
    return written > 0 ? static_cast<int>(written) : 0;
}

// A wait with nothing left to write would last the whole time-out.
void QtSerialPort::flush() {
    while (port_.isOpen() && port_.bytesToWrite() > 0)
        if (!port_.waitForBytesWritten(WRITE_TIMEOUT_MS)) break;
}

void QtSerialPort::purgeOutput() {
    if (port_.isOpen()) port_.clear(QSerialPort::Output);
}

void QtSerialPort::close() { port_.close(); }

void QtSerialPort::noteErrors() {
    // A device that was unplugged reports a resource error; a time-out is sticky and means
    // nothing here.
    if (port_.error() == QSerialPort::ResourceError) gone_ = true;
    port_.clearError();
}

} // namespace device
