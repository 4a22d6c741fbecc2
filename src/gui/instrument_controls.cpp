/*
 * Turns switches and typed values into text commands and judges from the poll reports whether the
 * instrument followed them. Manual mode and the heater's state live in the shared device state;
 * the watch knows whether the instrument answers, the echo which set-points still await
 * confirmation. A set-point goes out, later data blocks are compared with it, and the outcome is
 * silence, a resend or a notice. Awaited set-points are dropped when the instrument returns or
 * goes to manual mode.
 */
#include "gui/instrument_controls.h"

#include "base/number_format.h"

#include <cmath>

namespace gui {

namespace {

// A notice is hidden by the name it was shown under. Both warnings about set-points not followed
// share the second name.
const QString LOST_NOTICE = QStringLiteral("LostInstrumentNotice");
const QString SET_POINT_NOTICE = QStringLiteral("SetPointNotice");

} // namespace

InstrumentControls::InstrumentControls(bool evaluation, InstrumentView& view, device::DeviceState& device,
                                       device::InstrumentChannel* channel)
    : EVALUEB(evaluation), view_(view), device_(device), channel_(channel) {}

void InstrumentControls::send(const QString& command) {
    if (channel_) channel_->send(command);
}

// Evaluation mode counts as not missing, so a caller that must do nothing there has to check
// EVALUEB itself, as toggleHeater() does.
bool InstrumentControls::missing() {
    if (EVALUEB) return false;
    if (device_.CONNECTED && !watch_.lost()) return false;
    // While the search still runs the instrument may yet be found: said without a dialog.
    if (channel_ && channel_->searching())
        view_.status(tr("Searching for the instrument…"));
    else
        view_.say(device_.CONNECTED ? tr("The instrument does not answer") : cannotConnect());
    return true;
}

// These starting values go out through send() directly, so the echo does not wait for the
// instrument to confirm them.
void InstrumentControls::connected() {
    device_.MANUALB = false;
    send(QStringLiteral("MANUAL 0"));
    send(QStringLiteral("UOUT 0"));
    send(QStringLiteral("TTARGET 18"));
}

void InstrumentControls::returned() {
    watch_.instrumentReturned();
    echo_.forget(); // it was set up afresh
    view_.hideNotice(LOST_NOTICE);
    device_.MANUALB = false;
    view_.showManual(false);
    if (device_.UOUTRUNNING) {
        device_.UOUTRUNNING = false;
        watch_.outputSwitched();
        view_.showHeaterOn(false);
    }
}

// After 3 reads in a row without a data block, or when the port reports that the device is
// gone, a notice says so (once) while the window goes on; it closes itself when data
// blocks come again. A set-point that the instrument did not take is said the same way.
void InstrumentControls::observe(const device::PollReport& report) {
    // Comes before outputOn is worked out, so that what this block says of a voltage set-point
    // already counts in awaiting().
    if (report.step == device::PollStep::Accepted) followSetPoints(report);
    // The heater's voltage is judged once its set-point has been taken.
    const bool outputOn = device_.UOUTRUNNING && !device_.MANUALB && !echo_.awaiting(device::SetPointEcho::Kind::Voltage);
    const device::InstrumentWatch::Change change = watch_.observe(report, outputOn, view_.outputVoltage());
    if (change.back) view_.hideNotice(LOST_NOTICE);
    if (change.lost)
        view_.warn(LOST_NOTICE, tr("The instrument does not answer. The recorded samples are kept: save them and "
                                      "check the cable. When its port comes back, the program finds the instrument "
                                      "again and the run goes on."));
    if (change.setPointIgnored) {
        view_.warn(SET_POINT_NOTICE,
                      tr("The instrument reports U = %1 V although %2 V is set: it has not taken the "
                         "set-point. Check that the heater is connected and that the instrument is in "
                         "remote control; the heater output is switched off.")
                          .arg(core::formatFixed(report.CURDATA.UOUT, 3), core::formatFixed(view_.outputVoltage(), 3)));
        switchHeaterOff();
    }
}

void InstrumentControls::followSetPoints(const device::PollReport& report) {
    using Outcome = device::SetPointEcho::Outcome;
    const std::optional<Outcome> outcome = echo_.observe(report.CURDATA);
    if (!outcome) return;
    switch (outcome->what) {
    case Outcome::What::Resend:
        // Sent without sendSetPoint(), which would register the repeat with the echo as a new
        // set-point.
        send(outcome->command);
        return;
    case Outcome::What::Adopted:
        view_.warn(QStringLiteral("DecimalPointNotice"),
                      tr("The instrument did not take \"%1\" but took \"%2\": set-points go to it with "
                         "the decimal point \".\" for the rest of the session.")
                          .arg(outcome->firstCommand, outcome->command));
        return;
    case Outcome::What::NotTaken:
        break;
    }
    const bool voltage = outcome->kind == device::SetPointEcho::Kind::Voltage;
    const QString reported = core::formatFixed(outcome->reported, 3);
    // Equal commands mean that one spelling was tried; they differ when, say, "UOUT 5,000" was
    // followed by "UOUT 5.000".
    const QString sent = outcome->command == outcome->firstCommand
                             ? tr("\"%1\" was sent").arg(outcome->command)
                             : tr("\"%1\" and \"%2\" were sent").arg(outcome->firstCommand, outcome->command);
    view_.warn(SET_POINT_NOTICE,
                  (voltage ? tr("The instrument has not taken the output voltage: it reports %1 V after %2. "
                                "Switch it to remote control, or set the value on the instrument itself.")
                           : tr("The instrument has not taken the heater's target temperature: it reports %1 °C after "
                                "%2. Switch it to remote control, or set the value on the instrument itself."))
                      .arg(reported, sent));
}

QString InstrumentControls::setPointText(double value) const {
    // QString::number() writes "." whatever the locale, so 12.5 becomes "12.500".
    return echo_.pointDecimal() ? QString::number(value, 'f', 3) : core::formatFixed(value, 3);
}

void InstrumentControls::sendSetPoint(device::SetPointEcho::Kind kind, const QString& word, double value) {
    const QString command = word + ' ' + setPointText(value);
    send(command);
    // The instrument reports what it took to the three decimals sent.
    if (!device_.MANUALB) echo_.sent(kind, std::round(value * 1000) / 1000, command);
}

void InstrumentControls::toggleManual() {
    if (missing()) return;
    if (device_.MANUALB) {
        device_.MANUALB = false;
        view_.showManual(false);
        send(QStringLiteral("MANUAL 0"));
        // Going back to remote also commands the output off, after manual mode has ended.
        send(QStringLiteral("UOUTSTART 0"));
    } else {
        device_.MANUALB = true;
        view_.showManual(true);
        send(QStringLiteral("MANUAL 1"));
        echo_.forget(); // the instrument follows its own knobs now
    }
}

// Answers true when the caller must not send. The callers test manual mode first, so a value typed
// in that mode is dropped without a status text.
bool InstrumentControls::setPointUnsent() {
    if (!watch_.lost()) return false;
    view_.status(tr("The instrument does not answer: the set-point is not sent."));
    return true;
}

void InstrumentControls::sendTargetTemperature() {
    if (device_.MANUALB || setPointUnsent()) return;
    sendSetPoint(device::SetPointEcho::Kind::Target, QStringLiteral("TTARGET"), view_.targetTemperature());
}

void InstrumentControls::sendOutputVoltage(bool evenManual) {
    if (device_.MANUALB && !evenManual) return;
    if (!setPointUnsent()) sendSetPoint(device::SetPointEcho::Kind::Voltage, QStringLiteral("UOUT"), view_.outputVoltage());
}

// Asks neither for the mode nor whether the instrument answers: the state and the display go to
// off in any case, and the command goes out if there is a channel.
void InstrumentControls::switchHeaterOff() {
    device_.UOUTRUNNING = false;
    watch_.outputSwitched();
    send(QStringLiteral("UOUTSTART 0"));
    view_.showHeaterOn(false);
}

void InstrumentControls::toggleHeater(bool running, double instrumentTime) {
    // Asked only on the way to switching on, so that a lost instrument does not hold up switching
    // off. With the heater off and no run, the call ends without changing anything.
    if (!device_.UOUTRUNNING && missing()) return;
    if (device_.MANUALB || EVALUEB) return;
    if (device_.UOUTRUNNING) {
        switchHeaterOff();
    } else if (running) {
        // The voltage goes out before the start command, so that the output does not start on an
        // earlier set-point.
        sendOutputVoltage();
        device_.UOUTRUNNING = true;
        watch_.outputSwitched();
        send(QStringLiteral("UOUTSTART 1"));
        view_.showHeaterOn(true);
        // Keeps the instrument's time at switching on.
        device_.MTIME_0 = instrumentTime;
    }
}

} // namespace gui
