// warmbox-eval: evaluates measurement files without a window, doing what a user of the
// evaluation station does (see eval_file.h). Each file is evaluated in a fresh session,
// several at once on threads, and printed in the order of the arguments; a calibration
// run, when given, is evaluated first and calibrates the others.
#include "eval_file.h"
#include "ordered_jobs.h"
#include "output_targets.h"

#include "measurement/atomic_write.h"
#include "measurement/bounded_input.h"
#include "cli/interval_table.h"
#include "measurement/measurement_csv.h"
#include "cli/program_info.h"
#include "report/result_json.h"
#include "report/result_summary.h"
#include "report/session_text.h"
#include "report/uncertainty_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibrary>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The picture module, loaded for --picture only: Qt GUI costs a third of a process start.
class Pictures {
public:
    Pictures() {
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        const QString beside = QFileInfo(program).absolutePath();
        for (const QString& place : {beside, QDir(beside).filePath(QStringLiteral(WARMBOX_PICTURE_DIRECTORY))}) {
            library_.setFileName(QDir(place).filePath(QStringLiteral("warmbox-picture")));
            if (library_.load()) break;
        }
        application_ = reinterpret_cast<MakeApplication>(library_.resolve("warmboxPictureApplication"));
        bytes_ = reinterpret_cast<Bytes>(library_.resolve("warmboxPictureBytes"));
        report_ = reinterpret_cast<ReportBytes>(library_.resolve("warmboxReportBytes"));
        classReport_ = reinterpret_cast<ClassReportBytes>(library_.resolve("warmboxClassReportBytes"));
    }
    bool loaded() const { return application_ && bytes_ && report_ && classReport_; }
    QString problem() const { return library_.errorString(); }

    QCoreApplication* application(int& argc, char** argv) const { return application_(argc, argv); }
    QByteArray bytes(const core::EvaluationSession& session, const plots::EvaluationView& view,
                     const QString& file) const {
        QByteArray picture;
        bytes_(session, view, file, picture);
        return picture;
    }
    QByteArray report(const core::EvaluationSession& session, const plots::ReportDetails& details) const {
        QByteArray pdf;
        report_(session, details, pdf);
        return pdf;
    }
    QByteArray classReport(const std::vector<plots::ClassFile>& files, const plots::ClassDetails& details) const {
        QByteArray pdf;
        classReport_(files, details, pdf);
        return pdf;
    }

private:
    using MakeApplication = QCoreApplication* (*)(int&, char**);
    using Bytes = void (*)(const core::EvaluationSession&, const plots::EvaluationView&, const QString&, QByteArray&);
    using ReportBytes = void (*)(const core::EvaluationSession&, const plots::ReportDetails&, QByteArray&);
    using ClassReportBytes = void (*)(const std::vector<plots::ClassFile>&, const plots::ClassDetails&, QByteArray&);
    QLibrary library_;
    MakeApplication application_ = nullptr;
    Bytes bytes_ = nullptr;
    ReportBytes report_ = nullptr;
    ClassReportBytes classReport_ = nullptr;
};

// The results reach their reader whole or the exit status says they did not: every write
// to standard output goes through out(), which keeps the reason of the first that failed;
// at the end standard output is flushed and closed, and a failure is said on standard
// error while that still works.
int outputError = 0;
// Standard output was closed by the caller (">&-"): it is /dev/null now, and results
// written there are a failure.
bool outputClosed = false;

void out(const std::string_view bytes) {
    if (outputClosed && !bytes.empty() && outputError == 0) outputError = EBADF;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() && outputError == 0)
        outputError = errno ? errno : EIO;
}
void out(const QByteArray& bytes) { out(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))); }
void out(const QString& text) { out(text.toUtf8()); }

int finish(int status) {
    errno = 0;
    if (std::fflush(stdout) != 0 && outputError == 0) outputError = errno ? errno : EIO;
    if (std::ferror(stdout) && outputError == 0) outputError = EIO;
    if (std::fclose(stdout) != 0 && outputError == 0) outputError = errno ? errno : EIO;
    if (outputError != 0) {
        std::fprintf(stderr, "warmbox-eval: cannot write the results: %s\n",
                     outputClosed ? "standard output is closed" : std::strerror(outputError));
        status = 1;
    }
    if (std::fflush(stderr) != 0 || std::ferror(stderr)) status = 1;
    return status;
}

// The bytes of an argument as the system gave them, by the text that stands for them,
// where the two differ.
using SystemNames = QHash<QString, QByteArray>;

// The bytes that open the file an argument names.
QByteArray bytesOf(const SystemNames& names, const QString& text) { return names.value(text, QFile::encodeName(text)); }

// Where the CSV, the picture and the report go, once their names are resolved.
struct Outputs {
    std::optional<OutputTarget> csv, picture, report, classReport;
};

// The outputs that were asked for, or why one of them cannot be written: an output never
// replaces an input (by the object behind both names, standard streams included, whatever
// --force says), nor (without --force) another measurement file.
core::Result<Outputs> resolveOutputs(const core::EvalRequest& request, const SystemNames& names) {
    QList<NamedPath> inputs;
    for (const QString& file : request.files) inputs << NamedPath{QString(), file, bytesOf(names, file)};
    for (const auto& [option, input] : {std::pair{QStringLiteral("--calibration"), request.calibration},
                                        std::pair{QStringLiteral("--intervals"), request.intervalTable}})
        if (!input.isEmpty()) inputs << NamedPath{option, input, bytesOf(names, input)};
    Outputs outputs;
    for (const auto& [option, output, target] :
         {std::tuple{QStringLiteral("--csv"), request.csv, &outputs.csv},
          std::tuple{QStringLiteral("--picture"), request.picture, &outputs.picture},
          std::tuple{QStringLiteral("--report"), request.report, &outputs.report},
          std::tuple{QStringLiteral("--class-report"), request.classReport, &outputs.classReport}}) {
        if (output.isEmpty()) continue;
        core::Result<OutputTarget> resolved = resolveOutput({option, output, bytesOf(names, output)}, inputs);
        if (!resolved) return resolved.error();
        *target = std::move(resolved).value();
    }
    if (outputs.csv && outputs.csv->kind == OutputTarget::Kind::StandardOutput && (request.json || request.table))
        return core::Failure{QStringLiteral("--csv ") + request.csv +
                             QStringLiteral(" writes the CSV to standard output, which --json and --table need")};
    if (outputs.csv && !request.force && holdsMeasurement(*outputs.csv))
        return core::Failure{QStringLiteral("--csv would replace the measurement ") + request.csv +
                             QStringLiteral(" (--force allows it)")};
    return outputs;
}

// Writes one output where its name resolved to: standard output in order with the
// results, another stream or descriptor at its position, a file atomically, a device or
// FIFO through.
core::Result<void> writeOutput(const OutputTarget& target, const QByteArray& contents) {
    switch (target.kind) {
    case OutputTarget::Kind::StandardOutput:
        out(contents);
        return {};
    case OutputTarget::Kind::StandardError:
        std::fflush(stderr);
        return core::writeToDescriptor(STDERR_FILENO, contents);
    case OutputTarget::Kind::Descriptor:
        return core::writeToDescriptor(target.descriptor, contents);
    case OutputTarget::Kind::File:
    case OutputTarget::Kind::Through:
        break;
    }
    return core::writeOutputFile(target.path, contents);
}

// Writes the measurement CSV, the picture and the report that were asked for (one file only).
void writeOutputs(FileReport& report, const core::EvalRequest& request, const Outputs& outputs,
                  const Pictures* pictures) {
    if (!report.loaded) return;
    auto write = [&](const OutputTarget& target, const QByteArray& contents, const QString& name, const QString& what) {
        const core::Result<void> written = writeOutput(target, contents);
        if (written) return;
        report.messages << QStringLiteral("Cannot write the %1 \"%2\"! (%3)").arg(what, name, written.error().reason);
        report.failed = true;
    };
    if (outputs.csv)
        write(*outputs.csv, core::measurementCsv(report.session->measurement(), {request.decimalComma}).toUtf8(),
              request.csv, QStringLiteral("file"));
    if (pictures && outputs.picture)
        write(*outputs.picture, pictures->bytes(*report.session, report.view, request.picture), request.picture,
              QStringLiteral("picture"));
    if (pictures && outputs.report) {
        const plots::ReportDetails details{report.modified, request.names, QString::fromLatin1(core::VERSION),
                                           request.coverage};
        write(*outputs.report, pictures->report(*report.session, details), request.report, QStringLiteral("report"));
    }
}

// The arguments as text. A name whose bytes the locale's encoding cannot say (a Latin-1
// name in a UTF-8 locale) stands as its ASCII part with the other bytes escaped
// ("m\\xfcller.txt"); a backslash of such a name, or of any name that has one, is shown
// doubled, so that "\\xNN" always stands for one byte and two names stay two. `names`
// keeps the bytes of every name shown escaped.
QStringList argumentTexts(int argc, char** argv, SystemNames& names) {
    QStringList texts;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        QString text = QFile::decodeName(bytes);
        if (QFile::encodeName(text) != bytes || bytes.contains('\\')) {
            text.clear();
            for (const char byte : bytes) {
                const auto code = static_cast<unsigned char>(byte);
                if (byte == '\\') text += QStringLiteral("\\\\");
                else if (code < 0x80) text += QLatin1Char(byte);
                else text += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
            }
            names.insert(text, bytes);
        }
        texts << text;
    }
    return texts;
}

// Where each file's intervals come from: its row of the table, the program (--auto), or
// the command line. With a calibration run, the other files run their baseline and
// integral only, and the calibration run its baseline, heating line and cooling curve.
class Planner {
public:
    Planner(const core::EvalRequest& request, std::optional<core::IntervalTable> table)
        : request_(request), table_(std::move(table)) {}

    EvalPlan plan(const QByteArray& file, bool calibrationRun, bool text) const {
        EvalPlan plan;
        plan.R = request_.R;
        plan.instruments = request_.instruments;
        plan.coverage = request_.coverage;
        plan.text = text;
        plan.exports = !request_.csv.isEmpty() || !request_.picture.isEmpty() || !request_.report.isEmpty();
        const std::optional<core::StepIntervals> row = table_ ? table_->forFile(file) : std::nullopt;
        if (table_ && !row && !request_.autoIntervals)
            plan.noStep = QStringLiteral("no interval for this file: the table has no row for it");
        plan.intervals = row ? *row : request_.intervals;
        plan.placeIntervals = request_.autoIntervals && !row;
        // With a calibration run, the steps that each kind of run takes.
        if (!request_.calibration.isEmpty() && !row)
            plan.steps = calibrationRun ? std::array{true, true, true, false} : std::array{true, false, false, true};
        plan.energyBalance = request_.energyBalance && (calibrationRun || request_.calibration.isEmpty());
        if (request_.energyBalanceSpan)
            plan.energyBalanceSpan = core::TimeSpan{request_.energyBalanceSpan->first, request_.energyBalanceSpan->second};
        if (!calibrationRun && request_.cpBase)
            plan.calibration =
                core::givenCalibration(*request_.cpBase, *request_.alphaBase, request_.cpBaseU, request_.alphaBaseU,
                                       0.0, request_.p0Base.value_or(0), request_.p0BaseU);
        return plan;
    }

private:
    const core::EvalRequest& request_;
    std::optional<core::IntervalTable> table_;
};

// Prints each report as it comes, in the order of the arguments.
class Printer {
public:
    Printer(const core::EvalRequest& request, bool several) : request_(request), several_(several) {
        style_.decimalComma = request.decimalComma;
        // The table's columns follow from the options, whatever the first file gives.
        FileReport blank;
        if (request.energyBalance)
            blank.balance = core::EnergyBalanceResult(core::balanceRefused(core::BalanceRefusal::NotDetermined));
        if (!request.calibration.isEmpty()) blank.role = QStringLiteral("calibration");
        for (const auto& [name, value] : cellsOf(blank)) columns_ << name;
    }

    void print(FileReport& report) {
        for (const QString& message : report.messages)
            std::fprintf(stderr, "%s%s\n", several_ ? qPrintable(report.file + ": ") : "", qPrintable(message));
        const bool text = !request_.json && !request_.table;
        if (text && several_) out(report.file + ":\n");
        if (text) out(report.text);
        printedUncertainty_ = printedUncertainty_ || report.printed;
        QJsonObject json = resultsOf(report, request_.autoIntervals, request_.coverage);
        if (report.role.isEmpty() && report.loaded) summary_.add(core::flatResults(json));
        if (report.role.isEmpty() && !request_.classReport.isEmpty()) addToClass(report, json);
        if (!text) {
            if (request_.json) {
                json.insert(QStringLiteral("file"), report.file);
                json.insert(QStringLiteral("messages"), QJsonArray::fromStringList(report.messages));
                json.insert(QStringLiteral("layout_version"), core::JSON_LAYOUT_VERSION);
                json.insert(QStringLiteral("units"), core::quantityUnits());
                out(QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n');
            } else {
                printTableRow(report);
            }
        }
        // The session whose calibration the class took in goes on to the class report.
        const bool classCalibration = !report.role.isEmpty() || (!request_.classReport.isEmpty() && !classCalibration_);
        if (report.loaded && classCalibration) classCalibration_ = std::move(report.session);
    }

    // The summary after the files, and what the ± holds after text output.
    void finish() {
        if (request_.summary && request_.json)
            out(QJsonDocument(summary_.json()).toJson(QJsonDocument::Compact) + '\n');
        if (request_.summary && !request_.json && !request_.table) printTextSummary();
        if (request_.summary && request_.table)
            for (const QString& which : core::ResultSummary::FIGURES) {
                QStringList fields{QStringLiteral("summary ") + which};
                for (const QString& name : columns_) fields << cell(summary_.figure(name, which));
                fields << QString();
                out(core::csvLine(fields, style_));
            }
        if (printedUncertainty_) out(core::uncertaintyScope(request_.instruments, request_.coverage) + '\n');
    }

    // The files of the class report, and the calibration their Q took in.
    const std::vector<plots::ClassFile>& classFiles() const { return class_; }
    const core::EvaluationSession* classCalibration() const { return classCalibration_.get(); }

private:
    void addToClass(const FileReport& report, const QJsonObject& json) {
        plots::ClassFile file{report.file, {}, {}, report.messages};
        const QJsonObject u = json.value(QStringLiteral("uncertainty")).toObject();
        const char* names[3] = {"C_P", "ALPHA", "Q"};
        for (std::size_t r = 0; r < 3; ++r) {
            const QJsonValue value = json.value(QLatin1String(names[r])), uncertainty = u.value(QLatin1String(names[r]));
            if (value.isDouble()) file.values[r] = value.toDouble();
            // The JSON's ± is k·u: the report multiplies by k itself.
            if (uncertainty.isDouble()) file.uncertainties[r] = uncertainty.toDouble() / request_.coverage;
        }
        class_.push_back(std::move(file));
    }

    // One line per result that some file has: "summary C_P: n 3, mean …, sd …, min …, max …".
    void printTextSummary() {
        for (const QString& name : columns_) {
            if (summary_.figure(name, QStringLiteral("n")).toInt() == 0) continue;
            QStringList figures;
            for (const QString& which : core::ResultSummary::FIGURES) {
                const QJsonValue value = summary_.figure(name, which);
                figures << which + ' ' + (value.isDouble() ? QString::number(value.toDouble(), 'g', 8) : QStringLiteral("—"));
            }
            out(QStringLiteral("summary ") + name + QStringLiteral(": ") + figures.join(QStringLiteral(", ")) + '\n');
        }
    }

    QString cell(const QJsonValue& value) const {
        return value.isDouble() ? core::csvNumber(value.toDouble(), style_) : value.toString();
    }

    // The cells of one report: its results, and its placed intervals with --auto.
    std::vector<std::pair<QString, QJsonValue>> cellsOf(const FileReport& report) const {
        std::vector<std::pair<QString, QJsonValue>> cells = core::flatResults(resultsOf(report, request_.autoIntervals, request_.coverage));
        if (request_.autoIntervals)
            for (core::AnalysisStep step : core::ANALYSIS_STEPS) {
                const QJsonArray times = report.intervalTimes.value(core::stepOption(step)).toArray();
                cells.emplace_back(QStringLiteral("interval_") + core::stepOption(step),
                                   times.isEmpty() ? QJsonValue() : QJsonValue(cell(times[0]) + ':' + cell(times[1])));
            }
        return cells;
    }

    // One row, under the header the options fix; a row leaves empty what it does not have.
    void printTableRow(const FileReport& report) {
        const std::vector<std::pair<QString, QJsonValue>> cells = cellsOf(report);
        if (!headerPrinted_) {
            headerPrinted_ = true;
            QStringList header;
            for (const QString& name : columns_) {
                const QString unit = request_.units ? core::quantityUnit(name) : QString();
                header << (unit.isEmpty() ? name : name + QStringLiteral(" [") + unit + ']');
            }
            out(core::csvLine(QStringList{"file"} + header + QStringList{"messages"}, style_));
        }
        QStringList fields{core::csvText(report.file)};
        for (const QString& name : columns_) {
            const auto found = std::find_if(cells.begin(), cells.end(), [&name](const auto& c) { return c.first == name; });
            fields << (found == cells.end() ? QString() : cell(found->second));
        }
        fields << core::csvText(report.messages.join(QStringLiteral(" | ")));
        out(core::csvLine(fields, style_));
    }

    const core::EvalRequest& request_;
    const bool several_;
    core::CsvStyle style_;
    core::ResultSummary summary_;
    QStringList columns_; // of the table, fixed by the options
    std::vector<plots::ClassFile> class_;
    // The session whose calibration the class took in, kept for the class report to word:
    // the calibration run's, else the first file's.
    std::unique_ptr<core::EvaluationSession> classCalibration_;
    bool headerPrinted_ = false;
    bool printedUncertainty_ = false;
};

} // namespace

// A standard stream that the caller closed is opened onto /dev/null, so that no file the
// program opens later takes its number and receives what was meant for the stream.
void openClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) >= 0) continue;
        if (stream == STDOUT_FILENO) outputClosed = true;
        const int opened = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != stream) {
            ::dup2(opened, stream);
            ::close(opened);
        }
    }
}

int main(int argc, char* argv[]) {
    openClosedStandardStreams();
    // Qt GUI (fonts, painting) only where a picture or a report is asked for; everything else
    // needs Qt Core.
    const bool picture = std::any_of(argv + 1, argv + argc, [](const char* a) {
        return QByteArray(a).startsWith("--picture") || QByteArray(a).startsWith("--report") ||
               QByteArray(a).startsWith("--class-report");
    });
    std::unique_ptr<Pictures> pictures;
    if (picture) {
        pictures = std::make_unique<Pictures>();
        if (!pictures->loaded()) {
            std::fprintf(stderr, "warmbox-eval: pictures need the module warmbox-picture: %s\n",
                         qPrintable(pictures->problem()));
            return 1;
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::unique_ptr<QCoreApplication> app(pictures ? pictures->application(argc, argv)
                                                    : new QCoreApplication(argc, argv));
    SystemNames systemNames;
    const core::ParsedArguments parsed = core::parseEvalArguments(argumentTexts(argc, argv, systemNames));
    if (!parsed) {
        std::fprintf(stderr, "warmbox-eval: %s\nusage: warmbox-eval [options] FILE...\nTry 'warmbox-eval --help' for more.\n",
                     qPrintable(parsed.error().reason));
        return 2;
    }
    const core::EvalRequest& request = *parsed;
    if (request.help) return out(core::evalHelpText()), finish(0);
    if (request.version) return out(core::versionLine("warmbox-eval") + '\n'), finish(0);
    auto usageError = [](const QString& message) {
        std::fprintf(stderr, "warmbox-eval: %s\n", qPrintable(message));
        return finish(2);
    };
    const core::Result<Outputs> outputs = resolveOutputs(request, systemNames);
    if (!outputs) return usageError(outputs.error().reason);
    std::optional<core::IntervalTable> table;
    if (!request.intervalTable.isEmpty()) {
        constexpr std::chrono::seconds WRITER_WAIT{5};
        const core::BoundedRead read =
            core::readBounded(bytesOf(systemNames, request.intervalTable), core::IntervalTable::MAX_SIZE, WRITER_WAIT);
        if (!read)
            return usageError(
                QStringLiteral("cannot read the interval table %1 (%2)").arg(request.intervalTable, read.error().reason));
        core::Result<core::IntervalTable> parsedTable = core::IntervalTable::parse(*read);
        if (!parsedTable) return usageError(request.intervalTable + ": " + parsedTable.error().reason);
        table = std::move(parsedTable).value();
    }

    const bool text = !request.json && !request.table;
    const bool several = request.files.size() > 1 || !request.calibration.isEmpty();
    const Planner planner(request, std::move(table));
    Printer printer(request, several);
    bool succeeded = true;
    auto print = [&](FileReport& report) {
        writeOutputs(report, request, *outputs, pictures.get());
        printer.print(report);
        succeeded = succeeded && !report.failed;
        return outputError == 0 && !std::ferror(stdout); // the rest could not be written either
    };

    std::optional<core::Calibration> calibration;
    // --calibration CAL names a calibration kept in a file, or a calibration run to evaluate.
    std::optional<std::pair<core::StoredCalibration, QString>> stored;
    if (!request.calibration.isEmpty() && request.calibration != QLatin1String("-")) {
        // A larger file than a calibration file can be, or one that cannot be read here, is left
        // to the evaluation of a calibration run, which says what is wrong with it.
        const core::BoundedRead head = core::readBounded(bytesOf(systemNames, request.calibration),
                                                         core::CALIBRATION_FILE_LARGEST, std::chrono::seconds{5});
        if (head && core::isCalibrationFile(*head)) {
            const core::Result<core::StoredCalibration> read = core::readCalibrationFile(*head);
            if (!read)
                return usageError(QStringLiteral("%1 holds no calibration: %2").arg(request.calibration, read.error().reason));
            stored = std::pair{*read, QFileInfo(request.calibration).fileName()};
        }
    }
    if (!request.calibration.isEmpty() && !stored) {
        FileReport report;
        report.file = request.calibration;
        report.systemPath = systemNames.value(report.file);
        report.role = QStringLiteral("calibration");
        evaluateFile(report, planner.plan(bytesOf(systemNames, report.file), true, text));
        calibration = calibrationOf(report, request.energyBalance);
        if (!calibration) {
            report.messages << QStringLiteral("The calibration run gives no calibration: it needs a heating line and "
                                              "a cooling curve (give --linear and --exp, its row in --intervals, or "
                                              "--auto on a run with heating).");
            report.failed = true;
        }
        if (!print(report)) return finish(1);
    }
    const int files = static_cast<int>(request.files.size());
    evaluateInOrder(
        files, jobsToRun(request.jobs, files),
        [&](FileReport& report, int i) {
            report.file = request.files[i];
            report.systemPath = systemNames.value(report.file);
            EvalPlan plan = planner.plan(bytesOf(systemNames, report.file), false, text);
            if (calibration) plan.calibration = calibration;
            if (stored) plan.storedCalibration = stored;
            evaluateFile(report, plan);
        },
        print);
    if (outputError == 0) printer.finish();
    if (outputs->classReport) {
        const plots::ClassDetails details{printer.classCalibration(), QString::fromLatin1(core::VERSION), request.coverage};
        const core::Result<void> written =
            writeOutput(*outputs->classReport, pictures->classReport(printer.classFiles(), details));
        if (!written) {
            std::fprintf(stderr, "warmbox-eval: Cannot write the class report \"%s\"! (%s)\n",
                         qPrintable(request.classReport), qPrintable(written.error().reason));
            succeeded = false;
        }
    }
    return finish(succeeded ? 0 : 1);
}
