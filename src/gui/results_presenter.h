#pragma once
// The Results window and the calibration chosen there or in the notice of a new
// calibration. The window is made at the first press of "Results", comes back where the
// student left it on a screen of that size (else beside the main window, where the chart
// stays in sight), and follows the session while it is open. A calibration taken makes
// the session compute Q anew, and `calibrationChanged` says so.

#include "analysis/evaluation_session.h"

#include <QObject>
#include <QString>

class QWidget;

namespace gui {

class Notices;
class ResultsWindow;

class ResultsPresenter : public QObject {
    Q_OBJECT
  public:
    // The main window owns the Results window and the notices; the session outlives both.
    ResultsPresenter(QWidget& mainWindow, core::EvaluationSession& session, Notices& notices);

    // "Results": the window shown and raised, placed where it is not yet in sight.
    void show();
    // The window, where it is open, shows the session as it is now.
    void refresh();
    // A first press of "Fit base" set the calibration in use aside: a notice says so,
    // without blocking, and offers it back in one click (the Results window offers it too).
    void offerPreviousCalibration(const QString& text);
    // What "Suggest intervals" pressed in the Results window could not do, said there.
    void showSuggestionNote(const QString& text);
    // The names typed for the report; empty before the window is made.
    QString reportNames() const;

  signals:
    // The calibration in use changed, in words for the status line (with what to do where
    // Q could not follow it); the chart shows its results anew.
    void calibrationChanged(const QString& text);
    // "Suggest intervals" in the Results window.
    void intervalsSuggested();
    // "Save report…" and "Print…" in the Results window, with the names typed there.
    void reportRequested(const QString& names);
    void printRequested(const QString& names);
    // "Export CSV…" in the Results window.
    void csvRequested();
    // "Save calibration…" and "Load calibration…" in the Results window.
    void calibrationSaveRequested();
    void calibrationLoadRequested();
    // The session's results changed and were shown (where the window is open).
    void refreshed();

  private:
    void changed(const QString& notice);
    void usePreviousCalibration();
    void place();

    QWidget& mainWindow_;
    core::EvaluationSession& session_;
    Notices& notices_;
    ResultsWindow* window_ = nullptr; // made at the first press of "Results"
};

} // namespace gui
