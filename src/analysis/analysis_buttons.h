#pragma once
// The two-press protocol of the four analysis buttons. The first press shows the two
// markers at the step's start positions; the second press turns the markers into the
// sample range N0..N1 and runs the step on it. What a press did is told in codes; the
// report puts them into words.

#include "analysis/ranges.h"
#include "analysis/step_application.h"
#include "analysis/step_refusals.h"

namespace core {

struct MarkerPositions {
    double first;
    double second;
};

// The notice of a first press of "Fit base" while a calibration is in use.
enum class NewCalibration {
    None,
    SetAside, // the calibration in use is set aside and can come back
    Begun,    // the calibration begun had no cooling fit yet: nothing complete is set aside
};

struct PressResult {
    enum class Kind {
        Ignored,   // no samples: nothing happens
        Refused,   // a step before this one is missing: `refusal` says which
        Selecting, // first press: the markers go to `markers`
        Ran,       // second press: the step ran, or `failure` says why its fit failed
    } kind;
    std::optional<StepRefusal> refusal{};
    std::optional<StepFailure> failure{};
    MarkerPositions markers{0, 0};
    // A cooling fit that ran: whose C_p its α took, and its doubts.
    std::optional<AnalysisState::AlphaFrom> alphaFrom{};
    bool secondStart = false;
    CoolingDoubt doubt{};
    // A first press of "Fit base" that starts a new calibration, with the calibration set
    // aside in words.
    NewCalibration newCalibration = NewCalibration::None;
    QString setAside{};
    // A step that ran with a marker inside a gap of the samples: where the marker was, and
    // the sample where the interval really begins or ends.
    struct MarkerInGap {
        double marker, from, to, sample; // s
        bool intervalEnd;                // the later marker (else the earlier)
    };
    std::vector<MarkerInGap> markersInGaps{};

    // The step ran and took its result.
    bool succeeded() const { return kind == Kind::Ran && !failure; }
};

// Everything a press of an analysis button changes outside the chart. timeMin and timeMax
// are the time-axis range at the press, `markers` the markers' current positions.
PressResult pressAnalysisButton(AnalysisStep step, AnalysisState& state, MarkerTimes& times,
                                const Measurement& m, double R, double timeMin, double timeMax,
                                MarkerPositions markers);

} // namespace core
