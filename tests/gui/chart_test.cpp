// The chart's ranges, its point series and its rendering.
#include "chart/axis_marks.h"
#include "plots/evaluation_picture.h"
#include "widgets/fitting_window.h"
#include "gui/results_window.h"
#include "widgets/float_spin_edit.h"
#include "main_window_fixture.h"
#include "support/drive_window.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <functional>
#include <QLineEdit>
#include <QTest>

// The window tests of this file, under a suite name of their own.
class ChartWindow : public MainWindowTest {};

using Chart = gui::ChartWidget;

namespace {

void typeAndEnter(gui::FloatSpinEdit* edit, const QString& text) {
    edit->lineEdit()->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// How many pixels of the image are of the colour that `is` tells.
int pixelsWhere(const QImage& image, const std::function<bool(const QColor&)>& is) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += is(image.pixelColor(x, y));
    return count;
}

} // namespace

TEST_F(ChartWindow, ChartStartsWithItsRangesAndHiddenCurves) {
    WindowControls& w = start();
    EXPECT_EQ(w.TempChart->axis(Chart::LEFT_AXIS).title, "Temp [°C]");
    EXPECT_EQ(w.TempChart->axis(Chart::LEFT_AXIS).min, 20);
    EXPECT_EQ(w.TempChart->axis(Chart::LEFT_AXIS).max, 35);
    EXPECT_EQ(w.TempChart->axis(Chart::BOTTOM_AXIS).title, "Time [s]");
    EXPECT_EQ(w.TempChart->axis(Chart::BOTTOM_AXIS).min, 0);
    EXPECT_EQ(w.TempChart->axis(Chart::BOTTOM_AXIS).max, 2000);
    EXPECT_EQ(w.TempChart->axis(Chart::LEFT_AXIS).maxMarkSpacing, 100);
    EXPECT_TRUE(w.TempChartLineSeries.isVisible());
    for (const chart::Series* hidden : {static_cast<chart::Series*>(&w.ChartConstantLine1),
                                             static_cast<chart::Series*>(&w.ChartConstantLine2),
                                             static_cast<chart::Series*>(&w.LinFuncSeries),
                                             static_cast<chart::Series*>(&w.ExpFuncSeries),
                                             static_cast<chart::Series*>(&w.BaseFuncSeries)})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(w.ChartConstantLine1.position(), 10);
    EXPECT_EQ(w.ChartConstantLine2.position(), 200);
}

TEST_F(ChartWindow, CrossedTemperatureBoundsYield) {
    struct Case {
        const char* name;
        double min, max; // edits before
        bool editMax;    // which edit the user changes
        const char* typed;
        double axisMin, axisMax;
    };
    const Case cases[] = {
        {"maximum below minimum", 20, 35, true, "18", 20, 20.001},
        {"minimum above maximum", 20, 25, false, "30", 24.999, 25},
        {"minimum at the lowest maximum", 20, 10, false, "10", 10, 10},
    };
    for (const Case& c : cases) {
        WindowControls& w = start();
        w.TempminEdit->setValue(c.min);
        w.TempmaxEdit->setValue(c.max);
        typeAndEnter(c.editMax ? w.TempmaxEdit : w.TempminEdit, c.typed);
        EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::LEFT_AXIS).min, c.axisMin) << c.name;
        EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::LEFT_AXIS).max, c.axisMax) << c.name;
        EXPECT_EQ(w.TempminEdit->value(), w.TempChart->axis(Chart::LEFT_AXIS).min) << c.name;
    }
}

TEST_F(ChartWindow, TypingAloneChangesNeitherAxisNorPoints) {
    WindowControls& w = start();
    reload(measurementFile(10));
    const double min = w.TempChart->axis(Chart::LEFT_AXIS).min;
    w.TempminEdit->lineEdit()->clear();
    QTest::keyClicks(w.TempminEdit, "20.5");
    EXPECT_EQ(w.TempChart->axis(Chart::LEFT_AXIS).min, min);
    EXPECT_EQ(w.TempChartLineSeries.count(), 10);
    QTest::mouseClick(w.TempminEdit->lineEdit(), Qt::LeftButton); // a mouse release applies it
    EXPECT_EQ(w.TempChart->axis(Chart::LEFT_AXIS).min, 20.5);
    EXPECT_EQ(w.TempChartLineSeries.count(), 6);
}

TEST_F(ChartWindow, WideningTheRangesPlotsHiddenSamples) {
    WindowControls& w = start();
    reload(measurementFile(10));
    typeAndEnter(w.TempmaxEdit, "20.55");
    EXPECT_EQ(w.TempChartLineSeries.count(), 5);
    typeAndEnter(w.TimeEdit, "35");
    EXPECT_EQ(w.TempChartLineSeries.count(), 3);
    typeAndEnter(w.TempmaxEdit, "40");
    typeAndEnter(w.TimeEdit, "3000");
    EXPECT_EQ(w.TempChartLineSeries.count(), 10);
    EXPECT_EQ(w.TempChart->axis(Chart::BOTTOM_AXIS).max, 3000);
    EXPECT_DOUBLE_EQ(w.session().markers().TEXP1, 300);
    EXPECT_DOUBLE_EQ(w.session().markers().TEXP2, 2700);
    EXPECT_DOUBLE_EQ(w.session().markers().TINT1, 300);
}

TEST_F(ChartWindow, ReloadedTemperaturesBeyondTheEditLimitsAreHeld) {
    WindowControls& w = start();
    reload(writeFile("hot.txt", "R= 4.6\r\n%\r\n1 25 20 30 0\r\n2 45 20 30 0\r\n3 5 20 30 0\r\n"));
    EXPECT_EQ(w.TempmaxEdit->value(), 40);
    EXPECT_EQ(w.TempChart->axis(Chart::LEFT_AXIS).max, 40);
    EXPECT_EQ(w.TempChart->axis(Chart::LEFT_AXIS).min, 10);
    EXPECT_EQ(w.TempChartLineSeries.count(), 1) << "only the sample at 25 °C lies inside";
}

TEST_F(ChartWindow, ChartRendersAtItsOwnSize) {
    WindowControls& w = start();
    reload(measurementFile(200));
    const QImage image = w.TempChart->renderImage();
    EXPECT_EQ(image.size(), QSize(655, 448));
    // Some pixel inside the plot area is the points' green.
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) green += image.pixelColor(x, y) == QColor(0, 128, 0);
    EXPECT_GE(green, 100);
}

// Writes the main window with a measurement to $WARMBOX_SCREENSHOT (or a scratch file);
// with $WARMBOX_SCREENSHOT_SIZE (e.g. 1366x740) the window as a screen of that size shows it.
TEST_F(ChartWindow, Screenshot) {
    WindowControls& w = start();
    fireTimer(w, "Timer1Timer");
    // $WARMBOX_SCREENSHOT_CALIBRATION: a calibration run evaluated first on the examples'
    // intervals, whose energy balance becomes the calibration; the Results window then goes
    // beside the main window in the picture.
    gui::ResultsWindow* results = nullptr;
    if (const QByteArray calibration = qgetenv("WARMBOX_SCREENSHOT_CALIBRATION"); !calibration.isEmpty()) {
        reload(QString::fromLocal8Bit(calibration));
        const std::pair<const char*, core::MarkerPositions> steps[] = {
            {"FitbaseButton", {50, 550}}, {"FitlinButton", {620, 880}}, {"FitexpButton", {1000, 6000}}};
        for (const auto& [button, times] : steps) {
            clickButton(w, button);
            w.ChartConstantLine1.setPosition(times.first);
            w.ChartConstantLine2.setPosition(times.second);
            clickButton(w, button);
        }
        clickButton(w, "ResultsButton");
        results = w.window.findChild<gui::ResultsWindow*>("ResultsWindow");
        ASSERT_NE(results, nullptr);
        clickButton(*results, "UseEnergyBalanceButton");
    }
    const QByteArray example = qgetenv("WARMBOX_SCREENSHOT_MEASUREMENT");
    reload(example.isEmpty() ? measurementFile(150) : QString::fromLocal8Bit(example));
    // $WARMBOX_SCREENSHOT_STEPS: "T1:T2" intervals for the steps in their order ("-" for a
    // step left out), the last one left with its markers shown.
    const char* const presses[] = {"FitbaseButton", "FitlinButton", "FitexpButton", "IntButton"};
    const QStringList steps = QString::fromLocal8Bit(qgetenv("WARMBOX_SCREENSHOT_STEPS")).split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < std::min<int>(steps.size(), 4); ++i) {
        if (steps[i] == "-") continue;
        const QStringList times = steps[i].split(':');
        clickButton(w, presses[i]);
        w.ChartConstantLine1.setPosition(times.value(0).toDouble());
        w.ChartConstantLine2.setPosition(times.value(1).toDouble());
        clickButton(w, presses[i]);
    }
    const QByteArray target = qgetenv("WARMBOX_SCREENSHOT");
    const QString path = target.isEmpty() ? dir.filePath("window.png") : QString::fromLocal8Bit(target);
    const QStringList size = QString::fromLocal8Bit(qgetenv("WARMBOX_SCREENSHOT_SIZE")).split('x');
    if (size.size() == 2) {
        gui::FittingWindow fitted(&w.window);
        fitted.resize(size[0].toInt(), size[1].toInt());
        fitted.show();
        ASSERT_TRUE(fitted.grab().save(path));
        return;
    }
    if (!results) {
        ASSERT_TRUE(w.window.grab().save(path));
        EXPECT_EQ(QImage(path).size(), w.window.size());
        return;
    }
    const QPixmap main = w.window.grab(), beside = results->grab();
    QPixmap both(main.width() + beside.width(), std::max(main.height(), beside.height()));
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, main);
    painter.drawPixmap(main.width(), 0, beside);
    painter.end();
    ASSERT_TRUE(both.save(path));
}

// A chart never looks empty or cut without a word: samples beyond the temperature axis
// (which stays within 10 to 40 °C) are said at the foot of the plot, in the window and in
// its pictures, warmbox-eval's the same as the window's; few samples are dots.
TEST_F(ChartWindow, SamplesBeyondTheTemperatureAxisAreSaid) {
    WindowControls& w = start();
    QByteArray contents = "R= 4.600\r\n%Time\r\n";
    for (int i = 0; i < 40; ++i) contents += QByteArray::number(10 * (i + 1)) + " " + QByteArray::number(45 - 0.5 * i) + " 20 25 0\r\n";
    reload(writeFile("hot.txt", contents));
    EXPECT_EQ(w.state.chart.hiddenSamples(), "10 samples above 40 °C are not shown");
    const QImage shown = w.TempChart->grab().toImage();
    EXPECT_FALSE(shown.isNull());
    // warmbox-eval's --picture of the same file draws what "Save image" draws, notice included.
    const QImage saved = w.TempChart->renderImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = QImage::fromData(
        plots::evaluationPicture(w.session(), {}, QStringLiteral("hot.png"))).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture, saved);
    // 30 visible samples on a plot some 580 pixels wide are dots that can be seen, not pixels.
    EXPECT_GE(pixelsWhere(saved, [](const QColor& c) { return c.green() > 2 * c.red() + 20 && c.green() > 2 * c.blue() + 20; }),
              30 * 8);
    w.TempminEdit->setValue(30);
    QTest::keyClick(w.TempminEdit, Qt::Key_Return);
    EXPECT_EQ(w.state.chart.hiddenSamples(), "19 samples (10 above 40 °C, 9 below 30 °C) are not shown");
}

// A wild reading is marked on the chart in red where the curve's value was taken in its
// place, on the screen and in warmbox-eval's picture alike.
TEST_F(ChartWindow, WildReadingsAreMarked) {
    WindowControls& w = start();
    QByteArray contents = "R= 4.600\r\n%Time\r\n";
    for (int i = 1; i <= 60; ++i)
        contents += QByteArray::number(10 * i) + " " + QByteArray::number(i == 30 ? 999.0 : 21 + 0.01 * i) + " 20 25 0\r\n";
    reload(writeFile("wild.txt", contents));
    ASSERT_EQ(w.state.chart.leftOut.count(), 1);
    EXPECT_EQ(w.state.chart.leftOut.point(0).x(), 300);
    EXPECT_NEAR(w.state.chart.leftOut.point(0).y(), 21.3, 0.02) << "at the value the results take";
    const QImage saved = w.TempChart->renderImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = QImage::fromData(
        plots::evaluationPicture(w.session(), {}, QStringLiteral("wild.png"))).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture, saved);
    EXPECT_GE(pixelsWhere(saved, [](const QColor& c) { return c.red() > 2 * c.green() + 20 && c.red() > 2 * c.blue() + 20; }),
              4)
        << "a dot that can be seen";
}

// Every axis has a scale: at least two labelled marks, also where the nice step for the
// spacing would leave 0 alone (a residual plot of ±0.017 °C on 160 pixels).
TEST(AxisMarks, EveryAxisHasAScale) {
    struct Case {
        double min, max, length;
        QStringList labels;
    };
    const Case cases[] = {
        {-0.017, 0.017, 160, {"-0.01", "0.00", "0.01"}},
        {0, 6000, 580, {"0", "1000", "2000", "3000", "4000", "5000", "6000"}},
        {-1.1, 1.1, 160, {"-1", "0", "1"}},
    };
    for (const Case& c : cases) {
        QStringList labels;
        for (const chart::AxisMark& mark : chart::axisMarks(c.min, c.max, c.length, 100)) labels << mark.label;
        EXPECT_EQ(labels, c.labels) << c.min << ".." << c.max;
    }
}
