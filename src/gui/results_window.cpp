/*
 * Shows the evaluation session as text, a table and a residual plot, and sends the user's choices
 * out as signals without changing the session itself. showResults() is the one entry for new data:
 * it rebuilds the table, the budget lines, the plot and the text for the clipboard in one pass.
 * Selecting a row, copying and choosing the energy balance then work from what that pass stored,
 * so they match what is on screen until the next call. Hiding the window records its place for the
 * screen size, and placeFor() hands it back.
 */
#include "gui/results_window.h"

#include "base/number_format.h"
#include "chart/colors.h"
#include "report/result_sheet.h"
#include "report/result_table.h"
#include "report/session_text.h"
#include "report/step_text.h"
#include "report/uncertainty_text.h"
#include "widgets/chart_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

// The value with its uncertainty; "—" where either is missing, with the reason as tooltip.
QTableWidgetItem* valueItem(const core::ResultRow& row, QChar point) {
    constexpr QChar DASH(0x2014);
    // A value that is not finite has nothing to print, so the cell is a bare dash, and the row's
    // reason for the missing uncertainty serves as its tooltip.
    if (!std::isfinite(row.value)) {
        auto* item = new QTableWidgetItem(QString(DASH));
        item->setToolTip(row.noUncertainty);
        return item;
    }
    if (row.uncertainty) return new QTableWidgetItem(core::valueWithUncertainty(row.value, row.uncertainty, point));
    // The value is known and stays readable; only the part after the ± becomes a dash, as in "12.3
    // ± —".
    auto* item = new QTableWidgetItem(core::valueWithUncertainty(row.value, std::nullopt, point) +
                                      QStringLiteral(" ± ") + DASH);
    item->setToolTip(QCoreApplication::translate("gui::ResultsWindow", "No uncertainty: ") + row.noUncertainty);
    return item;
}

// A label for lines of text that may wrap.
QLabel* textLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // The texts include measurement names and error reasons. Plain text keeps a "<" or "&" in them
    // literal, where the label might otherwise take the string for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton* button(const QString& caption, const QString& name, const QString& tip, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    return button;
}

} // namespace

// Makes the controls first and arranges them afterwards. The window has no results of its own yet:
// the labels, the table and the plot stay unfilled until showResults() is called.
ResultsWindow::ResultsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), residuals_(chart::clGreen) {
    setWindowTitle(tr("Results"));
    setObjectName(QStringLiteral("ResultsWindow"));
    calibration_ = textLabel(QStringLiteral("CalibrationInUse"), this);
    calibration_->setStyleSheet(QStringLiteral("font-weight: bold"));
    latestFits_ = textLabel(QStringLiteral("LatestFitsDiffer"), this);
    useLatestFits_ = button(tr("Use as calibration"), QStringLiteral("UseLatestFitsButton"),
                            tr("Take C_p and α of the latest fits as the calibration that \"Integral\" uses"),
                            this);
    connect(useLatestFits_, &QPushButton::clicked, this, &ResultsWindow::latestFitsChosen);
    heading_ = textLabel(QStringLiteral("ResultsHeading"), this);

    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName(QStringLiteral("ResultsTable"));
    table_->setHorizontalHeaderLabels({tr("Result"), tr("Value ± uncertainty"), tr("Unit")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false); // Tab goes on to the window's other controls
    connect(table_, &QTableWidget::itemSelectionChanged, this, &ResultsWindow::showBudget);
    budget_ = textLabel(QStringLiteral("UncertaintyBudget"), this);
    budget_->setToolTip(tr("Each input's share of the variance of the selected result"));
    fits_ = textLabel(QStringLiteral("FitFigures"), this);
    warning_ = textLabel(QStringLiteral("ResultsWarning"), this);
    warning_->setStyleSheet(QStringLiteral("color: #a00000"));
    energyBalance_ = textLabel(QStringLiteral("EnergyBalance"), this);
    useEnergyBalance_ = button(tr("Use as calibration"), QStringLiteral("UseEnergyBalanceButton"),
                               tr("Take the energy balance's C_p and α as the calibration that "
                                              "\"Integral\" uses"),
                               this);
    // The signal carries the balance that was last shown, not one computed at the click, so the
    // user gets the figures on screen. The check keeps an empty optional from being dereferenced.
    connect(useEnergyBalance_, &QPushButton::clicked, this, [this] {
        if (balance_) emit energyBalanceChosen(*balance_);
    });
    usePrevious_ = button(tr("Use the previous calibration"), QStringLiteral("UsePreviousCalibrationResultsButton"),
                          tr("Bring back the calibration that the new baseline set aside, and with it \"Integral\""),
                          this);
    connect(usePrevious_, &QPushButton::clicked, this, &ResultsWindow::previousCalibrationChosen);
    useMethod_ = button(tr("Use the method's calibration"), QStringLiteral("UseMethodCalibrationButton"),
                        tr("Go back to the calibration of the heating line and cooling fit"), this);
    connect(useMethod_, &QPushButton::clicked, this, &ResultsWindow::methodCalibrationChosen);
    auto* suggest = button(tr("Suggest intervals"), QStringLiteral("SuggestIntervalsButton"),
                           tr("Put the markers of the step being selected where the program would place "
                                          "them (Ctrl+I)"),
                           this);
    connect(suggest, &QPushButton::clicked, this, &ResultsWindow::intervalsSuggested);
    suggestionNote_ = textLabel(QStringLiteral("SuggestionNote"), this);
    // Hidden until showSuggestionNote() is given a text, so that an empty label takes no room in
    // the layout.
    suggestionNote_->hide();
    scope_ = textLabel(QStringLiteral("UncertaintyScope"), this);

    plot_.setAxisTitle(chart::ChartRenderer::BOTTOM_AXIS, tr("Time [s]"));
    plot_.addSeries(&residuals_);
    plotWidget_ = new ChartWidget(plot_, this);
    plotWidget_->setObjectName(QStringLiteral("ResidualPlot"));
    plotWidget_->setAccessibleName(tr("Residuals of the latest fit"));
    plotWidget_->setFocusPolicy(Qt::NoFocus); // a plot without markers: nothing for the keyboard
    plotWidget_->setMinimumSize(260, 160);

    copyButton_ = button(tr("Copy"), QStringLiteral("CopyResultsButton"),
                         tr("Put the table on the clipboard, ready to paste into a spreadsheet (Ctrl+C)"), this);
    connect(copyButton_, &QPushButton::clicked, this, &ResultsWindow::copy);
    // Ctrl+C copies the whole table, as "Copy" does, wherever the keyboard is in the window.
    auto* copyKeys = new QShortcut(QKeySequence::Copy, this);
    // Works while this window is the active one, so the main window's keys are left alone.
    copyKeys->setContext(Qt::WindowShortcut);
    connect(copyKeys, &QShortcut::activated, this, &ResultsWindow::copy);
    names_ = new QLineEdit(this);
    names_->setObjectName(QStringLiteral("ReportNamesEdit"));
    names_->setPlaceholderText(tr("Names or group, for the report"));
    names_->setToolTip(tr("The students' names or group, printed on the report"));
    auto* saveReport = button(tr("Save report…"), QStringLiteral("SaveReportButton"),
                              tr("Save this evaluation as a one-page PDF report to hand in"), this);
    // The names are read at the click, so the report gets what the field holds at that moment.
    connect(saveReport, &QPushButton::clicked, this, [this] { emit reportRequested(names_->text()); });
    auto* print = button(tr("Print…"), QStringLiteral("PrintReportButton"),
                         tr("Print this evaluation's one-page report (Ctrl+P)"), this);
    connect(print, &QPushButton::clicked, this, [this] { emit printRequested(names_->text()); });
    auto* exportCsv = button(tr("Export CSV…"), QStringLiteral("ExportCsvButton"),
                             tr("Write the table, as Copy puts it, to a CSV file for a spreadsheet"), this);
    connect(exportCsv, &QPushButton::clicked, this, &ResultsWindow::csvRequested);
    auto* saveCalibration =
        button(tr("Save calibration…"), QStringLiteral("SaveCalibrationButton"),
               tr("Keep the calibration in use in a file, for the sample of another day"), this);
    connect(saveCalibration, &QPushButton::clicked, this, &ResultsWindow::calibrationSaveRequested);
    auto* loadCalibration =
        button(tr("Load calibration…"), QStringLiteral("LoadCalibrationButton"),
               tr("Take a calibration kept in a file, with the stated uncertainties it took in"), this);
    connect(loadCalibration, &QPushButton::clicked, this, &ResultsWindow::calibrationLoadRequested);

    // Inside a scroll area, so that on a small screen the window can be a narrow or low
    // panel beside the main window without cutting anything off.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(calibration_);
    layout->addWidget(latestFits_);
    auto* calibrationButtons = new QHBoxLayout;
    calibrationButtons->addWidget(useLatestFits_);
    calibrationButtons->addStretch();
    calibrationButtons->addWidget(saveCalibration);
    calibrationButtons->addWidget(loadCalibration);
    layout->addLayout(calibrationButtons);
    layout->addWidget(usePrevious_, 0, Qt::AlignLeft);
    layout->addWidget(heading_);
    // Spare height is shared between the table and the plot in the ratio 3 to 2; the labels and
    // buttons have no stretch and keep the height they need.
    layout->addWidget(table_, 3);
    layout->addWidget(budget_);
    layout->addWidget(fits_);
    layout->addWidget(warning_);
    layout->addWidget(energyBalance_);
    auto* balanceButtons = new QHBoxLayout;
    balanceButtons->addWidget(useEnergyBalance_);
    balanceButtons->addWidget(useMethod_);
    balanceButtons->addStretch();
    layout->addLayout(balanceButtons);
    layout->addWidget(scope_);
    layout->addWidget(plotWidget_, 2);
    layout->addWidget(suggestionNote_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(suggest);
    buttons->addStretch();
    buttons->addWidget(copyButton_);
    buttons->addWidget(exportCsv);
    layout->addLayout(buttons);
    auto* report = new QHBoxLayout;
    report->addWidget(names_, 1);
    report->addWidget(saveReport);
    report->addWidget(print);
    layout->addLayout(report);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ResultsScrollArea"));
    // Lets the content follow the width of the window. Without it the content would keep its own
    // width, and with the horizontal scroll bar switched off its right edge could not be reached.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the texts wrap instead
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    resize(RESULTS_WINDOW_SIZE);
}

QString ResultsWindow::reportNames() const { return names_->text(); }

void ResultsWindow::showResults(const core::EvaluationSession& session) {
    const core::AnalysisState& state = session.analysis();
    const core::Measurement& m = session.measurement();
    const QChar point = core::userDecimalPoint();
    showCalibration(session, point);
    // Must come before resultSheet() at the end, since it sets balance_, which the copied sheet
    // includes.
    showEnergyBalance(session, point);
    heading_->setText(tr("Results of ") + session.measurementName());
    const std::vector<core::ResultRow> rows = core::resultRows(state);
    // Kept in step with the table: entry i is the budget line of row i. An entry is added for rows
    // without a budget too, otherwise showBudget() would show the line of another row.
    budgetLines_.clear();
    latestBudget_ = -1;
    // Without a selection the budget of the latest step's main result is shown (Q's after a
    // baseline, which has none).
    using core::AnalysisStep;
    const int latestFit = state.latestFit.step;
    // Steps other than the heating line and the cooling curve fall through to Integral, which
    // covers both a finished integral and a new baseline.
    const AnalysisStep latest = latestFit == static_cast<int>(AnalysisStep::HeatingLine)    ? AnalysisStep::HeatingLine
                                : latestFit == static_cast<int>(AnalysisStep::CoolingCurve) ? AnalysisStep::CoolingCurve
                                                                                            : AnalysisStep::Integral;
    for (const core::ResultRow& row : rows) {
        // The size before push_back is the index of this row: with two lines stored, the third row
        // gets 2. Rows without parts are passed over, so latestBudget_ stays -1 if no main result
        // of the step has a budget.
        if (row.mainOf == latest && row.parts) latestBudget_ = static_cast<int>(budgetLines_.size());
        budgetLines_.push_back(core::budgetLineOf(row, point));
    }
    {
        const QSignalBlocker quiet(table_); // one budget shown after the rows, not one per row
        // Rows beyond the new count are dropped, and setItem() deletes the item it replaces, so
        // repeated calls do not pile up items.
        table_->setRowCount(static_cast<int>(rows.size()));
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            const core::ResultRow& row = rows[static_cast<std::size_t>(i)];
            table_->setItem(i, 0, new QTableWidgetItem(row.name));
            table_->setItem(i, 1, valueItem(row, point));
            table_->setItem(i, 2, new QTableWidgetItem(row.unit));
        }
    }
    // Called by hand because the table's signals were blocked while it was filled; the budget on
    // show may belong to old values or to a row that is gone.
    showBudget();
    // What the ± of the latest result holds, and the results that hold other inputs than
    // the edits state now.
    QStringList scope{core::uncertaintyScope(session.latestInputs().instruments)};
    // The first line is about the ±; each stale result adds a line of its own beneath it.
    for (const core::StaleResult& stale : session.staleResults()) scope << core::staleResultText(stale, point);
    scope_->setText(scope.join('\n'));
    warning_->setText(core::evaluationWarnings(session, point).join('\n'));
    warning_->setVisible(!warning_->text().isEmpty());

    QStringList fitLines;
    // The names are only marked for translation here and translated by tr(name) in the loop, so
    // the array can hold plain C strings.
    const std::pair<const char*, const core::Residuals*> fits[] = {
        {QT_TR_NOOP("Baseline"), &state.baseResiduals}, {QT_TR_NOOP("Heating line"), &state.lineResiduals}, {QT_TR_NOOP("Cooling curve"), &state.expResiduals}};
    for (const auto& [name, residuals] : fits)
        if (residuals->n > 0)
            fitLines << tr("%1: n = %2, s = %3 °C, r₁ = %4")
                            .arg(tr(name))
                            .arg(residuals->n)
                            .arg(QString::number(residuals->s, 'g', 3).replace('.', point),
                                 QString::number(residuals->r1, 'f', 2).replace('.', point));
    fits_->setText(fitLines.join('\n'));
    // fits_ sits in the scroll area's content widget, so this is the layout of the content and not
    // the outer one of the window.
    fits_->parentWidget()->layout()->activate(); // the label's new height at once, not at the next event

    residuals_.clear();
    const bool integral = state.latestFit.step == static_cast<int>(core::AnalysisStep::Integral);
    plot_.setAxisTitle(chart::ChartRenderer::LEFT_AXIS,
                       integral ? tr("T − T_out [°C]") : tr("Residual [°C]"));
    const QVector<QPointF> points = core::latestResiduals(state, m);
    double largest = 0, first = 0, last = 1;
    if (!points.isEmpty()) {
        first = points.front().x();
        // A single point, or points that share one time, would give an axis of no width; one
        // second is added, so a lone point at 12 s is drawn on an axis from 12 to 13.
        last = points.back().x() > first ? points.back().x() : first + 1;
    }
    for (const QPointF& p : points) {
        residuals_.append(p.x(), p.y());
        // An infinite residual would make the range infinite and the axis useless, so the scale is
        // taken from the finite ones; the point itself is still handed to the series.
        if (std::isfinite(p.y())) largest = std::max(largest, std::fabs(p.y()));
    }
    // Leaves a tenth of headroom: a largest residual of 0.02 gives an axis from -0.022 to 0.022.
    // With no points, or residuals that are all zero, ±0.01 keeps the axis from collapsing to no
    // height.
    const double range = largest > 0 ? 1.1 * largest : 0.01;
    plotWidget_->setVisible(!points.isEmpty()); // an empty plot would show a 0–1 s axis
    plotWidget_->setAccessibleDescription(tr("%1 points from %2 s to %3 s, within ±%4 °C")
                                              .arg(points.size())
                                              .arg(first, 0, 'f', 1)
                                              .arg(last, 0, 'f', 1)
                                              .arg(largest, 0, 'g', 3));
    // The same distance on both sides keeps zero in the middle, so a drift to one side is easy to
    // see.
    plot_.setAxisMin(chart::ChartRenderer::LEFT_AXIS, -range);
    plot_.setAxisMax(chart::ChartRenderer::LEFT_AXIS, range);
    plot_.setAxisMin(chart::ChartRenderer::BOTTOM_AXIS, first);
    plot_.setAxisMax(chart::ChartRenderer::BOTTOM_AXIS, last);
    // Prepared now and not at the press of "Copy", so the clipboard gets the results as shown.
    // Tabs separate the cells, which is what spreadsheets split on when text is pasted, and the
    // decimal sign is the user's.
    copied_ = core::resultSheet(session, balance_, 1, {'\t', point});
}

// What "Integral" will use, from where; and, where this measurement's latest fits give
// another C_p or α than it (by more than their uncertainty), the offer to take them.
void ResultsWindow::showCalibration(const core::EvaluationSession& session, QChar point) {
    const core::AnalysisState& s = session.analysis();
    calibration_->setText(core::calibrationLine(session, point));
    // With an uncertainty of 0.3, a value of 50.4 differs from a calibration of 50.0 because 0.4 >
    // 0.3; with 0.5 it does not. Without an uncertainty there is no tolerance, and the slightest
    // inequality counts.
    auto differs = [](double value, double calibration, const std::optional<double>& u) {
        return u ? std::fabs(value - calibration) > *u : value != calibration;
    };
    // The offer needs both steps run and both results present, since the button takes C_p and α
    // together; a difference in one of the two is then enough.
    const bool latest = s.ran[static_cast<int>(core::AnalysisStep::HeatingLine)] &&
                        s.ran[static_cast<int>(core::AnalysisStep::CoolingCurve)] && s.LINEDONE && s.EXPDONE &&
                        (differs(s.C_P, s.C_P_BASE, s.u.C_P) || differs(s.ALPHA, s.ALPHA_BASE, s.u.ALPHA));
    latestFits_->setText(latest ? tr("The latest fits give C_p = %1 J/°C, α = %2 W/°C, more than their "
                                                 "uncertainty away from the calibration in use.")
                                      .arg(core::valueWithUncertainty(s.C_P, s.u.C_P, point),
                                           core::valueWithUncertainty(s.ALPHA, s.u.ALPHA, point))
                                : QString());
    latestFits_->setVisible(latest);
    useLatestFits_->setVisible(latest);
    useMethod_->setVisible(session.canUseMethodCalibration());
    // The session describes the calibration set aside in words; an empty text means there is none
    // to bring back, and the button goes.
    usePrevious_->setVisible(!session.previousCalibration().isEmpty());
    usePrevious_->setToolTip(tr("Bring back the calibration that the new baseline set aside (%1), and with "
                                            "it \"Integral\"")
                                 .arg(session.previousCalibration()));
}

void ResultsWindow::showEnergyBalance(const core::EvaluationSession& session, QChar point) {
    const core::EnergyBalanceResult result = session.energyBalance();
    // Stored for later use: the button sends this value, and the copied sheet includes it. A
    // refusal clears it, so the balance of an earlier measurement cannot be chosen.
    balance_ = result ? std::optional(*result) : std::nullopt;
    QString text;
    if (balance_) {
        text = core::energyBalanceLine(*balance_, point) +
               tr(", P₀ = %1 W (whole run, %2)")
                   .arg(core::valueWithUncertainty(balance_->P0, balance_->uP0, point),
                        core::energyBalanceMisfit(*balance_, point));
        const QString comparison = core::methodComparison(session.analysis(), *balance_, point);
        // The comparison is a phrase without a capital or full stop, so "the method …" becomes
        // "The method …." on a line of its own. The check for empty is needed because front()
        // requires a character.
        if (!comparison.isEmpty()) text += '\n' + comparison.front().toUpper() + comparison.mid(1) + '.';
    } else if (result.error().why != core::BalanceRefusal::NoHeating) {
        text = tr("No energy balance: ") + result.error().reason;
    }
    energyBalance_->setText(text);
    energyBalance_->setToolTip(balance_ ? core::energyBalanceBudget(*balance_, point).join('\n') : QString());
    energyBalance_->setVisible(!text.isEmpty());
    useEnergyBalance_->setVisible(balance_.has_value());
    // One offer per source: taken, it says so instead.
    const bool inUse = session.energyBalanceInUse();
    // While the balance is in use the button is greyed out but stays visible, and its tooltip
    // tells why.
    useEnergyBalance_->setEnabled(!inUse);
    useEnergyBalance_->setToolTip(inUse ? tr("The energy balance's C_p, α and P₀ are the calibration in use")
                                        : tr("Take the energy balance's C_p, α and P₀ as the calibration "
                                                         "that \"Integral\" uses"));
}

void ResultsWindow::showBudget() {
    // The selection is asked first because a table can keep a current cell after the selection is
    // cleared; going by currentRow() alone would then hold on to that row instead of returning to
    // the latest result.
    const int selected = table_->selectionModel()->hasSelection() ? table_->currentRow() : latestBudget_;
    // Covers both ends: -1 when there is no budget to show by default, and a row past the stored
    // lines. Either gives an empty line, which hides the label.
    const QString line = selected >= 0 && static_cast<std::size_t>(selected) < budgetLines_.size()
                             ? budgetLines_[static_cast<std::size_t>(selected)]
                             : QString();
    budget_->setText(line);
    budget_->setVisible(!line.isEmpty());
}

std::optional<QRect> ResultsWindow::placeFor(const QSize& screenArea) const {
    // The key is the size of the usable area, not the screen itself, so two screens with equal
    // areas share one place, and a changed area, say by a taller taskbar, counts as another screen
    // until the window has been hidden there.
    const auto place = places_.find({screenArea.width(), screenArea.height()});
    if (place == places_.end()) return std::nullopt;
    return place->second;
}

void ResultsWindow::hideEvent(QHideEvent* event) {
    if (const QScreen* on = screen()) {
        const QSize area = on->availableGeometry().size();
        // geometry() leaves out the frame, as setGeometry() expects, so a window put back with it
        // does not creep by the height of its title bar. The latest place for a size replaces the
        // earlier one.
        places_[{area.width(), area.height()}] = geometry();
    }
    QWidget::hideEvent(event);
}

void ResultsWindow::showSuggestionNote(const QString& text) {
    // An empty text clears the note and gives its room back to the layout.
    suggestionNote_->setText(text);
    suggestionNote_->setVisible(!text.isEmpty());
}

// Takes the sheet stored by the last showResults(), whatever rows are selected.
void ResultsWindow::copy() { QApplication::clipboard()->setText(copied_); }

} // namespace gui
