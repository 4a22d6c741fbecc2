// warmbox-eval: evaluates measurement files without a window, doing what a user of the
// evaluation station does (see eval_file.h). Each file is evaluated in a fresh session,
// several at once on threads, and printed in the order of the arguments; a calibration
// run, when given, is evaluated first and calibrates the others.
#include "eval_file.h"
#include "ordered_jobs.h"

#include "core/atomic_write.h"
#include "core/interval_table.h"
#include "core/measurement_csv.h"
#include "core/program_info.h"
#include "core/result_json.h"
#include "core/result_summary.h"
#include "core/uncertainty_text.h"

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
#include <thread>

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

// The results reach their reader whole or the exit status says they did not: every write
// to standard output goes through out(), which keeps the reason of the first that failed;
// at the end standard output is flushed and closed, and a failure is said on standard
// error while that still works.
int outputError = 0;

void out(const std::string_view bytes) {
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
        std::fprintf(stderr, "warmbox-eval: cannot write the results: %s\n", std::strerror(outputError));
        status = 1;
    }
    if (std::fflush(stderr) != 0 || std::ferror(stderr)) status = 1;
    return status;
}

// Writes the measurement CSV and the picture that were asked for (one file only).
void writeOutputs(FileReport& report, const core::EvalRequest& request, const Pictures* pictures) {
    if (!report.loaded) return;
    if (!request.csv.isEmpty()) {
        const QString csv = core::measurementCsv(report.session->measurement(), {request.decimalComma});
        QString why;
        if (!core::writeFileAtomically(request.csv, csv.toUtf8(), &why)) {
            report.messages << QStringLiteral("Cannot write the file \"%1\"! (%2)").arg(request.csv, why);
            report.failed = true;
        }
    }
    if (pictures && !pictures->write(*report.session, report.view, request.picture)) {
        report.messages << QStringLiteral("Cannot write the picture \"%1\"!").arg(request.picture);
        report.failed = true;
    }
}

// The arguments whose bytes the locale's encoding cannot say (a Latin-1 name in a UTF-8
// locale): their text as messages show it, with the bytes that open the file.
QHash<QString, QByteArray> undecodableArguments(int argc, char** argv) {
    QHash<QString, QByteArray> names;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString shown = QFile::decodeName(bytes);
        if (QFile::encodeName(shown) != bytes) names.insert(shown, bytes);
    }
    return names;
}

// --csv never replaces an input, nor (without --force) another measurement file.
QString csvRefusal(const core::EvalRequest& request) {
    if (request.csv.isEmpty()) return {};
    const QFileInfo output(request.csv);
    for (const QString& input : request.files + QStringList{request.calibration})
        if (!input.isEmpty() && input != QLatin1String("-") && output.exists() && QFileInfo(input).exists() &&
            output.canonicalFilePath() == QFileInfo(input).canonicalFilePath())
            return QStringLiteral("--csv would replace the input ") + input;
    QFile existing(request.csv);
    if (!request.force && existing.open(QIODevice::ReadOnly) && existing.read(3).startsWith("R="))
        return QStringLiteral("--csv would replace the measurement ") + request.csv + QStringLiteral(" (--force allows it)");
    return {};
}

// Where each file's intervals come from: its row of the table, the program (--auto), or
// the command line. With a calibration run, the other files run their baseline and
// integral only, and the calibration run its baseline, heating line and cooling curve.
class Planner {
public:
    Planner(const core::EvalRequest& request, std::optional<core::IntervalTable> table)
        : request_(request), table_(std::move(table)) {}

    EvalPlan plan(const QString& file, bool calibrationRun, bool text) const {
        EvalPlan plan;
        plan.R = request_.R;
        plan.text = text;
        const std::optional<core::StepIntervals> row = table_ ? table_->forFile(file) : std::nullopt;
        plan.intervals = row ? *row : request_.intervals;
        plan.placeIntervals = request_.autoIntervals && !row;
        // With a calibration run, the steps that each kind of run takes.
        if (!request_.calibration.isEmpty() && !row)
            plan.steps = calibrationRun ? std::array{true, true, true, false} : std::array{true, false, false, true};
        plan.energyBalance = request_.energyBalance && (calibrationRun || request_.calibration.isEmpty());
        if (request_.energyBalanceSpan)
            plan.energyBalanceSpan = core::TimeSpan{request_.energyBalanceSpan->first, request_.energyBalanceSpan->second};
        if (!calibrationRun && request_.cpBase)
            plan.calibration = StoredCalibration{*request_.cpBase, *request_.alphaBase, request_.cpBaseU,
                                                 request_.alphaBaseU, 0.0};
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
    }

    void print(const FileReport& report) {
        for (const QString& message : report.messages)
            std::fprintf(stderr, "%s%s\n", several_ ? qPrintable(report.file + ": ") : "", qPrintable(message));
        const bool text = !request_.json && !request_.table;
        if (text && several_) out(report.file + ":\n");
        if (text) out(report.text);
        printedUncertainty_ = printedUncertainty_ || report.printed;
        if (!text) {
            QJsonObject json = resultsOf(report, request_.autoIntervals);
            if (report.role.isEmpty()) summary_.add(core::flatResults(json));
            if (request_.json) {
                json.insert(QStringLiteral("file"), report.file);
                json.insert(QStringLiteral("messages"), QJsonArray::fromStringList(report.messages));
                out(QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n');
            } else {
                printTableRow(report, json);
            }
        }
    }

    // The summary after the files, and what the ± holds after text output.
    void finish() {
        if (request_.summary && request_.json)
            out(QJsonDocument(summary_.json()).toJson(QJsonDocument::Compact) + '\n');
        if (request_.summary && request_.table)
            for (const QString& which : core::ResultSummary::FIGURES) {
                QStringList fields{QStringLiteral("summary ") + which};
                for (const QString& name : columns_) fields << cell(summary_.figure(name, which));
                fields << QString();
                out(core::csvLine(fields, style_));
            }
        if (printedUncertainty_) out(core::UNCERTAINTY_SCOPE + '\n');
    }

private:
    QString cell(const QJsonValue& value) const {
        return value.isDouble() ? core::csvNumber(value.toDouble(), style_) : value.toString();
    }

    // One row; the columns are those of the first row (the calibration run's, where there
    // is one), and a later row leaves empty what it does not have.
    void printTableRow(const FileReport& report, const QJsonObject& results) {
        std::vector<std::pair<QString, QJsonValue>> cells = core::flatResults(results);
        if (request_.autoIntervals)
            for (core::AnalysisStep step : core::ANALYSIS_STEPS) {
                const QJsonArray times = report.intervalTimes.value(core::stepOption(step)).toArray();
                cells.emplace_back(QStringLiteral("interval_") + core::stepOption(step),
                                   times.isEmpty() ? QJsonValue() : QJsonValue(cell(times[0]) + ':' + cell(times[1])));
            }
        if (columns_.isEmpty()) {
            for (const auto& [name, value] : cells) columns_ << name;
            out(core::csvLine(QStringList{"file"} + columns_ + QStringList{"messages"}, style_));
        }
        QStringList fields{report.file};
        for (const QString& name : columns_) {
            const auto found = std::find_if(cells.begin(), cells.end(), [&name](const auto& c) { return c.first == name; });
            fields << (found == cells.end() ? QString() : cell(found->second));
        }
        fields << report.messages.join(QStringLiteral(" | "));
        out(core::csvLine(fields, style_));
    }

    const core::EvalRequest& request_;
    const bool several_;
    core::CsvStyle style_;
    core::ResultSummary summary_;
    QStringList columns_; // of the table, from its first row
    bool printedUncertainty_ = false;
};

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
    const QHash<QString, QByteArray> systemNames = undecodableArguments(argc, argv);
    if (request.help) return out(core::evalHelpText()), finish(0);
    if (request.version) return out(core::versionLine("warmbox-eval") + '\n'), finish(0);
    auto usageError = [](const QString& message) {
        std::fprintf(stderr, "warmbox-eval: %s\n", qPrintable(message));
        return finish(2);
    };
    if (const QString refusal = csvRefusal(request); !refusal.isEmpty()) return usageError(refusal);
    std::optional<core::IntervalTable> table;
    if (!request.intervalTable.isEmpty()) {
        QFile file(request.intervalTable);
        if (!file.open(QIODevice::ReadOnly))
            return usageError(QStringLiteral("cannot open the interval table %1 (%2)").arg(request.intervalTable,
                                                                                           file.errorString()));
        QString error;
        table = core::IntervalTable::parse(file.readAll(), error);
        if (!table) return usageError(request.intervalTable + ": " + error);
    }
    std::string standardInput;
    if (request.files.contains(QStringLiteral("-")) || request.calibration == QLatin1String("-")) {
        QFile in;
        if (in.open(stdin, QIODevice::ReadOnly)) standardInput = in.readAll().toStdString();
    }

    const bool text = !request.json && !request.table;
    const bool several = request.files.size() > 1 || !request.calibration.isEmpty();
    const Planner planner(request, std::move(table));
    Printer printer(request, several);
    bool succeeded = true;
    auto print = [&](FileReport& report) {
        writeOutputs(report, request, request.picture.isEmpty() ? nullptr : pictures.get());
        printer.print(report);
        succeeded = succeeded && !report.failed;
        return outputError == 0 && !std::ferror(stdout); // the rest could not be written either
    };

    std::optional<StoredCalibration> calibration;
    if (!request.calibration.isEmpty()) {
        FileReport report;
        report.file = request.calibration;
        report.systemPath = systemNames.value(report.file);
        report.role = QStringLiteral("calibration");
        evaluateFile(report, planner.plan(report.file, true, text), standardInput);
        calibration = calibrationOf(report, request.energyBalance);
        if (!calibration) {
            report.messages << QStringLiteral("The calibration run gives no calibration.");
            report.failed = true;
        }
        if (!print(report)) return finish(1);
    }
    const int jobs = request.jobs > 0 ? request.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    evaluateInOrder(
        static_cast<int>(request.files.size()), jobs,
        [&](FileReport& report, int i) {
            report.file = request.files[i];
            report.systemPath = systemNames.value(report.file);
            EvalPlan plan = planner.plan(report.file, false, text);
            if (calibration) plan.calibration = calibration;
            evaluateFile(report, plan, standardInput);
        },
        print);
    if (outputError == 0) printer.finish();
    return finish(succeeded ? 0 : 1);
}
