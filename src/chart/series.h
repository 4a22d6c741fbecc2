#pragma once
// What a chart draws inside its plot area, in the order of its series list.

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <functional>

class QPainter;

namespace chart {

class ChartRenderer;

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

protected:
    // Tells the chart that shows this series that it must be drawn again.
    void changed();

private:
    friend class ChartRenderer;
    ChartRenderer* chart_ = nullptr;
    bool visible_ = true;
};

// Points without connecting lines, appended one at a time and cleared all at once.
class PointSeries : public Series {
public:
    explicit PointSeries(const QColor& color) : color_(color) {}

    void append(double x, double y);
    void clear();
    int count() const { return static_cast<int>(points_.size()); }
    QPointF point(int index) const { return points_[index]; }

    void draw(QPainter& painter, const Mapping& mapping) const override;

private:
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

// A vertical line at a position on the x axis, which the user can drag.
class ConstantLine : public Series {
public:
    ConstantLine(double position, const QColor& color) : position_(position), color_(color) {}

    double position() const { return position_; }
    void setPosition(double position);
    QColor color() const { return color_; }

    void draw(QPainter& painter, const Mapping& mapping) const override;

private:
    double position_;
    QColor color_;
};

} // namespace chart
