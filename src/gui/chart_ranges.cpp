/*
 * Keeps the chart's axis limits in order and redraws the measurement when they change. The limits
 * live in the view and are read back from it each time, so a redraw follows one order: clear the
 * points, show the axis, plot everything within the new window.
 */
#include "gui/chart_ranges.h"

#include <algorithm>

namespace gui {

ChartRanges::ChartRanges(ChartRangesView& view, core::EvaluationSession& session) : view_(view), session_(session) {}

core::PlotWindow ChartRanges::window() const { return {view_.tempMin(), view_.tempMax(), view_.timeMax()}; }

void ChartRanges::plot(const core::DATA_T& sample) { view_.plot(sample, window()); }

void ChartRanges::plotAll() { view_.plotAll(session_.measurement(), window(), session_.readingSoundness().wild); }

// Moves the axis without replotting; without bounds the limits stay as they are.
void ChartRanges::fitTemperatures() {
    const std::optional<core::TemperatureBounds> bounds = core::temperatureBounds(session_.measurement());
    if (!bounds) return;
    view_.setTempMax(bounds->MAX);
    view_.setTempMin(bounds->MIN);
    view_.showTemperatureAxis(view_.tempMin(), view_.tempMax());
}

void ChartRanges::showStartWindow() {
    view_.setTempMax(core::START_TEMPMAX);
    view_.setTempMin(core::START_TEMPMIN);
    view_.setTimeMax(core::START_TIMEMAX);
    view_.showTimeAxis(view_.timeMax());
    showTemperatures();
}

// Keeps the maximum above the minimum: with a minimum of 20, an entered 15 becomes 20.001.
void ChartRanges::applyTempMax() {
    if (view_.tempMin() >= view_.tempMax()) view_.setTempMax(view_.tempMin() + 0.001);
    showTemperatures();
}

void ChartRanges::applyTempMin() {
    if (view_.tempMax() <= view_.tempMin()) view_.setTempMin(view_.tempMax() - 0.001);
    showTemperatures();
}

void ChartRanges::showTemperatures() {
    view_.clearPoints();
    view_.showTemperatureAxis(view_.tempMin(), view_.tempMax());
    plotAll();
}

void ChartRanges::applyTimeMax() {
    view_.clearPoints();
    view_.showTimeAxis(view_.timeMax());
    // Uses the end the axis now shows, so it has to follow showTimeAxis.
    session_.markers().setDefaults(view_.shownTimeMax());
    plotAll();
}

// True means everything was replotted. A sample at 100 beyond the time axis extends it to 150, or
// to the view's limit if that is lower.
bool ChartRanges::follow(const core::DATA_T& sample) {
    bool redrawn = false;
    if (sample.MTIME > view_.timeMax()) {
        view_.setTimeMax(std::min(1.5 * sample.MTIME, view_.timeMaxLimit()));
        applyTimeMax();
        redrawn = true;
    }
    if (sample.T > view_.tempMax()) {
        view_.setTempMax(core::followingMaximum(sample.T));
        applyTempMax();
        redrawn = true;
    }
    if (sample.T < view_.tempMin()) {
        view_.setTempMin(core::followingMinimum(sample.T));
        applyTempMin();
        redrawn = true;
    }
    return redrawn;
}

} // namespace gui
