/*
 * Screen and image are drawn by the same render call, so both show the chart alike at the widget's
 * size. A left press picks a constant line, each move writes its position, and the release lets it
 * go. Changes the renderer reports come back as repaints.
 */
#include "gui/chart_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace gui {

namespace {

// How far from a constant line, in pixels, a press still grabs it.
constexpr double GRAB_RADIUS = 8;

} // namespace

ChartWidget::ChartWidget(chart::ChartRenderer& renderer, QWidget* parent) : QWidget(parent), renderer_(renderer) {
    // Qt no longer clears the background before a paint, so the renderer has to cover the whole
    // area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    renderer_.setChangeHandler([this] { update(); });
}

chart::ChartStyle ChartWidget::style() const {
    return {font(), palette().color(QPalette::Window), palette().color(QPalette::WindowText)};
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The visible line nearest to the pointer along the x axis is grabbed.
    const chart::Mapping map = renderer_.mapping(size(), font());
    double nearest = GRAB_RADIUS;
    for (chart::Series* series : renderer_.series()) {
        auto* line = dynamic_cast<chart::ConstantLine*>(series);
        if (!line || !line->isVisible()) continue;
        const double distance = std::fabs(map.xPixel(line->position()) - event->position().x());
        if (distance <= nearest) {
            nearest = distance;
            dragged_ = line;
        }
    }
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
    if (dragged_) dragged_->setPosition(renderer_.mapping(size(), font()).xValue(event->position().x()));
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragged_ = nullptr;
}

QImage ChartWidget::renderImage() const {
    // A new QImage holds undefined pixels until the renderer fills them.
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    renderer_.render(painter, size(), style());
    return image;
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    renderer_.render(painter, size(), style());
}

} // namespace gui
