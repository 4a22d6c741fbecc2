#pragma once
// A serial port for tests: everything written is recorded as command lines, and replies
// come from a script. "RESET" is answered with the identification line, "GETDATA" with the
// next prepared reply (or a data block made from `sample`).

#include "device/serial_port.h"
#include "device/usb_link.h"

#include <QByteArray>
#include <QStringList>

#include <deque>
#include <memory>

struct FakeInstrument {
    QString identification = QStringLiteral("WARMBOX CALORIMETER 1");
    QStringList commands;              // every line the program sent
    std::deque<QByteArray> replies;    // answers to the next GETDATA requests, in order
    bool answerGetdata = true;         // answer with `block` when no reply is prepared
    double time = 0;                   // instrument clock of the next automatic block, s
    double temperature = 21.5;
    QByteArray incoming;               // bytes waiting to be read by the program
    int emptyReads = 0;                // reads that found nothing waiting
    bool portExists = true;

    QByteArray block() {
        time += 1.0;
        return "Data\n1.000\n0.500\n18.000\n25.250\n" + QByteArray::number(temperature, 'f', 4) +
               "\n20.125\n12.000\n" + QByteArray::number(time, 'f', 1) + "\nEnd\n";
    }
};

class FakeInstrumentPort : public device::SerialPort {
public:
    explicit FakeInstrumentPort(std::shared_ptr<FakeInstrument> instrument)
        : instrument_(std::move(instrument)) {}

    bool open(const QString&) override { return instrument_->portExists; }
    bool applySettings(int) override { return true; }
    int read(char* data, int maxSize) override {
        const int n = std::min<int>(maxSize, static_cast<int>(instrument_->incoming.size()));
        if (n == 0) ++instrument_->emptyReads;
        std::copy_n(instrument_->incoming.constData(), n, data);
        instrument_->incoming.remove(0, n);
        return n;
    }
    int write(const char* data, int size) override {
        written_.append(data, size);
        for (qsizetype end; (end = written_.indexOf('\n')) >= 0;) {
            const QString command = QString::fromLatin1(written_.left(end));
            written_.remove(0, end + 1);
            instrument_->commands << command;
            answer(command);
        }
        return size;
    }
    void flush() override {}
    void purgeOutput() override {}
    void close() override {}

private:
    void answer(const QString& command) {
        FakeInstrument& i = *instrument_;
        if (command == "RESET") i.incoming += i.identification.toLatin1() + '\n';
        if (command != "GETDATA") return;
        if (!i.replies.empty()) {
            i.incoming += i.replies.front();
            i.replies.pop_front();
        } else if (i.answerGetdata) {
            i.incoming += i.block();
        }
    }

    std::shared_ptr<FakeInstrument> instrument_;
    QByteArray written_;
};

// A link to the fake instrument whose pauses are 0, so that a time-out is just its count of
// empty reads; it looks for `identification` (the instrument's own line by default).
inline std::unique_ptr<device::UsbLink> fakeInstrumentLink(const std::shared_ptr<FakeInstrument>& instrument,
                                                          const QString& identification = {},
                                                          const QStringList& arguments = {}) {
    return std::make_unique<device::UsbLink>(
        [instrument] { return std::make_unique<FakeInstrumentPort>(instrument); },
        identification.isEmpty() ? instrument->identification : identification, arguments,
        device::LinkTiming{std::chrono::microseconds(0), std::chrono::milliseconds(0)});
}
