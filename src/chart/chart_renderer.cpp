/*
 * Lays out and paints a chart with two axes and a list of series, and reports each change to a
 * handler. layoutFor derives the plot area from the size, the font and the axis labels, and both
 * mapping() and the full drawing pass use it, so they agree for the same size and font. renderPass
 * paints everything or leaves the markers out; in the second case renderMarkers can add them
 * later, given the mapping and the text rectangles the first pass returned.
 */
#include "chart/chart_renderer.h"

#include "chart/axis_marks.h"

#include <QFontMetrics>
#include <QPainter>

namespace chart {

namespace {

constexpr int TICK_LENGTH = 4;
constexpr int GAP = 4;
constexpr int OUTER_MARGIN = 8;

struct Layout {
    QRectF area;
    QVector<AxisMark> leftMarks, bottomMarks;
};

Layout layoutFor(const QSize& size, const QFontMetrics& metrics, const Axis& left, const Axis& bottom) {
    // The label width of the vertical axis depends on its marks, which depend on the
    // height; the height does not depend on the labels, so one pass is enough.
    const int textHeight = metrics.height();
    // Half a text line stays free above the area, because the label of a mark at the very top is
    // centred on its tick.
    const double top = OUTER_MARGIN + textHeight / 2.0;
    // Below the area go the tick, a gap, a line of labels, the title line and the margin. A height
    // of 400 with 16-pixel text gives top = 16 and bottomEdge = 352.
    const double bottomEdge = size.height() - OUTER_MARGIN - 2 * textHeight - GAP - TICK_LENGTH;
    Layout layout;
    layout.leftMarks = axisMarks(left.min, left.max, bottomEdge - top, left.maxMarkSpacing);
    int labelWidth = 0;
    for (const AxisMark& mark : layout.leftMarks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(mark.label));
    // From the left: margin, the rotated title one text line wide, gap, the widest label, gap and
    // tick. With 16-pixel text and labels 30 wide the area starts at 66.
    const double leftEdge = OUTER_MARGIN + textHeight + GAP + labelWidth + GAP + TICK_LENGTH;
    // Leaves room for the right half of a label centred on a mark at the end of the axis.
    const double rightEdge = size.width() - OUTER_MARGIN - metrics.averageCharWidth() * 3;
    layout.area = QRectF(QPointF(leftEdge, top), QPointF(rightEdge, bottomEdge));
    // Has to come last, since the width of the area depends on the labels of the vertical axis.
    layout.bottomMarks = axisMarks(bottom.min, bottom.max, layout.area.width(), bottom.maxMarkSpacing);
    return layout;
}

} // namespace

// The setters store the new value before calling this, so the handler sees the new state; without
// a handler nothing happens.
void ChartRenderer::changed(ChartChange change) const {
    if (onChange_) onChange_(change);
}

void ChartRenderer::setAxisTitle(int index, const QString& title) {
    axes_[index].title = title;
    changed();
}

// Notifies at once, so when both limits are replaced the handler first sees the new minimum with
// the old maximum. Drawing copes with an empty or reversed range in between by leaving the series
// out.
void ChartRenderer::setAxisMin(int index, double min) {
    axes_[index].min = min;
    changed();
}

void ChartRenderer::setAxisMax(int index, double max) {
    axes_[index].max = max;
    changed();
}

void ChartRenderer::addSeries(Series* series) {
    // The series keeps a plain pointer to this chart, so the chart has to stay at its address
    // while the series is in use.
    series->chart_ = this;
    series_.push_back(series);
    changed();
}

QRectF ChartRenderer::plotArea(const QSize& size, const QFont& font) const {
    return layoutFor(size, QFontMetrics(font), axes_[LEFT_AXIS], axes_[BOTTOM_AXIS]).area;
}

Mapping ChartRenderer::mapping(const QSize& size, const QFont& font) const {
    const Axis& left = axes_[LEFT_AXIS];
    const Axis& bottom = axes_[BOTTOM_AXIS];
    return Mapping(plotArea(size, font), bottom.min, bottom.max, left.min, left.max);
}

TextRects ChartRenderer::render(QPainter& painter, const QSize& size, const ChartStyle& style) const {
    return renderPass(painter, size, style, Pass::All);
}

TextRects ChartRenderer::renderWithoutMarkers(QPainter& painter, const QSize& size,
                                              const ChartStyle& style) const {
    return renderPass(painter, size, style, Pass::WithoutMarkers);
}

template <class Draw>
void ChartRenderer::inPlotArea(QPainter& painter, const Mapping& mapping, Draw draw) const {
    const Axis& left = axes_[LEFT_AXIS];
    const Axis& bottom = axes_[BOTTOM_AXIS];
    // Refuses equal, reversed and NaN limits, for which no value could be placed; draw is then not
    // called at all.
    if (!(bottom.max > bottom.min && left.max > left.min)) return;
    // The save and restore pair confines the clip, and any font or pen that draw sets, to this
    // call.
    painter.save();
    painter.setClipRect(mapping.area());
    draw();
    painter.restore();
}

TextRects ChartRenderer::renderMarkers(QPainter& painter, const Mapping& mapping, const QFont& font,
                                       TextRects text) const {
    inPlotArea(painter, mapping, [&] {
        painter.setFont(font);
        for (const Series* series : series_)
            if (series->isMarker() && series->isVisible()) {
                series->draw(painter, mapping);
                // Labels join text as they are placed, so each marker can keep clear of those
                // before it.
                series->drawOnTop(painter, mapping, text);
            }
    });
    return text;
}

void ChartRenderer::renderLastPoint(QPainter& painter, const Mapping& mapping, const PointSeries& series) const {
    // Paints over what is already there without clearing it, and leaves the check for a hidden
    // series to the caller.
    inPlotArea(painter, mapping, [&] { series.drawLast(painter, mapping); });
}

TextRects ChartRenderer::renderPass(QPainter& painter, const QSize& size, const ChartStyle& style, Pass pass) const {
    painter.setFont(style.font);
    const QFontMetrics metrics(style.font);
    const Axis& left = axes_[LEFT_AXIS];
    const Axis& bottom = axes_[BOTTOM_AXIS];
    const Layout layout = layoutFor(size, metrics, left, bottom);
    const QRectF& area = layout.area;

    painter.fillRect(QRect(QPoint(0, 0), size), style.background);
    painter.fillRect(area, Qt::white);

    // Axes: frame, marks, labels and titles.
    painter.setPen(style.text);
    painter.drawRect(area);
    const Mapping mapping(area, bottom.min, bottom.max, left.min, left.max);
    for (const AxisMark& mark : layout.leftMarks) {
        const double y = mapping.yPixel(mark.value);
        painter.drawLine(QPointF(area.left() - TICK_LENGTH, y), QPointF(area.left(), y));
        // Two text lines high and centred on y, so that the vertically centred label sits level
        // with its tick.
        const QRectF label(0, y - metrics.height(), area.left() - TICK_LENGTH - GAP, 2 * metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, mark.label);
    }
    for (const AxisMark& mark : layout.bottomMarks) {
        const double x = mapping.xPixel(mark.value);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + TICK_LENGTH));
        // 100 pixels to each side of x, so that the label is centred under its tick.
        const QRectF label(x - 100, area.bottom() + TICK_LENGTH + GAP / 2, 200, metrics.height());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, mark.label);
    }
    painter.drawText(QRectF(area.left(), size.height() - OUTER_MARGIN - metrics.height(), area.width(),
                            metrics.height()),
                     Qt::AlignHCenter, bottom.title);
    painter.save();
    // The origin moves first and then turns: after the rotation x runs up the screen and y to the
    // right, so a rectangle starting at minus half the height centres the title along the axis,
    // read from bottom to top.
    painter.translate(OUTER_MARGIN, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, 0, area.height(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                     left.title);
    painter.restore();

    // Series, clipped to the plot area; nothing to place on an empty range.
    if (bottom.max > bottom.min && left.max > left.min) {
        painter.save();
        painter.setClipRect(area);
        for (const Series* series : series_)
            if (series->isVisible() && !(pass == Pass::WithoutMarkers && series->isMarker()))
                series->draw(painter, mapping);
        // Lifts the clip before the hook runs, so that it can draw anywhere on the chart, with the
        // style's font and text pen still set.
        painter.restore();
    }

    TextRects text = afterDraw_ ? afterDraw_(painter, size) : TextRects();
    // Runs after the hook because the labels need its text rectangles. Without the markers this
    // step is skipped, and text goes back with the hook's rectangles alone.
    if (pass == Pass::All)
        inPlotArea(painter, mapping, [&] {
            for (const Series* series : series_)
                if (series->isVisible()) series->drawOnTop(painter, mapping, text);
        });
    return text;
}

} // namespace chart
