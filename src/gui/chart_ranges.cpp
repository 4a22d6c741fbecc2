#include "gui/chart_ranges.h"

#include "widgets/chart_widget.h"
#include "widgets/float_spin_edit.h"

#include <algorithm>

namespace gui {

ChartRanges::ChartRanges(ChartWidget& widget, plots::TemperatureChart& chart,
                         core::EvaluationSession& session, FloatSpinEdit& tempMax,
                         FloatSpinEdit& tempMin, FloatSpinEdit& timeMax)
    : widget_(widget), chart_(chart), session_(session), tempMax_(tempMax), tempMin_(tempMin),
      timeMax_(timeMax) {}

core::PlotWindow ChartRanges::window() const {
    return {tempMin_.value(), tempMax_.value(), timeMax_.value()};
}

void ChartRanges::plot(const core::DATA_T& sample) {
    chart_.plot(sample, window());
}

void ChartRanges::plotAll() {
    chart_.plotAll(session_.measurement(), window(), &session_.readingSoundness().wild);
}

void ChartRanges::fitTemperatures() {
    const std::optional<core::TemperatureBounds> bounds =
        core::temperatureBounds(session_.measurement());
    if (!bounds) return;
    tempMax_.setValue(bounds->MAX);
    widget_.setAxisMax(ChartWidget::LEFT_AXIS, tempMax_.value());
    tempMin_.setValue(bounds->MIN);
    widget_.setAxisMin(ChartWidget::LEFT_AXIS, tempMin_.value());
}

void ChartRanges::showStartWindow() {
    tempMax_.setValue(core::START_TEMPMAX);
    tempMin_.setValue(core::START_TEMPMIN);
    timeMax_.setValue(core::START_TIMEMAX);
    widget_.setAxisMax(ChartWidget::BOTTOM_AXIS, timeMax_.value());
    showTemperatures();
}

void ChartRanges::applyTempMax() {
    if (tempMin_.value() >= tempMax_.value()) tempMax_.setValue(tempMin_.value() + 0.001);
    showTemperatures();
}

void ChartRanges::applyTempMin() {
    if (tempMax_.value() <= tempMin_.value()) tempMin_.setValue(tempMax_.value() - 0.001);
    showTemperatures();
}

void ChartRanges::showTemperatures() {
    chart_.samples.clear();
    widget_.setAxisMin(ChartWidget::LEFT_AXIS, tempMin_.value());
    widget_.setAxisMax(ChartWidget::LEFT_AXIS, tempMax_.value());
    plotAll();
}

void ChartRanges::applyTimeMax() {
    chart_.samples.clear();
    widget_.setAxisMax(ChartWidget::BOTTOM_AXIS, timeMax_.value());
    session_.markers().setDefaults(widget_.axis(ChartWidget::BOTTOM_AXIS).max);
    plotAll();
}

bool ChartRanges::follow(const core::DATA_T& sample) {
    bool redrawn = false;
    if (sample.MTIME > timeMax_.value()) {
        timeMax_.setValue(std::min(1.5 * sample.MTIME, timeMax_.maximum()));
        applyTimeMax();
        redrawn = true;
    }
    if (sample.T > tempMax_.value()) {
        tempMax_.setValue(core::followingMaximum(sample.T));
        applyTempMax();
        redrawn = true;
    }
    if (sample.T < tempMin_.value()) {
        tempMin_.setValue(core::followingMinimum(sample.T));
        applyTempMin();
        redrawn = true;
    }
    return redrawn;
}

} // namespace gui
