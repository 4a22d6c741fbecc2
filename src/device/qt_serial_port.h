#pragma once
// The serial port on QSerialPort, for Linux, Windows and macOS alike.

#include "device/serial_port.h"

#include <QSerialPort>

namespace device {

class QtSerialPort : public SerialPort {
public:
    bool open(const QString& deviceName) override;
    bool applySettings(int baudRate) override;
    int read(char* data, int maxSize) override;
    int write(const char* data, int size) override;
    void flush() override;
    void purgeOutput() override;
    void close() override;
    bool waitForData(std::chrono::microseconds duration) override;
    bool isGone() const override { return gone_; }
    bool isOpen() const { return port_.isOpen(); }

private:
    // Notes an unplugged device before the error is cleared.
    void noteErrors();
    // The device is gone: the port is closed once, so that nothing retries on it.
    void markGone();

    QSerialPort port_;
    bool gone_ = false;
};

} // namespace device
