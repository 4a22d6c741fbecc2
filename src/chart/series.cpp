#include "chart/series.h"

#include "chart/chart_renderer.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace chart {

void Series::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    changed();
}

void Series::changed(ChartChange change) {
    if (chart_) chart_->changed(change);
}

void PointSeries::append(double x, double y) {
    points_.append(QPointF(x, y));
    changed(isVisible() ? ChartChange::PointAppended : ChartChange::Layout);
}

void PointSeries::clear() {
    points_.clear();
    changed();
}

QPen PointSeries::pen(const Mapping& mapping) const {
    // Fewer points than one per ten pixels of the plot's width (hand readings) are dots
    // that can be seen; a dense curve stays one pixel a point.
    if (points_.size() < mapping.area().width() / 10)
        return QPen(color_, SPARSE_DOT, Qt::SolidLine, Qt::RoundCap);
    return QPen(color_, 1);
}

void PointSeries::draw(QPainter& painter, const Mapping& mapping) const {
    pixels_.resize(points_.size());
    QPointF* out = pixels_.data();
    for (const QPointF& p : points_) *out++ = QPointF(mapping.xPixel(p.x()), mapping.yPixel(p.y()));
    painter.setPen(pen(mapping));
    painter.drawPoints(pixels_.constData(), static_cast<int>(pixels_.size()));
}

void PointSeries::drawLast(QPainter& painter, const Mapping& mapping) const {
    if (points_.isEmpty()) return;
    const QPointF& p = points_.back();
    painter.setPen(pen(mapping));
    painter.drawPoint(QPointF(mapping.xPixel(p.x()), mapping.yPixel(p.y())));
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
    changed(ChartChange::MarkerMoved);
}

QString ConstantLine::label() const {
    if (unit_.isEmpty()) return {};
    // To a tenth, a whole number without its ".0": as the calibration's intervals are named.
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double tenths = std::round(position_ * 10) / 10;
    return locale.toString(tenths, 'f', tenths == std::round(tenths) ? 0 : 1) + ' ' + unit_;
}

void ConstantLine::draw(QPainter& painter, const Mapping& mapping) const {
    const double x = mapping.xPixel(position_);
    if (!std::isfinite(x)) return;
    const QRectF& area = mapping.area();
    painter.setPen(QPen(color_, 1));
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
}

void ConstantLine::drawOnTop(QPainter& painter, const Mapping& mapping, TextRects& taken) const {
    const double x = mapping.xPixel(position_);
    if (unit_.isEmpty() || !std::isfinite(x)) return;
    const QRectF& area = mapping.area();
    constexpr double GAP = 3;
    constexpr double PADDING = 2;
    const QString text = label();
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text) + 2 * PADDING;
    // Right of the line, or left of it where the plot area ends; below any text there.
    const double left = x + GAP + width <= area.right() ? x + GAP : x - GAP - width;
    QRectF box(left, area.top() + GAP, width, metrics.height());
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRectF& other : taken)
            if (box.intersects(other)) {
                box.moveTop(other.bottom() + 1);
                moved = true;
            }
    }
    taken.push_back(box);
    // A pale ground framed in the line's colour shows the label apart from the chart.
    painter.fillRect(box, QColor(242, 242, 242, 230));
    painter.setPen(QPen(color_, 1));
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawText(QPointF(box.left() + PADDING, box.top() + metrics.ascent()), text);
}

} // namespace chart
