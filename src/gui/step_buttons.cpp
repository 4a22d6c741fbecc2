/*
 * Carries the press of a step's button through the session and turns the answer into messages,
 * markers, curves and captions. The session decides whether a press is ignored, refused, opens a
 * selection or runs the step. Between the first press and the second, the chart's two markers hold
 * the interval. Typed times and suggested intervals only move these markers, so the next press
 * reads whatever positions they have by then.
 */
#include "gui/step_buttons.h"

#include "analysis/auto_intervals.h"
#include "base/number_format.h"
#include "report/step_text.h"
#include "widgets/dialog_service.h"

#include <algorithm>

namespace gui {

using core::AnalysisStep;

namespace {

// A refusal or failure in words, with what a student can do about it where the message
// alone does not say.
QString withWhatToDo(AnalysisStep step, const core::PressResult& result) {
    const QString message = core::pressMessage(result);
    // This advice fits the cooling curve alone; another step that does not converge keeps the
    // plain message.
    if (step == AnalysisStep::CoolingCurve && result.failure &&
        result.failure->problem == core::StepProblem::NotConverged)
        return message + StepButtons::tr("\nMark the cooling curve after its peak, where the temperature falls "
                                        "steadily, up to the end of the measurement.");
    if (result.refusal == core::StepRefusal::NotDetermined)
        return message + StepButtons::tr("\nEvaluate a calibration run first (\"Fit base\", \"Fit linear\" and "
                                        "\"Fit exp.\"), or take its energy balance as the calibration in the Results "
                                        "window; then load this measurement and press \"Integral\".");
    return message;
}

} // namespace

StepButtons::StepButtons(StepView& view, core::EvaluationSession& session, plots::TemperatureChart& chart,
                         DialogService& dialogs)
    : view_(view), session_(session), chart_(chart), dialogs_(dialogs) {}

void StepButtons::press(AnalysisStep step) {
    using Kind = core::PressResult::Kind;
    // The marker positions go along with every press, also a first one, whose answer brings the
    // start positions that replace them below.
    const core::PressResult result = session_.press(step, view_.timeAxisMin(), view_.timeAxisMax(),
                                                    {chart_.marker1.position(), chart_.marker2.position()});
    if (result.kind == Kind::Ignored) {
        dialogs_.message(core::noSamplesText()); // the step cannot run: there is nothing to fit
        return;
    }
    // Ignored and refused presses return before the view is touched, so captions, markers and
    // curves stay as they were.
    if (result.kind == Kind::Refused) {
        dialogs_.message(withWhatToDo(step, result));
        return;
    }

    chart_.marker1.setVisible(true);
    chart_.marker2.setVisible(true);
    if (result.kind == Kind::Selecting) {
        // A new calibration starts; one set aside can come back.
        const QString notice = core::pressNotice(result);
        // The offer needs both a notice and a calibration that was set aside; a notice alone goes
        // to the status line.
        if (!notice.isEmpty() && !session_.previousCalibration().isEmpty()) view_.offerPreviousCalibration(notice);
        else if (!notice.isEmpty()) view_.status(notice);
        view_.showResults();
        view_.showSelecting(step, true);
        hideCurves();
        chart_.marker1.setPosition(result.markers.first);
        chart_.marker2.setPosition(result.markers.second);
        view_.redraw(); // the result text goes with the display flags
        return;
    }

    // The caption goes back before the failure is looked at, so a failed step does not leave its
    // button red. The markers stay visible in that case.
    view_.showSelecting(step, false);
    if (result.failure) {
        dialogs_.message(withWhatToDo(step, result));
        return;
    }
    switch (step) {
    case AnalysisStep::Baseline:
        chart_.baseline.setVisible(true);
        break;
    case AnalysisStep::HeatingLine:
        chart_.heatingLine.setVisible(true);
        break;
    case AnalysisStep::CoolingCurve:
        chart_.coolingCurve.setVisible(true);
        break;
    case AnalysisStep::Integral:
        view_.raiseTemperatureAxis();
        break;
    }
    view_.redraw();
    view_.showResults();
    if (const QString notice = core::pressNotice(result); !notice.isEmpty()) view_.status(notice);
}

void StepButtons::pressByKeyboard(AnalysisStep step) {
    press(step);
    // The flag is read after the press: it is set only while the step waits for its interval, and
    // otherwise there are no times to ask for.
    if (!session_.analysis().selecting[static_cast<int>(step)]) return;
    const std::optional<std::pair<QString, QString>> typed = dialogs_.twoNumbers(
        tr("Interval of \"%1\"").arg(core::stepCaption(step)), tr("Start of the interval [s]:"),
        core::formatFixed(chart_.marker1.position(), 3), tr("End of the interval [s]:"),
        core::formatFixed(chart_.marker2.position(), 3));
    if (!typed) return;
    // Both times are checked before either marker moves. On an axis from 0 s to 600 s, typing 100
    // and 700 brings one message and leaves both markers in place.
    const std::optional<double> first = timeOnTheAxis(typed->first);
    if (!first) return;
    const std::optional<double> second = timeOnTheAxis(typed->second);
    if (!second) return;
    chart_.marker1.setPosition(*first);
    chart_.marker2.setPosition(*second);
    view_.status(tr("Markers at %1 s and %2 s: press \"%3\" again (Enter) to run it.")
                .arg(core::formatGeneral(*first), core::formatGeneral(*second), core::stepCaption(step)));
}

void StepButtons::typeMarkerTime(chart::ConstantLine& marker) {
    const std::optional<QString> text = dialogs_.number(tr("Marker"), tr("Time of the marker [s]:"),
                                                        core::formatFixed(marker.position(), 3));
    if (!text) return;
    if (const std::optional<double> typed = timeOnTheAxis(*text)) marker.setPosition(*typed);
}

// Both ends of the axis count as inside: from 0 s to 600 s, 600 is accepted and 600.5 is not. The
// message is shown here, so callers just stop on an empty result.
std::optional<double> StepButtons::timeOnTheAxis(const QString& text) const {
    const double min = view_.timeAxisMin(), max = view_.timeAxisMax();
    const std::optional<double> typed = core::readTypedNumber(text);
    if (typed && *typed >= min && *typed <= max) return typed;
    dialogs_.message(tr("The time must lie between %1 s and %2 s!").arg(core::formatGeneral(min), core::formatGeneral(max)));
    return std::nullopt;
}

void StepButtons::endSelections() {
    session_.endSelections();
    // Also those that a load of the session ended already.
    for (const AnalysisStep step : core::ANALYSIS_STEPS) view_.showSelecting(step, false);
    chart_.marker1.setVisible(false);
    chart_.marker2.setVisible(false);
}

void StepButtons::hideCurves() {
    // The list holds pointers because a list of the series themselves would hold copies, and the
    // chart's own curves would stay visible.
    for (chart::Series* curve : std::initializer_list<chart::Series*>{&chart_.baseline, &chart_.heatingLine,
                                                                      &chart_.coolingCurve})
        curve->setVisible(false);
}

// An empty text means that the markers were placed; any other text is the reason to show, and then
// no marker has moved.
QString StepButtons::suggestMarkers() {
    const auto& selecting = session_.analysis().selecting;
    const auto* selected = std::find(std::begin(selecting), std::end(selecting), true);
    if (selected == std::end(selecting))
        return tr("Press a step's button first; then \"Suggest intervals\" places its markers.");
    // The distance from the first flag serves as index into the intervals, the problems and
    // ANALYSIS_STEPS, so all of them must keep the order of the step numbers. With several flags
    // set, the first one counts.
    const auto step = static_cast<std::size_t>(selected - std::begin(selecting));
    const core::PlacedIntervals placed = session_.placeIntervals();
    const std::optional<core::Interval>& interval = placed.intervals[step];
    if (!interval)
        return placed.problems[step].isEmpty()
                   ? tr("No interval to suggest for this step.")
                   : tr("No interval to suggest for \"%1\": %2.")
                         .arg(core::stepCaption(core::ANALYSIS_STEPS[step]), placed.problems[step]);
    chart_.marker1.setPosition(interval->first);
    chart_.marker2.setPosition(interval->second);
    view_.redraw();
    return {};
}

} // namespace gui
