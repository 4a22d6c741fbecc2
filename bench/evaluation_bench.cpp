// The four evaluation steps on a 20000-sample measurement (interval selection and
// computation), one pass of the result text, and one picture.
#include "core/analysis_steps.h"
#include "gui/dialog_service.h"
#include "gui/main_window.h"
#include "sim/calorimeter_model.h"
#include "sim/example_runs.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 20000 samples, one per second: baseline, heating from 1000 s to 1600 s, cooling.
std::unique_ptr<core::Measurement> longMeasurement() {
    auto m = std::make_unique<core::Measurement>();
    sim::CalorimeterModel model(sim::CalorimeterParameters{});
    for (int second = 1; second <= core::DATASIZE; ++second) {
        if (second == 1001) model.setHeaterVoltage(3.0);
        if (second == 1601) model.setHeaterVoltage(0.0);
        model.advance(1.0);
        m->DATA_LIST[++m->DATANUM] = sim::readSample(model);
    }
    return m;
}

struct Steps {
    std::unique_ptr<core::Measurement> m = longMeasurement();
    core::AnalysisState s;
    Steps() { s.allocateWorkArrays(); }
};

// Interval selection over the whole measurement and one straight-line fit.
void BM_FitBase(benchmark::State& state) {
    Steps d;
    for (auto _ : state) {
        core::GETINTERVAL(d.s, *d.m, 1, 20000);
        benchmark::DoNotOptimize(core::baseFit(d.s, *d.m));
    }
}
BENCHMARK(BM_FitBase)->Unit(benchmark::kMillisecond);

void BM_FitLinear(benchmark::State& state) {
    Steps d;
    for (auto _ : state) {
        core::GETINTERVAL(d.s, *d.m, 1, 20000);
        benchmark::DoNotOptimize(core::heatingLineFit(d.s, *d.m, 4.6));
    }
}
BENCHMARK(BM_FitLinear)->Unit(benchmark::kMillisecond);

void BM_FitExp(benchmark::State& state) {
    Steps d;
    for (auto _ : state) {
        core::GETINTERVAL(d.s, *d.m, 1700, 20000);
        benchmark::DoNotOptimize(core::exponentialFit(d.s, *d.m));
    }
    state.counters["samples"] = d.s.N1 - d.s.N0;
}
BENCHMARK(BM_FitExp)->Unit(benchmark::kMillisecond);

void BM_Integral(benchmark::State& state) {
    Steps d;
    for (auto _ : state) {
        core::GETINTERVAL(d.s, *d.m, 1, 20000);
        core::heatIntegral(d.s, *d.m);
        benchmark::DoNotOptimize(d.s.Q);
    }
}
BENCHMARK(BM_Integral)->Unit(benchmark::kMillisecond);

struct Window {
    QTemporaryDir dir;
    gui::QtDialogService dialogs;
    gui::Tmain main{true, dialogs, nullptr, QStringLiteral("bench")};
    QImage image{655, 448, QImage::Format_RGB32};
    Window() {
        main.Timer1->stop();
        main.settings.IMAGEDIRECTORY = dir.path() + "/";
        main.session().analysis().LINFITB = main.session().analysis().EXPFITB = true;
    }
};

void BM_ResultTextPass(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        QPainter painter(&w.image);
        w.main.TempChartAfterDraw(painter);
    }
}
BENCHMARK(BM_ResultTextPass)->Unit(benchmark::kMillisecond);

void BM_SaveImage(benchmark::State& state) {
    Window w;
    w.main.session().measurement() = *longMeasurement();
    w.main.REDRAW();
    for (auto _ : state) w.main.SaveimageButtonClick();
}
BENCHMARK(BM_SaveImage)->Unit(benchmark::kMillisecond);

// Start-up of the main window (controls, chart, work arrays, parameter file), shown and
// painted once, against a window with one button: the floor of any Qt Widgets program.
void BM_MainWindowStartUp(benchmark::State& state) {
    gui::QtDialogService dialogs;
    for (auto _ : state) {
        gui::Tmain main(true, dialogs, nullptr, QStringLiteral("bench"));
        main.Timer1->stop();
        main.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MainWindowStartUp)->Unit(benchmark::kMillisecond);

void BM_OneButtonStartUpFloor(benchmark::State& state) {
    for (auto _ : state) {
        QPushButton button(QStringLiteral("Quit"));
        button.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OneButtonStartUpFloor)->Unit(benchmark::kMillisecond);

} // namespace
