// The steps' buttons without the main window: a press without samples is said, the first
// press selects with the markers shown, the second runs the step and shows its curve, and
// a reload's end of the selections gives the caption back.
#include "gui/program_state.h"
#include "gui/results_presenter.h"
#include "gui/step_buttons.h"
#include "sim/example_runs.h"
#include "support/scripted_dialogs.h"
#include "widgets/chart_widget.h"
#include "widgets/color_button.h"
#include "widgets/notices.h"

#include <gtest/gtest.h>

namespace {

struct Steps : ::testing::Test {
    gui::ProgramState program;
    QWidget window;
    gui::ChartWidget widget{program.chart.renderer, &window};
    gui::ColorButton base{"Fit base", gui::clSilver, &window}, line{"Fit linear", gui::clSilver, &window},
        cooling{"Fit exp.", gui::clSilver, &window}, integral{"Integral", gui::clSilver, &window};
    ScriptedDialogs dialogs;
    gui::Notices notices{window};
    gui::ResultsPresenter results{window, program.session, notices};
    QStringList status;
    gui::StepButtons steps{{base, line, cooling, integral}, program.session, program.chart, widget, dialogs, results,
                           [this](const QString& text) { status << text; }};
};

} // namespace

TEST_F(Steps, TwoPressesRunAStep) {
    steps.press(core::AnalysisStep::Baseline);
    EXPECT_EQ(dialogs.messages, QStringList{"The measurement holds no samples!"});

    program.session.startRun();
    sim::calibrationRun(sim::CalorimeterParameters{}, program.session.measurement());
    widget.setAxisMax(gui::ChartWidget::BOTTOM_AXIS, 6300);
    steps.press(core::AnalysisStep::Baseline);
    EXPECT_EQ(base.text(), "Select interval");
    EXPECT_TRUE(program.chart.marker1.isVisible() && program.chart.marker2.isVisible());
    program.chart.marker1.setPosition(50);
    program.chart.marker2.setPosition(550);
    steps.press(core::AnalysisStep::Baseline);
    EXPECT_EQ(base.text(), "Fit base");
    EXPECT_TRUE(program.chart.baseline.isVisible());
    EXPECT_TRUE(program.session.analysis().BASEDONE);

    steps.press(core::AnalysisStep::HeatingLine);
    EXPECT_EQ(line.text(), "Select interval");
    steps.endSelections();
    EXPECT_EQ(line.text(), "Fit linear");
    EXPECT_FALSE(program.chart.marker1.isVisible());
    EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
}
