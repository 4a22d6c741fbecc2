#pragma once
// The chart on screen: paints its renderer at the widget's size and lets the user drag
// the renderer's constant lines along the x axis with the left mouse button.

#include "chart/chart_renderer.h"

#include <QImage>
#include <QWidget>

namespace gui {

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int LEFT_AXIS = chart::ChartRenderer::LEFT_AXIS;
    static constexpr int BOTTOM_AXIS = chart::ChartRenderer::BOTTOM_AXIS;

    // The renderer must outlive the widget; the widget repaints whenever it changes.
    explicit ChartWidget(chart::ChartRenderer& renderer, QWidget* parent = nullptr);

    const chart::Axis& axis(int index) const { return renderer_.axis(index); }
    void setAxisTitle(int index, const QString& title) { renderer_.setAxisTitle(index, title); }
    void setAxisMin(int index, double min) { renderer_.setAxisMin(index, min); }
    void setAxisMax(int index, double max) { renderer_.setAxisMax(index, max); }

    // The plot area inside the axes, in widget pixels.
    QRectF plotArea() const { return renderer_.plotArea(size(), font()); }
    // Draws the chart into an image of the widget's size.
    QImage renderImage() const;
    // Font and colours of the widget, for drawing the chart elsewhere at its size.
    chart::ChartStyle style() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    chart::ChartRenderer& renderer_;
    chart::ConstantLine* dragged_ = nullptr;
};

} // namespace gui
