/*
 * Answers one command at a time from a simulated calorimeter. handle brings the model to the
 * caller's time, then returns text or changes the settings that decide the heater voltage. Manual
 * mode holds at the start and after RESET, so set-points count only once a MANUAL command with an
 * argument other than "1" has ended it.
 */
#include "sim/instrument_responder.h"

#include <charconv>
#include <cstdlib>
#include <optional>

namespace sim {

namespace {

// A set-point value as the program sends it, with "." or (unless `strict`) the user's
// decimal comma; none when it is not a number in that form.
std::optional<double> valueOf(std::string text, bool strict) {
    if (!strict)
        for (char& c : text)
            if (c == ',') c = '.';
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Strict reading also refuses trailing text: "2.5V" is 2.5 otherwise, but no value here.
    if (end == text.c_str() || (strict && *end != '\0')) return std::nullopt;
    return value;
}

// Always with "." as the decimal point, whatever the locale.
std::string fixed(double value, int decimals) {
    // The largest double has 309 digits before the point, so sign and decimals fit too. to_chars
    // writes no terminating zero; its end pointer sets the length.
    char text[400];
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
}

} // namespace

InstrumentResponder::InstrumentResponder(const ResponderOptions& options)
    : options_(options), model_(options.model) {}

std::string InstrumentResponder::line(const std::string& text) const {
    return text + (options_.fault == Fault::CrLf ? "\r\n" : "\n");
}

std::string InstrumentResponder::handle(const std::string& command, double now) {
    // An earlier `now` leaves the model where it is, since its time cannot run backwards.
    if (now > model_.time()) model_.advance(now - model_.time());
    // The model has already advanced, but the command itself is dropped, RESET included.
    if (options_.fault == Fault::Silence && blocks_ >= options_.silenceAfter) return {};

    const std::size_t blank = command.find(' ');
    const std::string word = command.substr(0, blank);
    const std::string argument = blank == std::string::npos ? "" : command.substr(blank + 1);
    if (word == "RESET") {
        // The voltage and temperature set-points survive a reset; only the output is switched off.
        manual_ = true;
        outputOn_ = false;
        model_.setHeaterVoltage(0);
        return line(options_.identification);
    }
    if (word == "GETDATA") return dataBlock();
    if (word == "MANUAL") manual_ = argument == "1";
    // In manual mode the instrument follows its own knobs, not the program's set-points.
    if (!manual_) {
        const std::optional<double> value = valueOf(argument, options_.strictNumbers);
        if (word == "UOUT" && value) voltageSetPoint_ = *value;
        if (word == "UOUTSTART") outputOn_ = argument == "1";
        if (word == "TTARGET" && value) targetTemperature_ = *value;
    }
    // Voltage follows from both settings, so UOUT and UOUTSTART may come in either order. Unknown
    // words change nothing and get an empty reply.
    model_.setHeaterVoltage(outputOn_ ? voltageSetPoint_ : 0.0);
    return {};
}

std::string InstrumentResponder::dataBlock() {
    ++blocks_;
    // Counting starts at 1, so with faultEvery 5 the fifth block is the first faulty one; zero
    // turns these faults off and avoids a division by zero.
    const bool faulty = options_.faultEvery > 0 && blocks_ % options_.faultEvery == 0;
    if (options_.fault == Fault::NotData && faulty) return line("Busy") + line("End");
    std::string temperature = fixed(model_.temperatureReading(), 4);
    // Four decimals guarantee a second character: "20.5012" becomes "2#.5012".
    if (options_.fault == Fault::GarbledNumber && faulty) temperature[1] = '#';
    const std::string block =
        line("Data") + line(fixed(voltageSetPoint_, 3)) + line(fixed(model_.heaterVoltage(), 3)) +
        line(fixed(targetTemperature_, 3)) + line(fixed(model_.heaterReading(), 4)) + line(temperature) +
        line(fixed(model_.outsideReading(), 4)) + line(fixed(12.0, 3)) + line(fixed(model_.time(), 2)) +
        line("End");
    // Both copies carry the same readings and time, and count as one block.
    if (options_.fault == Fault::Repeat && faulty) return block + block;
    if (options_.fault == Fault::Junk && faulty) return block + line("junk") + line("12.5") + line("End");
    return block;
}

} // namespace sim
