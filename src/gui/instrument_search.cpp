#include "gui/instrument_search.h"

#include "gui/instrument_controls.h"
#include "widgets/dialog_service.h"

#include <QWidget>

#include <cstdio>

namespace gui {

InstrumentSearch::InstrumentSearch(device::DeviceState& device, device::InstrumentChannel* channel,
                                   InstrumentControls& controls, DialogService& dialogs, QWidget* connectform,
                                   std::function<void()> searched, QObject* parent)
    : QObject(parent), device_(device), channel_(channel), controls_(controls), dialogs_(dialogs),
      connectform_(connectform), searched_(std::move(searched)) {
    if (channel_) connect(channel_, &device::InstrumentChannel::searched, this, &InstrumentSearch::finished);
}

void InstrumentSearch::start() {
    if (!channel_) return finished(false, {});
    channel_->search();
}

void InstrumentSearch::cancel() {
    if (channel_) channel_->cancelSearch();
}

void InstrumentSearch::finished(bool found, const QStringList& report) {
    device_.CONNECTED = found;
    report_ = report;
    searched_(); // also without an instrument: the first tick says so
    if (found) controls_.connected();
}

bool InstrumentSearch::ready(bool questionsOpen) {
    if (device_.NOTCONNECTED) return false;
    if (!device_.CONNECTED) {
        // Said once the start-up questions are answered, never on top of them. What was
        // tried, port by port, is the detail of the message and goes to standard error too.
        if (questionsOpen) return false;
        // The search is over: its window does not count down behind the message.
        if (connectform_) connectform_->hide();
        for (const QString& line : report_) std::fprintf(stderr, "%s\n", qPrintable(line));
        dialogs_.detailedMessage(InstrumentControls::cannotConnect(), report_.join('\n'));
        device_.NOTCONNECTED = true;
        return false;
    }
    if (connectform_ && connectform_->isVisible()) connectform_->hide();
    return true;
}

} // namespace gui
