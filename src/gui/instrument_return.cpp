#include "gui/instrument_return.h"

#include "gui/instrument_controls.h"
#include "widgets/notices.h"

#include <QTimer>

namespace gui {

InstrumentReturn::InstrumentReturn(experiment::Experiment& experiment, device::InstrumentChannel* channel,
                                   InstrumentControls& controls, Notices& notices,
                                   std::function<void(const QString&)> status, QObject* parent)
    : QObject(parent), experiment_(experiment), channel_(channel), controls_(controls), notices_(notices),
      status_(std::move(status)), timer_(new QTimer(this)) {
    timer_->setInterval(1000);
    timer_->setObjectName(QStringLiteral("ReturnTimer"));
    connect(timer_, &QTimer::timeout, this, &InstrumentReturn::lookDue);
    if (channel_) connect(channel_, &device::InstrumentChannel::returned, this, &InstrumentReturn::returned);
}

bool InstrumentReturn::looking() const { return timer_->isActive(); }

void InstrumentReturn::polled(const device::PollReport& report) {
    // A port that went away may come back (a cable plugged in again): looked for each second.
    if (controls_.lost() && report.portGone && !looking()) timer_->start();
    if (report.step != device::PollStep::Accepted) return;
    // The first block after a return is the run's at the real time since its newest sample,
    // both taken as they are shown: the instrument's restarted clock carries on from there,
    // so that no return makes the run's time early or late.
    if (runReturned_ && experiment_.session.measurement().RUNNING)
        experiment_.instrumentReturned(static_cast<double>(sinceSample_.elapsed()) / 1000.0);
    runReturned_ = false;
}

void InstrumentReturn::look() {
    if (channel_) channel_->findAgain(experiment_.session.measurement().RUNNING);
}

void InstrumentReturn::returned(bool found, const QStringList& report) {
    if (!found) {
        if (!report.isEmpty()) status_(tr("A port came back without the instrument: ") + report.join(tr("; ")));
        return;
    }
    timer_->stop();
    controls_.returned();
    const bool recording = experiment_.session.measurement().RUNNING;
    runReturned_ = recording;
    // Said where it stays: the status line changes with the next sample, the notice stays
    // until it is closed.
    const QString back = tr("The instrument is back on %1%2; the heater is off until you switch it on again.")
                             .arg(channel_->portName(), recording ? tr(": the run goes on") : QString());
    status_(back);
    notices_.warn(QStringLiteral("InstrumentBackNotice"), back);
}

void InstrumentReturn::stop() { timer_->stop(); }

} // namespace gui
