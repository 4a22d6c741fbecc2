// The chart: its ranges, the four evaluation steps with their markers and result text, and
// chart pictures.
#include "gui/main_window.h"

#include "chart/picture_bytes.h"
#include "widgets/dialog_service.h"
#include "report/chart_text.h"
#include "base/number_format.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace gui {

using core::AnalysisStep;

void Tmain::FitbaseButtonClick() { steps_->press(AnalysisStep::Baseline); }
void Tmain::FitlinButtonClick() { steps_->press(AnalysisStep::HeatingLine); }
void Tmain::FitexpButtonClick() { steps_->press(AnalysisStep::CoolingCurve); }
void Tmain::IntButtonClick() { steps_->press(AnalysisStep::Integral); }

void Tmain::ResultsButtonClick() { results_->show(); }

// The Results window, where it is open, follows the session.
void Tmain::showResults() { results_->refresh(); }

// "Suggest intervals" by Ctrl+I: what it could not do goes on the status line.
void Tmain::suggestIntervals() {
    if (const QString why = steps_->suggestMarkers(); !why.isEmpty()) showStatus(why);
}

chart::TextRects Tmain::TempChartAfterDraw(QPainter& painter) {
    return temperatureChart_.drawResultText(painter, TempChart->size(), TempChart->font());
}

void Tmain::SaveimageButtonClick() {
    showPictureSaved(experiment_.savePicture(::chart::imageBytes(TempChart->renderImage(), "JPG")));
}

// Where the picture went, on the status line; or why it did not, in a message.
void Tmain::showPictureSaved(const experiment::Experiment::SavedPicture& saved) {
    if (saved.written)
        showStatus(withWholeFileName(tr("Picture saved: "), saved.name));
    else
        dialogs_.message(tr("Cannot write the picture \"%1\"! (%2)").arg(saved.name, saved.written.error().reason));
}

// `prefix` and the path, fitted to the status line: the folder is elided in its middle where
// the line is too short, never the file's name.
QString Tmain::withWholeFileName(const QString& prefix, const QString& path) const {
    const QFontMetrics metrics(StatusLine->font());
    const QFileInfo file(path);
    const QString name = QStringLiteral("/") + file.fileName();
    const int room = StatusLine->width() - metrics.horizontalAdvance(prefix + name);
    return prefix + metrics.elidedText(file.path(), Qt::ElideMiddle, std::max(room, 0)) + name;
}

// A short notice that goes by itself after a few seconds.
void Tmain::showStatus(const QString& text) {
    constexpr int SHOWN_MS = 8000;
    StatusLine->setText(text);
    QTimer::singleShot(SHOWN_MS, StatusLine, [label = StatusLine, text] {
        if (label->text() == text) label->clear();
    });
}

void Tmain::createChart() {
    TempChart = new ChartWidget(temperatureChart_.renderer, this);
    TempChart->setObjectName(QStringLiteral("TempChart"));
    TempChart->setToolTip(tr("Drag a line, or double-click it to type its time; arrow keys move it by one "
                                         "sample (Shift: ten), also after Tab has brought the keyboard here"));
    TempChart->setGeometry(24, 224, plots::TemperatureChart::WIDTH, plots::TemperatureChart::HEIGHT);
    rangesView_ =
        std::make_unique<WidgetChartRangesView>(*TempChart, temperatureChart_, *TempmaxEdit, *TempminEdit, *TimeEdit);
    ranges_ = std::make_unique<ChartRanges>(*rangesView_, session_);
}

void Tmain::ADD_DRAW(const core::DATA_T& X) { ranges_->plot(X); }

void Tmain::REDRAW() { ranges_->plotAll(); }

void Tmain::MINMAX() { ranges_->fitTemperatures(); }

void Tmain::SETTMAX() { ranges_->applyTempMax(); }

void Tmain::SETTMIN() { ranges_->applyTempMin(); }

void Tmain::SETTIMEMAX() { ranges_->applyTimeMax(); }

// The time of a marker, typed: checked against the time axis, then placed as if dragged.
void Tmain::TempChartMarkerDblClick(chart::ConstantLine* marker) { steps_->typeMarkerTime(*marker); }

// An arrow key moves the selected marker by samples, for a precision that dragging by
// whole pixels cannot give.
void Tmain::TempChartMarkerStep(chart::ConstantLine* marker, int samples) {
    if (const std::optional<double> time = core::steppedSampleTime(session_.measurement(), marker->position(), samples))
        marker->setPosition(*time);
}

} // namespace gui
