#pragma once
// What a chart draws inside its plot area, in the order of its series list.

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <functional>
#include <vector>

class QPainter;

namespace chart {

class ChartRenderer;

// Rectangles of text drawn on top of the plot area, in pixels: text drawn later keeps
// clear of them.
using TextRects = std::vector<QRectF>;

// What changed in a series, so that a view can redraw only what it must.
enum class ChartChange {
    Layout,        // anything: the whole chart must be drawn again
    MarkerMoved,   // a constant line moved; the rest of the chart is as it was
    PointAppended, // a point was appended to a point series; nothing else changed
};

// Converts between axis values and pixels of the plot area.
class Mapping {
public:
    Mapping(const QRectF& area, double xMin, double xMax, double yMin, double yMax)
        : area_(area), xMin_(xMin), yMin_(yMin), xScale_(area.width() / (xMax - xMin)),
          yScale_(area.height() / (yMax - yMin)) {}

    const QRectF& area() const { return area_; }
    double xPixel(double x) const { return area_.left() + (x - xMin_) * xScale_; }
    double yPixel(double y) const { return area_.bottom() - (y - yMin_) * yScale_; }
    double xValue(double pixel) const { return xMin_ + (pixel - area_.left()) / xScale_; }
    // The length of the x axis in axis units.
    double xSpan() const { return area_.width() / xScale_; }

private:
    QRectF area_;
    double xMin_, yMin_, xScale_, yScale_;
};

class Series {
public:
    virtual ~Series() = default;

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    virtual void draw(QPainter& painter, const Mapping& mapping) const = 0;
    // What is drawn on top of everything, the after-draw text included. Text drawn there
    // keeps clear of the rectangles in `taken` and adds its own.
    virtual void drawOnTop(QPainter&, const Mapping&, TextRects& /*taken*/) const {}
    // Lines that the user moves over the chart: a view may draw them on top of a cached
    // picture of the rest while one is dragged.
    virtual bool isMarker() const { return false; }

protected:
    // Tells the chart that shows this series what changed.
    void changed(ChartChange change = ChartChange::Layout);

private:
    friend class ChartRenderer;
    ChartRenderer* chart_ = nullptr;
    bool visible_ = true;
};

// Points without connecting lines, appended one at a time and cleared all at once. Few
// points (fewer than one per ten pixels of the plot's width) are drawn as dots of
// SPARSE_DOT pixels, many as single pixels.
class PointSeries : public Series {
public:
    static constexpr double SPARSE_DOT = 4;

    explicit PointSeries(const QColor& color) : color_(color) {}

    void append(double x, double y);
    void clear();
    int count() const { return static_cast<int>(points_.size()); }
    QPointF point(int index) const { return points_[index]; }

    void draw(QPainter& painter, const Mapping& mapping) const override;
    // Draws only the newest point, onto a picture that holds the others already.
    void drawLast(QPainter& painter, const Mapping& mapping) const;

private:
    QPen pen(const Mapping& mapping) const;

    QColor color_;
    QVector<QPointF> points_;
    mutable QVector<QPointF> pixels_; // reused by every draw
};

// y = f(x) evaluated at every pixel column of the visible time range.
class FunctionSeries : public Series {
public:
    FunctionSeries(std::function<double(double)> calculate, const QPen& pen)
        : calculate_(std::move(calculate)), pen_(pen) {}

    void draw(QPainter& painter, const Mapping& mapping) const override;

private:
    std::function<double(double)> calculate_;
    QPen pen_;
};

// A vertical line at a position on the x axis, which the user can drag. With a unit, it
// carries its position as a label at its top end, e.g. "550.5 s", inside the plot area and
// on top of everything else. The label covers no other text: where text stands at the
// top of the line, the label moves down just below it.
class ConstantLine : public Series {
public:
    ConstantLine(double position, const QColor& color) : position_(position), color_(color) {}

    double position() const { return position_; }
    void setPosition(double position);
    QColor color() const { return color_; }
    void setLabelUnit(const QString& unit) { unit_ = unit; }
    // The label as drawn: the position to a tenth ("870.1 s", "550 s"); empty without a unit.
    QString label() const;

    void draw(QPainter& painter, const Mapping& mapping) const override;
    void drawOnTop(QPainter& painter, const Mapping& mapping, TextRects& taken) const override;
    bool isMarker() const override { return true; }

private:
    double position_;
    QColor color_;
    QString unit_;
};

} // namespace chart
