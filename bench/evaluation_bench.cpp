// The four evaluation steps on a 20000-sample measurement (interval selection and
// computation), the energy balance of the whole run beside its floor, one pass of the
// result text, and one picture.
#include "analysis/step_application.h"
#include "analysis/energy_balance.h"
#include "analysis/noise_estimates.h"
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

// The energy balance of the whole run as "Energy balance" runs it: the soundness of the
// readings, then the balance (integrals, normal equations, residuals with their
// correlation, the sensitivity to each heater switch, the error budget).
void BM_EnergyBalance(benchmark::State& state) {
    Steps d;
    for (auto _ : state) benchmark::DoNotOptimize(core::energyBalance(*d.m, 4.6));
}
BENCHMARK(BM_EnergyBalance)->Unit(benchmark::kMillisecond);

// The balance alone, on readings already assessed: what its floor compares with.
void BM_EnergyBalanceOfAssessedReadings(benchmark::State& state) {
    Steps d;
    const core::ReadingSoundness sound = core::assessReadings(*d.m);
    for (auto _ : state) benchmark::DoNotOptimize(core::energyBalance(*d.m, sound, 4.6, std::nullopt, {}));
}
BENCHMARK(BM_EnergyBalanceOfAssessedReadings)->Unit(benchmark::kMillisecond);

// One of the balance's extras: the lag-1 correlation of its 20000 residuals (r₁).
void BM_EnergyBalanceResidualCorrelation(benchmark::State& state) {
    Steps d;
    std::vector<double> x(core::DATASIZE), r(core::DATASIZE);
    for (std::int32_t i = 0; i < d.m->DATANUM; ++i) {
        x[static_cast<std::size_t>(i)] = d.m->DATA_LIST[i + 1].MTIME;
        r[static_cast<std::size_t>(i)] = d.m->DATA_LIST[i + 1].T - 20.5;
    }
    for (auto _ : state) benchmark::DoNotOptimize(core::detrendedLagOneCorrelation(x.data(), r.data(), d.m->DATANUM));
}
BENCHMARK(BM_EnergyBalanceResidualCorrelation)->Unit(benchmark::kMillisecond);

// The balance's floor: the least any such fit must do, as fast as it can be done. The
// samples' columns in contiguous arrays (as the balance holds them), one pass building the
// trapezoid integrals and the fourteen sums of the normal equations in locals, and a second
// pass for the residuals' sum of squares at given parameters.
void BM_EnergyBalanceFloor(benchmark::State& state) {
    Steps d;
    const std::int32_t n = d.m->DATANUM;
    std::vector<double> t(static_cast<std::size_t>(n)), T(t.size()), outside(t.size()), power(t.size());
    for (std::int32_t i = 0; i < n; ++i) {
        const core::DATA_T& s = d.m->DATA_LIST[i + 1];
        const auto k = static_cast<std::size_t>(i);
        t[k] = s.MTIME;
        T[k] = s.T;
        outside[k] = s.T_OUT;
        power[k] = s.UOUT * s.UOUT / 4.6;
    }
    std::vector<double> heatColumn(t.size()), excessColumn(t.size());
    for (auto _ : state) {
        double n11 = 0, n12 = 0, n13 = 0, n14 = 0, n22 = 0, n23 = 0, n24 = 0, n33 = 0, n34 = 0, n44 = 0;
        double m1 = 0, m2 = 0, m3 = 0, m4 = 0, heat = 0, excess = 0;
        for (std::size_t k = 0; k < t.size(); ++k) {
            if (k > 0) {
                const double dt = t[k] - t[k - 1];
                heat += 0.5 * dt * (power[k - 1] + power[k]);
                excess += 0.5 * dt * ((T[k - 1] - outside[k - 1]) + (T[k] - outside[k]));
            }
            heatColumn[k] = heat;
            excessColumn[k] = -excess;
            const double z2 = heat, z3 = -excess, z4 = t[k] - t[0];
            n11 += 1;
            n12 += z2;
            n13 += z3;
            n14 += z4;
            n22 += z2 * z2;
            n23 += z2 * z3;
            n24 += z2 * z4;
            n33 += z3 * z3;
            n34 += z3 * z4;
            n44 += z4 * z4;
            m1 += T[k];
            m2 += z2 * T[k];
            m3 += z3 * T[k];
            m4 += z4 * T[k];
        }
        const double b0 = m1 / n11, b1 = 1e-3, b2 = 1e-4, b3 = 1e-5; // any parameters: the pass costs the same
        double ssr = 0;
        for (std::size_t k = 0; k < t.size(); ++k) {
            const double r = T[k] - (b0 + b1 * heatColumn[k] + b2 * excessColumn[k] + b3 * (t[k] - t[0]));
            ssr += r * r;
        }
        benchmark::DoNotOptimize(n11 + n12 + n13 + n14 + n22 + n23 + n24 + n33 + n34 + n44);
        benchmark::DoNotOptimize(m1 + m2 + m3 + m4 + ssr);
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
