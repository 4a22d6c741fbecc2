// Writes the example measurements of examples/ from the calorimeter model.
// Usage: warmbox-examples DIRECTORY
#include "measurement/measurement_file.h"
#include "cli/program_info.h"
#include "sim/example_runs.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

// Simulates a calibration run and then a sample run with the same default parameters, and writes
// each to its own file in the given directory. Returns 0 once both are written, 1 on a failed
// write, 2 on a wrong argument count.
int main(int argc, char* argv[]) {
    if (const std::optional<int> code = core::answerHelpOrVersion(
            argc, argv, "warmbox-examples",
            "Usage: warmbox-examples DIRECTORY\nWrites the example measurements calibration.txt and sample.txt, "
            "recorded from the calorimeter model, into DIRECTORY.\n"))
        return *code;
    QCoreApplication app(argc, argv);
    // argc counts the program name too, so 2 means exactly one argument.
    if (argc != 2) {
        std::fprintf(stderr, "usage: warmbox-examples DIRECTORY\n");
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]) + "/";
    const sim::CalorimeterParameters parameters;
    // Both runs record into this one object, so each is written out before the next begins.
    auto m = std::make_unique<core::Measurement>();
    const struct {
        const char* name;
        void (*run)(const sim::CalorimeterParameters&, core::Measurement&);
    } runs[] = {{"calibration.txt", sim::calibrationRun}, {"sample.txt", sim::sampleRun}};
    for (const auto& run : runs) {
        run.run(parameters, *m);
        const core::Result<void> written = core::writeMeasurementFile(directory + run.name, parameters.resistance, *m);
        if (!written) {
            std::fprintf(stderr, "%s\n", qPrintable(written.error().reason));
            // The first failure ends the loop: if sample.txt fails, calibration.txt has already
            // been written and stays.
            return 1;
        }
    }
    return 0;
}
