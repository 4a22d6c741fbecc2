#pragma once
// One measurement file as warmbox-eval evaluates it: "ReLoad", then for each step to run
// the first press of its button, the markers moved to its interval and the second press,
// then the energy balance where asked. Everything it gives (results, text lines, messages)
// stays in its report, so that files can be evaluated at once on several threads and
// printed in the order of the arguments.

#include "plots/class_report.h"
#include "plots/evaluation_picture.h"
#include "plots/report_page.h"
#include "analysis/energy_balance.h"
#include "cli/eval_arguments.h"
#include "analysis/evaluation_session.h"

#include <QJsonObject>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <string>

// What to do with one file.
struct EvalPlan {
    core::StepIntervals intervals; // from the table or the command line
    bool placeIntervals = false;   // --auto: the program places them
    std::array<bool, 4> steps{true, true, true, true}; // which steps may run, by AnalysisStep
    std::optional<double> R;
    core::InstrumentUncertainties instruments; // stated for R, U and T
    double coverage = 1;                       // every ± is k times the standard uncertainty
    std::optional<core::Calibration> calibration;
    // A calibration kept in a file (--calibration CAL.cal), with the file's name: it is the
    // calibration, named after its file.
    std::optional<std::pair<core::StoredCalibration, QString>> storedCalibration;
    bool energyBalance = false;
    std::optional<core::TimeSpan> energyBalanceSpan;
    bool text = false; // the chart's text lines and the main constants for people
    bool exports = false; // the measurement goes to --csv or --picture: a use without a step
    QString noStep;    // why no step runs, where the plan knows (a table without a row for it)
};

struct FileReport {
    QString file;
    QByteArray systemPath; // the file's name as the system's bytes, where `file` cannot say it
    QString role;          // "calibration" for the run that calibrates the others
    std::unique_ptr<core::EvaluationSession> session = std::make_unique<core::EvaluationSession>();
    QStringList messages;
    std::string text;          // for standard output
    QJsonObject intervals;     // sample ranges N0, N1 of the steps that ran
    QJsonObject intervalTimes; // their marker times in seconds
    plots::EvaluationView view;
    std::optional<core::EnergyBalanceResult> balance;
    bool loaded = false;
    QDateTime modified;   // when the file was last written; none for standard input
    bool failed = false;  // an error or a refused step; warnings leave it false
    bool printed = false; // a result line with its ± is in `text`
};

// Evaluates `report.file` ("-": standard input, streamed) as `plan` says.
void evaluateFile(FileReport& report, const EvalPlan& plan);

// The results as one JSON object: every result, the intervals, the energy balance where it
// was asked for, and the role where there is one; uncertainties times `coverage`.
QJsonObject resultsOf(const FileReport& report, bool placedIntervals, double coverage);

// The calibration that a calibration run's report carries: the energy balance's when asked
// for, else the method's; none when it has none.
std::optional<core::Calibration> calibrationOf(const FileReport& report, bool energyBalance);
