// The chart's visible window without the main window: the range edits' bounds kept in
// order, the markers' start positions from the time axis, and a run followed.
#include "gui/chart_ranges.h"
#include "gui/program_state.h"
#include "widgets/chart_widget.h"
#include "widgets/float_spin_edit.h"

#include <gtest/gtest.h>

namespace {

struct Ranges : ::testing::Test {
    gui::ProgramState program;
    QWidget window;
    gui::ChartWidget widget{program.chart.renderer, &window};
    gui::FloatSpinEdit tempMax{10, 40, 0.01, 35, &window};
    gui::FloatSpinEdit tempMin{10, 35, 0.01, 20, &window};
    gui::FloatSpinEdit timeMax{0, 1000000, 0.1, 2000, &window};
    gui::ChartRanges ranges{widget, program.chart, program.session, tempMax, tempMin, timeMax};

    const chart::Axis& temperatures() const { return widget.axis(gui::ChartWidget::LEFT_AXIS); }
};

} // namespace

TEST_F(Ranges, BoundsStayInOrder) {
    tempMin.setValue(30);
    tempMax.setValue(25);
    ranges.applyTempMax();
    EXPECT_DOUBLE_EQ(tempMax.value(), 30.001) << "the highest goes just above the lowest";
    EXPECT_DOUBLE_EQ(temperatures().min, 30);
    EXPECT_DOUBLE_EQ(temperatures().max, 30.001);

    tempMin.setValue(31);
    ranges.applyTempMin();
    EXPECT_DOUBLE_EQ(tempMin.value(), 30.0) << "the lowest goes just below the highest";

    timeMax.setValue(4000);
    ranges.applyTimeMax();
    EXPECT_DOUBLE_EQ(widget.axis(gui::ChartWidget::BOTTOM_AXIS).max, 4000);
    EXPECT_DOUBLE_EQ(program.session.markers().TEXP1, 400)
        << "the markers start at 10 % of the time axis";
}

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
    EXPECT_EQ(program.chart.samples.count(), 0)
        << "drawn anew from the measurement, which is empty";
}
