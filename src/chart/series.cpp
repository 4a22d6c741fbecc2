#include "chart/series.h"

#include "chart/chart_renderer.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace chart {

void Series::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    changed();
}

void Series::changed() {
    if (chart_) chart_->changed();
}

void PointSeries::append(double x, double y) {
    points_.append(QPointF(x, y));
    changed();
}

void PointSeries::clear() {
    points_.clear();
    changed();
}

void PointSeries::draw(QPainter& painter, const Mapping& mapping) const {
    pixels_.resize(points_.size());
    QPointF* out = pixels_.data();
    for (const QPointF& p : points_) *out++ = QPointF(mapping.xPixel(p.x()), mapping.yPixel(p.y()));
    painter.setPen(QPen(color_, 1));
    painter.drawPoints(pixels_.constData(), static_cast<int>(pixels_.size()));
}

void FunctionSeries::draw(QPainter& painter, const Mapping& mapping) const {
    painter.setPen(pen_);
    QPolygonF stretch;
    const QRectF& area = mapping.area();
    // One value per pixel column; a value that is not finite breaks the curve.
    for (double px = area.left(); px <= area.right(); px += 1.0) {
        const double y = calculate_(mapping.xValue(px));
        const double py = mapping.yPixel(y);
        if (std::isfinite(py) && std::fabs(py) < 1e6) {
            stretch.append(QPointF(px, py));
        } else if (!stretch.isEmpty()) {
            painter.drawPolyline(stretch);
            stretch.clear();
        }
    }
    if (!stretch.isEmpty()) painter.drawPolyline(stretch);
}

void ConstantLine::setPosition(double position) {
    position_ = position;
    changed();
}

void ConstantLine::draw(QPainter& painter, const Mapping& mapping) const {
    const double x = mapping.xPixel(position_);
    if (!std::isfinite(x)) return;
    painter.setPen(QPen(color_, 1));
    painter.drawLine(QPointF(x, mapping.area().top()), QPointF(x, mapping.area().bottom()));
}

} // namespace chart
