#pragma once
// One instrument sample and the measurement buffer.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace core {

// One data block of the instrument, in the order the instrument sends it.
struct DATA_T {
    double UOUT_SET = 0; // output voltage set-point, V
    double UOUT = 0;     // heater output voltage, V
    double T_TARGET = 0; // heater target temperature, °C
    double TC = 0;       // heater temperature, °C
    double T = 0;        // calorimeter temperature, °C
    double T_OUT = 0;    // outside temperature, °C
    double POWER = 0;    // power-supply voltage, V
    double MTIME = 0;    // instrument time of the sample, s
};

// Highest index of the buffer; samples live at 1..DATANUM, index 0 is never written.
inline constexpr std::int32_t DATASIZE = 20000;
// The most samples a run records: past them each further sample replaces the newest one.
inline constexpr std::int32_t RECORDED_MAX = DATASIZE - 1;

// The measurement: one fixed block of DATASIZE + 1 records, allocated once.
struct Measurement {
    std::array<DATA_T, DATASIZE + 1> DATA_LIST{};
    std::int32_t DATANUM = 0; // number of samples, the index of the last one
    DATA_T CURDATA;           // the latest sample
    bool RUNNING = false;     // a measurement run is active
    bool SAVEREQUEST = false; // the measurement in memory has not been saved
    // Number of the instrument's data block recorded last in this run (0: none yet), so
    // that no block is recorded twice.
    std::uint64_t recordedBlock = 0;
    // Which measurement the buffer holds: a load or a new run gives the next number.
    std::uint64_t number = 0;

    const DATA_T& last() const { return DATA_LIST[DATANUM]; }

    // Appends a sample as the newest one; once the buffer holds RECORDED_MAX samples,
    // every further sample replaces the newest one. The measurement is unsaved again, also
    // when it was saved during the run.
    const DATA_T& record(const DATA_T& sample) {
        if (++DATANUM > RECORDED_MAX) DATANUM = RECORDED_MAX;
        DATA_LIST[DATANUM] = sample;
        SAVEREQUEST = true;
        return DATA_LIST[DATANUM];
    }
};

// A measurement from fresh zero pages: the buffer is 1.3 MB, and a short evaluation
// touches only the pages of its samples instead of clearing all of them. Every field
// starts at zero, as its initialiser says (the measurement is an aggregate, so the block
// holds one without a constructor having run).
struct MeasurementDeleter {
    void operator()(Measurement* m) const { std::free(m); }
};
using MeasurementBuffer = std::unique_ptr<Measurement, MeasurementDeleter>;
inline MeasurementBuffer makeMeasurement() {
    void* block = std::calloc(1, sizeof(Measurement));
    if (!block) throw std::bad_alloc();
    return MeasurementBuffer(static_cast<Measurement*>(block));
}

} // namespace core
