#pragma once
// The command line of warmbox-eval:
//   warmbox-eval [options] FILE...
// with --R OHM, --base/--linear/--exp/--integral T1:T2, --cp-base J_PER_K with
// --alpha-base W_PER_K, --energy-balance, --energy-balance-span T1:T2, --json, --table, --csv OUT.csv, --decimal-comma, --picture OUT,
// -h/--help and -v/--version. Numbers take "." as the decimal point only.

#include "core/analysis_steps.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace core {

struct Interval {
    double first;  // marker 1, s
    double second; // marker 2, s
};

struct EvalRequest {
    QStringList files;
    std::optional<double> R;
    std::array<std::optional<Interval>, 4> intervals; // indexed by AnalysisStep
    std::optional<double> cpBase, alphaBase;
    std::optional<double> cpBaseU, alphaBaseU; // their standard uncertainties
    bool energyBalance = false;                // the energy balance beside the steps
    std::optional<Interval> energyBalanceSpan; // over these times only (s)
    bool json = false;          // one JSON object per file and line
    bool table = false;         // one CSV row per file
    QString csv;                // the measurement as CSV (one file only)
    bool decimalComma = false;  // ";" separators and "," decimals in that CSV
    QString picture;            // the chart as .jpg, .jpeg, .png, .svg or .pdf (one file only)
    bool help = false;
    bool version = false;
};

// The request, or the message that explains what is wrong with the arguments (without the
// program name). With --help or --version the request holds only that flag.
struct ParsedArguments {
    std::optional<EvalRequest> request;
    QString error;
};
ParsedArguments parseEvalArguments(const QStringList& arguments);

// The usage text that --help prints.
QString evalHelpText();

// The option name of a step: "base", "linear", "exp", "integral".
QString stepOption(AnalysisStep step);

// The picture formats by file-name extension, in lower case.
inline const QStringList PICTURE_EXTENSIONS = {"jpg", "jpeg", "png", "svg", "pdf"};

} // namespace core
