/*
 * Puts the state of a session into sentences: one line about the calibration in use and a list of
 * warnings about the evaluation. Both functions only read the session and build their text anew at
 * each call.
 */
#include "report/session_text.h"

#include "report/result_table.h"
#include "report/step_text.h"
#include "report/uncertainty_text.h"

#include <QCoreApplication>

namespace core {

QString calibrationLine(const EvaluationSession& session, QChar decimalPoint) {
    const AnalysisState& s = session.analysis();
    // The integral needs C_p and α together, so one of them alone still counts as no calibration.
    if (!s.LINEDONE || !s.EXPDONE)
        return QCoreApplication::translate("Session", "No calibration for the integral yet: fit a heating line and a cooling curve of a "
                              "calibration run, or take its energy balance.");
    // A constant power inside, where the calibration knows one (the energy balance's).
    const QString power =
        s.P0_BASE != 0 ? QStringLiteral(", P₀ = %1 W").arg(valueWithUncertainty(s.P0_BASE, s.u.P0_BASE, decimalPoint))
                       : QString();
    // All four texts go in with one arg call, so a percent sign in the calibration's source is not
    // mistaken for a placeholder.
    return QCoreApplication::translate("Session", "Calibration for the integral: C_p = %1 J/°C, α = %2 W/°C%3 — %4")
        .arg(valueWithUncertainty(s.C_P_BASE, s.u.C_P_BASE, decimalPoint),
             valueWithUncertainty(s.ALPHA_BASE, s.u.ALPHA_BASE, decimalPoint), power, session.calibrationSource(decimalPoint));
}

QStringList evaluationWarnings(const EvaluationSession& session, QChar decimalPoint) {
    const AnalysisState& state = session.analysis();
    QStringList warnings;
    for (const RecordingGap& gap : session.gaps()) warnings << gapText(gap);
    warnings << session.readingWarnings(decimalPoint) << session.timeWarnings(decimalPoint);
    // These two describe the cooling curve, so they are skipped unless that step has run.
    if (state.ran[static_cast<int>(AnalysisStep::CoolingCurve)]) {
        if (state.expSecondStart) warnings << secondStartText();
        if (const QString doubt = doubtText(state.expDoubt); !doubt.isEmpty()) warnings << doubt;
    }
    return warnings;
}

} // namespace core
