// The chart on a scaled screen (run with QT_SCALE_FACTOR=2): its cache has the screen's
// resolution, so that a frame without markers is as sharp as one drawn straight.
#include "chart/chart_renderer.h"
#include "chart/series.h"
#include "widgets/chart_widget.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

TEST(ChartHiDpi, SharpAtTheScreensResolution) {
    chart::ChartRenderer renderer;
    chart::FunctionSeries curve([](double x) { return 25 + 5 * std::sin(x / 150); }, QPen(Qt::red, 1));
    renderer.addSeries(&curve);
    renderer.setAxisMin(chart::ChartRenderer::LEFT_AXIS, 18);
    renderer.setAxisMax(chart::ChartRenderer::LEFT_AXIS, 32);
    renderer.setAxisMax(chart::ChartRenderer::BOTTOM_AXIS, 2000);
    gui::ChartWidget widget(renderer);
    widget.resize(655, 448);
    widget.show();
    const qreal ratio = widget.devicePixelRatioF();
    ASSERT_GE(ratio, 2) << "run with QT_SCALE_FACTOR=2";

    const QImage shown = widget.grab().toImage(); // through the cache: no marker is shown
    QImage straight(shown.size(), QImage::Format_RGB32);
    straight.setDevicePixelRatio(ratio);
    {
        QPainter painter(&straight);
        renderer.render(painter, widget.size(), widget.style());
    }
    ASSERT_EQ(shown.size(), straight.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != straight.pixel(x, y);
    EXPECT_LT(differing, shown.width() * shown.height() / 1000) << differing << " pixels differ";
}
