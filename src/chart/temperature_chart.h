#pragma once
// The temperature chart of an evaluation, without widgets: the samples as points, the
// fitted baseline, heating line and cooling curve, the two interval markers, and the
// result text on top. The window shows it through its chart widget; "Save image" and
// warmbox-eval --picture paint it onto images, SVG and PDF pages.

#include "chart/chart_renderer.h"
#include "chart/rich_text.h"
#include "analysis/analysis_state.h"
#include "analysis/ranges.h"
#include "report/chart_text.h"

#include <QImage>

namespace chart {

class TemperatureChart {
public:
    // Size of the chart in the window and in its pictures.
    static constexpr int WIDTH = 655;
    static constexpr int HEIGHT = 448;

    // The curves evaluate the analysis state as it is when they are drawn; `resultText`
    // gives the result lines to draw on top.
    TemperatureChart(const core::AnalysisState& analysis, std::function<std::vector<core::ResultLine>()> resultText);

    ChartRenderer renderer;
    ConstantLine marker1;   // green: start of the interval
    ConstantLine marker2;   // red: end of the interval
    PointSeries samples;
    FunctionSeries heatingLine;
    FunctionSeries coolingCurve;
    FunctionSeries baseline;

    // Sets the axes to the visible window: temperatures tempMin..tempMax, times 0..timeMax.
    void setWindow(const core::PlotWindow& window);
    // Appends a sample as a point when it lies inside the window.
    void plot(const core::DATA_T& sample, const core::PlotWindow& window);
    // Appends every sample of the measurement that lies inside the window.
    void plotAll(const core::Measurement& m, const core::PlotWindow& window);

    // Draws the result text of the visible result blocks and returns what each of its two
    // columns covers; the chart is `width` wide.
    TextRects drawResultText(QPainter& painter, int width, const QFont& font);

    // The chart painted at its own size, with the default style of the program's window.
    QImage image(const ChartStyle& style);

private:
    std::function<std::vector<core::ResultLine>()> resultText_;
    RichTextDrawer resultDrawer_;
};

} // namespace chart
