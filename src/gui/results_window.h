#pragma once
// The results window: every result with its uncertainty and unit, the sample count and
// residual standard deviation and residual correlation of each fit, a doubt about the
// cooling fit, what a ± holds, and a plot of the residuals of the latest fit.
// It stays open beside the main window and follows each completed step; "Copy" puts the
// table on the clipboard as tab-separated text with the locale's decimal separator.

#include "chart/chart_renderer.h"
#include "core/analysis_state.h"
#include "core/sample.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace gui {

class ChartWidget;

class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultsWindow(QWidget* parent = nullptr);

    // Shows the results of this state; `m` is the measurement its fits were made on.
    void showResults(const core::AnalysisState& state, const core::Measurement& m);

    // The table as "Copy" puts it on the clipboard.
    QString copiedText() const { return copied_; }

    QTableWidget* table() const { return table_; }
    QLabel* fits() const { return fits_; }
    QLabel* warning() const { return warning_; }
    const chart::PointSeries& residuals() const { return residuals_; }

private:
    void copy();

    QTableWidget* table_;
    QLabel* fits_;
    QLabel* warning_; // a doubt about the latest cooling fit
    chart::ChartRenderer plot_;
    chart::PointSeries residuals_;
    ChartWidget* plotWidget_;
    QPushButton* copyButton_;
    QString copied_;
};

} // namespace gui
