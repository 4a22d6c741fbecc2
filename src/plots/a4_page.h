#pragma once
// The A4 page of the reports, in points (1/72 inch), with margins of 15 mm, and the
// program's font at a size in points.

#include <QFont>
#include <QGuiApplication>

namespace plots::a4 {

inline constexpr double PAGE_WIDTH = 595.0, PAGE_HEIGHT = 842.0, MARGIN = 42.0;
inline constexpr double WIDTH = PAGE_WIDTH - 2 * MARGIN; // between the margins

// The program's font at this size; `pointsPerPoint` shrinks it where a painter scaled to
// points would enlarge it again by the device's resolution (72 / its dots per inch).
inline QFont font(double points, bool bold = false, double pointsPerPoint = 1) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points * pointsPerPoint);
    font.setBold(bold);
    return font;
}

} // namespace plots::a4
