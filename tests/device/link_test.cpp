// The serial link on QSerialPort against pseudo-terminals.
#include "device/qt_serial_port.h"
#include "device/usb_link.h"
#include "support/port_mapping.h"
#include "support/pseudo_terminal.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

using device::UsbLink;

namespace {

const QString IDENTIFICATION = QStringLiteral("WARMBOX CALORIMETER 1");

// Short pauses keep the probe quick; the counted protocol is unchanged.
const device::LinkTiming FAST{std::chrono::microseconds(100), std::chrono::milliseconds(10)};

// Plays the instrument on a pseudo-terminal: answers "RESET" with `answer` and records
// every line it receives, in a log shared by all instruments of a test.
class PtyInstrument {
public:
    PtyInstrument(QString name, QByteArray answer, QStringList& log, std::mutex& logLock)
        : name_(std::move(name)), answer_(std::move(answer)), log_(log), logLock_(logLock),
          thread_([this] { run(); }) {}
    ~PtyInstrument() {
        stop_ = true;
        thread_.join();
    }
    const PseudoTerminal& pty() const { return pty_; }

private:
    void run() {
        QByteArray pending;
        while (!stop_) {
            pending += pty_.receive(20);
            for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                {
                    std::lock_guard<std::mutex> lock(logLock_);
                    log_ << name_ + ": " + QString::fromLatin1(line);
                }
                if (line == "RESET") pty_.send(answer_);
            }
        }
    }

    PseudoTerminal pty_;
    QString name_;
    QByteArray answer_;
    QStringList& log_;
    std::mutex& logLock_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

UsbLink::PortFactory qtPorts() {
    return [] { return std::make_unique<device::QtSerialPort>(); };
}

} // namespace

class LinkTest : public ::testing::Test {
protected:
    QStringList log;
    std::mutex logLock;
    PortMapping ports;
};

TEST_F(LinkTest, SearchOrderAndProbe) {
    PtyInstrument com3("COM3", "WARMBOX CALORIMETER 1 \n", log, logLock); // trailing blank
    PtyInstrument com2("COM2", "warmbox calorimeter 1\n", log, logLock);  // other case
    PtyInstrument com1("COM1", "WARMBOX CALORIMETER 1\n", log, logLock);
    PtyInstrument com4("COM4", "WARMBOX CALORIMETER 1\n", log, logLock);
    for (const PtyInstrument* i : {&com1, &com2, &com3, &com4}) ASSERT_TRUE(i->pty().ok());
    ports.map("COM3", com3.pty().path());
    ports.map("COM2", com2.pty().path());
    ports.map("COM1", com1.pty().path());
    ports.map("COM4", com4.pty().path());

    UsbLink link(qtPorts(), IDENTIFICATION, {"SETTEMP", "25.5", "ignored"}, FAST);
    EXPECT_EQ(link.STARTUSB(), 0);
    EXPECT_EQ(link.SERIALHANDLER, 3) << "the third port opened is the instrument's";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::lock_guard<std::mutex> lock(logLock);
    EXPECT_EQ(log, (QStringList{"COM3: RESET", "COM2: RESET", "COM1: RESET", "COM1: SETTEMP 25.5"}));
}

TEST_F(LinkTest, NoInstrumentAnywhere) {
    UsbLink link(qtPorts(), IDENTIFICATION, {}, FAST);
    EXPECT_EQ(link.STARTUSB(), -1);
    EXPECT_EQ(link.SERIALHANDLER, 0);
    EXPECT_FALSE(link.isOpen());
    link.SENDUSB("GETDATA"); // without effect
    EXPECT_EQ(link.GETUSB(3), "timeout");
}

class OpenLinkTest : public LinkTest {
protected:
    PseudoTerminal pty;
    std::unique_ptr<UsbLink> link;

    void SetUp() override {
        ports.map("COM3", pty.path());
        link = std::make_unique<UsbLink>(qtPorts(), IDENTIFICATION, QStringList{}, FAST);
        // Answer the probe from here: the RESET arrives after the drain.
        std::thread answer([this] {
            const QByteArray reset = pty.receive(5000);
            EXPECT_EQ(reset, "RESET\n") << "five letters and one line feed";
            pty.send("WARMBOX CALORIMETER 1\r\n");
        });
        ASSERT_EQ(link->STARTUSB(), 0);
        answer.join();
    }
};

TEST_F(OpenLinkTest, LineFraming) {
    pty.send(QByteArray(120, 'x') + "\n" + "crlf\r\n" + "lf\n" + "\n" + "mid\rdle\n");
    EXPECT_EQ(link->GETUSB(500), QString(50, 'x'));
    EXPECT_EQ(link->GETUSB(500), QString(50, 'x'));
    EXPECT_EQ(link->GETUSB(500), QString(20, 'x'));
    EXPECT_EQ(link->GETUSB(500), "crlf");
    EXPECT_EQ(link->GETUSB(500), "lf");
    EXPECT_EQ(link->GETUSB(500), "") << "an empty line is no time-out";
    EXPECT_EQ(link->GETUSB(500), "middle");
    EXPECT_EQ(link->GETUSB(20), "timeout");
}

TEST_F(OpenLinkTest, SlowBytesMakeOneLineAndEveryByteRestartsTheCount) {
    std::thread slow([this] {
        for (char c : QByteArray("slow line\n")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            pty.send(QByteArray(1, c));
        }
    });
    // 200 empty reads of at least 100 µs each outlast every gap of 15 ms.
    EXPECT_EQ(link->GETUSB(200), "slow line");
    slow.join();
}

TEST_F(OpenLinkTest, CommandsGoOutAsOneLine) {
    link->SENDUSB("TTARGET 20.000");
    EXPECT_EQ(pty.receive(), "TTARGET 20.000\n");
}

TEST(SettempCommand, AcceptedAndRejectedForms) {
    const struct {
        QStringList arguments;
        QString command;
    } cases[] = {
        {{"SETTEMP", "25.5"}, "SETTEMP 25.5"}, {{"SETTEMP", "-3", "more"}, "SETTEMP -3"},
        {{"SETTEMP", "25,5"}, ""},             {{"settemp", "25.5"}, ""},
        {{"SETTEMP"}, ""},                     {{"SETTEMP", "2e3"}, ""},
        {{"SETTEMP", "nan"}, ""},              {{"SETTEMP", "25.5 "}, ""},
        {{"SETTEMP", "."}, ""},                {{"SETTEMP", "1.2.3"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(device::settempCommand(c.arguments), c.command) << c.arguments.join('|').toStdString();
}
