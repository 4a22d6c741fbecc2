#pragma once
// A physical model of the calorimeter: a heat capacity C heated electrically with U²/R,
// by a constant stirring power and by any heat released inside it, and losing
// α·(T − T_out) to surroundings whose temperature may drift; sensors with Gaussian noise,
// white or correlated from reading to reading.

#include <random>

namespace sim {

struct CalorimeterParameters {
    double heatCapacity = 400.0;   // C, J/°C
    double lossCoefficient = 0.05; // α, W/°C
    double resistance = 4.6;       // heater resistance R, Ω
    double outside = 20.5;         // T_out, °C
    double start = 20.5;           // calorimeter temperature at t = 0, °C
    double heaterLag = 60.0;       // time constant of the heater block, s
    double heaterRise = 1.5;       // heater block above the calorimeter per watt, °C/W
    double noise = 0.005;          // standard deviation of every temperature sensor, °C
    double noiseCorrelation = 0;   // lag-1 correlation ρ of each sensor's noise between readings
    double outsideDrift = 0;       // change of T_out, °C/s
    double stirringPower = 0;      // constant power into the calorimeter, W
    double heaterOn = 600;         // when a calibration switches the heater on, s (any moment)
    double heaterOff = 900;        // and off again, s
    unsigned seed = 1;
};

class CalorimeterModel {
public:
    explicit CalorimeterModel(const CalorimeterParameters& parameters);

    const CalorimeterParameters& parameters() const { return p_; }

    void setHeaterVoltage(double volts) { voltage_ = volts; }
    double heaterVoltage() const { return voltage_; }
    // Releases `joules` evenly over the next `seconds` (a reaction, a hot sample).
    void releaseHeat(double joules, double seconds);
    // Advances the model by dt seconds.
    void advance(double dt);

    double time() const { return time_; }
    double trueTemperature() const { return temperature_; }
    double trueOutside() const { return p_.outside + p_.outsideDrift * time_; }

    // Sensor readings, each with its own noise.
    double temperatureReading();
    double outsideReading();
    double heaterReading();

private:
    enum Sensor { CALORIMETER, OUTSIDE, HEATER };
    double noise(Sensor sensor);

    CalorimeterParameters p_;
    std::mt19937 random_;
    std::normal_distribution<double> gauss_{0.0, 1.0};
    double sensorNoise_[3] = {0, 0, 0};
    bool sensorRead_[3] = {false, false, false};
    double time_ = 0;
    double temperature_;
    double heater_;
    double voltage_ = 0;
    double releasePower_ = 0, releaseUntil_ = 0;
};

} // namespace sim
