#include "widgets/chart_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace gui {

namespace {

// How far from a constant line, in pixels, a press still grabs it.
constexpr double GRAB_RADIUS = 8;

} // namespace

ChartWidget::ChartWidget(chart::ChartRenderer& renderer, QWidget* parent) : QWidget(parent), renderer_(renderer) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached by Tab too: the arrow keys then move a marker without the mouse.
    setFocusPolicy(Qt::StrongFocus);
    renderer_.setChangeHandler([this](chart::ChartChange change) { changed(change); });
}

chart::ChartStyle ChartWidget::style() const {
    return {font(), palette().color(QPalette::Window), palette().color(QPalette::WindowText)};
}

void ChartWidget::redraw() {
    cacheValid_ = false;
    update();
}

void ChartWidget::changed(chart::ChartChange change) {
    switch (change) {
    case chart::ChartChange::MarkerMoved:
        break;
    case chart::ChartChange::PointAppended:
        // Only the new point is drawn into the picture: a run stays O(1) per sample.
        if (cacheValid_) {
            for (const chart::Series* series : renderer_.series())
                if (auto* points = dynamic_cast<const chart::PointSeries*>(series); points && points->isVisible()) {
                    QPainter painter(&cache_);
                    renderer_.renderLastPoint(painter, cacheMapping_, *points);
                }
        }
        break;
    case chart::ChartChange::Layout:
        cacheValid_ = false;
        break;
    }
    update();
}

bool ChartWidget::markersShown() const {
    for (const chart::Series* series : renderer_.series())
        if (series->isMarker() && series->isVisible()) return true;
    return false;
}

void ChartWidget::buildCache() {
    // At the screen's own resolution, so that a scaled screen shows the chart sharp.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (cache_.size() != pixels || cache_.devicePixelRatio() != ratio) {
        cache_ = QImage(pixels, QImage::Format_RGB32);
        cache_.setDevicePixelRatio(ratio);
    }
    QPainter painter(&cache_);
    cacheText_ = renderer_.renderWithoutMarkers(painter, size(), style());
    cacheMapping_ = renderer_.mapping(size(), font());
    cacheValid_ = true;
    ++cacheBuilds_;
}

void ChartWidget::paintFrame(QPainter& painter) {
    if (!dragged_ && markersShown()) {
        renderer_.render(painter, size(), style());
        return;
    }
    if (!cacheValid_) buildCache();
    painter.drawImage(0, 0, cache_);
    renderer_.renderMarkers(painter, cacheMapping_, font(), cacheText_);
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFrame(painter);
    // Where the keyboard is, as every control shows it.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
    cacheValid_ = false;
    QWidget::resizeEvent(event);
}

chart::ConstantLine* ChartWidget::markerAt(double x) const {
    // The visible line nearest to the pointer along the x axis.
    const chart::Mapping map = renderer_.mapping(size(), font());
    chart::ConstantLine* nearest = nullptr;
    double distance = GRAB_RADIUS;
    for (chart::Series* series : renderer_.series()) {
        auto* line = dynamic_cast<chart::ConstantLine*>(series);
        if (!line || !line->isVisible()) continue;
        const double d = std::fabs(map.xPixel(line->position()) - x);
        if (d <= distance) {
            distance = d;
            nearest = line;
        }
    }
    return nearest;
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragged_ = markerAt(event->position().x());
    if (dragged_) selected_ = dragged_;
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!dragged_) return;
    // The axes of the cached chart are the axes on screen; laying them out anew per move
    // would cost more than the repaint.
    const chart::Mapping map = cacheValid_ ? cacheMapping_ : renderer_.mapping(size(), font());
    dragged_->setPosition(map.xValue(event->position().x()));
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragged_) return;
    dragged_ = nullptr;
    update(); // the whole chart again, markers in their order
}

void ChartWidget::focusInEvent(QFocusEvent* event) {
    // By the keyboard the first marker shown is the one the arrow keys move, until a click
    // chooses another.
    if (!selected_ || !selected_->isVisible())
        for (chart::Series* series : renderer_.series())
            if (auto* line = dynamic_cast<chart::ConstantLine*>(series); line && line->isMarker() && line->isVisible()) {
                selected_ = line;
                break;
            }
    QWidget::focusInEvent(event);
    update();
}

void ChartWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ChartWidget::keyPressEvent(QKeyEvent* event) {
    const int direction = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (direction == 0 || !selected_ || !selected_->isVisible()) return QWidget::keyPressEvent(event);
    emit markerStepped(selected_, direction * (event->modifiers() & Qt::ShiftModifier ? 10 : 1));
}

void ChartWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (chart::ConstantLine* marker = markerAt(event->position().x())) emit markerDoubleClicked(marker);
}

QImage ChartWidget::renderImage() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    chart::ChartStyle picture;
    picture.font = font();
    renderer_.render(painter, size(), picture);
    return image;
}

} // namespace gui
