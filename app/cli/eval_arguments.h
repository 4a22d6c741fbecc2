#pragma once
// The command line of warmbox-eval:
//   warmbox-eval [options] FILE...
// with --R OHM, --base/--linear/--exp/--integral T1:T2, --cp-base J_PER_K with
// --alpha-base W_PER_K (and their -u), --u-R OHM, --u-U FRACTION, --u-T KELVIN, --coverage K, --energy-balance, --energy-balance-span T1:T2, --json, --table, --units, --csv OUT.csv, --decimal-comma, --picture OUT, --report OUT.pdf, --names TEXT, --class-report OUT.pdf,
// --intervals TABLE.csv, --auto, --calibration CAL, --summary, --jobs N, --force,
// -h/--help and -v/--version. Numbers take "." as the decimal point only; FILE "-" is
// standard input; an option given twice is an error.

#include "analysis/analysis_steps.h"
#include "analysis/step_intervals.h"
#include "analysis/uncertainty_budget.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace core {

// "T1:T2" in seconds, with "." as the decimal point.
std::optional<Interval> parseInterval(const QString& text);

struct EvalRequest {
    QStringList files;
    std::optional<double> R;
    StepIntervals intervals;
    std::optional<double> cpBase, alphaBase;
    std::optional<double> cpBaseU, alphaBaseU; // their standard uncertainties
    std::optional<double> p0Base, p0BaseU;     // a stored energy balance's constant power, W
    InstrumentUncertainties instruments;       // stated for R, U and T; zero: exact
    double coverage = 1;                       // every ± is k times the standard uncertainty
    bool energyBalance = false;                // the energy balance beside the steps
    std::optional<Interval> energyBalanceSpan; // over these times only (s)
    QString intervalTable;      // CSV of intervals per file
    bool autoIntervals = false; // intervals placed by the program
    QString calibration;        // a calibration run evaluated once for every FILE
    bool summary = false;       // one summary of every result over the files
    int jobs = 0;               // files evaluated at once; 0: one per core
    bool force = false;         // --csv may replace a measurement file
    bool json = false;          // one JSON object per file and line
    bool table = false;         // one CSV row per file
    bool units = false;         // the table's header with each column's unit
    QString csv;                // the measurement as CSV (one file only)
    bool decimalComma = false;  // ";" separators and "," decimals in that CSV
    QString picture;            // the chart as .jpg, .jpeg, .png, .svg or .pdf (one file only)
    QString report;             // the one-page report as .pdf (one file only)
    QString names;              // the report's names line
    QString classReport;        // the class report over every file, as .pdf
    bool help = false;
    bool version = false;
};

// The request, or the message that explains what is wrong with the arguments (without the
// program name). With --help or --version the request holds only that flag.
using ParsedArguments = Result<EvalRequest>;
ParsedArguments parseEvalArguments(const QStringList& arguments);

// The usage text that --help prints.
QString evalHelpText();


// The picture formats by file-name extension, in lower case.
inline const QStringList PICTURE_EXTENSIONS = {"jpg", "jpeg", "png", "svg", "pdf"};

} // namespace core
