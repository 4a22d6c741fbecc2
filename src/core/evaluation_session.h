#pragma once
// One evaluation: the measurement, the heater resistance R, the analysis state, the marker
// times, and the two-press protocol of the four analysis buttons with its refusals and
// messages. The window and warmbox-eval both drive it; neither holds evaluation logic of
// its own.

#include "core/analysis_buttons.h"
#include "core/measurement_file.h"
#include "core/result_text.h"
#include "core/settings.h"

#include <memory>

namespace core {

class EvaluationSession {
public:
    EvaluationSession();

    Measurement& measurement() { return *measurement_; }
    const Measurement& measurement() const { return *measurement_; }
    AnalysisState& analysis() { return analysis_; }
    const AnalysisState& analysis() const { return analysis_; }
    MarkerTimes& markers() { return markers_; }

    // Heater resistance, Ω; always a positive number.
    double R() const { return R_; }
    void setR(double R) { R_ = R; }

    // "ReLoad": reads the file into the measurement and takes R from its first line when it
    // holds one. The result blocks are hidden and a pending interval selection ends, so
    // that no second press fits the new measurement on markers left from the old one.
    LoadResult load(const QString& path);
    // The same for the contents of a measurement file read from elsewhere (standard input).
    LoadResult loadContents(std::string_view contents);
    // A new run begins: the same ending of results and selections, and no samples.
    void startRun();
    // Ends the selection of every analysis button; the steps whose selection ended.
    std::vector<AnalysisStep> endSelections();

    // A press of an analysis button; timeMin and timeMax are the time-axis range, `markers`
    // the markers' positions at the press.
    PressResult press(AnalysisStep step, double timeMin, double timeMax, MarkerPositions markers);
    // Both presses of a step with the markers at the two times, as a user does who drags
    // them there: Ran (with the failure message of its fit, if any), Refused or Ignored
    // (no samples, with NO_SAMPLES as message).
    PressResult evaluate(AnalysisStep step, MarkerPositions times);

    // Starts from a stored calibration: the calibrating steps count as done. Its
    // uncertainties are unknown unless given, with cov(ALPHA_BASE, C_P_BASE).
    void setCalibration(double C_P_BASE, double ALPHA_BASE, std::optional<double> uC_P_BASE = {},
                        std::optional<double> uALPHA_BASE = {}, double covariance = 0);

    std::vector<ResultLine> resultText() const { return core::resultText(analysis_); }

private:
    MeasurementBuffer measurement_;
    AnalysisState analysis_;
    MarkerTimes markers_;
    double R_ = DEFAULT_R;
};

// The message of a requested step on a measurement without samples (the window stays
// silent then; a command-line evaluation must not).
inline const QString NO_SAMPLES = QStringLiteral("The measurement holds no samples!");

} // namespace core
