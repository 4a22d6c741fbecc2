/*
 * Passes what the instrument controls want shown to the window's widgets, dialogs, notices and
 * status callback, and reads the set-points back from the edits. No set-point is kept here, so a
 * read gives what the edit holds at that moment.
 */
#include "gui/instrument_view.h"

#include "gui/instrument_controls.h"
#include "widgets/color_button.h"
#include "widgets/dialog_service.h"
#include "widgets/float_spin_edit.h"
#include "widgets/notices.h"

namespace gui {

WidgetInstrumentView::WidgetInstrumentView(const Controls& controls, Notices& notices, DialogService& dialogs,
                                           std::function<void(const QString&)> status)
    : controls_(controls), notices_(notices), dialogs_(dialogs), status_(std::move(status)) {}

void WidgetInstrumentView::showManual(bool manual) {
    controls_.manual.setText(manual ? InstrumentControls::tr("Manual") : InstrumentControls::tr("Remote"));
}

void WidgetInstrumentView::showHeaterOn(bool on) { controls_.heater.setFaceColor(on ? clRed : clSilver); }

// Not const, since reading can change the edit: with a maximum of 38, an edit holding 40 is set to
// 38 and 38 is returned. The lower end is not checked here.
double WidgetInstrumentView::targetTemperature() {
    FloatSpinEdit& target = controls_.target;
    if (target.value() > target.maximum()) target.setValue(target.maximum());
    return target.value();
}

double WidgetInstrumentView::outputVoltage() const { return controls_.voltage.value(); }

void WidgetInstrumentView::say(const QString& text) { dialogs_.message(text); }

void WidgetInstrumentView::warn(const QString& name, const QString& text) { notices_.warn(name, text); }

void WidgetInstrumentView::hideNotice(const QString& name) { notices_.hide(name); }

void WidgetInstrumentView::status(const QString& text) { status_(text); }

} // namespace gui
