// warmbox-sim: the instrument on a pseudo-terminal, answering from the calorimeter model.
// It prints the device path on its first line; point warmbox-lab at it with
// WARMBOX_COM3=<path>. It ends when the program closes the port or after --time-limit.
#include "cli/program_info.h"
#include "sim/instrument_responder.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Printed to stderr with exit status 2 when parse refuses the arguments. Nothing ties this text,
// HELP and the chain of comparisons in parse together, so a new option has to be added in all
// three.
const char USAGE[] =
    "Usage: warmbox-sim [--speed FACTOR | --step SECONDS] [--noise SIGMA] [--seed N]\n"
    "                   [--time-limit SECONDS]\n"
    "                   [--fault none|not-data|garble|crlf|repeat|junk|silence] [--fault-every N]\n"
    "                   [--silence-after N] [--close-after N] [--log FILE]\n"
    "                   [--identification TEXT] [--numbers lenient|strict]\n";

const char HELP[] =
    "Usage: warmbox-sim [options]\n"
    "The calorimetry instrument on a pseudo-terminal, answering from a physical model of the\n"
    "calorimeter: the identification line after RESET, a data block after each GETDATA, and\n"
    "the set-point commands. It prints the device path on its first line; point warmbox-lab\n"
    "at it with WARMBOX_COM3=<path>. It ends when the program closes the port, or after the\n"
    "time limit.\n"
    "\n"
    "Options:\n"
    "  --speed FACTOR          Run the model's clock FACTOR times faster than real time (1).\n"
    "  --step SECONDS          Advance the model by SECONDS on each GETDATA instead of by\n"
    "                          the clock.\n"
    "  --noise SIGMA           Standard deviation of every temperature sensor, degrees C\n"
    "                          (0.005).\n"
    "  --seed N                Seed of the sensor noise (1).\n"
    "  --time-limit SECONDS    End after this long (3600).\n"
    "  --fault KIND            Answer wrongly: none, not-data (a reply that does not start\n"
    "                          with Data), garble (a temperature that is no number), crlf\n"
    "                          (CR LF line ends), repeat (a block sent twice), junk (stray\n"
    "                          lines after a block), silence (no answer after some blocks).\n"
    "  --fault-every N         The fault on every Nth data block (5).\n"
    "  --silence-after N       With --fault silence: fall silent after N data blocks (10).\n"
    "  --close-after N         Hang up on the Nth GETDATA, as an unplugged instrument does.\n"
    "  --log FILE              Write every command received to FILE.\n"
    "  --identification TEXT   Answer RESET with TEXT instead of the built-in line.\n"
    "  --numbers MODE          How set-point values are read: lenient (\".\" or \",\" as the\n"
    "                          decimal point; the default) or strict (\".\" only: a value\n"
    "                          such as 1,500 is ignored, as an instrument that reads only\n"
    "                          \".\" does).\n"
    "  -h, --help              Show this help and exit.\n"
    "  -v, --version           Show the version and exit.\n"
    "\n"
    "Exit status: 0 when the program closed the port or the time ran out, 1 when no\n"
    "pseudo-terminal could be opened, 2 for bad arguments.\n";

// The defaults hold for each option that is not given. If both --speed and --step are given, step
// wins, because main looks at speed only while step is 0.
struct Options {
    sim::ResponderOptions responder;
    double speed = 1.0;
    double step = 0.0; // > 0: each "GETDATA" advances the model by this much, not the clock
    long closeAfter = 0; // > 0: the instrument hangs up on the "GETDATA" after this many
    double timeLimit = 3600.0;
    std::string log;
};

// Writes accepted values straight into o, so after a false return o may be half filled; main then
// exits without using it. An option given twice keeps its last value.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Each option here takes a value, so a last argument standing alone is refused. The loop
        // therefore moves two arguments at a time.
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        char* end = nullptr;
        const double number = std::strtod(value.c_str(), &end);
        // The number must fill the whole value: "5x" leaves end at the x and is refused. An empty
        // value needs its own test, since strtod then stops at the terminating zero as well.
        const bool isNumber = end && *end == '\0' && !value.empty();
        // A value out of range fails its condition, matches no later branch and ends at the last
        // return false, just like an unknown option. Counts are cut to whole numbers:
        // --fault-every 2.9 becomes 2.
        if (option == "--speed" && isNumber && number > 0) o.speed = number;
        else if (option == "--step" && isNumber && number > 0) o.step = number;
        else if (option == "--noise" && isNumber && number >= 0) o.responder.model.noise = number;
        else if (option == "--seed" && isNumber) o.responder.model.seed = static_cast<unsigned>(number);
        else if (option == "--time-limit" && isNumber && number > 0) o.timeLimit = number;
        else if (option == "--fault-every" && isNumber && number >= 1) o.responder.faultEvery = static_cast<int>(number);
        else if (option == "--silence-after" && isNumber && number >= 0) o.responder.silenceAfter = static_cast<int>(number);
        else if (option == "--close-after" && isNumber && number >= 1) o.closeAfter = static_cast<long>(number);
        else if (option == "--log") o.log = value;
        else if (option == "--identification") o.responder.identification = value;
        else if (option == "--numbers" && (value == "lenient" || value == "strict"))
            o.responder.strictNumbers = value == "strict";
        else if (option == "--fault") {
            if (value == "none") o.responder.fault = sim::Fault::None;
            else if (value == "not-data") o.responder.fault = sim::Fault::NotData;
            else if (value == "garble") o.responder.fault = sim::Fault::GarbledNumber;
            else if (value == "crlf") o.responder.fault = sim::Fault::CrLf;
            else if (value == "repeat") o.responder.fault = sim::Fault::Repeat;
            else if (value == "junk") o.responder.fault = sim::Fault::Junk;
            else if (value == "silence") o.responder.fault = sim::Fault::Silence;
            else return false;
        } else return false;
    }
    return true;
}

// A raw pseudo-terminal: bytes pass unchanged, nothing is echoed.
int openPseudoTerminal(std::string& path) {
    // O_NOCTTY keeps the terminal from becoming this process's controlling terminal. The other end
    // can be opened only after grantpt and unlockpt, hence the order of the calls below.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
    // ptsname returns a static buffer that a later call may overwrite, so the name is copied into
    // the string at once.
    path = ptsname(master);
    const int slave = open(path.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0) return -1;
    termios settings{};
    tcgetattr(slave, &settings);
    // With echo left on, the terminal would send the replies back to the master, where main would
    // read them as commands.
    cfmakeraw(&settings);
    tcsetattr(slave, TCSANOW, &settings);
    // The simulator must not hold this end itself: main recognises a closed port by the EIO that
    // read gives when nobody has it open. The raw settings stay because the master remains open.
    close(slave);
    return master;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before parse, which would refuse -h or -v for lack of a value.
    if (const std::optional<int> code = core::answerHelpOrVersion(argc, argv, "warmbox-sim", HELP)) return *code;
    Options options;
    if (!parse(argc, argv, options)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::string path;
    const int master = openPseudoTerminal(path);
    if (master < 0) {
        std::perror("warmbox-sim: pseudo-terminal");
        return 1;
    }
    std::printf("%s\n", path.c_str());
    // Into a pipe stdout is buffered in full, so without the flush a script waiting for the path
    // would not get it while the simulator runs.
    std::fflush(stdout);

    sim::InstrumentResponder responder(options.responder);
    std::ofstream log;
    if (!options.log.empty()) log.open(options.log);
    // The clock starts here, not at the first command, so time spent waiting for a program to
    // connect also counts for the model.
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };

    // Holds bytes whose line end has not arrived. After "RESET\nGETD" the loop handles RESET and
    // keeps "GETD"; a following "ATA\n" completes GETDATA.
    std::string pending;
    bool connected = false;
    long requests = 0; // "GETDATA" lines received
    while (elapsed() < options.timeLimit) {
        pollfd fd{master, POLLIN, 0};
        poll(&fd, 1, 50);
        char buffer[256];
        const ssize_t got = read(master, buffer, sizeof buffer);
        // With nobody on the port poll returns at once, so the sleep below keeps this loop from
        // spinning.
        if (got < 0 && errno == EIO) {
            // No program holds the port: not yet, or no more.
            if (connected) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        if (got <= 0) continue;
        // Set by received bytes, not by opening: a program that opens and closes the port without
        // sending anything does not end the simulator.
        connected = true;
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            std::string command = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!command.empty() && command.back() == '\r') command.pop_back();
            if (command == "GETDATA") ++requests;
            // Tested before logging and answering, so the request that triggers the hang-up
            // appears in neither.
            if (options.closeAfter > 0 && requests > options.closeAfter) {
                close(master); // hangs up instead of answering, like an unplugged instrument
                return 0;
            }
            // The request is already counted, so with --step 4 the first GETDATA is at 4 s and the
            // second at 8 s, while other commands leave the time unchanged. With --speed 10, 3 s
            // of real time give 30 s.
            const double now = options.step > 0 ? static_cast<double>(requests) * options.step
                                                 : elapsed() * options.speed;
            // Logs model time, not real time; endl flushes each line, so the log can be followed
            // during the run.
            if (log.is_open()) log << now << ' ' << command << std::endl;
            const std::string reply = responder.handle(command, now);
            // An empty reply means there is nothing to send. The break leaves only the loop over
            // lines, not the outer one.
            if (!reply.empty() && write(master, reply.data(), reply.size()) < 0) break;
        }
    }
    close(master);
    return 0;
}
