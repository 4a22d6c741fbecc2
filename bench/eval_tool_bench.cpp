// warmbox-eval as an instructor runs it, as whole processes: the calibration example with
// three fits and JSON output, against the sum of its parts (a bare Qt Core process, and
// the load, fits and output in this process), against the same evaluation in Python with
// numpy and scipy, and a batch of 100 files.
#include "analysis/evaluation_session.h"
#include "report/result_json.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sched.h>

#include <chrono>
#include <random>

namespace {

const QString CALIBRATION = QStringLiteral(WARMBOX_SOURCE_DIR "/examples/calibration.txt");
// The four steps of the lab on the calibration example.
const QStringList STEPS = {"--base",      "50:550",   "--linear", "620:880", "--exp",
                           "1000:6000",  "--integral", "550:4000", "--json"};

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

// Part: load, the four steps and the JSON text, in this process.
void BM_EvalInProcess(benchmark::State& state) {
    for (auto _ : state) {
        core::EvaluationSession session;
        if (!session.load(CALIBRATION)) return state.SkipWithError("the example cannot be read");
        session.evaluate(core::AnalysisStep::Baseline, {50, 550});
        session.evaluate(core::AnalysisStep::HeatingLine, {620, 880});
        session.evaluate(core::AnalysisStep::CoolingCurve, {1000, 6000});
        session.evaluate(core::AnalysisStep::Integral, {550, 4000});
        const QJsonObject json = core::resultJson(session.analysis(), session.R(), session.measurement().DATANUM);
        benchmark::DoNotOptimize(QJsonDocument(json).toJson(QJsonDocument::Compact).size());
    }
}
BENCHMARK(BM_EvalInProcess)->Unit(benchmark::kMillisecond);

QString systemPython() {
    // The system's Python, where Debian's numpy and scipy are; else the first on the path.
    const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    return python.isEmpty() ? QStandardPaths::findExecutable("python3") : python;
}

// The same evaluation as a Python script with numpy and scipy's curve_fit.
void BM_PythonReference(benchmark::State& state) {
    const QString python = systemPython();
    for (auto _ : state)
        if (!run(python, {WARMBOX_SOURCE_DIR "/bench/eval_reference.py", CALIBRATION}))
            return state.SkipWithError("python3 with numpy and scipy is needed");
}
BENCHMARK(BM_PythonReference)->Unit(benchmark::kMillisecond)->UseRealTime();

// A class of files in a temporary folder: copies of the calibration example, or with
// `noisy` each a run of its own, the example's T with noise of its own added (σ 3 mK).
class ClassOfFiles {
public:
    ClassOfFiles(int count, bool noisy) {
        QFile example(CALIBRATION);
        example.open(QIODevice::ReadOnly);
        const QList<QByteArray> lines = example.readAll().split('\n');
        for (int i = 0; i < count; ++i) {
            files_ << dir_.filePath(QStringLiteral("student%1.txt").arg(i));
            if (!noisy) {
                QFile::copy(CALIBRATION, files_.back());
                continue;
            }
            std::mt19937 gen(static_cast<unsigned>(i));
            std::normal_distribution<double> noise(0, 0.003);
            QByteArray text = lines[0] + '\n' + lines[1] + '\n';
            for (qsizetype k = 2; k < lines.size(); ++k) {
                QList<QByteArray> columns = lines[k].simplified().split(' ');
                if (columns.size() < 5) continue;
                columns[1] = QByteArray::number(columns[1].toDouble() + noise(gen), 'f', 6);
                for (const QByteArray& column : columns) text += column.rightJustified(14) + ' ';
                text.back() = '\n';
            }
            QFile file(files_.back());
            file.open(QIODevice::WriteOnly);
            file.write(text);
        }
    }
    const QStringList& files() const { return files_; }

private:
    QTemporaryDir dir_;
    QStringList files_;
};

// Seconds that a program takes to its end; negative when it failed.
double timed(const QString& program, const QStringList& arguments) {
    const auto start = std::chrono::steady_clock::now();
    if (!run(program, arguments)) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// warmbox-eval on the class with all cores, against the same fits of the same files in one
// numpy/scipy process, run in turn with it so that both see the same machine; `ratio` is
// warmbox-eval's total time over the script's.
void BM_EvalClass300(benchmark::State& state) {
    const ClassOfFiles students(300, false);
    const QString python = systemPython();
    double eval = 0, reference = 0;
    for (auto _ : state) {
        const double seconds = timed(WARMBOX_EVAL, students.files() + STEPS);
        const double script = timed(python, QStringList{WARMBOX_SOURCE_DIR "/bench/eval_reference_batch.py"} +
                                                students.files());
        if (seconds < 0) return state.SkipWithError("warmbox-eval failed");
        if (script < 0) return state.SkipWithError("python3 with numpy and scipy is needed");
        state.SetIterationTime(seconds);
        eval += seconds;
        reference += script;
    }
    state.counters["script_ms"] = 1000 * reference / static_cast<double>(state.iterations());
    state.counters["ratio"] = eval / reference;
}
BENCHMARK(BM_EvalClass300)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Per core: warmbox-eval --jobs 1 over a class of 400 runs of their own, against the
// script over the same files, both whole processes (the script's imports included) pinned
// with this process to the one core that `core` reports; `ratio` is warmbox-eval's time
// over the script's, `ms_per_file` warmbox-eval's per file.
void BM_EvalClassPerCore(benchmark::State& state) {
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    int core = 0;
    while (core < CPU_SETSIZE && !CPU_ISSET(core, &allowed)) ++core;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) return state.SkipWithError("cannot pin to one core");
    const ClassOfFiles students(400, true);
    const QString python = systemPython();
    double eval = 0, reference = 0;
    for (auto _ : state) {
        const double seconds = timed(WARMBOX_EVAL, QStringList{"--jobs", "1"} + students.files() + STEPS);
        const double script = timed(python, QStringList{WARMBOX_SOURCE_DIR "/bench/eval_reference_batch.py"} +
                                                students.files());
        if (seconds < 0 || script < 0) break;
        state.SetIterationTime(seconds);
        eval += seconds;
        reference += script;
    }
    sched_setaffinity(0, sizeof allowed, &allowed);
    if (eval == 0) return state.SkipWithError("warmbox-eval or python3 with numpy and scipy failed");
    const double runs = static_cast<double>(state.iterations());
    state.counters["core"] = core;
    state.counters["script_ms"] = 1000 * reference / runs;
    state.counters["ms_per_file"] = 1000 * eval / runs / 400;
    state.counters["ratio"] = eval / reference;
}
BENCHMARK(BM_EvalClassPerCore)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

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
