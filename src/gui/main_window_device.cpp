// Laboratory mode: the instrument search, the poll, the instrument controls and the
// measurement runs.
#include "gui/main_window.h"

#include "core/number_format.h"
#include "gui/color_button.h"
#include "gui/dialog_service.h"
#include "gui/float_spin_edit.h"

#include <QLineEdit>
#include <QTimer>

namespace gui {

void Tmain::searchInstrument() {
    device.CONNECTED = link_ && link_->STARTUSB() == 0;
    Timer->start(); // also without an instrument: its first tick says so
    if (!device.CONNECTED) return;
    device.MANUALB = false;
    send(QStringLiteral("MANUAL 0"));
    send(QStringLiteral("UOUT 0"));
    send(QStringLiteral("TTARGET 18"));
}

void Tmain::send(const QString& command) {
    if (link_) link_->SENDUSB(command);
}

void Tmain::TimerTimer() {
    if (device.NOTCONNECTED) return;
    if (!device.CONNECTED) {
        dialogs_.message(QStringLiteral("Cannot connect to USB"));
        device.NOTCONNECTED = true;
    }
    if (connectform_ && connectform_->isVisible()) connectform_->hide();
    if (link_ && device::READUSB(*link_, device, session_.measurement().CURDATA) == device::PollStep::Accepted)
        showReadouts(session_.measurement().CURDATA);
    recordingStep();
}

// Records the latest data block while a run is active, once, on the tick that asks for
// the next one.
void Tmain::recordingStep() {
    core::Measurement& m = session_.measurement();
    if (!m.RUNNING || !(m.CURDATA.MTIME > 0) || device.TIMEPOINTER != 1) return;
    if (m.recordedBlock == device.acceptedBlocks) return;
    m.recordedBlock = device.acceptedBlocks;
    if (!m.CURDATAIsNew()) return;
    const core::DATA_T& sample = m.recordCURDATA();
    if (!followRun(sample)) ADD_DRAW(sample);
    if (device.UOUTRUNNING) {
        device.MTIME = m.CURDATA.MTIME - device.MTIME_0;
        mtimeedit->setText("t=" + core::formatFixed(device.MTIME, 3) + " s");
    }
}

void Tmain::ManualButtonClick() {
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

void Tmain::UoutButtonClick() {
    if (device.MANUALB || EVALUEB) return;
    if (device.UOUTRUNNING) {
        device.UOUTRUNNING = false;
        send(QStringLiteral("UOUTSTART 0"));
        UoutButton->setFaceColor(clSilver);
    } else if (session_.measurement().RUNNING) {
        sendOutputVoltage();
        device.UOUTRUNNING = true;
        send(QStringLiteral("UOUTSTART 1"));
        UoutButton->setFaceColor(clRed);
        device.MTIME_0 = session_.measurement().CURDATA.MTIME;
    }
}

void Tmain::StartButtonClick() {
    core::Measurement& m = session_.measurement();
    if (m.RUNNING) {
        m.RUNNING = false;
        StartButton->setText(QStringLiteral("Start"));
        send(QStringLiteral("START 0"));
        return;
    }
    if (!SAVEQUESTION()) return;
    endSelections();
    session_.startRun();
    m.RUNNING = true;
    session_.markers().setDefaults(TempChart->axis(ChartWidget::BOTTOM_AXIS).max);
    StartButton->setText(QStringLiteral("Stop"));
    TempChartLineSeries.setVisible(true);
    TempChartLineSeries.clear();
    for (chart::Series* hidden : std::initializer_list<chart::Series*>{&BaseFuncSeries, &LinFuncSeries, &ExpFuncSeries})
        hidden->setVisible(false);
    send(QStringLiteral("START 1"));
    m.SAVEREQUEST = true;
}

} // namespace gui
