// The line framing of GETUSB on any byte stream, against a plain model of it: CR is
// dropped, LF ends a line, a line ends after 50 characters, and an unfinished last line
// is lost to the time-out that follows.
#include "instrument_link.h"

#include <vector>

namespace {

std::vector<QString> expectedLines(std::string_view bytes) {
    std::vector<QString> lines;
    QByteArray line;
    for (const char byte : bytes) {
        if (byte == '\r') continue;
        if (byte == '\n') {
            lines.push_back(QString::fromLatin1(line));
            line.clear();
            continue;
        }
        line += byte;
        if (line.size() == device::MAX_LINE) {
            lines.push_back(QString::fromLatin1(line));
            line.clear();
        }
    }
    lines.push_back(device::TIMEOUT_TEXT);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A link of its own per input, so that every failing input replays alone.
    fuzz::InstrumentLink l;
    const std::string_view bytes = fuzz::text(data, size);
    l.instrument->incoming = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    for (const QString& expected : expectedLines(bytes)) {
        const QString line = l.link.GETUSB(3);
        FUZZ_CHECK(line.size() <= device::MAX_LINE);
        FUZZ_CHECK(!line.contains('\r') && !line.contains('\n'));
        FUZZ_CHECK(line == expected);
    }
    return 0;
}
