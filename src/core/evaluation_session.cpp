/*
 * Keeps the measurement, R, the analysis state and the markers together and routes loading, button
 * presses and a stored calibration through them. Each load and each new run first ends pending
 * selections and clears the display flags, then changes the samples. An evaluation without a user
 * goes through the same press path as the buttons.
 */
#include "core/evaluation_session.h"

namespace core {

EvaluationSession::EvaluationSession() : measurement_(makeMeasurement()) {
    analysis_.allocateWorkArrays();
}

LoadResult EvaluationSession::load(const QString& path) {
    // Done before the read, so selections and displayed results are gone even when the file cannot
    // be opened.
    endSelections();
    analysis_.clearDisplayFlags();
    LoadResult loaded = readMeasurementFile(path, *measurement_);
    if (loaded.loaded) ++measurement_->number;
    // A file without a usable resistance leaves the earlier R in force.
    if (loaded.R) R_ = *loaded.R;
    return loaded;
}

LoadResult EvaluationSession::loadContents(std::string_view contents) {
    endSelections();
    analysis_.clearDisplayFlags();
    const ParsedMeasurement parsed = parseMeasurement(contents, *measurement_);
    // parseMeasurement leaves DATANUM alone, so the new row count takes effect here.
    measurement_->DATANUM = parsed.rows;
    ++measurement_->number;
    if (parsed.R) R_ = *parsed.R;
    return {true, parsed.R, stopProblem(parsed, QStringLiteral("the standard input"))};
}

void EvaluationSession::startRun() {
    endSelections();
    analysis_.clearDisplayFlags();
    measurement_->DATANUM = 0;
    measurement_->recordedBlock = 0;
    ++measurement_->number;
}

std::vector<AnalysisStep> EvaluationSession::endSelections() {
    std::vector<AnalysisStep> ended;
    for (AnalysisStep step : ANALYSIS_STEPS) {
        // A reference, so that the reset below reaches the stored flag.
        bool& selecting = analysis_.selecting[static_cast<int>(step)];
        if (selecting) ended.push_back(step);
        selecting = false;
    }
    return ended;
}

PressResult EvaluationSession::press(AnalysisStep step, double timeMin, double timeMax, MarkerPositions markers) {
    return pressAnalysisButton(step, analysis_, markers_, *measurement_, R_, timeMin, timeMax, markers);
}

PressResult EvaluationSession::evaluate(AnalysisStep step, MarkerPositions times) {
    if (measurement_->DATANUM == 0) return {PressResult::Kind::Ignored, NO_SAMPLES};
    const PressResult first = press(step, times.first, times.second, times);
    if (first.kind != PressResult::Kind::Selecting) return first;
    // The first press only opened the selection; this one, with the same times, closes it and runs
    // the step.
    return press(step, times.first, times.second, times);
}

void EvaluationSession::setCalibration(double C_P_BASE, double ALPHA_BASE, std::optional<double> uC_P_BASE,
                                       std::optional<double> uALPHA_BASE, double covariance) {
    analysis_.C_P_BASE = C_P_BASE;
    analysis_.ALPHA_BASE = ALPHA_BASE;
    analysis_.u.C_P_BASE = uC_P_BASE;
    analysis_.u.ALPHA_BASE = uALPHA_BASE;
    analysis_.covarianceBase = covariance;
    analysis_.BASEDONE = analysis_.LINEDONE = analysis_.EXPDONE = true;
}

} // namespace core
