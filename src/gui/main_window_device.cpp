// Laboratory mode: the instrument search, the poll, the instrument controls' handlers and
// the measurement runs.
#include "gui/main_window.h"

#include "base/number_format.h"
#include "report/result_table.h"
#include "widgets/color_button.h"
#include "widgets/dialog_service.h"

#include <QLineEdit>

namespace gui {

void Tmain::cancelSearch() { search_->cancel(); }

void Tmain::send(const QString& command) {
    if (instrument_) instrument_->send(command);
}

void Tmain::TimerTimer() {
    // While its port is gone, the look for its return takes the poll's place.
    if (search_->ready(quitKey_.questionsOpen()) && !return_->looking()) instrument_->poll();
}

void Tmain::instrumentPolled(const device::PollReport& report) {
    controls_->observe(report);
    return_->polled(report);
    if (report.step != device::PollStep::Accepted) return;
    // A block is part of the run from the moment it is accepted and shown: Stop, Save, a
    // quit or a kill right after never lose it.
    const core::RecordingStep step = experiment_.record(report.CURDATA, report.position);
    showReadouts(session_.measurement().CURDATA);
    if (step.sample) showRecorded(step);
}

// Once a second while the instrument's port is gone: is it back?
void Tmain::ReturnTimerTimer() {
    if (!ending_) return_->look();
}

// Shows what the run recorded: the sample on the chart, the heating time, and what the
// run has to say (a journal that failed, a full buffer, a stretch while the instrument was
// away).
void Tmain::showRecorded(const core::RecordingStep& step) {
    return_->sampleRecorded();
    if (step.journalFailed) store_->journalFailed();
    if (!ranges_->follow(*step.sample)) ADD_DRAW(*step.sample);
    if (step.bufferFull)
        dialogs_.message(tr("The measurement is full (%1 samples): each further sample replaces the "
                                        "newest one. Save it and start a new run to keep recording.")
                             .arg(core::RECORDED_MAX));
    if (step.gap) {
        session_.noteGap(*step.gap);
        showStatus(core::gapText(*step.gap));
        showResults();
    }
    if (device.UOUTRUNNING) {
        device.MTIME = step.sample->MTIME - device.MTIME_0;
        mtimeedit->setText("t=" + core::formatFixed(device.MTIME, 3) + " s");
    }
}

void Tmain::ManualButtonClick() { controls_->toggleManual(); }

void Tmain::TempheaterButtonClick() {
    if (!controls_->missing() && !EVALUEB) controls_->sendTargetTemperature();
}

void Tmain::TempheaterEditKeyPress() { controls_->sendTargetTemperature(); }

void Tmain::TempheaterEditMouseUp() { controls_->sendTargetTemperature(); }

void Tmain::UEditChange() { controls_->sendOutputVoltage(); }

void Tmain::UEditKeyPress() { controls_->sendOutputVoltage(); }

// A mouse release over the edit sends its set-point in manual mode too.
void Tmain::UEditMouseUp() { controls_->sendOutputVoltage(/*evenManual=*/true); }

void Tmain::UoutButtonClick() {
    controls_->toggleHeater(session_.measurement().RUNNING, session_.measurement().CURDATA.MTIME);
}

void Tmain::StartButtonClick() { runs_.startOrStop(); }

bool Tmain::instrumentMissing() { return controls_->missing(); }

bool Tmain::settleUnsaved() { return SAVEQUESTION(); }

double Tmain::timeAxisEnd() const { return TempChart->axis(ChartWidget::BOTTOM_AXIS).max; }

void Tmain::switchHeaterOff() { controls_->switchHeaterOff(); }

void Tmain::sendStart(std::uint64_t run) {
    if (instrument_) instrument_->startRun(run);
}

void Tmain::sendStop() { send(QStringLiteral("START 0")); }

void Tmain::showRunBegun(bool journalOpen) {
    store_->runBegun(journalOpen);
    report_.runStarted();
    steps_->endSelections();
    steps_->hideCurves();
    TempChartLineSeries.setVisible(true);
    TempChartLineSeries.clear();
    StartButton->setText(tr("Stop"));
    showResults();
}

void Tmain::showRunEnded(const std::optional<experiment::KeptJournal>& kept) {
    StartButton->setText(tr("Start"));
    store_->journalKept(kept);
}

} // namespace gui
