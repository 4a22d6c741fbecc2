#pragma once
// The chart on screen: paints its renderer at the widget's size and lets the user drag
// the renderer's constant lines along the x axis with the left mouse button.
//
// The chart without its markers is kept as a picture. While a marker is dragged, and
// while no marker is shown, a repaint blits that picture and draws the markers on top;
// an appended point is drawn into it alone. Any other change (data, ranges, results,
// size) draws it anew. With markers shown and still, the chart is drawn whole, every
// series in its order.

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

    // Draws the chart again from scratch, after a change the renderer cannot see (the
    // result text follows the analysis).
    void redraw();

    // The plot area inside the axes, in widget pixels.
    QRectF plotArea() const { return renderer_.plotArea(size(), font()); }
    // Draws the chart into an image of the widget's size, as a picture file has it: in the
    // picture's own colours (the same whatever the desktop's, and the same as warmbox-eval's
    // --picture), in the widget's font.
    QImage renderImage() const;
    // Font and colours of the widget, for drawing the chart elsewhere at its size.
    chart::ChartStyle style() const;

    // One repaint as the screen gets it, into `painter`.
    void paintFrame(QPainter& painter);
    // How often the picture without markers was drawn anew (for tests and benchmarks).
    int cacheBuilds() const { return cacheBuilds_; }

signals:
    // A marker was double-clicked: its position is to be typed.
    void markerDoubleClicked(chart::ConstantLine* marker);
    // Left or Right (with Shift: ten times) on the marker clicked or dragged last: it is to
    // move by that many samples.
    void markerStepped(chart::ConstantLine* marker, int samples);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void changed(chart::ChartChange change);
    chart::ConstantLine* markerAt(double x) const;
    bool markersShown() const;
    void buildCache();

    chart::ChartRenderer& renderer_;
    chart::ConstantLine* dragged_ = nullptr;
    chart::ConstantLine* selected_ = nullptr; // clicked or dragged last, for the arrow keys
    QImage cache_;                    // the chart without its markers
    chart::Mapping cacheMapping_{{}, 0, 1, 0, 1}; // its axes, as drawn
    chart::TextRects cacheText_;                  // its text on top, which labels keep clear of
    bool cacheValid_ = false;
    int cacheBuilds_ = 0;
};

} // namespace gui
