// The serial link on QSerialPort against pseudo-terminals.
#include "device/qt_serial_port.h"
#include "device/usb_link.h"
#include "support/port_mapping.h"
#include "support/pty_instrument.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using device::UsbLink;

namespace {

const QString IDENTIFICATION = QStringLiteral("WARMBOX CALORIMETER 1");

// Short pauses keep the probe quick; the counted protocol is unchanged.
const device::LinkTiming FAST{std::chrono::microseconds(100), std::chrono::milliseconds(10)};

// An instrument that answers "RESET" with `answer` and logs every line it receives as
// "NAME: line".
class LoggingInstrument : public PtyInstrument {
public:
    LoggingInstrument(const QString& name, const QByteArray& answer, QStringList& log, std::mutex& logLock)
        : PtyInstrument([=, &log, &logLock](const QByteArray& line) {
              std::lock_guard<std::mutex> lock(logLock);
              log << name + ": " + QString::fromLatin1(line);
              return line == "RESET" ? answer : QByteArray();
          }) {}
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
    LoggingInstrument com3("COM3", "WARMBOX CALORIMETER 1 \n", log, logLock); // trailing blank
    LoggingInstrument com2("COM2", "warmbox calorimeter 1\n", log, logLock);  // other case
    LoggingInstrument com1("COM1", "WARMBOX CALORIMETER 1\n", log, logLock);
    LoggingInstrument com4("COM4", "WARMBOX CALORIMETER 1\n", log, logLock);
    for (const LoggingInstrument* i : {&com1, &com2, &com3, &com4}) ASSERT_TRUE(i->pty().ok());
    ports.map("COM3", com3.pty().path());
    ports.map("COM2", com2.pty().path());
    ports.map("COM1", com1.pty().path());
    ports.map("COM4", com4.pty().path());

    UsbLink link(qtPorts(), IDENTIFICATION, {"SETTEMP", "25.5", "ignored"}, FAST);
    QStringList console; // what the program shows on its console, reported by the link
    link.setConsole([&console](const QString& line) { console << line; });
    EXPECT_EQ(link.STARTUSB(), 0);
    EXPECT_EQ(console, QStringList{"send: SETTEMP 25.5"});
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

// A time-out is a state of the read, not a line: the instrument's own line "timeout" is
// text, and only a silence times out.
TEST_F(OpenLinkTest, ATimeOutIsNoLine) {
    pty.send("timeout\n");
    const core::Result<QString, device::TimedOut> sent = link->readLine(500);
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent, "timeout");
    EXPECT_FALSE(link->readLine(20)) << "silence";
}

TEST_F(OpenLinkTest, SlowBytesMakeOneLineAndEveryByteRestartsTheCount) {
    std::thread slow([this] {
        for (char c : QByteArray("slow line\n")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            pty.send(QByteArray(1, c));
        }
    });
    // 200 empty reads of at least 100 µs each outlast every gap of 5 ms, even on a loaded
    // machine whose sleeps overshoot, but not the 50 ms of the whole line: only a count
    // that every byte restarts reads it whole.
    EXPECT_EQ(link->GETUSB(200), "slow line");
    slow.join();
}

// A Cancel that comes after the search has found the instrument (in the moment before the
// window learns of it) leaves the found link's waits as they are.
TEST_F(OpenLinkTest, ACancelAfterTheSearchLeavesTheLinkAlone) {
    link->cancelSearchesThrough(1); // the search that found it, the first of this link
    std::thread late([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        pty.send("late line\n");
    });
    EXPECT_EQ(link->GETUSB(200), "late line");
    late.join();
}

// An unplugged instrument: the port notices the hang-up, closes once, and nothing waits or
// retries on it any more; the link reports the device gone.
TEST_F(OpenLinkTest, AnUnpluggedInstrumentClosesThePortOnce) {
    pty.hangUp();
    EXPECT_EQ(link->GETUSB(100000), "timeout") << "100000 empty reads of 100 µs would be 10 s";
    EXPECT_TRUE(link->portGone());
    link->SENDUSB("GETDATA"); // without effect on a closed port
    EXPECT_EQ(link->GETUSB(100000), "timeout");

    device::QtSerialPort port;
    PseudoTerminal other;
    ASSERT_TRUE(port.open(other.path()));
    other.hangUp();
    char buffer[8];
    EXPECT_EQ(port.read(buffer, sizeof buffer), 0);
    EXPECT_TRUE(port.isGone());
    EXPECT_FALSE(port.isOpen()) << "closed at once, not retried";
    EXPECT_EQ(port.write("GETDATA\n", 8), 0);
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
