/*
 * Finds the instrument by opening port names in turn, sending "RESET" and comparing the first line
 * that comes back; the first match leaves its port open for the later reads and writes. Incoming
 * bytes pass through one buffer, which readByte takes from and waitingLines looks ahead into.
 * Silence is measured in empty reads, which awaitBytes turns into real waiting. A search can be
 * cancelled from another thread through atomic numbers; the waiting loops check for it and then
 * give up as if the time had run out.
 */
#include "device/usb_link.h"

#include "device/port_names.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <thread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace device {

namespace {

// Why a port was passed over, in the UI language.
struct InstrumentTexts {
    Q_DECLARE_TR_FUNCTIONS(Instrument)
};

constexpr int PROBE_BAUD = 115200;
constexpr int OPEN_BAUD = 9600;
// The drain before "RESET" ends at whichever of these two limits is reached first.
constexpr int DRAIN_BYTES = 2000;
constexpr int DRAIN_EMPTY_READS = 1000;
constexpr std::int32_t IDENTIFICATION_TIMEOUT = 100000;

} // namespace

UsbLink::UsbLink(PortFactory openPort, QString identification, QStringList arguments, LinkTiming timing)
    : openPort_(std::move(openPort)), identification_(std::move(identification)),
      arguments_(std::move(arguments)), timing_(timing) {}

UsbLink::~UsbLink() = default;

// Only ever raises the mark: a failed exchange reloads `cancelled`, and the loop stops once
// another thread has set an equal or higher number. With 5 already cancelled, a late call for 3
// changes nothing.
void UsbLink::cancelSearchesThrough(std::uint64_t number) {
    std::uint64_t cancelled = cancelledThrough_;
    while (cancelled < number && !cancelledThrough_.compare_exchange_weak(cancelled, number)) {
    }
}

std::int32_t UsbLink::STARTUSB() { return GETSERIALPORT() > 0 ? 0 : -1; }

std::int32_t UsbLink::GETSERIALPORT() {
    // Has to live for the whole search: cancelling() is false without it, so no pause or read
    // inside would notice a cancel.
    const Searching searching(*this);
    searchReport_.clear();
    for (const QString& name : PORT_SEARCH_ORDER) {
        if (cancelling()) {
            // Goes on through the list instead of leaving it, so that the report still names every
            // port.
            searchReport_ << name + QStringLiteral(": ") + InstrumentTexts::tr("not tried, the search was cancelled");
            continue;
        }
        const std::int32_t handle = SS(name);
        if (handle > 0) return handle;
    }
    return -1;
}

std::int32_t UsbLink::findAgain() {
    const Searching searching(*this);
    searchReport_.clear();
    // The port is gone: nothing is left to write to it.
    if (port_) port_->close();
    // SS replaces the port only after a successful open, so the dead one is dropped here;
    // otherwise a failed search would leave isOpen() true.
    port_.reset();
    QStringList names = PORT_SEARCH_ORDER;
    // With COM1 lost the order becomes COM1, COM3, COM2, COM4. Before any instrument was found
    // portName_ is empty, nothing is removed and the usual order stands.
    if (names.removeOne(portName_)) names.prepend(portName_);
    for (const QString& name : names) {
        const QString device = deviceForPortName(name);
        if (!QFileInfo::exists(device)) continue; // nothing plugged in there: not worth a word
        if (cancelling()) {
            searchReport_ << QStringLiteral("%1 (%2): ").arg(name, device) + InstrumentTexts::tr("not tried, the search was cancelled");
            continue;
        }
        if (SS(name) > 0) return 0;
    }
    return -1;
}

QString UsbLink::openFailure(const QString& device) {
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(device);
    if (::access(path.constData(), F_OK) != 0) return InstrumentTexts::tr("absent");
    // errno is read directly after the failed access(), before another call can overwrite it.
    // Other errors fall through to the general text.
    if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
        const QString group = QFileInfo(device).group();
        return InstrumentTexts::tr("permission denied; join the group \"%1\" that owns it (sudo usermod -aG %1 $USER, "
                    "then log in again)")
            .arg(group.isEmpty() ? QStringLiteral("dialout") : group);
    }
#else
    Q_UNUSED(device);
#endif
    return InstrumentTexts::tr("cannot be opened (busy?)");
}

// The new port stays local until it is open and has taken its settings, so a failure up to there
// leaves port_ as it was. After that the probe decides, and closes the port itself when the answer
// is wrong.
std::int32_t UsbLink::SS(const QString& DEV) {
    const QString device = deviceForPortName(DEV);
    if (searchObserver_) searchObserver_(DEV, device);
    const QString tried = DEV + " (" + device + "): ";
    std::unique_ptr<SerialPort> port = openPort_();
    if (!port->open(device)) {
        searchReport_ << tried + openFailure(device);
        SERIALHANDLER = 0;
        return -1;
    }
    if (!port->applySettings(OPEN_BAUD)) {
        port->close();
        searchReport_ << tried + InstrumentTexts::tr("the line settings were refused");
        SERIALHANDLER = 0;
        return -1;
    }
    port_ = std::move(port);
    // Bytes left from an earlier port must not be read as this one's answer.
    received_.clear();
    receivedPos_ = 0;
    SERIALHANDLER = ++handles_;
    if (GETSUSCEPTIBILITY() == 0) {
        portName_ = DEV;
        return SERIALHANDLER;
    }
    // The cancel is asked first because a cancelled read also ends as TimedOut and would otherwise
    // be reported as "no answer".
    searchReport_ << tried + (cancelling()   ? InstrumentTexts::tr("the search was cancelled")
                              : !lastAnswer_ ? InstrumentTexts::tr("no answer")
                                             : InstrumentTexts::tr("wrong identification \"%1\"").arg(*lastAnswer_));
    return -1;
}

std::int32_t UsbLink::GETSUSCEPTIBILITY() {
    if (port_) port_->applySettings(PROBE_BAUD);
    // Drained before "RESET" goes out, since only the first line read afterwards is compared; an
    // old line still waiting would make the right instrument fail.
    INITUSB(SERIALHANDLER);
    SENDUSB(QStringLiteral("RESET"));
    pause(timing_.settlePause);
    lastAnswer_ = readLine(IDENTIFICATION_TIMEOUT);
    // A match that arrives after the cancel still counts as a failure, so a cancelled search never
    // ends with an open port.
    if (lastAnswer_ && *lastAnswer_ == identification_ && !cancelling()) {
        PARAMOUT();
        return 0;
    }
    CLOSEUSB();
    return -1;
}

// With the default pauses: 2 × 1 s of settling plus (1000 + 100000) × 1 ms gives 103 s.
std::chrono::milliseconds UsbLink::longestProbe() const {
    // The settling pauses before the drain and after "RESET", the drain's empty reads, and
    // the time-out of the identification line.
    return 2 * timing_.settlePause +
           std::chrono::duration_cast<std::chrono::milliseconds>((DRAIN_EMPTY_READS + IDENTIFICATION_TIMEOUT) *
                                                                 timing_.emptyReadPause);
}

void UsbLink::INITUSB(std::int32_t) {
    pause(timing_.settlePause);
    // The empty reads are counted over the whole drain, not set back by bytes.
    int bytes = 0, emptyReads = 0;
    char byte;
    while (bytes < DRAIN_BYTES && emptyReads <= DRAIN_EMPTY_READS && !cancelling()) {
        // Asks for just as many pauses as are needed to pass the limit, so a silent port is left
        // after 1001 empty reads.
        if (readByte(byte))
            ++bytes;
        else
            emptyReads += awaitBytes(DRAIN_EMPTY_READS + 1 - emptyReads);
    }
}

void UsbLink::SENDUSB(const QString& S) {
    if (!port_) return;
    const QByteArray line = S.toLatin1() + '\n';
    port_->write(line.constData(), static_cast<int>(line.size()));
}

QString UsbLink::GETUSB(std::int32_t T) {
    const core::Result<QString, TimedOut> line = readLine(T);
    return line ? *line : TIMEOUT_TEXT;
}

// Bytes of an unfinished line are dropped when the time runs out. Carriage returns do not count
// towards the length, and a line cut at MAX_LINE leaves its remainder in the buffer: 60 characters
// come out as 50, then 10.
core::Result<QString, TimedOut> UsbLink::readLine(std::int32_t T) {
    QByteArray line;
    std::int32_t emptyReads = 0;
    while (line.size() < MAX_LINE) {
        char byte;
        if (!readByte(byte)) {
            emptyReads += awaitBytes(T + 1 - emptyReads);
            if (emptyReads > T || cancelling()) return TimedOut{};
            continue;
        }
        emptyReads = 0;
        if (byte == '\n') break;
        if (byte != '\r') line += byte;
    }
    return QString::fromLatin1(line);
}

void UsbLink::CLOSEUSB() {
    if (!port_) return;
    port_->flush();
    port_->purgeOutput();
    port_->close();
    port_.reset();
}

// Leaves receivedPos_ alone, so the lines are only looked at and readLine still delivers them. The
// cutting must match readLine's, or the two would disagree on where lines end. An unfinished last
// line is not returned.
QStringList UsbLink::waitingLines() {
    if (port_) {
        // Whatever has arrived is appended to what is waiting, without a pause.
        char bytes[4096];
        for (int got; (got = port_->read(bytes, sizeof bytes)) > 0;) received_.append(bytes, got);
    }
    QStringList lines;
    QByteArray line;
    for (qsizetype i = receivedPos_; i < received_.size(); ++i) {
        const char byte = received_[i];
        if (byte == '\n') {
            lines << QString::fromLatin1(line);
            line.clear();
        } else if (byte != '\r') {
            line += byte;
            if (line.size() == MAX_LINE) {
                lines << QString::fromLatin1(line);
                line.clear();
            }
        }
    }
    return lines;
}

void UsbLink::PARAMOUT() {
    const QString command = settempCommand(arguments_);
    if (command.isEmpty()) return;
    // Shown before it is sent; toConsole does nothing when no console is set.
    toConsole(QStringLiteral("send: ") + command);
    SENDUSB(command);
}

// Fetches up to 4096 bytes at a time and hands them out singly. The port is asked again only when
// the buffer is used up, which keeps the bytes that waitingLines appended in order.
bool UsbLink::readByte(char& byte) {
    if (receivedPos_ >= received_.size()) {
        received_.resize(4096);
        const int got = port_ ? port_->read(received_.data(), static_cast<int>(received_.size())) : 0;
        received_.resize(got);
        receivedPos_ = 0;
        if (got == 0) return false;
    }
    byte = received_[receivedPos_++];
    return true;
}

std::int32_t UsbLink::awaitBytes(std::int32_t pauses) {
    // Nothing comes from a device that is gone: the time-out passes at once, and the poll
    // goes on at its own pace, with the lost-instrument notice.
    if (portGone()) return pauses;
    const std::chrono::microseconds each = timing_.emptyReadPause;
    // Also keeps a zero pause away from the divisions below.
    if (!port_ || each <= std::chrono::microseconds::zero()) {
        pause(each);
        return 1;
    }
    // Waits for the pauses at once, as the port allows, in slices that a cancelled search
    // cuts short; bytes that arrive end the wait. Only the time asked for counts, as with
    // one pause per read: a loaded machine that wakes late stretches a time-out, never
    // shortens it.
    constexpr std::chrono::microseconds SLICE{20000};
    // 20 pauses of 1 ms fill a slice; a pause longer than the slice still gives 1, so the loop
    // advances.
    const auto perSlice = static_cast<std::int32_t>(std::max<std::int64_t>(1, SLICE / each));
    std::int32_t counted = 0;
    while (counted < pauses && !cancelling()) {
        const std::int32_t slice = std::min(pauses - counted, perSlice);
        const auto start = std::chrono::steady_clock::now();
        if (port_->waitForData(each * slice)) {
            const auto waited = std::chrono::steady_clock::now() - start;
            const auto within = static_cast<std::int32_t>(std::min<std::int64_t>(slice, waited / each));
            // Bytes after 7.4 ms in the first slice count as 7 pauses of 1 ms. At least 1 is
            // returned, so a caller whose next read finds nothing still moves towards its limit.
            return std::max(1, counted + within);
        }
        counted += slice;
    }
    // A cancel counts as the full wait, which takes the caller past its limit at once.
    return cancelling() ? pauses : counted;
}

void UsbLink::pause(std::chrono::microseconds duration) {
    // In slices, so that a cancelled search ends within one of them.
    constexpr std::chrono::microseconds SLICE{20000};
    while (duration > std::chrono::microseconds::zero() && !cancelling()) {
        const std::chrono::microseconds step = std::min(duration, SLICE);
        std::this_thread::sleep_for(step);
        duration -= step;
    }
}

namespace {

// An optional sign, digits and at most one "." among them: "25.5", "-3", "+.5".
bool isDecimalNumber(const QString& text) {
    int i = 0, digits = 0;
    bool point = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    for (; i < text.size(); ++i) {
        // Compared with the ASCII digits only, so digits of other scripts are refused, as is a
        // decimal comma.
        const char16_t c = text[i].unicode();
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    // Refuses "", "+" and ".", while "5." and ".5" pass.
    return digits > 0;
}

} // namespace

// The size is tested before the elements are read. "SETTEMP 25.5" passes unchanged, "SETTEMP 25,5"
// gives an empty text, and further arguments are ignored.
QString settempCommand(const QStringList& arguments) {
    if (arguments.size() < 2 || arguments[0] != QLatin1String("SETTEMP") || !isDecimalNumber(arguments[1]))
        return {};
    return arguments[0] + ' ' + arguments[1];
}

} // namespace device
