// Working the chart: marker times shown and typed, a fast drag from the cached chart, a
// chart that follows a run, and result text on a readable ground.
#include "plots/temperature_chart.h"
#include "analysis/evaluation_session.h"
#include "widgets/color_button.h"
#include "widgets/float_spin_edit.h"
#include "main_window_fixture.h"
#include "support/drive_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

// The window tests of this file, under a suite name of their own.
class MarkerWindow : public MainWindowTest {};

namespace {

using Chart = gui::ChartWidget;

// The widget pixel column of a time on the chart.
double pixelOf(const WindowControls& w, double time) {
    const QRectF area = w.TempChart->plotArea();
    const chart::Axis& axis = w.TempChart->axis(Chart::BOTTOM_AXIS);
    return area.left() + (time - axis.min) / (axis.max - axis.min) * area.width();
}

int pixelsOfColor(const QImage& image, const QRect& rect, const QColor& color) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) n += image.pixelColor(x, y) == color;
    return n;
}

} // namespace

TEST_F(MarkerWindow, MarkersCarryTheirTimes) {
    WindowControls& w = start();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    clickButton(w, "FitbaseButton");
    w.ChartConstantLine1.setPosition(50);
    w.ChartConstantLine2.setPosition(550.5);
    // One decimal at most, whole seconds on an axis longer than 1000 s.
    const chart::Axis& time = w.TempChart->axis(Chart::BOTTOM_AXIS);
    ASSERT_GT(time.max - time.min, 1000);
    EXPECT_EQ(w.ChartConstantLine1.label(), "50 s");
    EXPECT_EQ(w.ChartConstantLine2.label(), "550.5 s") << "to a tenth, as the calibration names its intervals";
    const QImage image = w.TempChart->renderImage();
    const QRectF area = w.TempChart->plotArea();
    const int x1 = static_cast<int>(pixelOf(w, 50)), top = static_cast<int>(area.top());
    EXPECT_GT(pixelsOfColor(image, QRect(x1 + 2, top + 2, 40, 16), gui::clLime), 5) << "the green marker's time in green";
    const int x2 = static_cast<int>(pixelOf(w, 550.5));
    EXPECT_GT(pixelsOfColor(image, QRect(x2 + 2, top + 2, 50, 16), gui::clRed), 5) << "the red marker's time in red";
}

// The labels of the markers lie at the top of their lines but cover neither the result
// text nor each other: on screen (the cached chart of a drag) and in pictures alike.
TEST(MarkerLabels, CoverNoTextNorEachOther) {
    core::EvaluationSession session;
    ASSERT_TRUE(session.load(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt")).ok());
    session.evaluate(core::AnalysisStep::Baseline, {50, 550});
    session.evaluate(core::AnalysisStep::HeatingLine, {610.035, 876.232});
    plots::TemperatureChart chart(session.analysis(), [&session] { return core::resultText(session.analysis()); });
    chart.setWindow({20, 35, 6300});
    chart.marker1.setPosition(610.035);
    chart.marker2.setPosition(876.232);
    chart.marker1.setVisible(true);
    chart.marker2.setVisible(true);
    const chart::ChartStyle style{QGuiApplication::font()};
    const QSize size(plots::TemperatureChart::WIDTH, plots::TemperatureChart::HEIGHT);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const chart::TextRects whole = chart.renderer.render(painter, size, style);
    const chart::TextRects resultText = chart.renderer.renderWithoutMarkers(painter, size, style);
    const chart::TextRects dragged =
        chart.renderer.renderMarkers(painter, chart.renderer.mapping(size, style.font), style.font, resultText);
    EXPECT_EQ(dragged, whole) << "the labels of a drag lie where the whole chart puts them";

    ASSERT_EQ(whole.size(), resultText.size() + 2) << "the result text, then the two labels";
    const chart::Mapping mapping = chart.renderer.mapping(size, style.font);
    for (std::size_t i = resultText.size(); i < whole.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(whole[i].intersects(whole[j])) << i << " covers " << j;
        const double line = mapping.xPixel(i == resultText.size() ? 610.035 : 876.232);
        EXPECT_LT(std::fabs(whole[i].left() - line), 5) << "beside its own line";
        EXPECT_GT(whole[i].top(), resultText.front().bottom()) << "below the result text at the top";
    }
    EXPECT_EQ(chart.marker1.label(), "610 s");
}

// A double-click on a marker asks for its time; the typed interval gives exactly what the
// evaluation without a window (warmbox-eval) gives for it.
TEST_F(MarkerWindow, TypedMarkerTimesGiveWhatTheToolGives) {
    WindowControls& w = start();
    const QString file = QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt");
    reload(file);
    clickButton(w, "FitbaseButton");
    for (const auto& [marker, time] : {std::pair{&w.ChartConstantLine1, 50.0}, std::pair{&w.ChartConstantLine2, 550.0}}) {
        dialogs.numberAnswers.push_back(QString::number(time));
        QTest::mouseDClick(w.TempChart, Qt::LeftButton, Qt::NoModifier,
                           QPoint(static_cast<int>(std::lround(pixelOf(w, marker->position()))), 200));
        EXPECT_EQ(marker->position(), time);
    }
    EXPECT_TRUE(dialogs.log.filter("number: Marker").size() == 2) << dialogs.log.join('\n').toStdString();
    clickButton(w, "FitbaseButton");

    core::EvaluationSession tool;
    ASSERT_TRUE(tool.load(file).ok());
    tool.evaluate(core::AnalysisStep::Baseline, {50, 550});
    EXPECT_EQ(w.session().analysis().A0, tool.analysis().A0);
    EXPECT_EQ(w.session().analysis().N0, tool.analysis().N0);

    // A time outside the time axis is refused and moves nothing.
    clickButton(w, "FitlinButton");
    const double before = w.ChartConstantLine1.position();
    dialogs.numberAnswers.push_back(QStringLiteral("-5"));
    QTest::mouseDClick(w.TempChart, Qt::LeftButton, Qt::NoModifier,
                       QPoint(static_cast<int>(std::lround(pixelOf(w, before))), 200));
    EXPECT_EQ(w.ChartConstantLine1.position(), before);
    EXPECT_TRUE(dialogs.messages.last().startsWith("The time must lie between 0 s and "));
}

// In a decimal-comma locale the marker dialog reads a typed time as the edits do: the
// locale's "," and the "." of the rest of the world alike, never "." as a thousands
// separator; its range message writes numbers as the read-outs do.
TEST_F(MarkerWindow, CommaLocaleMarkerDialog) {
    if (QLocale::system().decimalPoint() != ",") GTEST_SKIP() << "needs a decimal-comma locale";
    WindowControls& w = start();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    clickButton(w, "FitbaseButton");
    for (const auto& [typed, time] : {std::pair{"620.5", 620.5}, std::pair{"620,5", 620.5}, std::pair{"1000.5", 1000.5}}) {
        dialogs.numberAnswers.push_back(QString::fromLatin1(typed));
        QTest::mouseDClick(w.TempChart, Qt::LeftButton, Qt::NoModifier,
                           QPoint(static_cast<int>(std::lround(pixelOf(w, w.ChartConstantLine1.position()))), 200));
        EXPECT_EQ(w.ChartConstantLine1.position(), time) << typed;
    }
    EXPECT_TRUE(dialogs.log.last().endsWith(" 620,500")) << "shown in the locale's notation";
    dialogs.numberAnswers.push_back(QStringLiteral("7000"));
    QTest::mouseDClick(w.TempChart, Qt::LeftButton, Qt::NoModifier,
                       QPoint(static_cast<int>(std::lround(pixelOf(w, w.ChartConstantLine1.position()))), 200));
    EXPECT_EQ(dialogs.messages.last(), "The time must lie between 0 s and 6300 s!");
}

// While a marker moves, the chart without markers comes from its picture; only a change
// of data, range or results draws that picture anew, and a run adds each sample to it.
TEST_F(MarkerWindow, DraggingRepaintsFromTheCachedChart) {
    WindowControls& w = start();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    clickButton(w, "FitbaseButton");
    w.TempChart->grab();
    const QPoint grip(static_cast<int>(std::lround(pixelOf(w, w.ChartConstantLine1.position()))), 200);
    QTest::mousePress(w.TempChart, Qt::LeftButton, Qt::NoModifier, grip);
    w.TempChart->grab(); // the picture is made at the first repaint of the drag
    const int builds = w.TempChart->cacheBuilds();
    for (int dx = 5; dx <= 100; dx += 5) {
        QMouseEvent move(QEvent::MouseMove, QPointF(grip.x() + dx, 200), w.TempChart->mapToGlobal(QPointF(grip.x() + dx, 200)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.TempChart, &move);
        w.TempChart->grab();
    }
    EXPECT_EQ(w.TempChart->cacheBuilds(), builds) << "no rebuild while only a marker moves";
    EXPECT_NEAR(pixelOf(w, w.ChartConstantLine1.position()), grip.x() + 100, 1.0);
    QTest::mouseRelease(w.TempChart, Qt::LeftButton, Qt::NoModifier, QPoint(grip.x() + 100, 200));

    w.TimeEdit->setValue(5000);
    QTest::keyClick(w.TimeEdit, Qt::Key_Return);
    clickButton(w, "FitbaseButton"); // the fit: results and curve change
    w.TempChart->grab();
    const QPoint moved(static_cast<int>(std::lround(pixelOf(w, w.ChartConstantLine1.position()))), 200);
    QTest::mousePress(w.TempChart, Qt::LeftButton, Qt::NoModifier, moved);
    w.TempChart->grab();
    QTest::mouseRelease(w.TempChart, Qt::LeftButton, Qt::NoModifier, moved);
    EXPECT_GT(w.TempChart->cacheBuilds(), builds) << "the fit's results drew the picture anew";
}

TEST_F(MarkerWindow, ARunAddsEachSampleToTheCachedChart) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    tick(8);
    w.TempChart->grab();
    const int builds = w.TempChart->cacheBuilds();
    for (int i = 0; i < 5; ++i) {
        tick(4);
        w.TempChart->grab();
    }
    EXPECT_EQ(w.TempChartLineSeries.count(), 7) << "one sample per cycle, each as it is shown";
    EXPECT_EQ(w.TempChart->cacheBuilds(), builds) << "a sample is drawn alone, not the whole chart";
}

// During a run the chart follows the samples, as if the user had typed the ranges; a range
// typed during the run stays until a sample falls outside it.
TEST_F(MarkerWindow, TheChartFollowsARun) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    instrument->time = 2500; // the next block's time is 2501 s
    tick(2);                 // its request and its reading
    EXPECT_DOUBLE_EQ(w.TimeEdit->value(), 1.5 * 2501);
    EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::BOTTOM_AXIS).max, 1.5 * 2501);
    EXPECT_EQ(w.TempChartLineSeries.count(), 1) << "the sample is drawn";

    w.TempmaxEdit->setValue(22);
    QTest::keyClick(w.TempmaxEdit, Qt::Key_Return);
    w.TempminEdit->setValue(21);
    QTest::keyClick(w.TempminEdit, Qt::Key_Return);
    tick(4); // 21.5 °C: inside the typed range
    EXPECT_DOUBLE_EQ(w.TempmaxEdit->value(), 22);
    instrument->temperature = 36.25;
    tick(4 * 2);
    EXPECT_DOUBLE_EQ(w.TempmaxEdit->value(), 36.5) << "to the next 0.5 °C";
    EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::LEFT_AXIS).max, 36.5);
    instrument->temperature = 36.45;
    tick(4 * 2);
    EXPECT_DOUBLE_EQ(w.TempmaxEdit->value(), 36.5) << "a rise within the step moves nothing";
    instrument->temperature = 15.5;
    tick(4 * 2);
    EXPECT_DOUBLE_EQ(w.TempminEdit->value(), 15.0);
    EXPECT_EQ(w.TempChartLineSeries.count(), w.session().measurement().DATANUM) << "every sample shown";
}

// The result text lies on a light ground, so that points and curves do not cross it.
TEST_F(MarkerWindow, ResultTextHasAReadableGround) {
    WindowControls& w = start();
    reload(measurementFile(10));
    const QImage before = w.TempChart->renderImage();
    w.session().analysis().BASEFITB = true;
    w.TempChart->redraw();
    const QImage after = w.TempChart->renderImage();
    // Just left of the first piece, inside the ground: white plot area turns faintly warm.
    const QColor ground = after.pixelColor(99, 22);
    EXPECT_EQ(before.pixelColor(99, 22), QColor(Qt::white));
    EXPECT_NE(ground, QColor(Qt::white));
    EXPECT_GT(ground.red(), 240);
    EXPECT_GT(ground.green(), 240);
    EXPECT_GT(ground.blue(), 220);
}

// With a marker clicked (or just dragged), Left and Right move it by one sample, with
// Shift by ten; from between two samples the first step goes to the next sample.
TEST_F(MarkerWindow, ArrowKeysMoveTheSelectedMarkerBySamples) {
    WindowControls& w = start();
    reload(measurementFile(100)); // one sample per 10 s from 10 s
    clickButton(w, "FitbaseButton");
    w.ChartConstantLine1.setPosition(200);
    const QPoint at(static_cast<int>(std::lround(pixelOf(w, 200))), 200);
    QTest::mousePress(w.TempChart, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w.TempChart, Qt::LeftButton, Qt::NoModifier, at);
    w.ChartConstantLine1.setPosition(200); // the click may have moved it by a fraction of a pixel
    QTest::keyClick(w.TempChart, Qt::Key_Right);
    EXPECT_EQ(w.ChartConstantLine1.position(), 210);
    QTest::keyClick(w.TempChart, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(w.ChartConstantLine1.position(), 310);
    QTest::keyClick(w.TempChart, Qt::Key_Left);
    EXPECT_EQ(w.ChartConstantLine1.position(), 300);
    w.ChartConstantLine1.setPosition(305);
    QTest::keyClick(w.TempChart, Qt::Key_Right);
    EXPECT_EQ(w.ChartConstantLine1.position(), 310) << "from between two samples to the next";
    EXPECT_FALSE(w.TempChart->toolTip().isEmpty());
}
