// The chart: its ranges, the four evaluation steps with their markers and result text, and
// chart pictures.
#include "gui/main_window.h"

#include "analysis/auto_intervals.h"
#include "chart/picture_bytes.h"
#include "widgets/color_button.h"
#include "widgets/dialog_service.h"
#include "measurement/atomic_write.h"
#include "measurement/picture_name.h"
#include "report/chart_text.h"
#include "report/number_format.h"
#include "report/step_text.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace gui {

using core::AnalysisStep;

void Tmain::FitbaseButtonClick() { pressAnalysisButton(AnalysisStep::Baseline); }
void Tmain::FitlinButtonClick() { pressAnalysisButton(AnalysisStep::HeatingLine); }
void Tmain::FitexpButtonClick() { pressAnalysisButton(AnalysisStep::CoolingCurve); }
void Tmain::IntButtonClick() { pressAnalysisButton(AnalysisStep::Integral); }

ColorButton* Tmain::analysisButton(AnalysisStep step) const {
    switch (step) {
    case AnalysisStep::Baseline:
        return FitbaseButton;
    case AnalysisStep::HeatingLine:
        return FitlinButton;
    case AnalysisStep::CoolingCurve:
        return FitexpButton;
    case AnalysisStep::Integral:
        return IntButton;
    }
    return nullptr;
}

namespace {

// A refusal or failure in words, with what a student can do about it where the message
// alone does not say.
QString withWhatToDo(AnalysisStep step, const core::PressResult& result) {
    const QString message = core::pressMessage(result);
    if (step == AnalysisStep::CoolingCurve && result.failure && result.failure->problem == core::StepProblem::NotConverged)
        return message + QStringLiteral("\nMark the cooling curve after its peak, where the temperature falls "
                                        "steadily, up to the end of the measurement.");
    if (result.refusal == core::StepRefusal::NotDetermined)
        return message + QStringLiteral("\nEvaluate a calibration run first (\"Fit base\", \"Fit linear\" and "
                                        "\"Fit exp.\"), or take its energy balance as the calibration in the Results "
                                        "window; then load this measurement and press \"Integral\".");
    return message;
}

} // namespace

void Tmain::pressAnalysisButton(AnalysisStep step) {
    using Kind = core::PressResult::Kind;
    const chart::Axis& time = TempChart->axis(ChartWidget::BOTTOM_AXIS);
    const core::PressResult result =
        session_.press(step, time.min, time.max, {ChartConstantLine1.position(), ChartConstantLine2.position()});
    if (result.kind == Kind::Ignored) {
        dialogs_.message(core::NO_SAMPLES); // the step cannot run: there is nothing to fit
        return;
    }
    if (result.kind == Kind::Refused) {
        dialogs_.message(withWhatToDo(step, result));
        return;
    }

    ColorButton* button = analysisButton(step);
    ChartConstantLine1.setVisible(true);
    ChartConstantLine2.setVisible(true);
    if (result.kind == Kind::Selecting) {
        // A new calibration starts; one set aside can come back.
        const QString notice = core::pressNotice(result);
        if (!notice.isEmpty() && !session_.previousCalibration().isEmpty()) results_->offerPreviousCalibration(notice);
        else if (!notice.isEmpty()) showStatus(notice);
        showResults();
        button->setText(core::SELECT_INTERVAL);
        hideFittedCurves();
        button->setFaceColor(clRed);
        ChartConstantLine1.setPosition(result.markers.first);
        ChartConstantLine2.setPosition(result.markers.second);
        TempChart->redraw(); // the result text goes with the display flags
        return;
    }

    button->setText(core::stepCaption(step));
    button->setFaceColor(clSilver);
    if (result.failure) {
        dialogs_.message(withWhatToDo(step, result));
        return;
    }
    switch (step) {
    case AnalysisStep::Baseline:
        BaseFuncSeries.setVisible(true);
        break;
    case AnalysisStep::HeatingLine:
        LinFuncSeries.setVisible(true);
        break;
    case AnalysisStep::CoolingCurve:
        ExpFuncSeries.setVisible(true);
        break;
    case AnalysisStep::Integral:
        // Raised a little to have the chart drawn again with the result text.
        TempChart->setAxisMax(ChartWidget::LEFT_AXIS,
                              TempChart->axis(ChartWidget::LEFT_AXIS).max + 0.001);
        break;
    }
    TempChart->redraw();
    showResults();
    if (const QString notice = core::pressNotice(result); !notice.isEmpty()) showStatus(notice);
}

void Tmain::hideFittedCurves() {
    for (chart::Series* curve : std::initializer_list<chart::Series*>{&BaseFuncSeries, &LinFuncSeries, &ExpFuncSeries})
        curve->setVisible(false);
}

void Tmain::ResultsButtonClick() { results_->show(); }

// The Results window, where it is open, follows the session.
void Tmain::showResults() { results_->refresh(); }

// "Suggest intervals" by Ctrl+I: what it could not do goes on the status line.
void Tmain::suggestIntervals() {
    if (const QString why = placeSuggestedMarkers(); !why.isEmpty()) showStatus(why);
}

// The markers of the step being selected go to the interval that warmbox-eval --auto would
// choose, for the student to start from and adjust; else why they cannot.
QString Tmain::placeSuggestedMarkers() {
    const auto selecting = std::find(std::begin(session_.analysis().selecting), std::end(session_.analysis().selecting), true);
    if (selecting == std::end(session_.analysis().selecting))
        return QStringLiteral("Press a step's button first; then \"Suggest intervals\" places its markers.");
    const auto step = static_cast<std::size_t>(selecting - std::begin(session_.analysis().selecting));
    const core::PlacedIntervals placed = core::placeIntervals(session_.measurement());
    const std::optional<core::Interval>& interval = placed.intervals[step];
    if (!interval)
        return placed.problems[step].isEmpty() ? QStringLiteral("No interval to suggest for this step.")
                                               : placed.problems[step];
    ChartConstantLine1.setPosition(interval->first);
    ChartConstantLine2.setPosition(interval->second);
    TempChart->redraw();
    return {};
}

// A reload or a new run ends every pending interval selection: the captions go back and
// the markers are hidden.
void Tmain::endSelections() {
    for (AnalysisStep step : session_.endSelections()) {
        analysisButton(step)->setText(core::stepCaption(step));
        analysisButton(step)->setFaceColor(clSilver);
    }
    ChartConstantLine1.setVisible(false);
    ChartConstantLine2.setVisible(false);
}

chart::TextRects Tmain::TempChartAfterDraw(QPainter& painter) {
    return temperatureChart_.drawResultText(painter, TempChart->size(), TempChart->font());
}

void Tmain::SaveimageButtonClick() {
    // The running number starts again with each start of the program: it advances past
    // the names that pictures of an earlier start took in the same minute.
    const QDateTime now = QDateTime::currentDateTime();
    QString name;
    do name = core::pictureName(settings.IMAGEDIRECTORY, now, ++IMAGENUM);
    while (QFileInfo::exists(name));
    // The folder is made when it is first used.
    const core::Result<void> saved =
        QDir().mkpath(settings.IMAGEDIRECTORY)
            ? core::writeFileAtomically(name, ::chart::imageBytes(TempChart->renderImage(), "JPG"))
            : core::Failure{QStringLiteral("the folder \"%1\" cannot be made").arg(settings.IMAGEDIRECTORY)};
    if (saved)
        showStatus(withWholeFileName(QStringLiteral("Picture saved: "), name));
    else
        dialogs_.message(QStringLiteral("Cannot write the picture \"%1\"! (%2)").arg(name, saved.error().reason));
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
