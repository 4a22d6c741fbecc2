#pragma once
// Single-sample spikes of the calorimeter's temperature: a reading that departs from both
// its neighbours, in the same direction, by far more than the sensor's noise (a loose
// contact, an electrical glitch). The fits keep every sample as recorded; what places
// intervals and the energy balance read the temperature with each spike replaced by the
// mean of its neighbours, so that one wild reading does not lead them.

#include "measurement/sample.h"

#include <QString>

#include <vector>

namespace core {

struct Glitch {
    std::int32_t sample; // 1-based
    double offset;       // from the mean of its neighbours, °C
};

// The spikes of samples 2..DATANUM−1: off both neighbours by more than ten times the noise
// of successive differences (a robust estimate, the median's) and five steps of the
// sensor's resolution, while the neighbours agree with each other within half that.
std::vector<Glitch> findGlitches(const Measurement& m);

// T of samples 1..DATANUM ([0] unused) with each spike replaced by its neighbours' mean.
std::vector<double> despikedTemperatures(const Measurement& m);

} // namespace core
