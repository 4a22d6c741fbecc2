#pragma once
// What the serial link needs of a serial port. Reads never wait: they return the bytes
// that have arrived, possibly none.

#include <QString>

#include <chrono>
#include <thread>

namespace device {

class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens the device for reading and writing; false when it does not exist or is busy.
    virtual bool open(const QString& deviceName) = 0;
    // 8 data bits, no parity, 1 stop bit, no flow control, at the given baud rate.
    virtual bool applySettings(int baudRate) = 0;
    // Up to maxSize bytes that have arrived; 0 when none or on failure.
    virtual int read(char* data, int maxSize) = 0;
    // Writes all bytes, allowing the whole write 30 s; the number written.
    virtual int write(const char* data, int size) = 0;
    // Waits until the output has been sent.
    virtual void flush() = 0;
    // Discards output not yet sent.
    virtual void purgeOutput() = 0;
    virtual void close() = 0;
    // Waits up to `duration` for bytes to arrive; false when none came. The default pauses
    // and lets the caller look again.
    virtual bool waitForData(std::chrono::microseconds duration) {
        std::this_thread::sleep_for(duration);
        return true;
    }
    // Whether the device has gone away (unplugged) since it was opened.
    virtual bool isGone() const { return false; }
};

} // namespace device
