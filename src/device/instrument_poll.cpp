#include "device/instrument_poll.h"

#include "device/data_block.h"

namespace device {

namespace {

// Lines of a data block after its "Data" line: the numbers and "End".
constexpr int BLOCK_BODY_LINES = DATA_NUMBERS + 1;

// The eight numbers of a block whose "Data" line has been read, and its "End" line (not
// examined). False when a number line is no number: the block is then rejected as a whole,
// since a garbled value stored as 0 °C would spoil every fit over it.
bool readBlockBody(UsbLink& link, core::DATA_T& sample) {
    double numbers[DATA_NUMBERS];
    bool valid = true;
    for (double& number : numbers) {
        const std::optional<double> value = dataNumber(link.GETUSB(LINE_TIMEOUT));
        valid = valid && value.has_value();
        number = value.value_or(0.0);
    }
    link.GETUSB(LINE_TIMEOUT);
    if (valid) storeDataNumbers(numbers, sample);
    return valid;
}

// Reads what the instrument sent beyond the block just accepted and is already waiting:
// stray lines, and blocks it sent twice (no later than CURDATA). Left in place, each would
// keep the read-outs one more poll behind the instrument. A newer block stays for the
// next poll.
void dropRepeatsAndStrayLines(UsbLink& link, const core::DATA_T& CURDATA) {
    const QStringList waiting = link.waitingLines();
    qsizetype taken = 0;
    while (taken < waiting.size()) {
        if (waiting[taken] != DATA_LINE) {
            ++taken;
            continue;
        }
        if (waiting.size() - taken <= BLOCK_BODY_LINES) break; // not all of it has come
        const std::optional<double> time = dataNumber(waiting[taken + DATA_NUMBERS]);
        if (time && *time > CURDATA.MTIME) break;
        taken += 1 + BLOCK_BODY_LINES;
    }
    for (qsizetype i = 0; i < taken; ++i) link.GETUSB(LINE_TIMEOUT);
}

PollStep reject(PollState& poll) {
    poll.TIMEPOINTER = 0;
    return PollStep::Rejected;
}

PollStep readDataBlock(UsbLink& link, PollState& poll, core::DATA_T& CURDATA) {
    core::Result<QString, TimedOut> line = link.readLine(FIRST_LINE_TIMEOUT);
    if (!line || *line != DATA_LINE) {
        // Skipped to its end; a silent instrument ends it at once, so the window waits
        // for one time-out at most. A "Data" line on the way begins a block after all.
        while (line && *line != END_LINE && *line != DATA_LINE) {
            line = link.readLine(LINE_TIMEOUT);
            link.toConsole(line ? *line : TIMEOUT_TEXT);
        }
        if (!line || *line != DATA_LINE) return reject(poll);
    }
    core::DATA_T block = CURDATA;
    if (!readBlockBody(link, block)) return reject(poll);
    CURDATA = block;
    ++poll.acceptedBlocks;
    dropRepeatsAndStrayLines(link, CURDATA);
    poll.TIMEPOINTER = 2;
    return PollStep::Accepted;
}

} // namespace

PollStep READUSB(UsbLink& link, PollState& poll, core::DATA_T& CURDATA) {
    switch (poll.TIMEPOINTER) {
    case 0:
        link.SENDUSB(QStringLiteral("GETDATA"));
        poll.TIMEPOINTER = 1;
        return PollStep::Requested;
    case 1:
        return readDataBlock(link, poll, CURDATA);
    default:
        poll.TIMEPOINTER = (poll.TIMEPOINTER + 1) % 4;
        return PollStep::Rested;
    }
}

} // namespace device
