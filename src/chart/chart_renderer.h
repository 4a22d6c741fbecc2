#pragma once
// A small chart without widgets: two numeric axes with fixed ranges, a list of series drawn
// in order, and a hook that draws on top of everything after each pass. It paints onto any
// QPainter (a widget, an image, an SVG or PDF page) at any size.

#include "chart/series.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace chart {

struct Axis {
    QString title;
    double min = 0;
    double max = 1;
    int maxMarkSpacing = 100; // labelled marks at most this many pixels apart
};

// What the chart is painted with besides its series.
struct ChartStyle {
    QFont font;
    QColor background = QColor(240, 240, 240); // around the plot area
    QColor text = Qt::black;                   // frame, marks, labels, titles
};

class ChartRenderer {
public:
    // Axis indices: the vertical axis on the left and the horizontal axis at the bottom.
    static constexpr int LEFT_AXIS = 0;
    static constexpr int BOTTOM_AXIS = 1;

    const Axis& axis(int index) const { return axes_[index]; }
    void setAxisTitle(int index, const QString& title);
    void setAxisMin(int index, double min);
    void setAxisMax(int index, double max);

    // Adds a series on top of the ones added before; the series must outlive the chart.
    void addSeries(Series* series);
    const std::vector<Series*>& series() const { return series_; }

    // Runs after every drawing pass with the painter still active and the size drawn;
    // returns where it drew text, which the markers' labels keep clear of.
    void setAfterDraw(std::function<TextRects(QPainter&, const QSize&)> afterDraw) { afterDraw_ = std::move(afterDraw); }
    // Runs whenever an axis or a series changed, with what changed, so that a view can
    // repaint as little as it must.
    void setChangeHandler(std::function<void(ChartChange)> onChange) { onChange_ = std::move(onChange); }
    void changed(ChartChange change = ChartChange::Layout) const;

    // The plot area inside the axes for a chart of this size.
    QRectF plotArea(const QSize& size, const QFont& font) const;
    Mapping mapping(const QSize& size, const QFont& font) const;

    // The whole chart, every series in its order, then the after-draw hook, then what the
    // series draw on top; returns the rectangles of the text on top.
    TextRects render(QPainter& painter, const QSize& size, const ChartStyle& style) const;
    // The chart without its markers: what stays while a marker is dragged. Returns the
    // rectangles of the after-draw text.
    TextRects renderWithoutMarkers(QPainter& painter, const QSize& size, const ChartStyle& style) const;
    // The visible markers alone, clipped to the plot area of `mapping` (of this chart at
    // its size, as mapping() gives it: a view that draws often keeps it), their labels
    // clear of `text` (what renderWithoutMarkers returned); returns `text` with the labels.
    TextRects renderMarkers(QPainter& painter, const Mapping& mapping, const QFont& font, TextRects text) const;
    // The newest point of a series alone, clipped to the plot area.
    void renderLastPoint(QPainter& painter, const Mapping& mapping, const PointSeries& series) const;

private:
    enum class Pass { All, WithoutMarkers };
    TextRects renderPass(QPainter& painter, const QSize& size, const ChartStyle& style, Pass pass) const;
    // Draws onto the plot area, clipped, when both axes have a range.
    template <class Draw>
    void inPlotArea(QPainter& painter, const Mapping& mapping, Draw draw) const;

    Axis axes_[2];
    std::vector<Series*> series_;
    std::function<TextRects(QPainter&, const QSize&)> afterDraw_;
    std::function<void(ChartChange)> onChange_;
};

} // namespace chart
