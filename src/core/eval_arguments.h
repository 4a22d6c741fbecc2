#pragma once
// The command line of warmbox-eval:
//   FILE [--R OHM] [--base T1:T2] [--linear T1:T2] [--exp T1:T2] [--integral T1:T2]
//   [--cp-base J_PER_K --alpha-base W_PER_K] [--json] [--picture OUT.jpg]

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
    QString file;
    std::optional<double> R;
    std::array<std::optional<Interval>, 4> intervals; // indexed by AnalysisStep
    std::optional<double> cpBase, alphaBase;
    bool json = false;
    QString picture;
};

inline const QString EVAL_USAGE = QStringLiteral(
    "usage: warmbox-eval FILE [--R OHM] [--base T1:T2] [--linear T1:T2] [--exp T1:T2] "
    "[--integral T1:T2] [--cp-base J_PER_K --alpha-base W_PER_K] [--json] [--picture OUT.jpg]");

// The request, or the message that explains what is wrong with the arguments (without the
// program name).
struct ParsedArguments {
    std::optional<EvalRequest> request;
    QString error;
};
ParsedArguments parseEvalArguments(const QStringList& arguments);

// The option name of a step: "base", "linear", "exp", "integral".
QString stepOption(AnalysisStep step);

} // namespace core
