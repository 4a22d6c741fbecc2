/*
 * Passes each request of the chart ranges straight to a widget and keeps no values of its own.
 * Bounds are read from the edits, axis limits go to the chart widget, and points go to the
 * temperature chart. An edit or an axis may hold something other than it was given, so the value
 * in force is the one read back after setting.
 */
#include "gui/chart_ranges_view.h"

#include "plots/temperature_chart.h"
#include "widgets/chart_widget.h"
#include "widgets/float_spin_edit.h"

namespace gui {

WidgetChartRangesView::WidgetChartRangesView(ChartWidget& widget, plots::TemperatureChart& chart,
                                             FloatSpinEdit& tempMax, FloatSpinEdit& tempMin, FloatSpinEdit& timeMax)
    : widget_(widget), chart_(chart), tempMax_(tempMax), tempMin_(tempMin), timeMax_(timeMax) {}

double WidgetChartRangesView::tempMax() const { return tempMax_.value(); }
double WidgetChartRangesView::tempMin() const { return tempMin_.value(); }
double WidgetChartRangesView::timeMax() const { return timeMax_.value(); }
double WidgetChartRangesView::timeMaxLimit() const { return timeMax_.maximum(); }
void WidgetChartRangesView::setTempMax(double value) { tempMax_.setValue(value); }
void WidgetChartRangesView::setTempMin(double value) { tempMin_.setValue(value); }
void WidgetChartRangesView::setTimeMax(double value) { timeMax_.setValue(value); }

void WidgetChartRangesView::showTemperatureAxis(double min, double max) {
    widget_.setAxisMin(ChartWidget::LEFT_AXIS, min);
    widget_.setAxisMax(ChartWidget::LEFT_AXIS, max);
}

// Only the maximum is set; the time axis keeps the minimum it has.
void WidgetChartRangesView::showTimeAxis(double max) { widget_.setAxisMax(ChartWidget::BOTTOM_AXIS, max); }
double WidgetChartRangesView::shownTimeMax() const { return widget_.axis(ChartWidget::BOTTOM_AXIS).max; }
void WidgetChartRangesView::clearPoints() { chart_.samples.clear(); }

void WidgetChartRangesView::plot(const core::DATA_T& sample, const core::PlotWindow& window) {
    chart_.plot(sample, window);
}

// The chart takes the wild readings by pointer; the reference here means it is given a list every
// time, though perhaps an empty one.
void WidgetChartRangesView::plotAll(const core::Measurement& m, const core::PlotWindow& window,
                                    const std::vector<core::WildReading>& wild) {
    chart_.plotAll(m, window, &wild);
}

} // namespace gui
