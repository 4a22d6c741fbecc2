#pragma once
// The chart's visible window as its three range edits set it: a typed bound goes to its
// axis (the lowest kept below the highest) and the points are drawn anew within it; the
// time axis gives the markers their start positions; during a run the window follows the
// samples, each change as if the user had typed it.

#include "analysis/evaluation_session.h"
#include "analysis/ranges.h"
#include "gui/chart_ranges_view.h"

namespace gui {

class ChartRanges {
  public:
    // The view and the session must outlive the ranges.
    ChartRanges(ChartRangesView& view, core::EvaluationSession& session);

    // The window the edits set.
    core::PlotWindow window() const;
    // A sample drawn when it lies inside the window; every sample of the measurement.
    void plot(const core::DATA_T& sample);
    void plotAll();
    // The temperature axis fitted to the measurement's samples.
    void fitTemperatures();
    // The window of the program's start, for a measurement that holds no sample.
    void showStartWindow();

    // A typed highest or lowest temperature, or latest time, applied.
    void applyTempMax();
    void applyTempMin();
    void applyTimeMax();

    // During a run: a later time than the axis shows sets the time range to 1.5 times it,
    // and a temperature outside the range widens the range to the next 0.5 °C beyond it
    // (so that a heating moves the axis now and then, not at every sample). True when the
    // points were drawn anew, the sample among them.
    bool follow(const core::DATA_T& sample);

  private:
    // The temperature axis set to the edits' bounds, and the points drawn anew within it.
    void showTemperatures();

    ChartRangesView& view_;
    core::EvaluationSession& session_;
};

} // namespace gui
