#pragma once
// What an evaluation says beside its table of results, in words for the Results window and
// the report page alike: the calibration that "Integral" uses and where it came from, and
// every warning of the evaluation.

#include "analysis/evaluation_session.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace core {

// "Calibration for the integral: C_p = 407.6 ± 0.4 J/°C, α = … — the method's, from …", or
// that there is none yet.
QString calibrationLine(const EvaluationSession& session, QChar decimalPoint = '.');

// The warnings of the evaluation: the breaks in the recording, the wild readings, the
// breaks in the times, and the doubts about the latest cooling fit.
QStringList evaluationWarnings(const EvaluationSession& session, QChar decimalPoint = '.');

} // namespace core
