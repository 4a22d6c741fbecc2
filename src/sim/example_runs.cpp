#include "sim/example_runs.h"

namespace sim {

core::DATA_T readSample(CalorimeterModel& model) {
    core::DATA_T s;
    s.UOUT_SET = model.heaterVoltage();
    s.UOUT = model.heaterVoltage();
    s.T_TARGET = 18.0;
    s.TC = model.heaterReading();
    s.T = model.temperatureReading();
    s.T_OUT = model.outsideReading();
    s.POWER = 12.0;
    s.MTIME = model.time();
    return s;
}

namespace {

// A change of the heater voltage at a moment, s.
struct Switch {
    double time, volts;
};

// Records one sample per second from 1 s to `end` s; `event` runs before each second, and
// each switch at its moment within the second that holds it.
template <class Event>
void record(CalorimeterModel& model, double end, core::Measurement& m, std::initializer_list<Switch> switches,
            Event event) {
    m.DATANUM = 0;
    for (int second = 1; second <= end; ++second) {
        event(second);
        double done = 0;
        for (const Switch& change : switches)
            if (change.time >= second - 1 && change.time < second) {
                model.advance(change.time - (second - 1) - done);
                done = change.time - (second - 1);
                model.setHeaterVoltage(change.volts);
            }
        model.advance(1.0 - done);
        m.DATA_LIST[++m.DATANUM] = readSample(model);
    }
}

} // namespace

void calibrationRun(const CalorimeterParameters& parameters, core::Measurement& m) {
    CalorimeterModel model(parameters);
    record(model, 6000, m, {{parameters.heaterOn, CALIBRATION_VOLTAGE}, {parameters.heaterOff, 0.0}}, [](int) {});
}

void sampleRun(const CalorimeterParameters& parameters, core::Measurement& m) {
    CalorimeterModel model(parameters);
    record(model, 4000, m, {}, [&model](int second) {
        if (second == 601) model.releaseHeat(SAMPLE_HEAT, 120.0);
    });
}

} // namespace sim
