/*
 * Counts missed reads and low-voltage blocks over successive poll reports and signals a change
 * once, when a count reaches its limit.
 */
#include "device/instrument_watch.h"

namespace device {

InstrumentWatch::Change InstrumentWatch::observe(const PollReport& report, bool outputOn, double setPoint) {
    Change change;
    if (report.step == PollStep::Accepted) {
        change.back = lost_;
        missedReads_ = 0;
        lost_ = false;
        const bool checked = outputOn && setPoint > SMALLEST_CHECKED_SET_POINT;
        // At a set-point of 5 V a reading below 0.5 V counts. One block at or above that, or an
        // unchecked one, restarts the count; rejected reads leave it unchanged.
        lowVoltageBlocks_ = checked && report.CURDATA.UOUT < 0.1 * setPoint ? lowVoltageBlocks_ + 1 : 0;
        if (lowVoltageBlocks_ >= IGNORED_BLOCKS && !setPointSaid_) {
            setPointSaid_ = true;
            change.setPointIgnored = true;
        }
        return change;
    }
    if (report.step == PollStep::Rejected) ++missedReads_;
    if (!lost_ && (missedReads_ >= MISSED_READS || report.portGone)) {
        lost_ = true;
        change.lost = true;
    }
    return change;
}

} // namespace device
