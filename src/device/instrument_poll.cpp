#include "device/instrument_poll.h"

#include "device/data_block.h"

#include <cstdio>

namespace device {

namespace {

PollStep readDataBlock(UsbLink& link, DeviceState& device, core::DATA_T& CURDATA) {
    const QString first = link.GETUSB(FIRST_LINE_TIMEOUT);
    if (first != DATA_LINE) {
        // Skipped to its end; a silent instrument ends it at once, so the window waits
        // for one time-out at most.
        for (QString line = first; line != END_LINE && line != TIMEOUT_TEXT;) {
            line = link.GETUSB(LINE_TIMEOUT);
            std::printf("%s\n", qPrintable(line));
        }
        std::fflush(stdout);
        device.TIMEPOINTER = 0;
        return PollStep::Rejected;
    }
    double numbers[DATA_NUMBERS];
    for (double& number : numbers) number = dataNumber(link.GETUSB(LINE_TIMEOUT));
    link.GETUSB(LINE_TIMEOUT); // "End", not examined
    storeDataNumbers(numbers, CURDATA);
    ++device.acceptedBlocks;
    device.TIMEPOINTER = 2;
    return PollStep::Accepted;
}

} // namespace

PollStep READUSB(UsbLink& link, DeviceState& device, core::DATA_T& CURDATA) {
    switch (device.TIMEPOINTER) {
    case 0:
        link.SENDUSB(QStringLiteral("GETDATA"));
        device.TIMEPOINTER = 1;
        return PollStep::Requested;
    case 1:
        return readDataBlock(link, device, CURDATA);
    default:
        device.TIMEPOINTER = (device.TIMEPOINTER + 1) % 4;
        return PollStep::Rested;
    }
}

} // namespace device
