#pragma once
// The words of the analysis buttons: their captions, why a press was refused, why a step
// failed, and what a step that ran wants said beside its result.

#include "analysis/analysis_buttons.h"

#include <QString>

namespace core {

// Captions of the buttons when idle, and of every button while its interval is selected.
QString stepCaption(AnalysisStep step);
// The caption of a step's button while its interval is being selected.
QString selectIntervalCaption();

// The refusal of "Integral" without a calibration.
QString notDeterminedText();
// Said after a cooling fit that the method's start did not find.
QString secondStartText();
// Said after a cooling fit whose α does not come from this measurement's heating line.
QString alphaFromCalibrationText();
QString alphaUnknownText();

// The notice when a first press of "Fit base" starts a new calibration while one is in use,
// naming the calibration set aside in words.
QString newCalibrationText(const QString& setAside);
// The same where the calibration begun had no cooling fit yet: nothing complete is set aside.
QString newCalibrationBegunText();

// The message of a requested step on a measurement without samples (the window stays
// silent then; a command-line evaluation must not).
QString noSamplesText();

QString refusalText(StepRefusal refusal);
// "The interval holds too few samples for this fit!", ...
QString failureText(const StepFailure& failure);
// The message that ends a press without a result: its refusal or its step's failure;
// empty for a press that selected or succeeded (NO_SAMPLES for one without samples).
QString pressMessage(const PressResult& result);
// The doubts of a cooling fit, in the order they are said (the drift first); empty when
// there are none.
QString doubtText(const CoolingDoubt& doubt);
// What a press that did not fail wants said beside its result: the new calibration, or
// the cooling fit's start, α's C_p and doubts; empty when there is nothing to say.
QString pressNotice(const PressResult& result);

} // namespace core
