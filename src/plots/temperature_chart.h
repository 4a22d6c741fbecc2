#pragma once
// The temperature chart of an evaluation, without widgets: the samples as points, the
// fitted baseline, heating line and cooling curve, the two interval markers, and the
// result text on top. The window shows it through its chart widget; "Save image" and
// warmbox-eval --picture paint it onto images, SVG and PDF pages.

#include "chart/chart_renderer.h"
#include "chart/rich_text.h"
#include "analysis/analysis_buttons.h"
#include "analysis/analysis_state.h"
#include "analysis/ranges.h"
#include "report/chart_text.h"

#include <QCoreApplication>
#include <QImage>

namespace plots {

class TemperatureChart {
    Q_DECLARE_TR_FUNCTIONS(TemperatureChart)

public:
    // Size of the chart in the window and in its pictures.
    static constexpr int WIDTH = 655;
    static constexpr int HEIGHT = 448;

    // The curves evaluate the analysis state as it is when they are drawn; `resultText`
    // gives the result lines to draw on top.
    // `measurement`, where given, is the one the chart shows: samples of it beyond the
    // temperature axis are said on the chart ("12 samples above 40 °C are not shown").
    TemperatureChart(const core::AnalysisState& analysis, std::function<std::vector<core::ResultLine>()> resultText,
                     const core::Measurement* measurement = nullptr);

    chart::ChartRenderer renderer;
    chart::ConstantLine marker1;   // green: start of the interval
    chart::ConstantLine marker2;   // red: end of the interval
    chart::PointSeries samples;
    chart::PointSeries leftOut; // red: where a wild reading was left out, at the value taken instead
    chart::FunctionSeries heatingLine;
    chart::FunctionSeries coolingCurve;
    chart::FunctionSeries baseline;

    // Sets the axes to the visible window: temperatures tempMin..tempMax, times 0..timeMax.
    void setWindow(const core::PlotWindow& window);
    // Appends a sample as a point when it lies inside the window.
    void plot(const core::DATA_T& sample, const core::PlotWindow& window);
    // Appends every sample of the measurement that lies inside the window, and marks the
    // wild readings of T that results leave out (`wild`, where given) anew.
    void plotAll(const core::Measurement& m, const core::PlotWindow& window,
                 const std::vector<core::WildReading>* wild = nullptr);

    // The two markers shown at the interval's times.
    void showMarkers(const core::MarkerPositions& interval);

    // The measurement in the window a reload gives, so that a picture shows what "Save
    // image" would (and says which samples lie beyond), its wild readings marked.
    void showAsReloaded(const core::Measurement& m, const core::ReadingSoundness& sound);

    // Draws the result text of the visible result blocks and the notice of samples beyond
    // the temperature axis, and returns what each of them covers; the chart is `size`.
    chart::TextRects drawResultText(QPainter& painter, const QSize& size, const QFont& font);

    // Samples within the time axis that lie above or below the temperature axis, in words;
    // empty when every one is inside.
    QString hiddenSamples() const;

    // The chart painted at its own size, with the default style of the program's window.
    QImage image(const chart::ChartStyle& style);

private:
    std::function<std::vector<core::ResultLine>()> resultText_;
    const core::Measurement* measurement_;
    chart::RichTextDrawer resultDrawer_;
};

} // namespace plots
