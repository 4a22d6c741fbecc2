#include "sim/calorimeter_model.h"

#include <algorithm>
#include <cmath>

namespace sim {

CalorimeterModel::CalorimeterModel(const CalorimeterParameters& parameters)
    : p_(parameters), random_(parameters.seed), temperature_(parameters.start),
      heater_(parameters.start) {}

void CalorimeterModel::releaseHeat(double joules, double seconds) {
    releasePower_ = joules / seconds;
    releaseUntil_ = time_ + seconds;
}

void CalorimeterModel::advance(double dt) {
    // Small explicit steps: the time constants are minutes or longer.
    constexpr double STEP = 0.05;
    while (dt > 0) {
        const double h = std::min(dt, STEP);
        const double electric = voltage_ * voltage_ / p_.resistance;
        const double released = time_ < releaseUntil_ ? releasePower_ : 0.0;
        const double loss = p_.lossCoefficient * (temperature_ - p_.outside);
        temperature_ += h * (electric + released - loss) / p_.heatCapacity;
        const double heaterTarget = temperature_ + p_.heaterRise * electric;
        heater_ += h * (heaterTarget - heater_) / p_.heaterLag;
        time_ += h;
        dt -= h;
    }
}

double CalorimeterModel::noise() { return p_.noise > 0 ? p_.noise * gauss_(random_) : 0.0; }

double CalorimeterModel::temperatureReading() { return temperature_ + noise(); }
double CalorimeterModel::outsideReading() { return p_.outside + noise(); }
double CalorimeterModel::heaterReading() { return heater_ + noise(); }

} // namespace sim
