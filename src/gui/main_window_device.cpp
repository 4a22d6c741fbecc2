// Laboratory mode: the instrument search, the poll, the instrument controls' handlers and
// the measurement runs.
#include "gui/main_window.h"

#include "base/number_format.h"
#include "report/result_table.h"
#include "widgets/color_button.h"
#include "widgets/dialog_service.h"

#include <QLineEdit>
#include <QTimer>

#include <cstdio>

namespace gui {

void Tmain::searchInstrument() {
    if (!instrument_) return instrumentSearched(false, {});
    instrument_->search();
}

void Tmain::cancelSearch() {
    if (instrument_) instrument_->cancelSearch();
}

void Tmain::instrumentSearched(bool found, const QStringList& report) {
    device.CONNECTED = found;
    searchReport_ = report;
    Timer->start(); // also without an instrument: its first tick says so
    if (device.CONNECTED) controls_->connected();
}

void Tmain::send(const QString& command) {
    if (instrument_) instrument_->send(command);
}

void Tmain::TimerTimer() {
    if (device.NOTCONNECTED) return;
    if (!device.CONNECTED) {
        // Said once the start-up questions are answered, never on top of them. What was
        // tried, port by port, is the detail of the message and goes to standard error too.
        if (startupQuestions_) return;
        // The search is over: its window does not count down behind the message.
        if (connectform_) connectform_->hide();
        for (const QString& line : searchReport_) std::fprintf(stderr, "%s\n", qPrintable(line));
        dialogs_.detailedMessage(InstrumentControls::cannotConnect(), searchReport_.join('\n'));
        device.NOTCONNECTED = true;
        return;
    }
    if (connectform_ && connectform_->isVisible()) connectform_->hide();
    // While its port is gone, the look for its return takes the poll's place.
    if (!ReturnTimer->isActive()) instrument_->poll();
}

void Tmain::instrumentPolled(const device::PollReport& report) {
    device.poll = report.position;
    controls_->observe(report);
    // A port that went away may come back (a cable plugged in again): looked for each second.
    if (controls_->lost() && report.portGone && !ReturnTimer->isActive()) ReturnTimer->start();
    if (report.step != device::PollStep::Accepted) return;
    // The first block after a return is the run's at the real time since its newest
    // sample, both taken as they are shown: the instrument's restarted clock carries on
    // from there, so that no return makes the run's time early or late.
    if (runReturned_ && session_.measurement().RUNNING)
        experiment_.instrumentReturned(static_cast<double>(sinceSample_.elapsed()) / 1000.0);
    runReturned_ = false;
    // A block is part of the run from the moment it is accepted and shown: Stop, Save, a
    // quit or a kill right after never lose it.
    const core::RecordingStep step = experiment_.record(report.CURDATA, report.position);
    showReadouts(session_.measurement().CURDATA);
    if (step.sample) showRecorded(step);
}

// Once a second while the instrument's port is gone: is it back?
void Tmain::ReturnTimerTimer() {
    if (!ending_) instrument_->findAgain(session_.measurement().RUNNING);
}

// The instrument came back: it was set up as at a first connection (the heater off) and
// the poll and the run go on. A port that came back without the instrument on it (silent,
// or another device) is said on the status line, and the look goes on.
void Tmain::instrumentReturned(bool found, const QStringList& report) {
    if (!found) {
        if (!report.isEmpty()) showStatus(tr("A port came back without the instrument: ") + report.join(tr("; ")));
        return;
    }
    ReturnTimer->stop();
    controls_->returned();
    const bool recording = session_.measurement().RUNNING;
    runReturned_ = recording;
    // Said where it stays: the status line changes with the next sample, the notice stays
    // until it is closed.
    const QString back = tr("The instrument is back on %1%2; the heater is off until you switch it on again.")
                             .arg(instrument_->portName(), recording ? tr(": the run goes on") : QString());
    showStatus(back);
    notices_.warn(QStringLiteral("InstrumentBackNotice"), back);
}

// Shows what the run recorded: the sample on the chart, the heating time, and what the
// run has to say (a journal that failed, a full buffer, a stretch while the instrument was
// away).
void Tmain::showRecorded(const core::RecordingStep& step) {
    sinceSample_.start();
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
