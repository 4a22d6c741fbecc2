#include "chart/axis_marks.h"

#include "report/number_format.h"

#include <cmath>

namespace chart {

QVector<AxisMark> axisMarks(double min, double max, double length, int maxSpacing) {
    QVector<AxisMark> marks;
    const double span = max - min;
    if (!(span > 0) || !std::isfinite(span) || length < 1) return marks;

    // The step that puts marks just maxSpacing apart, rounded down to a nice value.
    const double widest = span * maxSpacing / length;
    const double power = std::pow(10.0, std::floor(std::log10(widest)));
    double step = power;
    for (double factor : {5.0, 2.0, 1.0})
        if (factor * power <= widest) {
            step = factor * power;
            break;
        }
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));

    for (double k = std::ceil(min / step - 1e-9); k * step <= max + step * 1e-9; k += 1.0) {
        const double value = k * step;
        marks.append({value, core::formatFixed(value == 0 ? 0.0 : value, decimals)});
    }
    return marks;
}

} // namespace chart
