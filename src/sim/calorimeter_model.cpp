/*
 * Integrates the calorimeter and heater block temperatures over time and adds sensor noise to the
 * readings. Voltage and released heat take effect only in later calls of advance. Readings do not
 * move time, but with noise on, each draws from one shared generator, so their order matters for a
 * given seed.
 */
#include "sim/calorimeter_model.h"

#include <algorithm>
#include <cmath>

namespace sim {

CalorimeterModel::CalorimeterModel(const CalorimeterParameters& parameters)
    : p_(parameters), random_(parameters.seed), temperature_(parameters.start),
      heater_(parameters.start) {}

// A new release replaces one still running; `seconds` must not be zero.
void CalorimeterModel::releaseHeat(double joules, double seconds) {
    releasePower_ = joules / seconds;
    releaseUntil_ = time_ + seconds;
}

void CalorimeterModel::advance(double dt) {
    // Small explicit steps: the time constants are minutes or longer.
    constexpr double STEP = 0.05;
    while (dt > 0) {
        // The last step is shortened so that time moves by dt.
        const double h = std::min(dt, STEP);
        const double electric = voltage_ * voltage_ / p_.resistance;
        const double released = time_ < releaseUntil_ ? releasePower_ : 0.0;
        const double loss = p_.lossCoefficient * (temperature_ - trueOutside());
        temperature_ += h * (electric + p_.stirringPower + released - loss) / p_.heatCapacity;
        // At 3 V and 4.6 Ω the power is 1.96 W, so at 1.5 °C/W the block tends to 2.9 °C above the
        // calorimeter.
        const double heaterTarget = temperature_ + p_.heaterRise * electric;
        heater_ += h * (heaterTarget - heater_) / p_.heaterLag;
        time_ += h;
        dt -= h;
    }
}

// AR(1) noise of each sensor, e_k = ρ·e_{k−1} + √(1 − ρ²)·σ·g_k, starting stationary with
// e_1 = σ·g_1; with ρ = 0 one independent draw per reading.
double CalorimeterModel::noise(Sensor sensor) {
    if (!(p_.noise > 0)) return 0.0;
    double& e = sensorNoise_[sensor];
    const double fresh = p_.noise * gauss_(random_);
    const double rho = p_.noiseCorrelation;
    e = sensorRead_[sensor] ? rho * e + std::sqrt(1 - rho * rho) * fresh : fresh;
    sensorRead_[sensor] = true;
    return e;
}

double CalorimeterModel::temperatureReading() { return temperature_ + noise(CALORIMETER); }
double CalorimeterModel::outsideReading() { return trueOutside() + noise(OUTSIDE); }
double CalorimeterModel::heaterReading() { return heater_ + noise(HEATER); }

} // namespace sim
