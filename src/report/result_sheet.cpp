/*
 * Writes an evaluation as lines of separated text, one quantity to a line. resultSheet decides
 * which rows there are and in what order, while the local Sheet gives each row the same columns,
 * multiplies uncertainties by the coverage factor, quotes cells and collects the text. The rows
 * come from resultRows, the optional energy balance, the session's inputs and markers, and the
 * residuals of the fits. Callers hand Sheet standard uncertainties, never ones already multiplied.
 */
#include "report/result_sheet.h"

#include "measurement/measurement_csv.h"
#include "report/result_table.h"
#include "report/uncertainty_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace core {

namespace {

// The texts of this file, for the translations.
struct SheetTexts {
    // The macro supplies tr() with the context "ResultSheet". The QT_TRANSLATE_NOOP entries below
    // name the same context; with a different one, tr() would not find their translations.
    Q_DECLARE_TR_FUNCTIONS(ResultSheet)
};

// The words a row's name begins with for each step's interval and each fit.
const char* const STEP_WORDS[] = {QT_TRANSLATE_NOOP("ResultSheet", "base"), QT_TRANSLATE_NOOP("ResultSheet", "linear"),
                                  QT_TRANSLATE_NOOP("ResultSheet", "exp"), QT_TRANSLATE_NOOP("ResultSheet", "integral")};

// A number as a cell: every digit, the given decimal point; empty where it is not finite.
QString number(double value, QChar decimalPoint) {
    // The shortest form that reads back as the same double: 0.1 gives "0.1" and no string of
    // rounding digits. The point is replaced afterwards, so 0.5 becomes "0,5" for a decimal comma.
    return std::isfinite(value) ? QString::number(value, 'g', QLocale::FloatingPointShortest).replace('.', decimalPoint)
                                : QString();
}

// Each row has five leading cells, one per budget input and a note. The three row methods have to
// keep that count, or later cells slide under the wrong heading.
class Sheet {
public:
    Sheet(double coverage, const SheetStyle& style) : coverage_(coverage), style_(style) {
        QStringList header{SheetTexts::tr("Result"), SheetTexts::tr("Value"), SheetTexts::tr("Uncertainty"), SheetTexts::tr("Unit"), SheetTexts::tr("Coverage")};
        // The budget columns follow the order of BUDGET_INPUTS, which result() walks in the same
        // way; no heading text links the two.
        for (const BudgetInput input : BUDGET_INPUTS) header << SheetTexts::tr("u from %1").arg(QLatin1String(inputName(input)));
        header << SheetTexts::tr("Note");
        line(header);
    }

    // A result with its uncertainty and budget, as the Results window shows it.
    void result(const ResultRow& row, const QString& name) {
        // With a coverage of 2 a standard uncertainty of 0.39 is written as 0.78 with 2 in the
        // coverage cell. Without an uncertainty both cells stay empty, since a factor alone would
        // say nothing.
        QStringList cells{csvText(name), number(row.value, style_.decimalPoint),
                          row.uncertainty ? number(coverage_ * *row.uncertainty, style_.decimalPoint) : QString(),
                          csvText(row.unit), row.uncertainty ? number(coverage_, style_.decimalPoint) : QString()};
        for (const BudgetInput input : BUDGET_INPUTS)
            cells << (row.parts ? number(coverage_ * row.parts->of(input), style_.decimalPoint) : QString());
        // The reason is written only where the uncertainty is missing: resultRows fills
        // noUncertainty in advance, even for rows that have one.
        cells << csvText(row.uncertainty ? QString() : row.noUncertainty);
        line(cells);
    }
    // A quantity without an uncertainty: an input, an interval, a fit's figure.
    void value(const QString& name, double value, const QString& unit) {
        QStringList cells{csvText(name), number(value, style_.decimalPoint), QString(), csvText(unit), QString()};
        // Empty cells hold the places of the budget columns, and one more that of the note.
        for (std::size_t i = 0; i < std::size(BUDGET_INPUTS); ++i) cells << QString();
        cells << QString();
        line(cells);
    }
    // A row whose note is all it says.
    void note(const QString& name, const QString& text) {
        QStringList cells{csvText(name), QString(), QString(), QString(), QString()};
        for (std::size_t i = 0; i < std::size(BUDGET_INPUTS); ++i) cells << QString();
        cells << csvText(text);
        line(cells);
    }

    QString text() const { return text_; }

private:
    void line(const QStringList& cells) {
        // Numbers pass through the quoting as well: with a decimal comma and a comma as separator,
        // 0,5 has to be quoted to stay one cell.
        QStringList quoted;
        for (const QString& cell : cells) quoted << field(cell);
        text_ += quoted.join(style_.separator) + style_.lineEnd;
    }
    // A cell, quoted where it holds the separator, a quote or a line break.
    QString field(const QString& cell) const {
        if (!cell.contains(style_.separator) && !cell.contains('"') && !cell.contains('\n') && !cell.contains('\r'))
            return cell;
        // Quotes inside are doubled before the outer pair goes on: 5" pipe becomes "5"" pipe". The
        // replacement works on a copy, as the cell is const.
        return '"' + QString(cell).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + '"';
    }

    const double coverage_;
    const SheetStyle style_;
    // Grows by one line per call. The constructor writes the header, so it comes before any row.
    QString text_;
};

} // namespace

QString resultSheet(const EvaluationSession& session, const std::optional<EnergyBalance>& balance, double coverage,
                    const SheetStyle& style) {
    const AnalysisState& state = session.analysis();
    Sheet sheet(coverage, style);
    // Rows exist only for what resultRows found done, so a session without results still gives the
    // header, the inputs and the closing notes.
    for (const ResultRow& row : resultRows(state)) sheet.result(row, row.name);
    if (balance) {
        const EnergyBalance& b = *balance;
        // The uncertainties go in as standard ones, because Sheet::result multiplies by the
        // coverage. The names repeat those of the steps' results, hence the suffix added below.
        const ResultRow rows[] = {{"C_p", b.C_P, b.uC_P, "J/°C", {}, b.budget.C_P, "C_p"},
                                  {"α", b.ALPHA, b.uALPHA, "W/°C", {}, b.budget.ALPHA, "α"},
                                  {"P₀", b.P0, b.uP0, "W", {}, b.budget.P0, "P₀"}};
        for (const ResultRow& row : rows) sheet.result(row, SheetTexts::tr("%1 (energy balance)").arg(row.name));
    }
    const StepInputs inputs = session.latestInputs();
    const InstrumentUncertainties& u = inputs.instruments;
    const struct {
        StatedInput input;
        double value;
        const char* unit;
    } stated[] = {{StatedInput::R, inputs.R, "Ω"},     {StatedInput::uR, u.R, "Ω"},
                  {StatedInput::uU, u.U, "1"},         {StatedInput::uT, u.T, "K"},
                  {StatedInput::uTscale, u.Tscale, "1"}, {StatedInput::uToffset, u.Toffset, "K"}};
    for (const auto& s : stated) sheet.value(statedInputCaption(s.input), s.value, QString::fromUtf8(s.unit));
    for (const AnalysisStep step : ANALYSIS_STEPS) {
        const std::optional<MarkerPositions> markers = session.markersOf(step);
        // Both are needed: a step that has not run has no interval worth reporting, and without
        // markers there is nothing to read the ends from.
        if (!state.ran[static_cast<int>(step)] || !markers) continue;
        // The value of the step is the index, so STEP_WORDS must keep the order of the enum. The
        // fits below rely on this too.
        const QString word = SheetTexts::tr(STEP_WORDS[static_cast<int>(step)]);
        sheet.value(SheetTexts::tr("%1 from").arg(word), markers->first, QStringLiteral("s"));
        sheet.value(SheetTexts::tr("%1 to").arg(word), markers->second, QStringLiteral("s"));
        sheet.value(SheetTexts::tr("%1 samples").arg(word), samplesWithin(session.measurement(), markers->first, markers->second),
                    QStringLiteral("1"));
    }
    const std::pair<AnalysisStep, const Residuals*> fits[] = {{AnalysisStep::Baseline, &state.baseResiduals},
                                                               {AnalysisStep::HeatingLine, &state.lineResiduals},
                                                               {AnalysisStep::CoolingCurve, &state.expResiduals}};
    for (const auto& [step, residuals] : fits) {
        // No samples means no fit, and its s and r1 would be figures without a basis.
        if (residuals->n == 0) continue;
        const QString word = SheetTexts::tr(STEP_WORDS[static_cast<int>(step)]);
        sheet.value(SheetTexts::tr("%1 fit n").arg(word), residuals->n, QStringLiteral("1"));
        sheet.value(SheetTexts::tr("%1 fit s").arg(word), residuals->s, QStringLiteral("°C"));
        sheet.value(SheetTexts::tr("%1 fit r1").arg(word), residuals->r1, QStringLiteral("1"));
    }
    sheet.note(SheetTexts::tr("File"), session.measurementName());
    const QString calibration = session.calibrationSource(style.decimalPoint);
    // The row is written even without a calibration, so that its absence is stated and not left to
    // be guessed.
    sheet.note(SheetTexts::tr("Calibration"), calibration.isEmpty() ? SheetTexts::tr("none") : calibration);
    return sheet.text();
}

} // namespace core
