#pragma once
// What the steps' buttons show and read, as a small view: each button's face (its caption,
// or "Select interval" in red while its interval is selected), the chart's time axis and
// its drawing, the status line and the Results window. The window's widgets stand behind
// it (WidgetStepView); a test puts a fake in their place. The markers and curves are the
// temperature chart's, which the buttons move and show themselves.

#include "analysis/analysis_steps.h"

#include <QString>

#include <functional>

namespace gui {

class ChartWidget;
class ColorButton;
class ResultsPresenter;

class StepView {
  public:
    virtual ~StepView() = default;
    // The step's button while its interval is selected, or idle.
    virtual void showSelecting(core::AnalysisStep step, bool selecting) = 0;
    // The time axis's range, s.
    virtual double timeAxisMin() const = 0;
    virtual double timeAxisMax() const = 0;
    // The chart drawn anew, with the result text of the flags set now.
    virtual void redraw() = 0;
    // The temperature axis's maximum raised by 0.001 past its edit, which draws the chart
    // anew with the integral's result text.
    virtual void raiseTemperatureAxis() = 0;
    // A short text on the status line.
    virtual void status(const QString& text) = 0;
    // The Results window, where it is open, follows the session.
    virtual void showResults() = 0;
    // A first press of "Fit base" set the calibration in use aside: offered back.
    virtual void offerPreviousCalibration(const QString& notice) = 0;
};

// The window's step buttons, chart, status line and Results window as the steps' view.
class WidgetStepView : public StepView {
  public:
    struct Buttons {
        ColorButton& baseline;     // "Fit base"
        ColorButton& heatingLine;  // "Fit linear"
        ColorButton& coolingCurve; // "Fit exp."
        ColorButton& integral;     // "Integral"
    };
    // Every part outlives the view.
    WidgetStepView(const Buttons& buttons, ChartWidget& chart, ResultsPresenter& results,
                   std::function<void(const QString&)> status);

    void showSelecting(core::AnalysisStep step, bool selecting) override;
    double timeAxisMin() const override;
    double timeAxisMax() const override;
    void redraw() override;
    void raiseTemperatureAxis() override;
    void status(const QString& text) override;
    void showResults() override;
    void offerPreviousCalibration(const QString& notice) override;

  private:
    ColorButton& button(core::AnalysisStep step) const;

    Buttons buttons_;
    ChartWidget& chart_;
    ResultsPresenter& results_;
    std::function<void(const QString&)> status_;
};

} // namespace gui
