#pragma once
// The results window: at its top the calibration that "Integral" uses and where it came
// from (with the offer to take the latest fits where they differ from it); then the
// results of the loaded measurement only, under its name: every result with its
// uncertainty and unit, the sample count, residual standard deviation and residual
// correlation of each fit, a doubt about the cooling fit, what a ± holds, the energy
// balance of the whole run (which the user may take as the calibration, and go back), and
// a plot of the residuals of the latest fit (or of T − T_out after an integral).
// It stays open beside the main window and follows each completed step; "Copy" puts the
// table on the clipboard as tab-separated text with the locale's decimal separator.

#include "chart/chart_renderer.h"
#include "analysis/energy_balance.h"
#include "analysis/evaluation_session.h"

#include <QSize>
#include <QWidget>

#include <map>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QLineEdit;
class QTableWidget;

namespace gui {

class ChartWidget;

// The Results window's size when it opens, where the screen has room for it.
inline constexpr QSize RESULTS_WINDOW_SIZE{560, 860};

class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultsWindow(QWidget* parent = nullptr);

    // Shows the results of the session, and the energy balance of its measurement where
    // that holds a heating.
    void showResults(const core::EvaluationSession& session);

    // Where the user left it on a screen with an available area of this size, in this run
    // of the program; none where it was not shown on such a screen yet.
    std::optional<QRect> placeFor(const QSize& screenArea) const;

    // What "Suggest intervals" could not do, beside it; empty: nothing to say.
    void showSuggestionNote(const QString& text);

    // The names typed for the report.
    QString reportNames() const;


signals:
    // "Use as calibration" of the energy balance.
    void energyBalanceChosen(const core::EnergyBalance& balance);
    // "Suggest intervals".
    void intervalsSuggested();
    // "Use as calibration" of the latest fits, and "Use the method's calibration".
    void latestFitsChosen();
    void methodCalibrationChosen();
    void previousCalibrationChosen();
    // "Save report…" and "Print…", with the names typed for the report.
    void reportRequested(const QString& names);
    void printRequested(const QString& names);
    // "Export CSV…".
    void csvRequested();
    // "Save calibration…" and "Load calibration…".
    void calibrationSaveRequested();
    void calibrationLoadRequested();

protected:
    // Remembers its place for the screen it is on.
    void hideEvent(QHideEvent* event) override;

private:
    void copy();
    void showEnergyBalance(const core::EvaluationSession& session, QChar point);
    void showCalibration(const core::EvaluationSession& session, QChar point);
    // The budget of the selected result; without a selection, of the latest step's.
    void showBudget();

    QLabel* calibration_;  // the calibration that "Integral" uses, and from where
    QLabel* latestFits_;   // the latest fits, where they differ from it
    QPushButton* useLatestFits_;
    QLabel* heading_;      // whose results the table holds
    QTableWidget* table_;
    QLabel* budget_;  // the uncertainty budget of one result
    std::vector<QString> budgetLines_; // per table row, empty where it has none
    int latestBudget_ = -1;            // the row of the latest step's main result
    QLabel* fits_;
    QLabel* warning_; // a doubt about the latest cooling fit
    QLabel* energyBalance_;
    QPushButton* useEnergyBalance_;
    QPushButton* useMethod_;
    QPushButton* usePrevious_;
    std::optional<core::EnergyBalance> balance_; // of the measurement shown
    chart::ChartRenderer plot_;
    chart::PointSeries residuals_;
    ChartWidget* plotWidget_;
    QLabel* scope_; // what a ± holds
    QLabel* suggestionNote_;
    QPushButton* copyButton_;
    QLineEdit* names_; // for the report's names line
    QString copied_;
    std::map<std::pair<int, int>, QRect> places_; // by the screen's available width and height
};

} // namespace gui
