#include "gui/results_window.h"

#include "chart/colors.h"
#include "core/result_table.h"
#include "core/uncertainty_text.h"
#include "gui/chart_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

QChar localeDecimalPoint() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.front();
}

// The value with its uncertainty; "—" where either is missing, with the reason as tooltip.
QTableWidgetItem* valueItem(const core::ResultRow& row, QChar point) {
    constexpr QChar DASH(0x2014);
    if (!std::isfinite(row.value)) {
        auto* item = new QTableWidgetItem(QString(DASH));
        item->setToolTip(row.noUncertainty);
        return item;
    }
    if (row.uncertainty) return new QTableWidgetItem(core::valueWithUncertainty(row.value, row.uncertainty, point));
    auto* item = new QTableWidgetItem(core::valueWithUncertainty(row.value, std::nullopt, point) +
                                      QStringLiteral(" ± ") + DASH);
    item->setToolTip(QStringLiteral("No uncertainty: ") + row.noUncertainty);
    return item;
}

} // namespace

ResultsWindow::ResultsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), residuals_(chart::clGreen) {
    setWindowTitle(QStringLiteral("Results"));
    setObjectName(QStringLiteral("ResultsWindow"));
    table_ = new QTableWidget(0, 3, this);
    table_->setHorizontalHeaderLabels({"Result", "Value ± uncertainty", "Unit"});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fits_ = new QLabel(this);
    fits_->setTextFormat(Qt::PlainText);
    warning_ = new QLabel(this);
    warning_->setObjectName(QStringLiteral("ResultsWarning"));
    warning_->setTextFormat(Qt::PlainText);
    warning_->setWordWrap(true);
    warning_->setStyleSheet(QStringLiteral("color: #a00000"));
    energyBalance_ = new QLabel(this);
    energyBalance_->setObjectName(QStringLiteral("EnergyBalance"));
    energyBalance_->setTextFormat(Qt::PlainText);
    energyBalance_->setWordWrap(true);
    useEnergyBalance_ = new QPushButton(QStringLiteral("Use as calibration"), this);
    useEnergyBalance_->setObjectName(QStringLiteral("UseEnergyBalanceButton"));
    useEnergyBalance_->setToolTip(
        QStringLiteral("Take the energy balance's C_p and α as the calibration that \"Integral\" uses"));
    connect(useEnergyBalance_, &QPushButton::clicked, this, [this] {
        if (balance_) emit energyBalanceChosen(*balance_);
    });
    auto* suggest = new QPushButton(QStringLiteral("Suggest intervals"), this);
    suggest->setObjectName(QStringLiteral("SuggestIntervalsButton"));
    suggest->setToolTip(QStringLiteral("Put the markers of the step being selected where the program would place "
                                       "them (Ctrl+I)"));
    connect(suggest, &QPushButton::clicked, this, &ResultsWindow::intervalsSuggested);
    auto* scope = new QLabel(core::UNCERTAINTY_SCOPE, this);
    scope->setWordWrap(true);

    plot_.setAxisTitle(chart::ChartRenderer::LEFT_AXIS, QStringLiteral("Residual [°C]"));
    plot_.setAxisTitle(chart::ChartRenderer::BOTTOM_AXIS, QStringLiteral("Time [s]"));
    plot_.addSeries(&residuals_);
    plotWidget_ = new ChartWidget(plot_, this);
    plotWidget_->setMinimumSize(420, 220);

    copyButton_ = new QPushButton(QStringLiteral("Copy"), this);
    copyButton_->setToolTip(QStringLiteral("Put the table on the clipboard, ready to paste into a spreadsheet"));
    connect(copyButton_, &QPushButton::clicked, this, &ResultsWindow::copy);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 3);
    layout->addWidget(fits_);
    layout->addWidget(warning_);
    layout->addWidget(energyBalance_);
    layout->addWidget(useEnergyBalance_, 0, Qt::AlignLeft);
    layout->addWidget(scope);
    layout->addWidget(plotWidget_, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(suggest);
    buttons->addStretch();
    buttons->addWidget(copyButton_);
    layout->addLayout(buttons);
    resize(560, 760);
}

void ResultsWindow::showResults(const core::EvaluationSession& session) {
    const core::AnalysisState& state = session.analysis();
    const core::Measurement& m = session.measurement();
    const QChar point = localeDecimalPoint();
    showEnergyBalance(session, point);
    const std::vector<core::ResultRow> rows = core::resultRows(state);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const core::ResultRow& row = rows[static_cast<std::size_t>(i)];
        table_->setItem(i, 0, new QTableWidgetItem(row.name));
        table_->setItem(i, 1, valueItem(row, point));
        table_->setItem(i, 2, new QTableWidgetItem(row.unit));
    }
    warning_->setText(state.ran[static_cast<int>(core::AnalysisStep::Exp)] ? state.expWarning : QString());
    warning_->setVisible(!warning_->text().isEmpty());

    QStringList fitLines;
    const std::pair<const char*, const core::Residuals*> fits[] = {
        {"Baseline", &state.baseResiduals}, {"Heating line", &state.lineResiduals}, {"Cooling curve", &state.expResiduals}};
    for (const auto& [name, residuals] : fits)
        if (residuals->n > 0)
            fitLines << QStringLiteral("%1: n = %2, s = %3 °C, r₁ = %4")
                            .arg(QString::fromLatin1(name))
                            .arg(residuals->n)
                            .arg(QString::number(residuals->s, 'g', 3).replace('.', point),
                                 QString::number(residuals->r1, 'f', 2).replace('.', point));
    fits_->setText(fitLines.join('\n'));
    layout()->activate(); // the label's new height at once, not at the next event

    residuals_.clear();
    const QVector<QPointF> points = core::latestResiduals(state, m);
    double largest = 0, first = 0, last = 1;
    if (!points.isEmpty()) {
        first = points.front().x();
        last = points.back().x() > first ? points.back().x() : first + 1;
    }
    for (const QPointF& p : points) {
        residuals_.append(p.x(), p.y());
        if (std::isfinite(p.y())) largest = std::max(largest, std::fabs(p.y()));
    }
    const double range = largest > 0 ? 1.1 * largest : 0.01;
    plot_.setAxisMin(chart::ChartRenderer::LEFT_AXIS, -range);
    plot_.setAxisMax(chart::ChartRenderer::LEFT_AXIS, range);
    plot_.setAxisMin(chart::ChartRenderer::BOTTOM_AXIS, first);
    plot_.setAxisMax(chart::ChartRenderer::BOTTOM_AXIS, last);
    copied_ = core::tabSeparatedResults(state, point);
}

void ResultsWindow::showEnergyBalance(const core::EvaluationSession& session, QChar point) {
    const core::EnergyBalanceResult result = core::energyBalance(session.measurement(), session.R());
    balance_ = result.balance;
    QString text;
    if (balance_) {
        text = core::energyBalanceLine(*balance_, point) +
               QStringLiteral(", P₀ = %1 W (whole run, n = %2, r₁ = %3)")
                   .arg(core::valueWithUncertainty(balance_->P0, balance_->uP0, point))
                   .arg(balance_->residuals.n)
                   .arg(QString::number(balance_->residuals.r1, 'f', 2).replace('.', point));
        const QString comparison = core::methodComparison(session.analysis(), *balance_, point);
        if (!comparison.isEmpty()) text += '\n' + comparison.front().toUpper() + comparison.mid(1) + '.';
    } else if (result.problem != core::NO_HEATING) {
        text = QStringLiteral("No energy balance: ") + result.problem;
    }
    energyBalance_->setText(text);
    energyBalance_->setVisible(!text.isEmpty());
    useEnergyBalance_->setVisible(balance_.has_value());
}

void ResultsWindow::copy() { QApplication::clipboard()->setText(copied_); }

} // namespace gui
