#pragma once
// What the chart's ranges show and read, as the chart ranges see it: the three range edits
// (each keeps a value within its own limits) and the chart's axes and points. The window
// gives it its widgets (WidgetChartRangesView); a test gives it a fake.

#include "analysis/ranges.h"
#include "analysis/reading_soundness.h"

#include <vector>

namespace plots {
class TemperatureChart;
}

namespace gui {

class ChartWidget;
class FloatSpinEdit;

class ChartRangesView {
public:
    virtual ~ChartRangesView() = default;

    // The values of the range edits, as they hold them.
    virtual double tempMax() const = 0;
    virtual double tempMin() const = 0;
    virtual double timeMax() const = 0;
    virtual double timeMaxLimit() const = 0; // the largest the time edit takes
    virtual void setTempMax(double value) = 0;
    virtual void setTempMin(double value) = 0;
    virtual void setTimeMax(double value) = 0;

    // The chart: its axes, and its points within a window.
    virtual void showTemperatureAxis(double min, double max) = 0;
    virtual void showTimeAxis(double max) = 0;
    virtual double shownTimeMax() const = 0; // the time axis's maximum as the chart took it
    virtual void clearPoints() = 0;
    virtual void plot(const core::DATA_T& sample, const core::PlotWindow& window) = 0;
    virtual void plotAll(const core::Measurement& m, const core::PlotWindow& window,
                         const std::vector<core::WildReading>& wild) = 0;
};

// The view of the window: its range edits, its chart widget and the temperature chart.
class WidgetChartRangesView : public ChartRangesView {
public:
    WidgetChartRangesView(ChartWidget& widget, plots::TemperatureChart& chart, FloatSpinEdit& tempMax,
                          FloatSpinEdit& tempMin, FloatSpinEdit& timeMax);

    double tempMax() const override;
    double tempMin() const override;
    double timeMax() const override;
    double timeMaxLimit() const override;
    void setTempMax(double value) override;
    void setTempMin(double value) override;
    void setTimeMax(double value) override;
    void showTemperatureAxis(double min, double max) override;
    void showTimeAxis(double max) override;
    double shownTimeMax() const override;
    void clearPoints() override;
    void plot(const core::DATA_T& sample, const core::PlotWindow& window) override;
    void plotAll(const core::Measurement& m, const core::PlotWindow& window,
                 const std::vector<core::WildReading>& wild) override;

private:
    ChartWidget& widget_;
    plots::TemperatureChart& chart_;
    FloatSpinEdit& tempMax_;
    FloatSpinEdit& tempMin_;
    FloatSpinEdit& timeMax_;
};

} // namespace gui
