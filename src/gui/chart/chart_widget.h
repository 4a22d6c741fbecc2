#pragma once
// A small chart: two numeric axes with fixed ranges, a list of series drawn in order,
// and a hook that draws on top of everything after each pass.

#include "gui/chart/series.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace gui::chart {

struct Axis {
    QString title;
    double min = 0;
    double max = 1;
    int maxMarkSpacing = 100; // labelled marks at most this many pixels apart
};

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    // Axis indices: the vertical axis on the left and the horizontal axis at the bottom.
    static constexpr int LEFT_AXIS = 0;
    static constexpr int BOTTOM_AXIS = 1;

    explicit ChartWidget(QWidget* parent = nullptr);

    const Axis& axis(int index) const { return axes_[index]; }
    void setAxisTitle(int index, const QString& title);
    void setAxisMin(int index, double min);
    void setAxisMax(int index, double max);

    // Adds a series on top of the ones added before; the series must outlive the chart.
    void addSeries(Series* series);

    // Runs after every drawing pass with the painter still active.
    void setAfterDraw(std::function<void(QPainter&)> afterDraw) { afterDraw_ = std::move(afterDraw); }

    // The plot area inside the axes, in widget pixels, as the last layout computed it.
    QRectF plotArea() const;
    // Draws the chart into an image of the widget's size.
    QImage renderImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Dragging a constant line with the left mouse button along the x axis.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawChart(QPainter& painter) const;
    Mapping mapping() const;

    Axis axes_[2];
    std::vector<Series*> series_;
    std::function<void(QPainter&)> afterDraw_;
    ConstantLine* dragged_ = nullptr;
};

} // namespace gui::chart
