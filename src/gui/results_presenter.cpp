/*
 * Connects the Results window to the session: choices made in the window arrive as signals, are
 * applied to the session, and the outcome is shown again and announced. Changes of calibration go
 * through changed(), which refreshes the window before it emits calibrationChanged. Requests for
 * files, printing and suggested intervals are merely passed on as signals of the same name. The
 * window is made by the first show(), so the other methods have to cope with a null window_.
 */
#include "gui/results_presenter.h"

#include "gui/results_window.h"
#include "widgets/fitting_window.h"
#include "widgets/notices.h"

#include <QPushButton>
#include <QScreen>

namespace gui {

ResultsPresenter::ResultsPresenter(QWidget& mainWindow, core::EvaluationSession& session,
                                   Notices& notices)
    : QObject(&mainWindow), mainWindow_(mainWindow), session_(session), notices_(notices) {}

void ResultsPresenter::show() {
    // The window is made and connected once and then reused, so a click is handled once however
    // often "Results" is pressed. The main window is its parent and deletes it.
    if (!window_) {
        window_ = new ResultsWindow(&mainWindow_);
        connect(window_, &ResultsWindow::energyBalanceChosen, this,
                [this](const core::EnergyBalance& balance) {
                    session_.useEnergyBalance(balance);
                    changed(tr("The energy balance's C_p, α and P₀ are now the "
                                           "calibration for the integral."));
                });
        connect(window_, &ResultsWindow::intervalsSuggested, this,
                &ResultsPresenter::intervalsSuggested);
        connect(window_, &ResultsWindow::reportRequested, this, &ResultsPresenter::reportRequested);
        connect(window_, &ResultsWindow::printRequested, this, &ResultsPresenter::printRequested);
        connect(window_, &ResultsWindow::csvRequested, this, &ResultsPresenter::csvRequested);
        connect(window_, &ResultsWindow::calibrationSaveRequested, this, &ResultsPresenter::calibrationSaveRequested);
        connect(window_, &ResultsWindow::calibrationLoadRequested, this, &ResultsPresenter::calibrationLoadRequested);
        connect(window_, &ResultsWindow::latestFitsChosen, this, [this] {
            // The session answers whether it took the fits; on false nothing is refreshed or
            // announced.
            if (session_.useLatestFits())
                changed(tr("The latest fits are now the calibration."));
        });
        connect(window_, &ResultsWindow::previousCalibrationChosen, this,
                &ResultsPresenter::usePreviousCalibration);
        connect(window_, &ResultsWindow::methodCalibrationChosen, this, [this] {
            if (session_.useMethodCalibration())
                changed(tr("The method's calibration is in use again."));
        });
    }
    window_->showResults(session_);
    // A window already in sight stays where the user has put it; only a hidden one is placed, and
    // before show(), so that it does not appear elsewhere first and then jump.
    if (!window_->isVisible()) place();
    window_->show();
    window_->raise();
}

void ResultsPresenter::refresh() {
    if (window_) window_->showResults(session_);
    // Sent even when no window exists yet, so listeners can rely on it for changes of the results.
    emit refreshed();
}

QString ResultsPresenter::reportNames() const { return window_ ? window_->reportNames() : QString(); }

void ResultsPresenter::showSuggestionNote(const QString& text) {
    if (window_) window_->showSuggestionNote(text);
}

// Where the student left it on a screen of this size; else where it covers nothing of the
// main window: beside it, or as a narrower (or lower) panel with the main window moved to
// the screen's edge to give it room.
void ResultsPresenter::place() {
    constexpr int NARROWEST = 480, SMALLEST = 300, LOWEST = 160;
    QWidget* shown = mainWindow_.window();
    const QScreen* screen = shown->screen();
    if (!screen) return;
    if (const std::optional<QRect> left = window_->placeFor(screen->availableGeometry().size()))
        return window_->setGeometry(*left);
    // Both rectangles are in screen coordinates and leave out the window frame: `main` is the
    // whole top-level window, `content` the part of it that mainWindow_ covers.
    const QRect main(shown->mapToGlobal(QPoint(0, 0)), shown->size());
    const QRect content(mainWindow_.mapToGlobal(QPoint(0, 0)), mainWindow_.size());
    const SidePlacement placed =
        placeClearOf(main, content, RESULTS_WINDOW_SIZE, screen->availableGeometry(), NARROWEST, SMALLEST, LOWEST);
    // pos() includes the frame and `main` does not, so the window is moved by the difference. With
    // pos() at (100, 70), main at (100, 100) and a target of (0, 100), it moves to (0, 70); moving
    // straight to the target would shift it down by the title bar.
    if (placed.mainAt != main.topLeft()) shown->move(shown->pos() + (placed.mainAt - main.topLeft()));
    window_->setGeometry(placed.side);
}

// A Q shown is always the one of the calibration named beside it: the session computed it
// anew, or cleared it where it could not.
void ResultsPresenter::changed(const QString& notice) {
    refresh();
    emit calibrationChanged(
        session_.integralFollowsCalibration()
            ? notice
            : notice +
                  tr(" Q could not be computed with it: press \"Integral\" again."));
}

void ResultsPresenter::offerPreviousCalibration(const QString& text) {
    QMessageBox* box =
        notices_.notice(QStringLiteral("NewCalibrationNotice"), QMessageBox::Information);
    // Buttons already present mean the box was set up by an earlier call; adding them again would
    // double the buttons and the connection. The text is set on each call.
    if (box->buttons().isEmpty()) {
        box->addButton(tr("Start a new calibration"), QMessageBox::AcceptRole);
        QPushButton* back =
            box->addButton(tr("Use the previous calibration"), QMessageBox::RejectRole);
        back->setObjectName(QStringLiteral("UsePreviousCalibrationButton"));
        connect(back, &QPushButton::clicked, this, &ResultsPresenter::usePreviousCalibration);
    }
    box->setText(text);
    box->show();
}

void ResultsPresenter::usePreviousCalibration() {
    if (session_.usePreviousCalibration())
        changed(tr("The previous calibration is in use again."));
}

} // namespace gui
