// The four evaluation steps, their result text on the chart, and chart pictures.
#include "gui/main_window.h"

#include "chart/picture_bytes.h"
#include "measurement/atomic_write.h"
#include "analysis/auto_intervals.h"
#include "measurement/picture_name.h"
#include "report/chart_text.h"
#include "report/step_text.h"
#include "gui/color_button.h"
#include "gui/dialog_service.h"
#include "gui/fitting_window.h"
#include "gui/results_window.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace gui {

using core::AnalysisStep;

void Tmain::FitbaseButtonClick() { pressAnalysisButton(AnalysisStep::Base); }
void Tmain::FitlinButtonClick() { pressAnalysisButton(AnalysisStep::Linear); }
void Tmain::FitexpButtonClick() { pressAnalysisButton(AnalysisStep::Exp); }
void Tmain::IntButtonClick() { pressAnalysisButton(AnalysisStep::Integral); }

ColorButton* Tmain::analysisButton(AnalysisStep step) const {
    switch (step) {
    case AnalysisStep::Base:
        return FitbaseButton;
    case AnalysisStep::Linear:
        return FitlinButton;
    case AnalysisStep::Exp:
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
    if (step == AnalysisStep::Exp && result.failure && result.failure->problem == core::StepProblem::NotConverged)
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
        if (!notice.isEmpty() && !session_.previousCalibration().isEmpty()) offerPreviousCalibration(notice);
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
    case AnalysisStep::Base:
        BaseFuncSeries.setVisible(true);
        break;
    case AnalysisStep::Linear:
        LinFuncSeries.setVisible(true);
        break;
    case AnalysisStep::Exp:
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

void Tmain::ResultsButtonClick() {
    if (!resultsWindow_) {
        resultsWindow_ = new ResultsWindow(this);
        connect(resultsWindow_, &ResultsWindow::energyBalanceChosen, this, &Tmain::useEnergyBalance);
        // Pressed in the Results window, it says there what it could not do.
        connect(resultsWindow_, &ResultsWindow::intervalsSuggested, this,
                [this] { resultsWindow_->showSuggestionNote(placeSuggestedMarkers()); });
        connect(resultsWindow_, &ResultsWindow::latestFitsChosen, this, [this] {
            if (session_.useLatestFits()) calibrationChanged(QStringLiteral("The latest fits are now the calibration."));
        });
        connect(resultsWindow_, &ResultsWindow::previousCalibrationChosen, this, &Tmain::usePreviousCalibration);
        connect(resultsWindow_, &ResultsWindow::methodCalibrationChosen, this, [this] {
            if (session_.useMethodCalibration())
                calibrationChanged(QStringLiteral("The method's calibration is in use again."));
        });
    }
    resultsWindow_->showResults(session_);
    if (!resultsWindow_->isVisible()) placeResultsWindow();
    resultsWindow_->show();
    resultsWindow_->raise();
}

// Where the user left it on a screen of this size; else beside the main window, on the
// screen it is on, where the chart stays in sight.
void Tmain::placeResultsWindow() {
    constexpr int NARROWEST = 480;
    const QScreen* screen = window()->screen();
    if (!screen) return;
    if (const std::optional<QRect> left = resultsWindow_->placeFor(screen->availableGeometry().size()))
        return resultsWindow_->setGeometry(*left);
    const QRect main(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    resultsWindow_->setGeometry(placeBeside(main, QSize(560, 860),
                                            screen->availableGeometry(), NARROWEST));
}

// The energy balance's C_p and α become the calibration that "Integral" uses, until a first
// press of "Fit base" starts a new one.
void Tmain::useEnergyBalance(const core::EnergyBalance& balance) {
    session_.useEnergyBalance(balance);
    calibrationChanged(QStringLiteral("The energy balance's C_p, α and P₀ are now the calibration for the integral."));
}

// A Q shown is always the one of the calibration named beside it: the session computed it
// anew, or cleared it where it could not.
void Tmain::calibrationChanged(const QString& notice) {
    showResults();
    TempChart->redraw();
    showStatus(session_.integralFollowsCalibration()
                   ? notice
                   : notice + QStringLiteral(" Q could not be computed with it: press \"Integral\" again."));
}

// A first press of "Fit base" set the calibration in use aside: a notice says so, without
// blocking, and offers it back in one click (the Results window offers it too).
void Tmain::offerPreviousCalibration(const QString& text) {
    QMessageBox* box = notice(QStringLiteral("NewCalibrationNotice"), QMessageBox::Information);
    if (box->buttons().isEmpty()) {
        box->addButton(QStringLiteral("Start a new calibration"), QMessageBox::AcceptRole);
        QPushButton* back = box->addButton(QStringLiteral("Use the previous calibration"), QMessageBox::RejectRole);
        back->setObjectName(QStringLiteral("UsePreviousCalibrationButton"));
        connect(back, &QPushButton::clicked, this, &Tmain::usePreviousCalibration);
    }
    box->setText(text);
    box->show();
}

void Tmain::usePreviousCalibration() {
    if (session_.usePreviousCalibration()) calibrationChanged(QStringLiteral("The previous calibration is in use again."));
}

// The Results window, where it is open, follows the session.
void Tmain::showResults() {
    if (resultsWindow_) resultsWindow_->showResults(session_);
}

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

} // namespace gui
