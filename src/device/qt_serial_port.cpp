#include "device/qt_serial_port.h"

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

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
    bool hungUp = false;
#ifdef Q_OS_UNIX
    // Nothing buffered and nothing readable (nor a hang-up): one poll(2) says so, where the
    // wait below costs several; a silent instrument is read a thousand times a second.
    if (port_.bytesAvailable() == 0) {
        pollfd readable{static_cast<int>(port_.handle()), POLLIN, 0};
        if (::poll(&readable, 1, 0) == 0) return 0;
        hungUp = readable.revents & (POLLHUP | POLLERR | POLLNVAL);
    }
#endif
    // Without an event loop the port's buffer is filled only by a wait; a time-out of 0
    // takes what has arrived. Its time-out error would stick, so it is cleared.
    port_.waitForReadyRead(0);
    noteErrors();
    if (!port_.isOpen()) return 0;
    const qint64 got = port_.read(data, maxSize);
    // A device that hung up and has nothing left to read is gone.
    if (got <= 0 && hungUp) markGone();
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

bool QtSerialPort::waitForData(std::chrono::microseconds duration) {
#ifdef Q_OS_UNIX
    // One ppoll(2) for the whole wait: a silent instrument costs a wake-up per wait, not
    // one per millisecond.
    if (port_.isOpen() && port_.bytesAvailable() == 0) {
        pollfd readable{static_cast<int>(port_.handle()), POLLIN, 0};
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
        const timespec timeout{static_cast<time_t>(seconds.count()),
                               static_cast<long>(std::chrono::nanoseconds(duration - seconds).count())};
        if (::ppoll(&readable, 1, &timeout, nullptr) == 0) return false;
        // A hang-up is no data: the port is closed, and the link waits no more on it.
        if (!(readable.revents & POLLIN) && (readable.revents & (POLLHUP | POLLERR | POLLNVAL))) {
            markGone();
            return false;
        }
        return true;
    }
#endif
    return SerialPort::waitForData(duration);
}

void QtSerialPort::close() { port_.close(); }

void QtSerialPort::noteErrors() {
    // A device that was unplugged reports a resource error; a time-out is sticky and means
    // nothing here.
    if (port_.error() == QSerialPort::ResourceError) return markGone();
    port_.clearError();
}

void QtSerialPort::markGone() {
    gone_ = true;
    port_.clearError();
    // Bytes that can never be written would be retried by every later wait.
    port_.clear(QSerialPort::AllDirections);
    port_.close();
}

} // namespace device
