#pragma once
// The instrument controls of laboratory mode: "Remote"/"Manual", the heater's target
// temperature and output voltage with their set-points, and the heater switch; and what
// the instrument shows of itself beside them (a notice while it does not answer, one for a
// set-point it did not take), all shown through a small view (InstrumentView). The
// controls act only on an instrument that answers; otherwise they say so and change
// nothing, rather than pretend to heat. Switching the heater off always works.

#include "device/device_state.h"
#include "device/instrument_channel.h"
#include "device/instrument_watch.h"
#include "device/set_point_echo.h"
#include "gui/instrument_view.h"

#include <QCoreApplication>
#include <QString>

namespace gui {

class InstrumentControls {
    Q_DECLARE_TR_FUNCTIONS(gui::InstrumentControls)

  public:
    // Said when the search found no instrument.
    static QString cannotConnect() { return tr("Cannot connect to USB"); }

    // Without a channel (evaluation mode, or no link) the controls send nothing. The view
    // and the device's state outlive the controls.
    InstrumentControls(bool evaluation, InstrumentView& view, device::DeviceState& device,
                       device::InstrumentChannel* channel);

    // True, and said, when the instrument is not there to act on.
    bool missing();
    // Whether the instrument does not answer now.
    bool lost() const { return watch_.lost(); }

    // The search found the instrument: the program's set-points rule ("MANUAL 0").
    void connected();
    // The instrument came back after its port went away: set up as at a first connection,
    // the heater off until the user switches it on again.
    void returned();
    // What a poll step shows of the instrument: lost, back, a set-point not taken.
    void observe(const device::PollReport& report);

    void toggleManual();
    void sendTargetTemperature();
    // The output voltage set-point; in manual mode only when `evenManual` (a mouse release
    // over its edit).
    void sendOutputVoltage(bool evenManual = false);
    // The heater switch: on only during a run (`running`, its newest sample at
    // `instrumentTime`), off always.
    void toggleHeater(bool running, double instrumentTime);
    void switchHeaterOff();

  private:
    void send(const QString& command);
    // A set-point's value as it goes out: with the locale's decimal separator, or with "."
    // once the instrument has shown that it reads "." only.
    QString setPointText(double value) const;
    // Sends a set-point and watches whether the instrument takes it.
    void sendSetPoint(device::SetPointEcho::Kind kind, const QString& word, double value);
    // Says, or answers, what the data blocks tell of the set-points in flight.
    void followSetPoints(const device::PollReport& report);
    // A set-point typed while the instrument does not answer is not sent, and the status
    // line says so (a dialog per keystroke would be in the way).
    bool setPointUnsent();

    const bool EVALUEB;
    InstrumentView& view_;
    device::DeviceState& device_;
    device::InstrumentChannel* channel_;
    device::InstrumentWatch watch_; // whether the instrument answers and its heater follows
    device::SetPointEcho echo_;     // whether it takes the set-points it is sent
};

} // namespace gui
