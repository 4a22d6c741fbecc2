#pragma once
// What the main window shows and works on, made by the program before the window and lent
// to it (a test holds its own and reads it): the evaluation (measurement, R, analysis,
// markers), the chart drawn from it, the directories in use, the instrument as the window
// sees it, and the pictures saved since start-up.

#include "analysis/evaluation_session.h"
#include "plots/temperature_chart.h"
#include "device/device_state.h"
#include "measurement/settings.h"

#include <cstdint>

namespace gui {

struct ProgramState {
    ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    core::EvaluationSession session;
    plots::TemperatureChart chart; // draws the session's measurement and analysis
    core::Settings settings;
    device::DeviceState device;
    std::int32_t IMAGENUM = 0; // pictures saved since start-up
};

} // namespace gui
