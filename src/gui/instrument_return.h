#pragma once
// The instrument's return after its port went away (a cable pulled and plugged in again,
// the instrument switched off and on), everything of it but the search on the port names
// (UsbLink::findAgain) and what the controls set up afresh (InstrumentControls::returned):
// the poll's report that the port is gone starts a look each second (the "ReturnTimer"),
// which takes the poll's place; a port that came back without the instrument is said on the
// status line; the instrument back is said there and in a notice, its heater off; and the
// run goes on, its first block after the return at the real time since its newest sample.

#include "device/instrument_channel.h"
#include "experiment/experiment.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QTimer;

namespace gui {

class InstrumentControls;
class Notices;

class InstrumentReturn : public QObject {
    Q_OBJECT
  public:
    // Without a channel (evaluation mode) nothing is ever looked for. `status` puts a short
    // text on the window's status line. All of them outlive the return.
    InstrumentReturn(experiment::Experiment& experiment, device::InstrumentChannel* channel,
                     InstrumentControls& controls, Notices& notices, std::function<void(const QString&)> status,
                     QObject* parent);

    // The look is on: the instrument's port is gone, and the poll rests.
    bool looking() const;
    // A poll step: a port reported gone starts the look; a block after a return, during a
    // run, sets the run's clock across the time away.
    void polled(const device::PollReport& report);
    // The run recorded a sample: the time away is counted from it.
    void sampleRecorded() { sinceSample_.start(); }
    // One look for the instrument (the ReturnTimer's tick).
    void look();
    // What a look found: the instrument, or on `report`'s ports something else.
    void returned(bool found, const QStringList& report);
    // The program ends: no more looks.
    void stop();

  signals:
    // A second of the look has passed: time for the next (look()).
    void lookDue();

  private:
    experiment::Experiment& experiment_;
    device::InstrumentChannel* channel_;
    InstrumentControls& controls_;
    Notices& notices_;
    std::function<void(const QString&)> status_;
    QTimer* timer_;
    QElapsedTimer sinceSample_;  // since the run's newest sample
    bool runReturned_ = false;   // the instrument came back during the run; no block since
};

} // namespace gui
