/*
 * Drives the four analysis buttons: a press is either refused, opens interval selection, or runs
 * its step on the chosen samples. Control passes from the refusal check to a per-button selecting
 * flag, and on the second press through GETINTERVAL and the sample check to the fit or integral.
 * The done flags in AnalysisState enforce the order base, linear, exp, integral, while MarkerTimes
 * carries the last exp and integral intervals over to their next selection.
 */
#include "analysis/analysis_buttons.h"

#include <cmath>

namespace core {

QString stepCaption(AnalysisStep step) {
    switch (step) {
    case AnalysisStep::Base:
        return QStringLiteral("Fit base");
    case AnalysisStep::Linear:
        return QStringLiteral("Fit linear");
    case AnalysisStep::Exp:
        return QStringLiteral("Fit exp.");
    case AnalysisStep::Integral:
        return QStringLiteral("Integral");
    }
    return {};
}

QString stepRefusal(AnalysisStep step, const AnalysisState& s) {
    // A step already selecting skips the idle-only checks, so its second press can still finish
    // after a new base selection has cleared LINEDONE.
    const bool idle = !s.selecting[static_cast<int>(step)];
    switch (step) {
    case AnalysisStep::Base:
        return {};
    case AnalysisStep::Linear:
        return idle && !s.BASEDONE ? QStringLiteral("Run \"Fit base\" first!") : QString();
    case AnalysisStep::Exp:
        return idle && !s.LINEDONE ? QStringLiteral("Run \"Fit linear\" first!") : QString();
    case AnalysisStep::Integral:
        if (idle && (!s.BASEDONE || !s.LINEDONE))
            return NOT_DETERMINED;
        // Checked on both presses: starting a new base selection clears EXPDONE, and a pending
        // integral is then refused.
        return s.EXPDONE ? QString() : QStringLiteral("Run \"Fit exp\" first!");
    }
    return {};
}

namespace {

// Base and linear start at fixed fractions of the visible axis: for 0 to 200 s, base gets 2 and
// 20, linear 20 and 40.
MarkerPositions firstPressPositions(AnalysisStep step, const MarkerTimes& times, double min,
                                    double max) {
    const double LENGTH = max - min;
    switch (step) {
    case AnalysisStep::Base:
        return {min + 0.01 * LENGTH, min + 0.1 * LENGTH};
    case AnalysisStep::Linear:
        return {min + 0.1 * LENGTH, min + 0.2 * LENGTH};
    case AnalysisStep::Exp:
        return {times.TEXP1, times.TEXP2};
    case AnalysisStep::Integral:
        return {times.TINT1, times.TINT2};
    }
    return {min, max};
}

// A sample beyond ±1000 °C in the interval (a glitch, a broken line of the file) would
// give a result without meaning, or one that is not a finite number: the step refuses it.
QString wildSample(const AnalysisState& s, const Measurement& m) {
    constexpr double LARGEST_TEMPERATURE = 1000;
    // The negated comparison also catches NaN, for which every ordered comparison is false. N1 is
    // included because the cooling fit and the integral read that sample.
    for (std::int32_t i = s.N0; i <= s.N1; ++i)
        if (!(std::fabs(m.DATA_LIST[i].T) <= LARGEST_TEMPERATURE))
            return QStringLiteral("The sample at %1 s lies beyond ±1000 °C (T = %2 °C); the step is refused!")
                .arg(QString::number(m.DATA_LIST[i].MTIME, 'g', 6), QString::number(m.DATA_LIST[i].T, 'g', 6));
    return {};
}

QString runStep(AnalysisStep step, AnalysisState& s, MarkerTimes& times, const Measurement& m,
                double R) {
    if (QString wild = wildSample(s, m); !wild.isEmpty()) return wild;
    switch (step) {
    case AnalysisStep::Base:
        return baseFit(s, m);
    case AnalysisStep::Linear:
        return heatingLineFit(s, m, R);
    case AnalysisStep::Exp:
        // Stored before the fit, so even a failed fit leaves its interval as the next starting
        // positions.
        times.TEXP1 = m.DATA_LIST[s.N0].MTIME;
        times.TEXP2 = m.DATA_LIST[s.N1].MTIME;
        return exponentialFit(s, m);
    case AnalysisStep::Integral:
        times.TINT1 = m.DATA_LIST[s.N0].MTIME;
        times.TINT2 = m.DATA_LIST[s.N1].MTIME;
        heatIntegral(s, m);
        return {};
    }
    return {};
}

} // namespace

PressResult pressAnalysisButton(AnalysisStep step, AnalysisState& s, MarkerTimes& times,
                                const Measurement& m, double R, double timeMin, double timeMax,
                                MarkerPositions markers) {
    if (m.DATANUM == 0) return {PressResult::Kind::Ignored, {}};
    if (QString refusal = stepRefusal(step, s); !refusal.isEmpty())
        return {PressResult::Kind::Refused, refusal};

    bool& selecting = s.selecting[static_cast<int>(step)];
    if (!selecting) {
        selecting = true;
        s.clearDisplayFlags();
        // With LINEDONE cleared, the next successful heating line replaces C_P_BASE, and the
        // cooling fit after it replaces ALPHA_BASE; otherwise later fits leave the calibration
        // alone.
        if (step == AnalysisStep::Base) s.LINEDONE = s.EXPDONE = false;
        return {PressResult::Kind::Selecting, {}, firstPressPositions(step, times, timeMin, timeMax)};
    }
    // Cleared before the step runs, so after a failure the next press selects an interval again.
    selecting = false;
    GETINTERVAL(s, m, markers.first, markers.second);
    PressResult result{PressResult::Kind::Ran, runStep(step, s, times, m, R), markers};
    // A failed fit can leave expWarning from an earlier one, so notes are gathered only on
    // success.
    if (result.message.isEmpty() && step == AnalysisStep::Exp) {
        QStringList notes;
        if (s.expSecondStart) notes << SECOND_START;
        if (s.alphaFrom == AnalysisState::AlphaFrom::Calibration) notes << ALPHA_FROM_CALIBRATION;
        if (s.alphaFrom == AnalysisState::AlphaFrom::Unknown) notes << ALPHA_UNKNOWN;
        if (!s.expWarning.isEmpty()) notes << s.expWarning;
        result.warning = notes.join(' ');
    }
    return result;
}

} // namespace core
