// The temperature chart and the range edits.
#include "gui/main_window.h"

#include "gui/dialog_service.h"
#include "report/number_format.h"

namespace gui {

void Tmain::createChart() {
    TempChart = new ChartWidget(temperatureChart_.renderer, this);
    TempChart->setObjectName(QStringLiteral("TempChart"));
    TempChart->setFocusPolicy(Qt::ClickFocus); // for the arrow keys on a marker
    TempChart->setToolTip(QStringLiteral(
        "Drag a line, or double-click it to type its time; arrow keys move it by one sample"));
    TempChart->setGeometry(24, 224, chart::TemperatureChart::WIDTH, chart::TemperatureChart::HEIGHT);
    ranges_ = std::make_unique<ChartRanges>(*TempChart, temperatureChart_, session_, *TempmaxEdit, *TempminEdit, *TimeEdit);
}

void Tmain::ADD_DRAW(const core::DATA_T& X) { ranges_->plot(X); }

void Tmain::REDRAW() { ranges_->plotAll(); }

void Tmain::MINMAX() { ranges_->fitTemperatures(); }

void Tmain::SETTMAX() { ranges_->applyTempMax(); }

void Tmain::SETTMIN() { ranges_->applyTempMin(); }

void Tmain::SETTIMEMAX() { ranges_->applyTimeMax(); }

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

// An arrow key moves the selected marker by samples, for a precision that dragging by
// whole pixels cannot give.
void Tmain::TempChartMarkerStep(chart::ConstantLine* marker, int samples) {
    if (const std::optional<double> time = core::steppedSampleTime(session_.measurement(), marker->position(), samples))
        marker->setPosition(*time);
}

} // namespace gui
