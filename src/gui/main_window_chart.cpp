// The temperature chart and the range edits.
#include "gui/main_window.h"

#include "gui/color_button.h"
#include "gui/float_spin_edit.h"
#include "numerics/vector_state.h"

namespace gui {


void Tmain::createChart() {
    TempChart = new ChartWidget(temperatureChart_.renderer, this);
    TempChart->setGeometry(24, 224, chart::TemperatureChart::WIDTH, chart::TemperatureChart::HEIGHT);
}

core::PlotWindow Tmain::plotWindow() const {
    return {TempminEdit->value(), TempmaxEdit->value(), TimeEdit->value()};
}

void Tmain::ADD_DRAW(const core::DATA_T& X) {
    temperatureChart_.plot(X, plotWindow());
}

void Tmain::REDRAW() {
    numerics::clearUpperVectorState();
    for (std::int32_t i = 1; i <= session_.measurement().DATANUM; ++i) ADD_DRAW(session_.measurement().DATA_LIST[i]);
}

void Tmain::MINMAX() {
    const std::optional<core::TemperatureBounds> bounds = core::temperatureBounds(session_.measurement());
    if (!bounds) return;
    TempmaxEdit->setValue(bounds->MAX);
    TempChart->setAxisMax(ChartWidget::LEFT_AXIS, TempmaxEdit->value());
    TempminEdit->setValue(bounds->MIN);
    TempChart->setAxisMin(ChartWidget::LEFT_AXIS, TempminEdit->value());
}

void Tmain::SETTMAX() {
    TempChartLineSeries.clear();
    if (TempminEdit->value() >= TempmaxEdit->value())
        TempmaxEdit->setValue(TempminEdit->value() + 0.001);
    TempChart->setAxisMin(ChartWidget::LEFT_AXIS, TempminEdit->value());
    TempChart->setAxisMax(ChartWidget::LEFT_AXIS, TempmaxEdit->value());
    REDRAW();
}

void Tmain::SETTMIN() {
    TempChartLineSeries.clear();
    if (TempmaxEdit->value() <= TempminEdit->value())
        TempminEdit->setValue(TempmaxEdit->value() - 0.001);
    TempChart->setAxisMin(ChartWidget::LEFT_AXIS, TempminEdit->value());
    TempChart->setAxisMax(ChartWidget::LEFT_AXIS, TempmaxEdit->value());
    REDRAW();
}

void Tmain::SETTIMEMAX() {
    TempChartLineSeries.clear();
    TempChart->setAxisMax(ChartWidget::BOTTOM_AXIS, TimeEdit->value());
    session_.markers().setDefaults(TempChart->axis(ChartWidget::BOTTOM_AXIS).max);
    REDRAW();
}

} // namespace gui
