/*
 * Passes what the steps show and read on to the window's widgets. Each call goes straight to a
 * button, the chart, the results presenter or the status function. Nothing about the steps is
 * remembered here, so a button's face follows from the arguments of the latest call.
 */
#include "gui/step_view.h"

#include "gui/results_presenter.h"
#include "report/step_text.h"
#include "widgets/chart_widget.h"
#include "widgets/color_button.h"

namespace gui {

WidgetStepView::WidgetStepView(const Buttons& buttons, ChartWidget& chart, ResultsPresenter& results,
                               std::function<void(const QString&)> status)
    : buttons_(buttons), chart_(chart), results_(results), status_(std::move(status)) {}

ColorButton& WidgetStepView::button(core::AnalysisStep step) const {
    switch (step) {
    case core::AnalysisStep::Baseline:
        return buttons_.baseline;
    case core::AnalysisStep::HeatingLine:
        return buttons_.heatingLine;
    case core::AnalysisStep::CoolingCurve:
        return buttons_.coolingCurve;
    // Leaves the switch for the return below it, so that every path yields a button.
    case core::AnalysisStep::Integral:
        break;
    }
    return buttons_.integral;
}

void WidgetStepView::showSelecting(core::AnalysisStep step, bool selecting) {
    ColorButton& pressed = button(step);
    pressed.setText(selecting ? core::selectIntervalCaption() : core::stepCaption(step));
    pressed.setFaceColor(selecting ? clRed : clSilver);
}

double WidgetStepView::timeAxisMin() const { return chart_.axis(ChartWidget::BOTTOM_AXIS).min; }

double WidgetStepView::timeAxisMax() const { return chart_.axis(ChartWidget::BOTTOM_AXIS).max; }

void WidgetStepView::redraw() { chart_.redraw(); }

void WidgetStepView::raiseTemperatureAxis() {
    // The step is added to the present maximum, not to a fixed one: an axis that ends at 30 is set
    // to 30.001.
    chart_.setAxisMax(ChartWidget::LEFT_AXIS, chart_.axis(ChartWidget::LEFT_AXIS).max + 0.001);
}

void WidgetStepView::status(const QString& text) { status_(text); }

void WidgetStepView::showResults() { results_.refresh(); }

void WidgetStepView::offerPreviousCalibration(const QString& notice) { results_.offerPreviousCalibration(notice); }

} // namespace gui
