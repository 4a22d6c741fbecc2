// Laboratory mode: the instrument search, the poll, the instrument controls and the
// measurement runs.
#include "gui/main_window.h"

#include "core/number_format.h"
#include "gui/color_button.h"
#include "gui/dialog_service.h"
#include "gui/float_spin_edit.h"

#include <QDateTime>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QTimer>

#include <cstdio>

namespace gui {

namespace {

const QString LOST_INSTRUMENT = QStringLiteral(
    "The instrument does not answer. The recorded samples are kept: save them, check the cable and start the "
    "program again.");

} // namespace

void Tmain::searchInstrument() {
    if (!worker_) return instrumentSearched(false, {});
    searching_ = true;
    QMetaObject::invokeMethod(worker_, &device::InstrumentWorker::search);
}

void Tmain::cancelSearch() {
    if (link_ && searching_) link_->cancelSearch();
}

void Tmain::instrumentSearched(bool found, const QStringList& report) {
    searching_ = false;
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
    if (worker_) QMetaObject::invokeMethod(worker_, [worker = worker_, command] { worker->send(command); });
}

void Tmain::waitForDevice() {
    if (deviceThread_) QMetaObject::invokeMethod(worker_, [] {}, Qt::BlockingQueuedConnection);
}

void Tmain::TimerTimer() {
    if (device.NOTCONNECTED) return;
    if (!device.CONNECTED) {
        // Said once the start-up questions are answered, never on top of them. What was
        // tried, port by port, is the detail of the message and goes to standard error too.
        if (startupQuestions_) return;
        for (const QString& line : searchReport_) std::fprintf(stderr, "%s\n", qPrintable(line));
        dialogs_.detailedMessage(QStringLiteral("Cannot connect to USB"), searchReport_.join('\n'));
        device.NOTCONNECTED = true;
        if (connectform_) connectform_->hide();
        return;
    }
    if (connectform_ && connectform_->isVisible()) connectform_->hide();
    // One step at a time: a step that waits on a silent instrument is not asked again.
    if (pollPending_) return;
    pollPending_ = true;
    QMetaObject::invokeMethod(worker_, &device::InstrumentWorker::poll);
}

void Tmain::instrumentPolled(const device::PollReport& report) {
    pollPending_ = false;
    device.TIMEPOINTER = report.position.TIMEPOINTER;
    device.acceptedBlocks = report.position.acceptedBlocks;
    if (report.step == device::PollStep::Accepted) {
        session_.measurement().CURDATA = report.CURDATA;
        showReadouts(report.CURDATA);
    }
    noticeLostInstrument(report);
    recordingStep(report);
}

// After 3 reads in a row without a data block, or when the port reports that the device is
// gone, a notice says so (once) while the window goes on; it closes itself when data
// blocks come again. The program does not connect anew: the search runs once per start.
void Tmain::noticeLostInstrument(const device::PollReport& report) {
    constexpr int MISSED_READS = 3;
    if (report.step == device::PollStep::Accepted) {
        missedBlocks_ = 0;
        lostNoticeGiven_ = false;
        if (lostNotice_) lostNotice_->hide();
        return;
    }
    if (report.step == device::PollStep::Rejected) ++missedBlocks_;
    if ((missedBlocks_ < MISSED_READS && !report.portGone) || lostNoticeGiven_) return;
    if (!lostNotice_) {
        auto* notice = new QMessageBox(QMessageBox::Warning, QStringLiteral("Calorimetry"), LOST_INSTRUMENT,
                                       QMessageBox::Ok, this);
        notice->setObjectName(QStringLiteral("LostInstrumentNotice"));
        notice->setWindowModality(Qt::NonModal);
        lostNotice_ = notice;
    }
    lostNotice_->show();
    lostNoticeGiven_ = true;
}

void Tmain::journalFailed() {
    if (journalFailed_) return;
    journalFailed_ = true;
    dialogs_.message(QStringLiteral("The recovery journal \"%1\" cannot be written: the run goes on in memory "
                                    "only. Save it when it ends.")
                         .arg(journal_.path().isEmpty() ? settings.JOURNALDIRECTORY : journal_.path()));
}

// Shows what the run recorded of the latest poll step.
void Tmain::recordingStep(const device::PollReport& report) {
    const core::RecordingStep step = run_.record(report.position);
    if (!step.sample) return;
    if (step.journalFailed) journalFailed();
    if (!followRun(*step.sample)) ADD_DRAW(*step.sample);
    if (step.bufferFull)
        dialogs_.message(QStringLiteral("The measurement is full (19999 samples): each further sample replaces the "
                                        "newest one. Save it and start a new run to keep recording."));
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

void Tmain::sendTargetTemperature() {
    if (device.MANUALB) return;
    if (TempheaterEdit->value() > TempheaterEdit->maximum()) TempheaterEdit->setValue(TempheaterEdit->maximum());
    send("TTARGET " + core::formatFixed(TempheaterEdit->value(), 3));
}

void Tmain::TempheaterButtonClick() {
    if (instrumentMissing()) return;
    if (!EVALUEB) sendTargetTemperature();
}

void Tmain::TempheaterEditKeyPress() { sendTargetTemperature(); }

void Tmain::TempheaterEditMouseUp() { sendTargetTemperature(); }

void Tmain::sendOutputVoltage() { send("UOUT " + core::formatFixed(UEdit->value(), 3)); }

void Tmain::UEditChange() {
    if (!device.MANUALB) sendOutputVoltage();
}

void Tmain::UEditKeyPress() {
    if (!device.MANUALB) sendOutputVoltage();
}

void Tmain::UEditMouseUp() { sendOutputVoltage(); }

void Tmain::switchHeaterOff() {
    device.UOUTRUNNING = false;
    send(QStringLiteral("UOUTSTART 0"));
    UoutButton->setFaceColor(clSilver);
}

void Tmain::UoutButtonClick() {
    if (instrumentMissing()) return;
    if (device.MANUALB || EVALUEB) return;
    if (device.UOUTRUNNING) {
        switchHeaterOff();
    } else if (session_.measurement().RUNNING) {
        sendOutputVoltage();
        device.UOUTRUNNING = true;
        send(QStringLiteral("UOUTSTART 1"));
        UoutButton->setFaceColor(clRed);
        device.MTIME_0 = session_.measurement().CURDATA.MTIME;
    }
}

// The instrument controls act only on a connected instrument; without one they say so
// and change nothing, rather than pretend to record or to heat.
bool Tmain::instrumentMissing() {
    if (EVALUEB || device.CONNECTED) return false;
    // While the search still runs the instrument may yet be found: said without a dialog.
    if (searching_) showStatus(QStringLiteral("Searching for the instrument…"));
    else dialogs_.message(QStringLiteral("Cannot connect to USB"));
    return true;
}

void Tmain::StartButtonClick() {
    if (instrumentMissing()) return;
    core::Measurement& m = session_.measurement();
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
    run_.begin();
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
    if (worker_) QMetaObject::invokeMethod(worker_, &device::InstrumentWorker::startRun);
    m.SAVEREQUEST = true;
}

} // namespace gui
