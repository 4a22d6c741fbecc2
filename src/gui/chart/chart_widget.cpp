/*
 * Paints a chart with two axes and lets constant lines be dragged along x. layoutFor turns size,
 * font and axis ranges into the plot area and its marks, and a Mapping on that area converts
 * between axis values and pixels. Painting and mouse handling share this path, so a line is
 * grabbed where it was drawn. No layout is kept: setters store a value and schedule a repaint, and
 * the next use computes it anew.
 */
#include "gui/chart/chart_widget.h"

#include "gui/chart/axis_marks.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace gui::chart {

namespace {

constexpr int TICK_LENGTH = 4;
constexpr int GAP = 4;
constexpr int OUTER_MARGIN = 8;
// How far from a constant line, in pixels, a press still grabs it.
constexpr double GRAB_RADIUS = 8;

struct Layout {
    QRectF area;
    QVector<AxisMark> leftMarks, bottomMarks;
};

// Works inward from the widget's edges. With a text height of 16, a widget height of 400 and left
// labels 30 wide, the area runs from y = 16 to y = 352 and starts at x = 66.
Layout layoutFor(const QSize& size, const QFontMetrics& metrics, const Axis& left, const Axis& bottom) {
    // The label width of the vertical axis depends on its marks, which depend on the
    // height; the height does not depend on the labels, so one pass is enough.
    const int textHeight = metrics.height();
    // Half a text line stays free above the area, because the label of a mark at the very top is
    // centred on its tick.
    const double top = OUTER_MARGIN + textHeight / 2.0;
    const double bottomEdge = size.height() - OUTER_MARGIN - 2 * textHeight - GAP - TICK_LENGTH;
    Layout layout;
    layout.leftMarks = axisMarks(left.min, left.max, bottomEdge - top, left.maxMarkSpacing);
    int labelWidth = 0;
    for (const AxisMark& mark : layout.leftMarks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(mark.label));
    const double leftEdge = OUTER_MARGIN + textHeight + GAP + labelWidth + GAP + TICK_LENGTH;
    const double rightEdge = size.width() - OUTER_MARGIN - metrics.averageCharWidth() * 3;
    layout.area = QRectF(QPointF(leftEdge, top), QPointF(rightEdge, bottomEdge));
    layout.bottomMarks =
        axisMarks(bottom.min, bottom.max, layout.area.width(), bottom.maxMarkSpacing);
    return layout;
}

} // namespace

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background, so drawChart has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::setAxisTitle(int index, const QString& title) {
    axes_[index].title = title;
    update();
}

// The limits are not compared here. While min is not below max, drawChart leaves out the series,
// so both limits can be changed one after the other.
void ChartWidget::setAxisMin(int index, double min) {
    axes_[index].min = min;
    update();
}

void ChartWidget::setAxisMax(int index, double max) {
    axes_[index].max = max;
    update();
}

void ChartWidget::addSeries(Series* series) {
    series->chart_ = this;
    series_.push_back(series);
    update();
}

QRectF ChartWidget::plotArea() const {
    return layoutFor(size(), QFontMetrics(font()), axes_[LEFT_AXIS], axes_[BOTTOM_AXIS]).area;
}

Mapping ChartWidget::mapping() const {
    const Axis& left = axes_[LEFT_AXIS];
    const Axis& bottom = axes_[BOTTOM_AXIS];
    return Mapping(plotArea(), bottom.min, bottom.max, left.min, left.max);
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The visible line nearest to the pointer along the x axis is grabbed.
    const Mapping map = mapping();
    double nearest = GRAB_RADIUS;
    for (Series* series : series_) {
        auto* line = dynamic_cast<ConstantLine*>(series);
        if (!line || !line->isVisible()) continue;
        const double distance = std::fabs(map.xPixel(line->position()) - event->position().x());
        // With lines at pixels 100 and 106, a press at 104 takes the second, 2 away against 4. On
        // a tie the later series wins, which is the one drawn on top.
        if (distance <= nearest) {
            nearest = distance;
            dragged_ = line;
        }
    }
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
    if (dragged_) dragged_->setPosition(mapping().xValue(event->position().x()));
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragged_ = nullptr;
}

// Takes the same path as the screen, so the image also holds what the afterDraw_ hook draws.
QImage ChartWidget::renderImage() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    drawChart(painter);
    return image;
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawChart(painter);
}

void ChartWidget::drawChart(QPainter& painter) const {
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const Axis& left = axes_[LEFT_AXIS];
    const Axis& bottom = axes_[BOTTOM_AXIS];
    const Layout layout = layoutFor(size(), metrics, left, bottom);
    const QRectF& area = layout.area;

    painter.fillRect(rect(), palette().window());
    painter.fillRect(area, Qt::white);

    // Axes: frame, marks, labels and titles.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(area);
    const Mapping mapping(area, bottom.min, bottom.max, left.min, left.max);
    for (const AxisMark& mark : layout.leftMarks) {
        const double y = mapping.yPixel(mark.value);
        painter.drawLine(QPointF(area.left() - TICK_LENGTH, y), QPointF(area.left(), y));
        // The box is two text lines tall around y, so vertical centring puts the label's middle at
        // its tick.
        const QRectF label(0, y - metrics.height(), area.left() - TICK_LENGTH - GAP, 2 * metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, mark.label);
    }
    for (const AxisMark& mark : layout.bottomMarks) {
        const double x = mapping.xPixel(mark.value);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + TICK_LENGTH));
        const QRectF label(x - 100, area.bottom() + TICK_LENGTH + GAP / 2, 200, metrics.height());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, mark.label);
    }
    painter.drawText(QRectF(area.left(), height() - OUTER_MARGIN - metrics.height(), area.width(),
                            metrics.height()),
                     Qt::AlignHCenter, bottom.title);
    painter.save();
    // After this move and the turn by -90 degrees, x runs up the screen and y to the right. The
    // title's box is therefore centred on the area's height, and restore() must follow before the
    // series are drawn.
    painter.translate(OUTER_MARGIN, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, 0, area.height(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, left.title);
    painter.restore();

    // Series, clipped to the plot area; nothing to place on an empty range.
    if (bottom.max > bottom.min && left.max > left.min) {
        painter.save();
        painter.setClipRect(area);
        for (const Series* series : series_)
            if (series->isVisible()) series->draw(painter, mapping);
        painter.restore();
    }

    // Runs outside the clip, and also when an empty range kept the series from being drawn.
    if (afterDraw_) afterDraw_(painter);
}

} // namespace gui::chart
