#pragma once
// A link to a scripted instrument, opened through the probe, for feeding the program's
// side of the protocol with arbitrary bytes. Its pauses are 0: a time-out is its count.

#include "device/usb_link.h"
#include "fuzz_check.h"
#include "support/fake_instrument_port.h"

namespace fuzz {

struct InstrumentLink {
    std::shared_ptr<FakeInstrument> instrument = std::make_shared<FakeInstrument>();
    device::UsbLink link{[i = instrument] { return std::make_unique<FakeInstrumentPort>(i); },
                         instrument->identification, QStringList{},
                         device::LinkTiming{std::chrono::microseconds(0), std::chrono::milliseconds(0)}};

    // Found by the probe; what the probe sent and the reads it counted are forgotten, so
    // that the input starts on a fresh link.
    InstrumentLink() {
        FUZZ_CHECK(link.STARTUSB() == 0);
        instrument->commands.clear();
        instrument->emptyReads = 0;
    }
};

} // namespace fuzz
