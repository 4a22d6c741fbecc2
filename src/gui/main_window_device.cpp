// Laboratory mode: the instrument search, the poll, the instrument controls and the
// measurement runs.
#include "gui/main_window.h"

#include "report/number_format.h"
#include "report/result_table.h"
#include "gui/color_button.h"
#include "gui/dialog_service.h"
#include "gui/float_spin_edit.h"

#include <QDateTime>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

namespace gui {

namespace {

const QString NOT_ANSWERING = QStringLiteral("The instrument does not answer");
const QString LOST_NOTICE = QStringLiteral("LostInstrumentNotice");
const QString LOST_INSTRUMENT = QStringLiteral(
    "The instrument does not answer. The recorded samples are kept: save them and check the cable. When its port "
    "comes back, the program finds the instrument again and the run goes on.");

} // namespace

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
    if (!device.CONNECTED) return;
    device.MANUALB = false;
    send(QStringLiteral("MANUAL 0"));
    send(QStringLiteral("UOUT 0"));
    send(QStringLiteral("TTARGET 18"));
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
        dialogs_.detailedMessage(QStringLiteral("Cannot connect to USB"), searchReport_.join('\n'));
        device.NOTCONNECTED = true;
        return;
    }
    if (connectform_ && connectform_->isVisible()) connectform_->hide();
    // While its port is gone, the look for its return takes the poll's place.
    if (!ReturnTimer->isActive()) instrument_->poll();
}

void Tmain::instrumentPolled(const device::PollReport& report) {
    device.poll = report.position;
    noticeInstrumentState(report);
    if (report.step != device::PollStep::Accepted) return;
    // A block is part of the run from the moment it is accepted and shown: Stop, Save, a
    // quit or a kill right after never lose it.
    const core::RecordingStep step = run_.record(report.CURDATA, report.position);
    session_.measurement().CURDATA = run_.onRunClock(report.CURDATA);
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
        const QStringList passedOver = report.filter(QRegularExpression(QStringLiteral(": (?!absent)")));
        if (!passedOver.isEmpty())
            showStatus(QStringLiteral("A port came back without the instrument: ") + passedOver.join(QStringLiteral("; ")));
        return;
    }
    ReturnTimer->stop();
    watch_.instrumentReturned();
    notices_.hide(LOST_NOTICE);
    device.poll.TIMEPOINTER = 0;
    device.MANUALB = false;
    ManualButton->setText(QStringLiteral("Remote"));
    if (device.UOUTRUNNING) {
        device.UOUTRUNNING = false;
        watch_.outputSwitched();
        UoutButton->setFaceColor(clSilver);
    }
    const bool recording = session_.measurement().RUNNING;
    if (recording) run_.instrumentReturned(static_cast<double>(sinceSample_.elapsed()) / 1000.0);
    showStatus(QStringLiteral("The instrument is back on %1%2; the heater is off until you switch it on again.")
                   .arg(instrument_->portName(), recording ? QStringLiteral(": the run goes on") : QString()));
}

// After 3 reads in a row without a data block, or when the port reports that the device is
// gone, a notice says so (once) while the window goes on; it closes itself when data
// blocks come again. A set-point that the instrument did not take is said the same way.
void Tmain::noticeInstrumentState(const device::PollReport& report) {
    const device::InstrumentWatch::Change change =
        watch_.observe(report, device.UOUTRUNNING && !device.MANUALB, UEdit->value());
    if (change.back) notices_.hide(LOST_NOTICE);
    if (change.lost) notices_.warn(LOST_NOTICE, LOST_INSTRUMENT);
    // A port that went away may come back (a cable plugged in again): looked for each second.
    if (watch_.lost() && report.portGone && !ReturnTimer->isActive()) ReturnTimer->start();
    if (change.setPointIgnored)
        notices_.warn(QStringLiteral("SetPointNotice"),
                   QStringLiteral("The instrument reports U = %1 V although %2 V is set: it has not taken the "
                                  "set-point.")
                       .arg(core::formatFixed(report.CURDATA.UOUT, 3), core::formatFixed(UEdit->value(), 3)));
}

void Tmain::journalFailed() {
    if (journalFailed_) return;
    journalFailed_ = true;
    dialogs_.message(QStringLiteral("The recovery journal \"%1\" cannot be written: the run goes on in memory "
                                    "only. Save it when it ends.")
                         .arg(journal_.path().isEmpty() ? settings.JOURNALDIRECTORY : journal_.path()));
}

// Shows what the run recorded: the sample on the chart, the heating time, and what the
// run has to say (a journal that failed, a full buffer, a stretch while the instrument was
// away).
void Tmain::showRecorded(const core::RecordingStep& step) {
    sinceSample_.start();
    if (step.journalFailed) journalFailed();
    if (!ranges_->follow(*step.sample)) ADD_DRAW(*step.sample);
    if (step.bufferFull)
        dialogs_.message(QStringLiteral("The measurement is full (19999 samples): each further sample replaces the "
                                        "newest one. Save it and start a new run to keep recording."));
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

void Tmain::ManualButtonClick() {
    if (instrumentMissing()) return;
    if (device.MANUALB) {
        device.MANUALB = false;
        ManualButton->setText(QStringLiteral("Remote"));
        send(QStringLiteral("MANUAL 0"));
        send(QStringLiteral("UOUTSTART 0"));
    } else {
        device.MANUALB = true;
        ManualButton->setText(QStringLiteral("Manual"));
        send(QStringLiteral("MANUAL 1"));
    }
}

// A set-point typed while the instrument does not answer is not sent, and the status line
// says so (a dialog per keystroke would be in the way).
bool Tmain::setPointUnsent() {
    if (!watch_.lost()) return false;
    showStatus(NOT_ANSWERING + QStringLiteral(": the set-point is not sent."));
    return true;
}

void Tmain::sendTargetTemperature() {
    if (device.MANUALB || setPointUnsent()) return;
    if (TempheaterEdit->value() > TempheaterEdit->maximum()) TempheaterEdit->setValue(TempheaterEdit->maximum());
    send("TTARGET " + core::formatFixed(TempheaterEdit->value(), 3));
}

void Tmain::TempheaterButtonClick() {
    if (instrumentMissing()) return;
    if (!EVALUEB) sendTargetTemperature();
}

void Tmain::TempheaterEditKeyPress() { sendTargetTemperature(); }

void Tmain::TempheaterEditMouseUp() { sendTargetTemperature(); }

void Tmain::sendOutputVoltage() {
    if (!setPointUnsent()) send("UOUT " + core::formatFixed(UEdit->value(), 3));
}

void Tmain::UEditChange() {
    if (!device.MANUALB) sendOutputVoltage();
}

void Tmain::UEditKeyPress() {
    if (!device.MANUALB) sendOutputVoltage();
}

void Tmain::UEditMouseUp() { sendOutputVoltage(); }

void Tmain::switchHeaterOff() {
    device.UOUTRUNNING = false;
    watch_.outputSwitched();
    send(QStringLiteral("UOUTSTART 0"));
    UoutButton->setFaceColor(clSilver);
}

void Tmain::UoutButtonClick() {
    // Switching the heater off is always allowed; switching it on needs an instrument.
    if (!device.UOUTRUNNING && instrumentMissing()) return;
    if (device.MANUALB || EVALUEB) return;
    if (device.UOUTRUNNING) {
        switchHeaterOff();
    } else if (session_.measurement().RUNNING) {
        sendOutputVoltage();
        device.UOUTRUNNING = true;
        watch_.outputSwitched();
        send(QStringLiteral("UOUTSTART 1"));
        UoutButton->setFaceColor(clRed);
        device.MTIME_0 = session_.measurement().CURDATA.MTIME;
    }
}

// The instrument controls act only on a connected instrument that answers; otherwise they
// say so and change nothing, rather than pretend to record or to heat.
bool Tmain::instrumentMissing() {
    if (EVALUEB) return false;
    if (device.CONNECTED && !watch_.lost()) return false;
    // While the search still runs the instrument may yet be found: said without a dialog.
    if (instrument_ && instrument_->searching()) showStatus(QStringLiteral("Searching for the instrument…"));
    else dialogs_.message(device.CONNECTED ? NOT_ANSWERING : QStringLiteral("Cannot connect to USB"));
    return true;
}

void Tmain::StartButtonClick() {
    core::Measurement& m = session_.measurement();
    // A run can always be stopped; a new one needs an instrument that answers.
    if (!m.RUNNING && instrumentMissing()) return;
    if (m.RUNNING) {
        m.RUNNING = false;
        StartButton->setText(QStringLiteral("Start"));
        // A finished run never leaves the heater on unattended.
        if (device.UOUTRUNNING) switchHeaterOff();
        send(QStringLiteral("START 0"));
        if (m.SAVEREQUEST)
            journal_.close();
        else
            releaseJournal(); // saved during the run, nothing recorded since
        return;
    }
    if (!SAVEQUESTION()) return;
    // Every run whose journal cannot be written says so.
    journalFailed_ = false;
    if (!journal_.open(settings.JOURNALDIRECTORY, QDateTime::currentDateTime(), session_.R())) journalFailed();
    const std::uint64_t run = run_.begin();
    endSelections();
    session_.startRun();
    showResults();
    m.RUNNING = true;
    session_.markers().setDefaults(TempChart->axis(ChartWidget::BOTTOM_AXIS).max);
    StartButton->setText(QStringLiteral("Stop"));
    TempChartLineSeries.setVisible(true);
    TempChartLineSeries.clear();
    for (chart::Series* hidden : std::initializer_list<chart::Series*>{&BaseFuncSeries, &LinFuncSeries, &ExpFuncSeries})
        hidden->setVisible(false);
    if (instrument_) instrument_->startRun(run);
    m.SAVEREQUEST = true;
}

} // namespace gui
