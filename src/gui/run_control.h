#pragma once
// "Start" and "Stop" of a measurement run: the rules of the experiment, and what the
// window shows and sends for them through a small view, so that a test drives a run
// without widgets. A run can always be stopped (the heater goes off with it); a new one
// needs an instrument that answers and a settled unsaved measurement.

#include "experiment/experiment.h"

#include <cstdint>
#include <optional>

namespace gui {

class RunView {
  public:
    virtual ~RunView() = default;
    // True, and said, when there is no instrument that answers to start a run on.
    virtual bool instrumentMissing() = 0;
    // The question about an unsaved measurement; false when the run must not start.
    virtual bool settleUnsaved() = 0;
    // The end of the chart's time axis, where a run's markers start.
    virtual double timeAxisEnd() const = 0;
    // The heater output is switched off.
    virtual void switchHeaterOff() = 0;
    // "START 1" of the run numbered `run`, or "START 0".
    virtual void sendStart(std::uint64_t run) = 0;
    virtual void sendStop() = 0;
    // A run began, its journal open or not: the caption "Stop", the chart emptied of the
    // old measurement and its results.
    virtual void showRunBegun(bool journalOpen) = 0;
    // The run ended, with the journal it kept where it kept one: the caption "Start".
    virtual void showRunEnded(const std::optional<experiment::KeptJournal>& kept) = 0;
};

class RunControl {
  public:
    // The experiment and the view outlive the control.
    RunControl(experiment::Experiment& experiment, RunView& view) : experiment_(experiment), view_(view) {}

    // A press of "Start"/"Stop": the run ends when one is recording, else one begins.
    void startOrStop();

  private:
    experiment::Experiment& experiment_;
    RunView& view_;
};

} // namespace gui
