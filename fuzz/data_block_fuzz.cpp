// The poll's data-block reader on any reply to "GETDATA": the phases stay in their cycle,
// a block is accepted only where a "Data" line begins one, and what it stores is finite.
#include "device/instrument_poll.h"
#include "instrument_link.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A link of its own per input: nothing of one input (a line half read) reaches the
    // next, so every failing input replays alone.
    fuzz::InstrumentLink l;
    const QByteArray reply(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    l.instrument->answerGetdata = false;
    l.instrument->replies = {reply};

    device::PollState device;
    core::DATA_T sample;
    // The reply is all there from the start, so the first read that finds nothing comes
    // once all of it has been taken.
    while (l.instrument->emptyReads == 0) {
        const device::PollStep result = device::READUSB(l.link, device, sample);
        FUZZ_CHECK(device.TIMEPOINTER >= 0 && device.TIMEPOINTER <= 3);
        if (result != device::PollStep::Accepted) continue;
        for (double value : {sample.UOUT_SET, sample.UOUT, sample.T_TARGET, sample.TC, sample.T, sample.T_OUT,
                             sample.POWER, sample.MTIME})
            FUZZ_CHECK(std::isfinite(value));
    }
    const qsizetype dataLines = QByteArray(reply).replace("\r", "").count("Data\n"); // CR is dropped
    FUZZ_CHECK(device.acceptedBlocks <= static_cast<std::uint64_t>(dataLines));
    return 0;
}
