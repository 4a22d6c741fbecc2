#pragma once
// The serial link to the instrument: the search over the port names, the probe that
// recognises the instrument by its identification line, and one line out or in.
//
// Reads poll the port and pause about 1 ms whenever nothing has arrived; a read time-out
// is a count of such empty reads, set back by every byte. The pauses of a silent stretch
// are waited at once, as the port allows (a wait that a byte ends), so that silence costs
// few wake-ups; the count of pauses, and so every time-out, stays the same. Every call
// blocks its caller, as the instrument protocol expects: the program makes them on a device
// thread of their own, never on the window's.

#include "base/result.h"
#include "device/serial_port.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace device {

// Lines are cut after this many characters; the rest becomes the next line.
inline constexpr int MAX_LINE = 50;
inline const QString TIMEOUT_TEXT = QStringLiteral("timeout");

// A read that found no complete line in time (or whose search was cancelled).
struct TimedOut {};

// Pauses of the link. Tests shorten them; the counted protocol stays the same.
struct LinkTiming {
    std::chrono::microseconds emptyReadPause{1000}; // after a read that found nothing
    std::chrono::milliseconds settlePause{1000};    // before the drain and after "RESET"
};

class UsbLink {
public:
    using PortFactory = std::function<std::unique_ptr<SerialPort>()>;

    // `identification` is the line the instrument prints first after "RESET";
    // `arguments` the program's command-line arguments (for PARAMOUT).
    UsbLink(PortFactory openPort, QString identification, QStringList arguments, LinkTiming timing = {});
    ~UsbLink();

    // Handle of the port in use (numbered from 1), 0 when none was opened.
    std::int32_t SERIALHANDLER = 0;

    // Tries "COM3", "COM2", "COM1", "COM4"; 0 when the instrument was found (its port stays
    // open), −1 when not.
    std::int32_t STARTUSB();
    std::int32_t GETSERIALPORT();
    // Opens DEV (a port name) and probes it: its handle, or −1.
    std::int32_t SS(const QString& DEV);
    // After the instrument's port went away (a cable pulled, the instrument switched off):
    // closes what is left of it and probes the port names again, the lost one first and
    // then the others in the search order, but only those whose device exists, so that a
    // check while nothing is plugged in costs a few file lookups. 0 when the instrument
    // answered (its port stays open), −1 when not; the search report names the ports that
    // were there and passed over.
    std::int32_t findAgain();
    // The port name on which the instrument was found last; empty before.
    const QString& portName() const { return portName_; }
    // 0 when the instrument on the open port answers "RESET" with its identification
    // line, else −1 (the port is closed).
    std::int32_t GETSUSCEPTIBILITY();
    // Discards what the port delivers for a while.
    void INITUSB(std::int32_t SHANDLER);
    // Sends the text and a line feed.
    void SENDUSB(const QString& S);
    // One line without its line feed and carriage returns, at most MAX_LINE characters; or
    // TimedOut when more than T empty reads in a row found nothing.
    core::Result<QString, TimedOut> readLine(std::int32_t T);
    // The same as a text: the line, or "timeout".
    QString GETUSB(std::int32_t T);
    void CLOSEUSB();
    // The complete lines that have arrived and are not yet read, cut as GETUSB cuts them;
    // never waits. GETUSB then returns them one by one without waiting.
    QStringList waitingLines();
    // The command-line step: "SETTEMP number" is passed on to the instrument.
    void PARAMOUT();

    bool isOpen() const { return port_ != nullptr; }
    // Whether the port reports that its device is gone (unplugged).
    bool portGone() const { return port_ && port_->isGone(); }

    // Called with each port name and its device as the search tries it.
    void setSearchObserver(std::function<void(const QString& portName, const QString& device)> observer) {
        searchObserver_ = std::move(observer);
    }
    // Where the lines go that the program shows on its console (the command sent from the
    // command line, "send: SETTEMP 25", and the reply lines a poll skips); nowhere unless
    // set. Called on the thread that talks to the instrument.
    void setConsole(std::function<void(const QString& line)> console) { console_ = std::move(console); }
    void toConsole(const QString& line) const {
        if (console_) console_(line);
    }
    // The longest time the probe of one port can take (a device that never answers).
    std::chrono::milliseconds longestProbe() const;
    // Searches (STARTUSB, findAgain) may be numbered by whoever asks for them, before they
    // start: the cancel of a number then ends that search and every earlier one, whether it
    // runs already or has not begun yet, and never a later one. A search not numbered
    // takes a number no cancel has reached.
    void numberNextSearch(std::uint64_t number) { nextNumber_ = number; }
    // Ends the searches numbered up to `number` as failed ones; callable from any thread.
    void cancelSearchesThrough(std::uint64_t number);
    // What the last search tried: per port name its device and why it was passed over
    // (absent, permission denied, no answer, wrong identification, cancelled).
    const QStringList& searchReport() const { return searchReport_; }

private:
    // One byte, or false when none has arrived.
    bool readByte(char& byte);
    // After an empty read: waits up to `pauses` empty-read pauses for bytes, and gives how
    // many empty reads the wait counts for (at least one).
    std::int32_t awaitBytes(std::int32_t pauses);
    // A pause that a cancelled search cuts short.
    void pause(std::chrono::microseconds duration);
    // A search is running and was cancelled.
    bool cancelling() const { return searching_ && cancelledThrough_ >= searchNumber_; }
    // While a search runs: it has its number, and a cancel counts only within it.
    struct Searching {
        explicit Searching(UsbLink& link) : link_(link) {
            link_.searchNumber_ = link_.nextNumber_ != 0 ? link_.nextNumber_
                                                         : std::max(link_.searchNumber_.load(), link_.cancelledThrough_.load()) + 1;
            link_.nextNumber_ = 0;
            link_.searching_ = true;
        }
        ~Searching() { link_.searching_ = false; }
        UsbLink& link_;
    };
    // Why the device could not be opened, for the search report.
    static QString openFailure(const QString& device);

    PortFactory openPort_;
    QString identification_;
    QStringList arguments_;
    LinkTiming timing_;
    std::unique_ptr<SerialPort> port_;
    std::int32_t handles_ = 0; // handles handed out so far
    QByteArray received_;      // bytes read from the port and not yet taken
    int receivedPos_ = 0;
    std::function<void(const QString&, const QString&)> searchObserver_;
    std::function<void(const QString&)> console_;
    std::uint64_t nextNumber_ = 0;                  // of the next search, 0: none given
    std::atomic<std::uint64_t> searchNumber_{0};     // of the search running or the latest
    std::atomic<std::uint64_t> cancelledThrough_{0}; // every search up to it is cancelled
    std::atomic<bool> searching_{false};
    QStringList searchReport_;
    core::Result<QString, TimedOut> lastAnswer_ = TimedOut{}; // what the probe read after "RESET"
    QString portName_;   // where the instrument was found last
};

// The command that PARAMOUT sends for these arguments: "SETTEMP" and the number exactly as
// typed, when the first argument is "SETTEMP" and the second a decimal number with "."
// (no other characters); empty otherwise.
QString settempCommand(const QStringList& arguments);

} // namespace device
