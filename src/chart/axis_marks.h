#pragma once
// Positions and labels of the labelled marks of an axis.

#include <QString>
#include <QVector>

namespace chart {

struct AxisMark {
    double value;
    QString label;
};

// Marks at multiples of the largest "nice" step (1, 2 or 5 times a power of ten) whose
// marks lie at most maxSpacing pixels apart on an axis `length` pixels long; a smaller one
// where that would label fewer than two marks, so that every axis has a scale.
QVector<AxisMark> axisMarks(double min, double max, double length, int maxSpacing);

} // namespace chart
