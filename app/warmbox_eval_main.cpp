// warmbox-eval: evaluates measurement files without a window, doing what a user of the
// evaluation station does: "ReLoad", then for each step given the first press of its
// button, the markers moved to the given times, and the second press. Each file is
// evaluated in a fresh session with the same options.
#include "chart/evaluation_picture.h"
#include "core/atomic_write.h"
#include "core/energy_balance.h"
#include "core/eval_arguments.h"
#include "core/evaluation_session.h"
#include "core/measurement_csv.h"
#include "core/program_info.h"
#include "core/result_json.h"
#include "core/uncertainty_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibrary>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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
        write_ = reinterpret_cast<Write>(library_.resolve("warmboxWritePicture"));
    }
    bool loaded() const { return application_ && write_; }
    QString problem() const { return library_.errorString(); }

    QCoreApplication* application(int& argc, char** argv) const { return application_(argc, argv); }
    bool write(const core::EvaluationSession& session, const chart::EvaluationView& view, const QString& file) const {
        return write_(session, view, file);
    }

private:
    using MakeApplication = QCoreApplication* (*)(int&, char**);
    using Write = bool (*)(const core::EvaluationSession&, const chart::EvaluationView&, const QString&);
    QLibrary library_;
    MakeApplication application_ = nullptr;
    Write write_ = nullptr;
};

// What one file gave: its session after the steps, the messages, and where it stood.
struct FileReport {
    QString file;
    core::EvaluationSession session;
    QStringList messages;
    QJsonObject intervals;
    chart::EvaluationView view;
    bool loaded = false;
    std::optional<core::EnergyBalanceResult> balance; // where it was asked for
    bool failed = false;  // an error or a refused step; warnings leave it false
    bool printed = false; // a result line with its ± went to standard output
};

// A warning: said on standard error and kept in the messages, the result stands.
void warn(FileReport& report, const QString& message) {
    report.messages << message;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// An error or a refusal: said like a warning, and the exit status is non-zero.
void say(FileReport& report, const QString& message) {
    warn(report, message);
    report.failed = true;
}

void printResultLines(const core::EvaluationSession& session) {
    for (const core::ResultLine& line : session.resultText()) {
        QString text;
        for (const QString& piece : line.pieces) text += core::plainText(piece);
        std::printf("%s%s\n", line.rightColumn ? "    " : "", qPrintable(text));
    }
}

void evaluateEnergyBalance(FileReport& report, const core::EvalRequest& request, bool printText) {
    std::optional<core::TimeSpan> span;
    if (request.energyBalanceSpan) span = core::TimeSpan{request.energyBalanceSpan->first, request.energyBalanceSpan->second};
    report.balance = core::energyBalance(report.session.measurement(), report.session.R(), span);
    if (!report.balance->balance) return say(report, report.balance->problem);
    if (!printText) return;
    const core::EnergyBalance& balance = *report.balance->balance;
    std::printf("%s\n", qPrintable(core::energyBalanceLine(balance)));
    const QString comparison = core::methodComparison(report.session.analysis(), balance);
    if (!comparison.isEmpty()) std::printf("    %s\n", qPrintable(comparison));
    report.printed = true;
}

void evaluate(FileReport& report, const core::EvalRequest& request, bool printText) {
    const core::LoadResult loaded = report.session.load(report.file);
    if (!loaded.problem.isEmpty()) say(report, loaded.problem);
    report.loaded = loaded.loaded;
    if (!loaded.loaded) return;
    if (request.R) report.session.setR(*request.R);
    // A stored calibration counts from after the baseline fit, which would start a new one:
    // the sample's own baseline then gives its sensor noise.
    auto applyCalibration = [&] {
        if (request.cpBase)
            report.session.setCalibration(*request.cpBase, *request.alphaBase, request.cpBaseU, request.alphaBaseU);
    };
    if (!request.intervals[static_cast<int>(core::AnalysisStep::Base)]) applyCalibration();

    const bool anyStep = std::any_of(request.intervals.begin(), request.intervals.end(),
                                     [](const auto& interval) { return interval.has_value(); });
    if (anyStep && report.session.measurement().DATANUM == 0) return say(report, core::NO_SAMPLES);
    for (core::AnalysisStep step : core::ANALYSIS_STEPS) {
        const std::optional<core::Interval>& times = request.intervals[static_cast<int>(step)];
        if (!times) continue;
        const core::MarkerPositions markers{times->first, times->second};
        const core::PressResult result = report.session.evaluate(step, markers);
        if (result.kind == core::PressResult::Kind::Ran) {
            const core::AnalysisState& state = report.session.analysis();
            report.view = {step, markers};
            report.intervals.insert(core::stepOption(step), QJsonArray{state.N0, state.N1});
        }
        if (!result.message.isEmpty()) {
            say(report, result.message);
        } else if (printText) {
            printResultLines(report.session);
            std::printf("%s\n", qPrintable(core::mainResultLine(step, report.session.analysis())));
            report.printed = true;
        }
        if (!result.warning.isEmpty()) warn(report, result.warning);
        if (step == core::AnalysisStep::Base) applyCalibration();
    }
    if (request.energyBalance) evaluateEnergyBalance(report, request, printText);
}

void writeOutputs(FileReport& report, const core::EvalRequest& request, const Pictures* pictures) {
    if (!report.loaded) return;
    if (!request.csv.isEmpty()) {
        const QString csv = core::measurementCsv(report.session.measurement(), {request.decimalComma});
        if (!core::writeFileAtomically(request.csv, csv.toUtf8()))
            say(report, QStringLiteral("Cannot write the file \"%1\"!").arg(request.csv));
    }
    if (pictures && !pictures->write(report.session, report.view, request.picture))
        say(report, QStringLiteral("Cannot write the picture \"%1\"!").arg(request.picture));
}

QJsonObject resultsOf(const FileReport& report) {
    QJsonObject json = core::resultJson(report.session.analysis(), report.session.R(),
                                        report.session.measurement().DATANUM);
    json.insert(QStringLiteral("intervals"), report.intervals);
    if (report.balance) json.insert(QStringLiteral("energy_balance"), core::energyBalanceJson(*report.balance));
    return json;
}

void printJsonLine(const FileReport& report) {
    QJsonObject json = resultsOf(report);
    json.insert(QStringLiteral("file"), report.file);
    json.insert(QStringLiteral("messages"), QJsonArray::fromStringList(report.messages));
    std::printf("%s\n", QJsonDocument(json).toJson(QJsonDocument::Compact).constData());
}

void printTableRow(const FileReport& report, bool header) {
    const QJsonObject results = resultsOf(report);
    const core::CsvStyle style;
    QStringList names{"file"}, fields{report.file};
    for (const auto& [name, value] : core::flatResults(results)) {
        names << name;
        fields << (value.isDouble() ? core::csvNumber(value.toDouble(), style) : value.toString());
    }
    names << QStringLiteral("messages");
    if (header) std::printf("%s", qPrintable(core::csvLine(names, style)));
    fields << report.messages.join(QStringLiteral(" | "));
    std::printf("%s", qPrintable(core::csvLine(fields, style)));
}

// The results reach their reader whole or the exit status says they did not: standard
// output is flushed and closed, and a failed write (a full disk, a closed pipe) is said on
// standard error while that still works.
int finish(int status) {
    errno = 0;
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int writeError = errno;
    const bool closed = std::fclose(stdout) == 0;
    if (!written || !closed) {
        const int reason = writeError ? writeError : errno;
        std::fprintf(stderr, "warmbox-eval: cannot write the results%s%s\n", reason ? ": " : "",
                     reason ? std::strerror(reason) : "");
        status = 1;
    }
    if (std::fflush(stderr) != 0 || std::ferror(stderr)) status = 1;
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt GUI (fonts, painting) only where a picture is asked for; everything else needs Qt Core.
    const bool picture = std::any_of(argv + 1, argv + argc, [](const char* a) { return QByteArray(a).startsWith("--picture"); });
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
    const core::ParsedArguments parsed = core::parseEvalArguments(QCoreApplication::arguments().mid(1));
    if (!parsed.request) {
        std::fprintf(stderr, "warmbox-eval: %s\nusage: warmbox-eval [options] FILE...\nTry 'warmbox-eval --help' for more.\n",
                     qPrintable(parsed.error));
        return 2;
    }
    const core::EvalRequest& request = *parsed.request;
    if (request.help) return std::printf("%s", qPrintable(core::evalHelpText())), finish(0);
    if (request.version) return std::printf("%s\n", qPrintable(core::versionLine("warmbox-eval"))), finish(0);

    bool succeeded = true, showedUncertainty = false;
    const bool several = request.files.size() > 1;
    for (qsizetype i = 0; i < request.files.size(); ++i) {
        const QString& file = request.files[i];
        auto report = std::make_unique<FileReport>();
        report->file = file;
        const bool text = !request.json && !request.table;
        if (text && several) std::printf("%s:\n", qPrintable(file));
        evaluate(*report, request, text);
        writeOutputs(*report, request, request.picture.isEmpty() ? nullptr : pictures.get());
        if (request.json) printJsonLine(*report);
        if (request.table) printTableRow(*report, i == 0);
        succeeded = succeeded && !report->failed;
        showedUncertainty = showedUncertainty || report->printed;
        if (std::ferror(stdout)) break; // the rest could not be written either
    }
    if (showedUncertainty) std::printf("%s\n", qPrintable(core::UNCERTAINTY_SCOPE));
    return finish(succeeded ? 0 : 1);
}
