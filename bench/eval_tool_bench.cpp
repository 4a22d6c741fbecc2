// warmbox-eval as an instructor runs it, as whole processes: the calibration example with
// three fits and JSON output, against the sum of its parts (a bare Qt Core process, and
// the load, fits and output in this process), against the same evaluation in Python with
// numpy and scipy, and a batch of 100 files.
#include "core/evaluation_session.h"
#include "core/result_json.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString CALIBRATION = QStringLiteral(WARMBOX_SOURCE_DIR "/examples/calibration.txt");
const QStringList STEPS = {"--base", "50:550", "--linear", "620:880", "--exp", "1000:6000", "--json"};

// Runs a program to its end; false when it failed.
bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void BM_EvalProcess(benchmark::State& state) {
    for (auto _ : state)
        if (!run(WARMBOX_EVAL, QStringList{CALIBRATION} + STEPS)) return state.SkipWithError("warmbox-eval failed");
}
BENCHMARK(BM_EvalProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// Part: starting and ending a process with Qt Core.
void BM_QtCoreProcessFloor(benchmark::State& state) {
    for (auto _ : state)
        if (!run(QT_CORE_START, {})) return state.SkipWithError("no process");
}
BENCHMARK(BM_QtCoreProcessFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// Part: load, the three fits and the JSON text, in this process.
void BM_EvalInProcess(benchmark::State& state) {
    for (auto _ : state) {
        core::EvaluationSession session;
        session.load(CALIBRATION);
        session.evaluate(core::AnalysisStep::Base, {50, 550});
        session.evaluate(core::AnalysisStep::Linear, {620, 880});
        session.evaluate(core::AnalysisStep::Exp, {1000, 6000});
        const QJsonObject json = core::resultJson(session.analysis(), session.R(), session.measurement().DATANUM);
        benchmark::DoNotOptimize(QJsonDocument(json).toJson(QJsonDocument::Compact).size());
    }
}
BENCHMARK(BM_EvalInProcess)->Unit(benchmark::kMillisecond);

// The same evaluation as a Python script with numpy and scipy's curve_fit.
void BM_PythonReference(benchmark::State& state) {
    // The system's Python, where Debian's numpy and scipy are; else the first on the path.
    QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    if (python.isEmpty()) python = QStandardPaths::findExecutable("python3");
    for (auto _ : state)
        if (!run(python, {WARMBOX_SOURCE_DIR "/bench/eval_reference.py", CALIBRATION}))
            return state.SkipWithError("python3 with numpy and scipy is needed");
}
BENCHMARK(BM_PythonReference)->Unit(benchmark::kMillisecond)->UseRealTime();

// A class of 300 files, each a copy of the calibration example, the three fits each.
class ClassOfFiles {
public:
    explicit ClassOfFiles(int count) {
        for (int i = 0; i < count; ++i) {
            files_ << dir_.filePath(QStringLiteral("student%1.txt").arg(i));
            QFile::copy(CALIBRATION, files_.back());
        }
    }
    const QStringList& files() const { return files_; }

private:
    QTemporaryDir dir_;
    QStringList files_;
};

// warmbox-eval on the class with all cores...
void BM_EvalClass300(benchmark::State& state) {
    const ClassOfFiles students(300);
    for (auto _ : state)
        if (!run(WARMBOX_EVAL, students.files() + STEPS)) return state.SkipWithError("warmbox-eval failed");
}
BENCHMARK(BM_EvalClass300)->Unit(benchmark::kMillisecond)->UseRealTime();

// ... beside the same fits of the same files in one numpy/scipy process.
void BM_PythonClass300(benchmark::State& state) {
    const ClassOfFiles students(300);
    QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    if (python.isEmpty()) python = QStandardPaths::findExecutable("python3");
    for (auto _ : state)
        if (!run(python, QStringList{WARMBOX_SOURCE_DIR "/bench/eval_reference_batch.py"} + students.files()))
            return state.SkipWithError("python3 with numpy and scipy is needed");
}
BENCHMARK(BM_PythonClass300)->Unit(benchmark::kMillisecond)->UseRealTime();

// A class's worth of files in one call: files per second.
void BM_EvalBatch100(benchmark::State& state) {
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 100; ++i) {
        files << dir.filePath(QStringLiteral("student%1.txt").arg(i));
        QFile::copy(CALIBRATION, files.back());
    }
    for (auto _ : state)
        if (!run(WARMBOX_EVAL, files + STEPS)) return state.SkipWithError("warmbox-eval failed");
    state.counters["files_per_second"] =
        benchmark::Counter(100.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EvalBatch100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
