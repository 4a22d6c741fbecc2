/*
 * Turns one press into the end of a recording run or the start of a new one.
 */
#include "gui/run_control.h"

namespace gui {

void RunControl::startOrStop() {
    if (experiment_.session.measurement().RUNNING) {
        // A finished run never leaves the heater on unattended.
        if (experiment_.device.UOUTRUNNING) view_.switchHeaterOff();
        view_.sendStop();
        view_.showRunEnded(experiment_.endRun());
        return;
    }
    // Without an instrument the question about unsaved data is not asked.
    if (view_.instrumentMissing() || !view_.settleUnsaved()) return;
    const experiment::Experiment::RunBegun begun = experiment_.beginRun(view_.timeAxisEnd());
    view_.showRunBegun(begun.journalOpen);
    view_.sendStart(begun.number);
}

} // namespace gui
