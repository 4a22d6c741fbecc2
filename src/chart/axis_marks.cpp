#include "chart/axis_marks.h"

#include "base/number_format.h"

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
    // A scale needs two labelled marks: a short axis whose marks would fall outside it
    // (0 alone on ±0.017) takes the next smaller nice step, 5 → 2 → 1 → 0.5.
    for (int tries = 0; tries < 6; ++tries) {
        marks.clear();
        const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
        for (double k = std::ceil(min / step - 1e-9); k * step <= max + step * 1e-9; k += 1.0) {
            const double value = k * step;
            marks.append({value, core::formatFixed(value == 0 ? 0.0 : value, decimals)});
        }
        if (marks.size() >= 2) break;
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        step *= mantissa > 4 ? 0.4 : 0.5;
    }
    return marks;
}

} // namespace chart
