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

#include <gmock/gmock.h>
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
    gui::WidgetStepView view{{base, line, cooling, integral}, widget, results,
                             [this](const QString& text) { status << text; }};
    gui::StepButtons steps{view, program.session, program.chart, dialogs};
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

namespace {

class FakeStepView : public gui::StepView {
  public:
    MOCK_METHOD(void, showSelecting, (core::AnalysisStep step, bool selecting), (override));
    MOCK_METHOD(double, timeAxisMin, (), (const, override));
    MOCK_METHOD(double, timeAxisMax, (), (const, override));
    MOCK_METHOD(void, redraw, (), (override));
    MOCK_METHOD(void, raiseTemperatureAxis, (), (override));
    MOCK_METHOD(void, status, (const QString& text), (override));
    MOCK_METHOD(void, showResults, (), (override));
    MOCK_METHOD(void, offerPreviousCalibration, (const QString& notice), (override));
};

} // namespace

// The buttons against a fake view: a refused press shows nothing but its message, the first
// press shows the step selected, the second shows it idle with its curve drawn.
TEST(StepButtonsView, APressShowsWhatTheSessionDid) {
    using core::AnalysisStep;
    using ::testing::Return;
    gui::ProgramState program;
    ScriptedDialogs dialogs;
    ::testing::StrictMock<FakeStepView> view;
    // The time axis may be read at any time; everything else the view shows is expected.
    auto timeAxis = [&view] {
        EXPECT_CALL(view, timeAxisMin()).WillRepeatedly(Return(0.0));
        EXPECT_CALL(view, timeAxisMax()).WillRepeatedly(Return(6300.0));
    };
    timeAxis();
    gui::StepButtons steps{view, program.session, program.chart, dialogs};
    program.session.startRun();
    sim::calibrationRun(sim::CalorimeterParameters{}, program.session.measurement());

    steps.press(AnalysisStep::HeatingLine);
    EXPECT_EQ(dialogs.messages, QStringList{"Run \"Fit base\" first!"});
    ::testing::Mock::VerifyAndClearExpectations(&view);
    timeAxis();
    {
        ::testing::InSequence order;
        EXPECT_CALL(view, showResults());
        EXPECT_CALL(view, showSelecting(AnalysisStep::Baseline, true));
        EXPECT_CALL(view, redraw());
    }
    steps.press(AnalysisStep::Baseline);
    EXPECT_TRUE(program.chart.marker1.isVisible());
    program.chart.marker1.setPosition(50);
    program.chart.marker2.setPosition(550);
    ::testing::Mock::VerifyAndClearExpectations(&view);
    timeAxis();
    {
        ::testing::InSequence order;
        EXPECT_CALL(view, showSelecting(AnalysisStep::Baseline, false));
        EXPECT_CALL(view, redraw());
        EXPECT_CALL(view, showResults());
    }
    steps.press(AnalysisStep::Baseline);
    EXPECT_TRUE(program.chart.baseline.isVisible());
    EXPECT_TRUE(program.session.analysis().BASEDONE);
}
