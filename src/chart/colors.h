#pragma once
// The named colours of the program's window and chart, as red, green, blue.

#include <QColor>

namespace chart {

inline const QColor clSilver(192, 192, 192);
inline const QColor clOlive(128, 128, 0);
inline const QColor clRed(255, 0, 0);
inline const QColor clLime(0, 255, 0);
inline const QColor clGreen(0, 128, 0);
inline const QColor clBlue(0, 0, 255);

} // namespace chart
