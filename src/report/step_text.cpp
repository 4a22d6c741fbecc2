/*
 * Turns the outcome of an analysis step into sentences for the user: captions, reasons for a
 * refusal or failure, and remarks beside a result. Two functions read a whole PressResult:
 * pressMessage picks the single text of a press that ended without a result, while pressNotice
 * gathers remarks and takes those about the cooling fit from doubtText. Nothing is stored between
 * calls, and an empty string means there is nothing to say. The texts are looked up under the
 * context "Steps" at the moment of the call, so they follow the translator installed then; a
 * changed source string or context no longer matches its translation.
 */
#include "report/step_text.h"

#include <QCoreApplication>

#include <QStringList>

#include <cmath>

namespace core {

QString notDeterminedText() {
    return QCoreApplication::translate("Steps", "The parameters of the calorimeter are not determined!");
}

QString secondStartText() {
    return QCoreApplication::translate("Steps", "The cooling curve was found from a second start (its asymptote taken "
                                                "from the curve itself, not from the outside sensor).");
}

QString alphaFromCalibrationText() { return QCoreApplication::translate("Steps", "α uses the calibration's C_p."); }

QString alphaUnknownText() {
    return QCoreApplication::translate(
        "Steps", "α is not computed: neither a heating line of this measurement nor a calibration gives C_p.");
}

QString newCalibrationText(const QString& setAside) {
    return QCoreApplication::translate("Steps", "A new calibration starts: the calibration in use (%1) no longer serves "
                                                "\"Integral\"; the next heating line and cooling fit set C_p and α. "
                                                "\"Use the previous calibration\" brings it back.")
        .arg(setAside);
}

QString newCalibrationBegunText() {
    return QCoreApplication::translate(
        "Steps", "A new calibration starts: the next heating line and cooling fit set C_p and α for the integral.");
}

QString noSamplesText() { return QCoreApplication::translate("Steps", "The measurement holds no samples!"); }

QString selectIntervalCaption() { return QCoreApplication::translate("Steps", "Select interval"); }

// The switch has no default label, which lets a compiler warn when a new step has no caption; a
// value outside the enumerators falls through to the empty string.
QString stepCaption(AnalysisStep step) {
    switch (step) {
    case AnalysisStep::Baseline:
        return QCoreApplication::translate("Steps", "Fit base");
    case AnalysisStep::HeatingLine:
        return QCoreApplication::translate("Steps", "Fit linear");
    case AnalysisStep::CoolingCurve:
        return QCoreApplication::translate("Steps", "Fit exp.");
    case AnalysisStep::Integral:
        return QCoreApplication::translate("Steps", "Integral");
    }
    return {};
}

QString refusalText(StepRefusal refusal) {
    switch (refusal) {
    case StepRefusal::BaseFirst:
        return QCoreApplication::translate("Steps", "Run \"Fit base\" first!");
    case StepRefusal::LinearFirst:
        return QCoreApplication::translate("Steps", "Run \"Fit linear\" first!");
    case StepRefusal::NotDetermined:
        return notDeterminedText();
    case StepRefusal::ExpFirst:
        return QCoreApplication::translate("Steps", "Run \"Fit exp\" first!");
    }
    return {};
}

// Only some problems use the numbers in the failure: a wild sample needs its time and temperature,
// a heater that is on needs the time, and a stuck outside sensor needs the temperature. The other
// texts are fixed, so those fields do not matter for them.
QString failureText(const StepFailure& failure) {
    switch (failure.problem) {
    case StepProblem::TooFewSamples:
        return QCoreApplication::translate("Steps", "The interval holds too few samples for this fit!");
    case StepProblem::DegenerateSamples:
        return QCoreApplication::translate("Steps", "The fit failed: the samples of this interval are degenerate!");
    case StepProblem::CannotStart:
        return QCoreApplication::translate("Steps", "The fit cannot start from this interval!");
    case StepProblem::NotConverged:
        return QCoreApplication::translate("Steps", "The fit did not converge on this interval!");
    case StepProblem::HeaterOff:
        return QCoreApplication::translate("Steps", "The heater is off in this interval!");
    case StepProblem::NoRise:
        return QCoreApplication::translate("Steps", "The temperature does not rise in this interval!");
    case StepProblem::NotFiniteResult:
        return QCoreApplication::translate("Steps",
            "The heat capacity is not a finite number (is R near 0?); the step is refused!");
    // Both numbers go into one arg() call, which fills %1 and %2 in a single pass. Six significant
    // digits keep a time such as 1234.5 s readable without trailing zeros.
    case StepProblem::WildSample:
        return QCoreApplication::translate("Steps",
                   "The sample at %1 s lies beyond ±1000 °C (T = %2 °C); the step is refused!")
            .arg(QString::number(failure.time, 'g', 6),
                 QString::number(failure.temperature, 'g', 6));
    case StepProblem::HeaterOn:
        return QCoreApplication::translate("Steps", "The heater is on in this interval (at %1 s): this fit needs the "
                                                    "calorimeter without heating; move the interval off the heating!")
            .arg(QString::number(failure.time, 'g', 6));
    // The second sentence brings its own leading space, because the two texts are simply joined; a
    // translation has to keep that space.
    case StepProblem::OutsideSensorStuck:
        return outsideStuckText(failure.temperature) +
               QCoreApplication::translate("Steps", " The step is refused!");
    }
    return {};
}

// The checks run from the most basic reason to the most specific, and the first that applies is
// the whole message. A press that was ignored is reported as a measurement without samples,
// whatever else the result holds.
QString pressMessage(const PressResult& result) {
    if (result.kind == PressResult::Kind::Ignored) return noSamplesText();
    if (result.refusal) return refusalText(*result.refusal);
    if (result.failure) return failureText(*result.failure);
    return {};
}

namespace {

// The settling of the calorimeter away from the recorded surroundings, in words.
QString settlingText(const CoolingDoubt& doubt) {
    // Reads the offset without testing it, so the caller must have made sure that it is set;
    // doubtText does so before it calls.
    const double difference = *doubt.settlingOffset;
    const QString power =
        doubt.settlingPower
            ? QCoreApplication::translate("Steps", ", about %1 W").arg(QString::number(*doubt.settlingPower, 'g', 2))
            : QString();
    // Whether the offset the lab states for its sensors could hold the calorimeter there.
    const double stated = doubt.statedSensorOffset;
    // Twice the stated offset is the limit: with u = 0.3 K a difference of 0.5 °C is covered (0.5
    // ≤ 0.6), one of 0.7 °C is not. Writing the test as !(stated > 0) leaves the sentence out for
    // zero and also for NaN.
    const QString covered =
        !(stated > 0) ? QString()
        : std::fabs(difference) <= 2 * stated
            ? QCoreApplication::translate("Steps", " The stated offset of the sensors (u = %1 K) covers it.").arg(QString::number(stated, 'g', 2))
            : QCoreApplication::translate("Steps", " The stated offset of the sensors (u = %1 K) does not cover it.")
                  .arg(QString::number(stated, 'g', 2));
    // The sign is told by "above" or "below", so the number itself is printed without it: -0.84
    // becomes "0.8 °C below". The optional pieces for %3 and %4 carry their own leading comma or
    // space and vanish without a trace when empty.
    return QCoreApplication::translate("Steps", 
               "The calorimeter settles %1 °C %2 the recorded surroundings: a steady power such as "
               "stirring%3, or an offset between the calorimeter's and the outside sensor (the curve cannot "
               "tell the two apart), or cooling that is not Newtonian; α and Q may be off!%4")
        .arg(QString::number(std::fabs(difference), 'f', 1),
             difference > 0 ? QCoreApplication::translate("Steps", "above") : QCoreApplication::translate("Steps", "below"), power, covered);
}

} // namespace

QString doubtText(const CoolingDoubt& doubt) {
    const QString drift = doubt.surroundingsChange
                              ? QCoreApplication::translate("Steps", "The temperature of the surroundings changes by %1 °C in this "
                                               "interval; α may be off!")
                                    .arg(QString::number(*doubt.surroundingsChange, 'f', 2))
                              : QString();
    if (!doubt.settlingOffset) return drift;
    // The separating space is added only when a drift text precedes, so a settling doubt alone
    // does not start with a blank.
    return (drift.isEmpty() ? QString() : drift + ' ') + settlingText(doubt);
}

// A press that starts a new calibration returns its one notice at once, and nothing about gaps or
// the fit is added. Otherwise the remarks are collected in the order in which they are read: gaps,
// start of the fit, source of C_p, doubts.
QString pressNotice(const PressResult& result) {
    switch (result.newCalibration) {
    case NewCalibration::SetAside:
        return newCalibrationText(result.setAside);
    case NewCalibration::Begun:
        return newCalibrationBegunText();
    case NewCalibration::None:
        break;
    }
    QStringList notes;
    // This runs before the success test below, so a marker in a gap is also reported when the
    // press has not completed a step. The sentence names the marker, the edges of the gap and the
    // sample that is used in its place.
    for (const PressResult::MarkerInGap& gap : result.markersInGaps)
        notes << QCoreApplication::translate("Steps", "The marker at %1 s lies in a gap without samples (%2 s to %3 s): the interval %4 at "
                                "the sample at %5 s.")
                     .arg(QString::number(gap.marker, 'f', 1), QString::number(gap.from, 'f', 1),
                          QString::number(gap.to, 'f', 1),
                          gap.intervalEnd ? QCoreApplication::translate("Steps", "ends") : QCoreApplication::translate("Steps", "begins"),
                          QString::number(gap.sample, 'f', 1));
    // Past this line alphaFrom is known to be set, which the dereferences below rely on. Without
    // it, or without success, only the gap remarks are returned, joined to an empty string if
    // there were none.
    if (!result.succeeded() || !result.alphaFrom) return notes.join(' ');
    if (result.secondStart) notes << secondStartText();
    if (*result.alphaFrom == AnalysisState::AlphaFrom::Calibration) notes << alphaFromCalibrationText();
    if (*result.alphaFrom == AnalysisState::AlphaFrom::Unknown) notes << alphaUnknownText();
    if (const QString doubt = doubtText(result.doubt); !doubt.isEmpty()) notes << doubt;
    return notes.join(' ');
}

} // namespace core
