#pragma once
// The search for the instrument at start-up, as the window follows it: the search over the
// port names on the device thread, its "Connecting" window hidden once the poll can begin,
// and, where nothing answered, "Cannot connect to USB" said once with what was tried port
// by port (also on standard error), never on top of the start-up questions.

#include "device/device_state.h"
#include "device/instrument_channel.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

namespace gui {

class DialogService;
class InstrumentControls;

class InstrumentSearch : public QObject {
    Q_OBJECT
  public:
    // Without a channel (evaluation mode, or no link) the search finds nothing at once.
    // `searched` is called when the search is over, found or not. Every part outlives the
    // search; `connectform` may be none.
    InstrumentSearch(device::DeviceState& device, device::InstrumentChannel* channel, InstrumentControls& controls,
                     DialogService& dialogs, QWidget* connectform, std::function<void()> searched, QObject* parent);

    void start();
    // The "Connecting" window's Cancel: the search ends as a failed one.
    void cancel();
    // A tick of the poll: true when the instrument was found and the poll may go on. A
    // search that found nothing is said at the first tick while `questionsOpen` is false.
    bool ready(bool questionsOpen);

  private:
    void finished(bool found, const QStringList& report);

    device::DeviceState& device_;
    device::InstrumentChannel* channel_;
    InstrumentControls& controls_;
    DialogService& dialogs_;
    QWidget* connectform_;
    std::function<void()> searched_;
    QStringList report_; // what the search tried, for its failure message
};

} // namespace gui
