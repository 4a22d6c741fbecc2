#pragma once
// What the main window shows and works on, made by the program before the window and lent
// to it (a test holds its own and reads it): the experiment, and the chart drawn from its
// evaluation.

#include "experiment/experiment.h"
#include "plots/temperature_chart.h"

namespace gui {

struct ProgramState : experiment::Experiment {
    ProgramState();

    plots::TemperatureChart chart; // draws the session's measurement and analysis
};

} // namespace gui
