// The chart's visible window without the main window: the range edits' bounds kept in
// order, the markers' start positions from the time axis, and a run followed.
#include "gui/chart_ranges.h"
#include "gui/program_state.h"
#include "widgets/chart_widget.h"
#include "widgets/float_spin_edit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The order of the members matters: the view refers to the chart and the three edits, and the
// ranges to the view, so each is built after what it uses and destroyed before it. The window
// comes before its child widgets, which are then gone before it could delete them.
struct Ranges : ::testing::Test {
    gui::ProgramState program;
    QWidget window;
    gui::ChartWidget widget{program.chart.renderer, &window};
    gui::FloatSpinEdit tempMax{10, 40, 0.01, 35, &window};
    gui::FloatSpinEdit tempMin{10, 35, 0.01, 20, &window};
    gui::FloatSpinEdit timeMax{0, 1000000, 0.1, 2000, &window};
    gui::WidgetChartRangesView view{widget, program.chart, tempMax, tempMin, timeMax};
    gui::ChartRanges ranges{view, program.session};

    const chart::Axis& temperatures() const { return widget.axis(gui::ChartWidget::LEFT_AXIS); }
};

} // namespace

// The bound being applied is the one that yields, by 0.001, while the other stays: a highest of 25
// against a lowest of 30 becomes 30.001.
TEST_F(Ranges, BoundsStayInOrder) {
    tempMin.setValue(30);
    tempMax.setValue(25);
    ranges.applyTempMax();
    EXPECT_DOUBLE_EQ(tempMax.value(), 30.001) << "the highest goes just above the lowest";
    EXPECT_DOUBLE_EQ(temperatures().min, 30);
    EXPECT_DOUBLE_EQ(temperatures().max, 30.001);

    // Goes on from the highest of 30.001 left above: 31 is beyond it, so the lowest becomes 30.001
    // − 0.001 = 30.
    tempMin.setValue(31);
    ranges.applyTempMin();
    EXPECT_DOUBLE_EQ(tempMin.value(), 30.0) << "the lowest goes just below the highest";

    timeMax.setValue(4000);
    ranges.applyTimeMax();
    EXPECT_DOUBLE_EQ(widget.axis(gui::ChartWidget::BOTTOM_AXIS).max, 4000);
    EXPECT_DOUBLE_EQ(program.session.markers().TEXP1, 400)
        << "the markers start at 10 % of the time axis";
}

// The first sample lies within 0 to 2000 s and 20 to 35 °C, so follow() returns false. The second
// is past both upper bounds, and either range moving makes it return true.
TEST_F(Ranges, ARunIsFollowed) {
    core::DATA_T inside;
    inside.MTIME = 100;
    inside.T = 25;
    EXPECT_FALSE(ranges.follow(inside));
    core::DATA_T late = inside;
    late.MTIME = 3000;
    late.T = 36.2;
    EXPECT_TRUE(ranges.follow(late));
    EXPECT_DOUBLE_EQ(timeMax.value(), 4500) << "1.5 times the sample's time";
    EXPECT_DOUBLE_EQ(tempMax.value(), core::followingMaximum(36.2));
    // The sample was handed to follow() but never added to the session's measurement, so the
    // redraw finds no points.
    EXPECT_EQ(program.chart.samples.count(), 0)
        << "drawn anew from the measurement, which is empty";
}

namespace {

// A view without widgets: edits that hold any value (the largest time 1000000 s), and the
// chart's axes and drawing recorded as calls.
class FakeRangesView : public gui::ChartRangesView {
public:
    double tempMax() const override { return tempMax_; }
    double tempMin() const override { return tempMin_; }
    double timeMax() const override { return timeMax_; }
    double timeMaxLimit() const override { return 1000000; }
    void setTempMax(double value) override { tempMax_ = value; }
    void setTempMin(double value) override { tempMin_ = value; }
    void setTimeMax(double value) override { timeMax_ = value; }
    // Keeps the value for shownTimeMax() and passes the call on to the mocked timeAxis(), so a
    // test can expect the call while the presenter still reads back the axis it set.
    void showTimeAxis(double max) override {
        shownTimeMax_ = max;
        timeAxis(max);
    }
    double shownTimeMax() const override { return shownTimeMax_; }
    MOCK_METHOD(void, timeAxis, (double max));
    MOCK_METHOD(void, showTemperatureAxis, (double min, double max), (override));
    MOCK_METHOD(void, clearPoints, (), (override));
    MOCK_METHOD(void, plot, (const core::DATA_T& sample, const core::PlotWindow& window), (override));
    MOCK_METHOD(void, plotAll,
                (const core::Measurement& m, const core::PlotWindow& window, const std::vector<core::WildReading>& wild),
                (override));

    // The same starting window as the widgets of the Ranges fixture; the tests write these fields
    // directly, as a user would type into the edits.
    double tempMax_ = 35, tempMin_ = 20, timeMax_ = 2000, shownTimeMax_ = 2000;
};

// Compares with ==, without a tolerance, so the presenter's sums must give exactly the doubles
// written in the test.
MATCHER_P3(WindowOf, tempMin, tempMax, timeMax, "") {
    return arg.tempMin == tempMin && arg.tempMax == tempMax && arg.timeMax == timeMax;
}

} // namespace

// The ranges against a fake view: a typed bound kept in order and shown with the points
// drawn anew in the window; a run's sample past the window widens it once per direction.
TEST(RangesPresenter, KeepsTheBoundsInOrderAndFollowsARun) {
    using ::testing::_;
    using ::testing::InSequence;
    core::EvaluationSession session;
    testing::NiceMock<FakeRangesView> view;
    gui::ChartRanges ranges(view, session);
    view.tempMin_ = 30;
    view.tempMax_ = 25;
    {
        // Only expectations made while this object lives are ordered: the old points go first,
        // then the axis moves, then the points are drawn in the new window.
        InSequence order;
        EXPECT_CALL(view, clearPoints());
        EXPECT_CALL(view, showTemperatureAxis(30, 30.001));
        EXPECT_CALL(view, plotAll(_, WindowOf(30, 30.001, 2000), _));
    }
    ranges.applyTempMax();
    // Checks the calls so far and drops their expectations, so that the next step's calls are not
    // counted against them.
    testing::Mock::VerifyAndClearExpectations(&view);

    // Back to 20 to 35 °C, since applying the bound left 30 to 30.001 in the fields.
    view.tempMin_ = 20;
    view.tempMax_ = 35;
    core::DATA_T late;
    late.MTIME = 3000;
    late.T = 36.2;
    // 1.5 × 3000 s = 4500 s; the lowest temperature stays at 20 while the highest rises to 36.5,
    // above the sample's 36.2.
    EXPECT_CALL(view, timeAxis(4500));
    EXPECT_CALL(view, showTemperatureAxis(20, 36.5));
    EXPECT_CALL(view, plotAll(_, _, _)).Times(2); // once for each range that moved
    EXPECT_TRUE(ranges.follow(late));
    EXPECT_EQ(session.markers().TEXP1, 450) << "the markers start from the new time axis";
    testing::Mock::VerifyAndClearExpectations(&view);

    // Still 36.2 °C, now below the widened 36.5, and 3100 s is below 4500 s, so neither range has
    // to move.
    core::DATA_T inside = late;
    inside.MTIME = 3100;
    // The zero must be stated, as a NiceMock lets calls without an expectation pass in silence.
    EXPECT_CALL(view, plotAll(_, _, _)).Times(0);
    EXPECT_FALSE(ranges.follow(inside)) << "inside the window nothing is drawn anew";
    EXPECT_CALL(view, plot(_, WindowOf(20, 36.5, 4500)));
    ranges.plot(inside);
}
