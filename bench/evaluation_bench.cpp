// The four evaluation steps on a 20000-sample measurement (interval selection and
// computation), the energy balance of the whole run beside its floor, one pass of the
// result text, and one picture.
#include "analysis/step_application.h"
#include "analysis/energy_balance.h"
#include "analysis/reading_soundness.h"
#include "widgets/dialog_service.h"
#include "gui/main_window.h"
#include "support/drive_window.h"
#include "support/window_controls.h"
#include "sim/calorimeter_model.h"
#include "sim/example_runs.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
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
        benchmark::DoNotOptimize(core::runStep(core::AnalysisStep::Baseline, d.s, *d.m, 4.6).ok());
    }
}
BENCHMARK(BM_FitBase)->Unit(benchmark::kMillisecond);

void BM_FitLinear(benchmark::State& state) {
    Steps d;
    for (auto _ : state) {
        core::GETINTERVAL(d.s, *d.m, 1, 20000);
        benchmark::DoNotOptimize(core::runStep(core::AnalysisStep::HeatingLine, d.s, *d.m, 4.6).ok());
    }
}
BENCHMARK(BM_FitLinear)->Unit(benchmark::kMillisecond);

void BM_FitExp(benchmark::State& state) {
    Steps d;
    for (auto _ : state) {
        core::GETINTERVAL(d.s, *d.m, 1700, 20000);
        benchmark::DoNotOptimize(core::runStep(core::AnalysisStep::CoolingCurve, d.s, *d.m, 4.6).ok());
    }
    state.counters["samples"] = d.s.N1 - d.s.N0;
}
BENCHMARK(BM_FitExp)->Unit(benchmark::kMillisecond);

void BM_Integral(benchmark::State& state) {
    Steps d;
    for (auto _ : state) {
        core::GETINTERVAL(d.s, *d.m, 1, 20000);
        (void)core::runStep(core::AnalysisStep::Integral, d.s, *d.m, 4.6);
        benchmark::DoNotOptimize(d.s.Q);
    }
}
BENCHMARK(BM_Integral)->Unit(benchmark::kMillisecond);

// The energy balance of the whole run: integrals, normal equations, residuals with their
// correlation, and the sensitivity to each heater switch.
void BM_EnergyBalance(benchmark::State& state) {
    Steps d;
    for (auto _ : state) benchmark::DoNotOptimize(core::energyBalance(*d.m, 4.6));
}
BENCHMARK(BM_EnergyBalance)->Unit(benchmark::kMillisecond);

// Its floor: one pass over the samples that builds the trapezoid integrals and the normal
// equations of the four regressors, the least any such fit must do.
void BM_EnergyBalanceFloor(benchmark::State& state) {
    Steps d;
    for (auto _ : state) {
        double normal[4][4] = {}, moment[4] = {}, heat = 0, excess = 0;
        const core::DATA_T* samples = &d.m->DATA_LIST[1];
        const double start = samples[0].MTIME;
        for (std::int32_t i = 0; i < d.m->DATANUM; ++i) {
            const core::DATA_T& s = samples[i];
            if (i > 0) {
                const core::DATA_T& before = samples[i - 1];
                const double dt = s.MTIME - before.MTIME;
                heat += 0.5 * dt * (before.UOUT * before.UOUT + s.UOUT * s.UOUT) / 4.6;
                excess += 0.5 * dt * (before.T - before.T_OUT + s.T - s.T_OUT);
            }
            const double z[4] = {1.0, heat, -excess, s.MTIME - start};
            for (int j = 0; j < 4; ++j) {
                moment[j] += z[j] * s.T;
                for (int k = j; k < 4; ++k) normal[j][k] += z[j] * z[k];
            }
        }
        benchmark::DoNotOptimize(normal);
        benchmark::DoNotOptimize(moment);
    }
}
BENCHMARK(BM_EnergyBalanceFloor)->Unit(benchmark::kMillisecond);

// The soundness of the readings of a 20000-sample run: clean (Arg 0), and with that many
// wild readings spread over it, each with the medians around it and the repaired copy.
void BM_ReadingSoundness(benchmark::State& state) {
    Steps d;
    const auto wild = static_cast<std::int32_t>(state.range(0));
    for (std::int32_t i = 1; i <= wild; ++i) d.m->DATA_LIST[i * d.m->DATANUM / (wild + 1)].T += 50;
    for (auto _ : state) benchmark::DoNotOptimize(core::assessReadings(*d.m).wild.size());
}
BENCHMARK(BM_ReadingSoundness)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

// Its floor: one pass over both columns that compares each step with a threshold, the
// least any check of every reading must do.
void BM_ReadingSoundnessFloor(benchmark::State& state) {
    Steps d;
    for (auto _ : state) {
        std::int32_t over = 0;
        for (std::int32_t k = 1; k < d.m->DATANUM; ++k) {
            const core::DATA_T &a = d.m->DATA_LIST[k], &b = d.m->DATA_LIST[k + 1];
            over += (std::fabs(b.T - a.T) > 0.05) + (std::fabs(b.T_OUT - a.T_OUT) > 0.05);
        }
        benchmark::DoNotOptimize(over);
    }
}
BENCHMARK(BM_ReadingSoundnessFloor)->Unit(benchmark::kMillisecond);

struct Window {
    QTemporaryDir dir;
    gui::QtDialogService dialogs;
    // Installed in the scratch directory: pictures go to its "prints/".
    gui::ProgramState program;
    gui::Tmain main{true, program, dialogs, nullptr, dir.filePath("warmbox")};
    WindowControls ui{main, program};
    QImage image{655, 448, QImage::Format_RGB32};
    Window() {
        ui.Timer1->stop();
        QDir().mkpath(program.settings.IMAGEDIRECTORY);
        program.session.analysis().LINFITB = program.session.analysis().EXPFITB = true;
    }
};

void BM_ResultTextPass(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        QPainter painter(&w.image);
        w.program.chart.drawResultText(painter, w.ui.TempChart->size(), w.ui.TempChart->font());
    }
}
BENCHMARK(BM_ResultTextPass)->Unit(benchmark::kMillisecond);

void BM_SaveImage(benchmark::State& state) {
    Window w;
    w.program.session.measurement() = *longMeasurement();
    w.program.chart.plotAll(w.program.session.measurement(), w.ui.plotWindow());
    for (auto _ : state) clickButton(w.main, "SaveimageButton");
}
BENCHMARK(BM_SaveImage)->Unit(benchmark::kMillisecond);

// Start-up of the main window (controls, chart, work arrays, parameter file), shown and
// painted once, against a window with one button: the floor of any Qt Widgets program.
void BM_MainWindowStartUp(benchmark::State& state) {
    gui::QtDialogService dialogs;
    for (auto _ : state) {
        gui::ProgramState programState;
        gui::Tmain main(true, programState, dialogs, nullptr, QStringLiteral("bench"));
        WindowControls(main, programState).Timer1->stop();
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
