#pragma once
// The four evaluation steps as their buttons carry them out: the first press shows the two
// markers at the step's start positions under the caption "Select interval" in red; the
// second runs the step on the marked interval and shows its curve, or says why it could
// not (with what to do where the message alone does not say). "Suggest intervals" places
// the markers of the step being selected; a reload or a new run ends every selection. The
// buttons and the chart's drawing are shown through a small view (StepView).

#include "analysis/evaluation_session.h"
#include "gui/step_view.h"
#include "plots/temperature_chart.h"

#include <QCoreApplication>
#include <QString>

namespace gui {

class DialogService;

class StepButtons {
    Q_DECLARE_TR_FUNCTIONS(StepButtons)

public:
    // Every part must outlive the buttons. `chart` holds the markers and curves that the
    // view draws.
    StepButtons(StepView& view, core::EvaluationSession& session, plots::TemperatureChart& chart,
                DialogService& dialogs);

    void press(core::AnalysisStep step);
    // A press by keyboard (Enter on the focused button): a first press asks both marker
    // times in one dialog, so that no step needs the mouse; a second runs the step.
    void pressByKeyboard(core::AnalysisStep step);
    // A marker's time, typed: checked against the time axis, then placed as if dragged.
    void typeMarkerTime(chart::ConstantLine& marker);
    // Every pending selection ends (also one that a load ended already): every caption
    // goes back and the markers are hidden.
    void endSelections();
    // The baseline, heating line and cooling curve are hidden.
    void hideCurves();
    // The markers of the step being selected go to the interval that warmbox-eval --auto
    // would choose, for the student to start from and adjust; else why they cannot.
    QString suggestMarkers();

private:
    // A typed time within the time axis, or none (said) where the text is none.
    std::optional<double> timeOnTheAxis(const QString& text) const;

    StepView& view_;
    core::EvaluationSession& session_;
    plots::TemperatureChart& chart_;
    DialogService& dialogs_;
};

} // namespace gui
