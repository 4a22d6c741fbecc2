#pragma once
// Measurements recorded from the calorimeter model, one sample per second, as the
// laboratory program would record them.

#include "measurement/sample.h"
#include "sim/calorimeter_model.h"

namespace sim {

// A calibration: baseline until the heater goes on (600 s unless the parameters say
// otherwise, at any moment between two readings), heating at 3.0 V until it goes off
// (900 s), then cooling until 6000 s.
inline constexpr double CALIBRATION_VOLTAGE = 3.0;
void calibrationRun(const CalorimeterParameters& parameters, core::Measurement& m);

// A sample: 600 J released between 600 s and 720 s, then cooling until 4000 s.
inline constexpr double SAMPLE_HEAT = 600.0;
void sampleRun(const CalorimeterParameters& parameters, core::Measurement& m);

// Reads the instrument's sensors into a sample at the model's current time.
core::DATA_T readSample(CalorimeterModel& model);

} // namespace sim
