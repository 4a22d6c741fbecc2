#pragma once
// The instrument's side of the text protocol, answering from the calorimeter model:
// "RESET" gives the identification line, "GETDATA" a data block ("Data", eight numbers,
// "End"), and the set-point commands steer the heater. Faults can be switched on to test
// the program against a misbehaving instrument.

#include "sim/calorimeter_model.h"

#include <string>
#include <vector>

namespace sim {

enum class Fault {
    None,
    NotData,       // every faultEvery-th block is answered "Busy" ... "End" instead
    GarbledNumber, // every faultEvery-th block has a calorimeter temperature that is no number
    CrLf,          // every line ends with CR LF
    Repeat,        // every faultEvery-th block is sent twice
    Junk,          // every faultEvery-th block is followed by three junk lines
    Silence,       // no answer at all once silenceAfter blocks have been sent
};

struct ResponderOptions {
    std::string identification = "WARMBOX CALORIMETER 1";
    CalorimeterParameters model;
    Fault fault = Fault::None;
    int faultEvery = 5;
    int silenceAfter = 10;
    // Set-point values are read with "." only, as an instrument must accept them; a value
    // written with a decimal comma is then ignored (the set-point stays).
    bool strictNumbers = false;
};

class InstrumentResponder {
public:
    explicit InstrumentResponder(const ResponderOptions& options);

    // The reply to one command line received at model time `now` (seconds); the model is
    // advanced to that time first.
    std::string handle(const std::string& command, double now);

private:
    std::string line(const std::string& text) const;
    std::string dataBlock();

    ResponderOptions options_;
    CalorimeterModel model_;
    bool manual_ = true;
    double voltageSetPoint_ = 0;
    bool outputOn_ = false;
    double targetTemperature_ = 18;
    int blocks_ = 0;     // GETDATA requests answered
};

} // namespace sim
