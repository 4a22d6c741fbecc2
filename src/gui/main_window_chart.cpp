// The temperature chart and the range edits.
#include "gui/main_window.h"

#include "gui/color_button.h"
#include "gui/float_spin_edit.h"
#include "numerics/vector_state.h"

namespace gui {

using chart::ChartWidget;

void Tmain::createChart() {
    TempChart = new ChartWidget(this);
    TempChart->setGeometry(24, 224, 655, 448);
    TempChart->setAxisTitle(ChartWidget::LEFT_AXIS, QStringLiteral("Temp [°C]"));
    TempChart->setAxisMin(ChartWidget::LEFT_AXIS, 20);
    TempChart->setAxisMax(ChartWidget::LEFT_AXIS, 35);
    TempChart->setAxisTitle(ChartWidget::BOTTOM_AXIS, QStringLiteral("Time [s]"));
    TempChart->setAxisMin(ChartWidget::BOTTOM_AXIS, 0);
    TempChart->setAxisMax(ChartWidget::BOTTOM_AXIS, 2000);
    for (chart::Series* series : std::initializer_list<chart::Series*>{
             &ChartConstantLine1, &ChartConstantLine2, &TempChartLineSeries, &LinFuncSeries,
             &ExpFuncSeries, &BaseFuncSeries}) {
        series->setVisible(series == &TempChartLineSeries);
        TempChart->addSeries(series);
    }
}

core::PlotWindow Tmain::plotWindow() const {
    return {TempminEdit->value(), TempmaxEdit->value(), TimeEdit->value()};
}

void Tmain::ADD_DRAW(const core::DATA_T& X) {
    if (plotWindow().contains(X)) TempChartLineSeries.append(X.MTIME, X.T);
}

void Tmain::REDRAW() {
    numerics::clearUpperVectorState();
    for (std::int32_t i = 1; i <= measurement->DATANUM; ++i) ADD_DRAW(measurement->DATA_LIST[i]);
}

void Tmain::MINMAX() {
    const std::optional<core::TemperatureBounds> bounds = core::temperatureBounds(*measurement);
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
    markers.setDefaults(TempChart->axis(ChartWidget::BOTTOM_AXIS).max);
    REDRAW();
}

} // namespace gui
