// The temperature chart and the range edits.
#include "gui/main_window.h"

#include "report/number_format.h"
#include "gui/color_button.h"
#include "gui/dialog_service.h"
#include "gui/float_spin_edit.h"


#include <algorithm>

namespace gui {


void Tmain::createChart() {
    TempChart = new ChartWidget(temperatureChart_.renderer, this);
    TempChart->setObjectName(QStringLiteral("TempChart"));
    TempChart->setFocusPolicy(Qt::ClickFocus); // for the arrow keys on a marker
    TempChart->setToolTip(QStringLiteral(
        "Drag a line, or double-click it to type its time; arrow keys move it by one sample"));
    TempChart->setGeometry(24, 224, chart::TemperatureChart::WIDTH, chart::TemperatureChart::HEIGHT);
}

core::PlotWindow Tmain::plotWindow() const {
    return {TempminEdit->value(), TempmaxEdit->value(), TimeEdit->value()};
}

void Tmain::ADD_DRAW(const core::DATA_T& X) {
    temperatureChart_.plot(X, plotWindow());
}

void Tmain::REDRAW() { temperatureChart_.plotAll(session_.measurement(), plotWindow()); }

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

// The time of a marker, typed: checked against the time axis, then placed as if dragged.
void Tmain::TempChartMarkerDblClick(chart::ConstantLine* marker) {
    const chart::Axis& time = TempChart->axis(ChartWidget::BOTTOM_AXIS);
    const std::optional<QString> text = dialogs_.number(QStringLiteral("Marker"), QStringLiteral("Time of the marker [s]:"),
                                                        core::formatFixed(marker->position(), 3));
    if (!text) return;
    const std::optional<double> typed = core::readTypedNumber(*text);
    if (!typed || !(*typed >= time.min && *typed <= time.max)) {
        dialogs_.message(QStringLiteral("The time must lie between %1 s and %2 s!")
                             .arg(core::formatGeneral(time.min), core::formatGeneral(time.max)));
        return;
    }
    marker->setPosition(*typed);
}

// An arrow key moves the selected marker from the sample at (or next after) its position
// by that many samples, for a precision that dragging by whole pixels cannot give.
void Tmain::TempChartMarkerStep(chart::ConstantLine* marker, int samples) {
    const core::Measurement& m = session_.measurement();
    if (m.DATANUM == 0) return;
    const core::DATA_T* first = &m.DATA_LIST[1];
    const core::DATA_T* end = first + m.DATANUM;
    const core::DATA_T* at = std::lower_bound(first, end, marker->position(),
                                              [](const core::DATA_T& s, double t) { return s.MTIME < t; });
    // Between two samples the marker counts as on the one before it when it moves on.
    std::ptrdiff_t from = at - first;
    if (samples > 0 && (at == end || at->MTIME != marker->position())) --from;
    const auto index = std::clamp<std::ptrdiff_t>(from + samples, 0, m.DATANUM - 1);
    marker->setPosition(first[index].MTIME);
}

// During a run the chart follows the samples: a later time than the axis shows sets the
// time range to 1.5 times it, and a temperature outside the range widens the range to the
// next 0.5 °C beyond it (so that a heating moves the axis now and then, not at every
// sample); each as if the user had typed it. True when the points were drawn anew, the
// sample among them.
bool Tmain::followRun(const core::DATA_T& sample) {
    bool redrawn = false;
    if (sample.MTIME > TimeEdit->value()) {
        TimeEdit->setValue(std::min(1.5 * sample.MTIME, TimeEdit->maximum()));
        SETTIMEMAX();
        redrawn = true;
    }
    if (sample.T > TempmaxEdit->value()) {
        TempmaxEdit->setValue(core::followingMaximum(sample.T));
        SETTMAX();
        redrawn = true;
    }
    if (sample.T < TempminEdit->value()) {
        TempminEdit->setValue(core::followingMinimum(sample.T));
        SETTMIN();
        redrawn = true;
    }
    return redrawn;
}

} // namespace gui
