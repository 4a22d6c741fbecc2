#pragma once
// What the poll's reports say about the instrument beyond its readings: that it does not
// answer (three reads in a row without a data block, or its port gone), and that it has
// not taken the voltage set-point (the output is on with a set-point above 0.1 V, and the
// measured voltage of three blocks in a row stays below a tenth of it).

#include "device/instrument_worker.h"

namespace device {

class InstrumentWatch {
public:
    // Reads in a row without a data block after which the instrument counts as lost.
    static constexpr int MISSED_READS = 3;
    // Blocks in a row whose voltage shows that the set-point was not taken.
    static constexpr int IGNORED_BLOCKS = 3;
    static constexpr double SMALLEST_CHECKED_SET_POINT = 0.1; // V

    struct Change {
        bool lost = false;            // the instrument has just fallen silent or gone
        bool back = false;            // data blocks come again
        bool setPointIgnored = false; // said once per switching on of the output
    };

    // One poll step; `outputOn` and `setPoint` are the heater output as the window set it.
    Change observe(const PollReport& report, bool outputOn, double setPoint);
    // The instrument was found again after it went away.
    void instrumentReturned() { missedReads_ = 0, lost_ = false; }
    // The heater output was switched on or off: the set-point is watched anew.
    void outputSwitched() { lowVoltageBlocks_ = 0, setPointSaid_ = false; }

    bool lost() const { return lost_; }

private:
    int missedReads_ = 0;
    bool lost_ = false;
    int lowVoltageBlocks_ = 0;
    bool setPointSaid_ = false;
};

} // namespace device
