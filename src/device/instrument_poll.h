#pragma once
// The poll of the instrument: one step per tick of the poll timer, four ticks a cycle.
// Phase 0 asks for a data block, phase 1 reads it, phases 2 and 3 rest.

#include "measurement/sample.h"
#include "device/usb_link.h"

#include <cstdint>

namespace device {

// Time-outs of the data block, in empty reads.
inline constexpr std::int32_t FIRST_LINE_TIMEOUT = 5000;
inline constexpr std::int32_t LINE_TIMEOUT = 500;

// Where the poll cycle stands: the device thread's own, reported to the window after each
// step (core::PollPosition).
struct PollState {
    std::int32_t TIMEPOINTER = 0;     // phase of the poll cycle, 0..3
    std::uint64_t acceptedBlocks = 0; // data blocks accepted so far; numbers CURDATA
};

enum class PollStep { Requested, Accepted, Rejected, Rested };

// One step of the cycle. An accepted block is stored in CURDATA. A reply that does not
// begin with "Data" is skipped up to its "End", the first "timeout" or a "Data" line that
// begins a block; a block with a number line that is no number is rejected whole. After a
// rejection the next step asks again. Repeated blocks and stray lines that are waiting
// behind an accepted block are dropped.
PollStep READUSB(UsbLink& link, PollState& poll, core::DATA_T& CURDATA);

} // namespace device
