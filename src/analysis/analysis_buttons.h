#pragma once
// The two-press protocol of the four analysis buttons. The first press shows the two
// markers at the step's start positions; the second press turns the markers into the
// sample range N0..N1 and runs the step on it.

#include "analysis/analysis_steps.h"
#include "analysis/ranges.h"

#include <QString>
#include <QStringList>

namespace core {

// Captions of the buttons when idle, and of every button while its interval is selected.
QString stepCaption(AnalysisStep step);
inline const QString SELECT_INTERVAL = QStringLiteral("Select interval");

// Said after a cooling fit that the method's start did not find.
// The refusal of "Integral" without a calibration.
inline const QString NOT_DETERMINED = QStringLiteral("The parameters of the calorimeter are not determined!");
inline const QString SECOND_START = QStringLiteral(
    "The cooling curve was found from a second start (its asymptote taken from the curve itself, not from the "
    "outside sensor).");
// Said after a cooling fit whose α does not come from this measurement's heating line.
inline const QString ALPHA_FROM_CALIBRATION = QStringLiteral("α uses the calibration's C_p.");
inline const QString ALPHA_UNKNOWN =
    QStringLiteral("α is not computed: neither a heating line of this measurement nor a calibration gives C_p.");

// The message that refuses a press of the button in its current state, or empty.
QString stepRefusal(AnalysisStep step, const AnalysisState& state);

struct MarkerPositions {
    double first;
    double second;
};

struct PressResult {
    enum class Kind {
        Ignored,  // no samples: nothing happens
        Refused,  // a step before this one is missing: `message` says which
        Selecting, // first press: the markers go to `markers`
        Ran,      // second press: the step ran, or `message` says why its fit failed
    } kind;
    QString message;
    MarkerPositions markers{0, 0};
    // A step that ran may still carry a doubt about its result, said without refusing it.
    QString warning{};
};

// Everything a press of an analysis button changes outside the chart. timeMin and timeMax
// are the time-axis range at the press, `markers` the markers' current positions.
PressResult pressAnalysisButton(AnalysisStep step, AnalysisState& state, MarkerTimes& times,
                                const Measurement& m, double R, double timeMin, double timeMax,
                                MarkerPositions markers);

} // namespace core
