#pragma once
// The results of an evaluation as a table for people: every result with its standard
// uncertainty and unit, the sample count and residual standard deviation of each fit, and
// the residuals of the latest fit. The results window shows it; "Copy" puts it on the
// clipboard as tab-separated text for a spreadsheet.

#include "analysis/analysis_state.h"
#include "analysis/energy_balance.h"
#include "measurement/recording_run.h"
#include "measurement/sample.h"

#include <QChar>
#include <QPointF>
#include <QString>
#include <QVector>

#include <optional>
#include <vector>

namespace core {

struct ResultRow {
    QString name;
    double value;
    std::optional<double> uncertainty;
    QString unit;
    QString noUncertainty{}; // why there is none, where there is none
    // The parts of its error by source, for its budget line, with the symbol it names
    // ("C_p"); none for results without a budget.
    std::optional<ErrorParts> parts{};
    QString symbol{};
    // The step whose main result (C_p, α, Q) this row is; none for every other row.
    std::optional<AnalysisStep> mainOf{};
};

// The budget line of a row that has one ("u(C_p) = 0.39 J/°C: samples 100 %"); else empty.
QString budgetLineOf(const ResultRow& row, QChar decimalPoint);

// The reason shown for a value that is not a finite number.
QString notFiniteText();

// A stretch of a run without samples, in words: "No samples from 812.0 s to 900.5 s: the
// instrument was away." (the user's decimal separator).
QString gapText(const RecordingGap& gap);

// The time constant τ = 1/β and the half-life ln 2/β of the cooling curve, s, with their
// standard uncertainties u(β)/β² and ln 2·u(β)/β².
struct CoolingTimes {
    double tau, halfLife;
    std::optional<double> uTau, uHalfLife;
};
CoolingTimes coolingTimes(const AnalysisState& state);

// The rows of the steps that have run, in the order of the evaluation.
std::vector<ResultRow> resultRows(const AnalysisState& state);

// Residual (measured − fitted, °C) against time (s) over the interval of the latest fit;
// after an integral, what it summed: T − T_out.
QVector<QPointF> latestResiduals(const AnalysisState& state, const Measurement& m);

} // namespace core
