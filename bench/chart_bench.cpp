// Working the chart with 20000 points: one marker move while dragging, against the floor
// of blitting a ready frame and drawing the two marker lines; the full redraw; and one
// sample appended during a run and shown.
#include "widgets/color_button.h"
#include "widgets/dialog_service.h"
#include "widgets/float_spin_edit.h"
#include "gui/main_window.h"
#include "support/drive_window.h"
#include "support/window_controls.h"
#include "sim/example_runs.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int SAMPLES = 20000;

// A chart of 20000 samples with the markers of a first "Fit base" shown.
struct Chart {
    gui::QtDialogService dialogs;
    gui::ProgramState program;
    gui::Tmain main{true, program, dialogs, nullptr, QStringLiteral("bench")};
    WindowControls ui{main, program};
    QImage target{655, 448, QImage::Format_RGB32};

    explicit Chart(bool markers) {
        ui.Timer1->stop();
        core::Measurement& m = program.session.measurement();
        sim::CalorimeterParameters parameters;
        sim::calibrationRun(parameters, m);
        for (std::int32_t i = m.DATANUM + 1; i <= SAMPLES; ++i) { // longer cooling: 20000 samples
            m.DATA_LIST[i] = m.DATA_LIST[i - 3000];
            m.DATA_LIST[i].MTIME = i;
        }
        m.DATANUM = SAMPLES;
        ui.TimeEdit->setValue(21000);
        ui.TempminEdit->setValue(20);
        ui.TempmaxEdit->setValue(23);
        QTest::keyClick(ui.TempminEdit, Qt::Key_Return);
        QTest::keyClick(ui.TimeEdit, Qt::Key_Return);
        if (markers) clickButton(main, "FitbaseButton");
        ui.TempChart->resize(655, 448);
    }

    void grabMarker() {
        const QRectF area = ui.TempChart->plotArea();
        const chart::Axis& time = ui.TempChart->axis(gui::ChartWidget::BOTTOM_AXIS);
        const double x = area.left() + (ui.ChartConstantLine1.position() - time.min) / (time.max - time.min) * area.width();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 200), QPointF(x, 200), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(ui.TempChart, &press);
    }
};

void BM_MarkerMove(benchmark::State& state) {
    Chart c(true);
    c.grabMarker();
    double position = c.ui.ChartConstantLine1.position();
    for (auto _ : state) {
        position = position == 5000 ? 6000 : 5000;
        c.ui.ChartConstantLine1.setPosition(position);
        QPainter painter(&c.target);
        c.ui.TempChart->paintFrame(painter);
    }
    state.counters["points"] = c.ui.TempChartLineSeries.count();
}
BENCHMARK(BM_MarkerMove)->Unit(benchmark::kMicrosecond);

// Floor: a ready frame of the chart blitted, and the two marker lines drawn on it.
void BM_MarkerMoveFloor(benchmark::State& state) {
    Chart c(true);
    const QImage frame = c.ui.TempChart->renderImage();
    const QRectF area = c.ui.TempChart->plotArea();
    int x = 200;
    for (auto _ : state) {
        x = x == 200 ? 260 : 200;
        QPainter painter(&c.target);
        painter.drawImage(0, 0, frame);
        painter.setPen(QPen(gui::clLime, 1));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(QPen(gui::clRed, 1));
        painter.drawLine(QPointF(x + 100, area.top()), QPointF(x + 100, area.bottom()));
    }
}
BENCHMARK(BM_MarkerMoveFloor)->Unit(benchmark::kMicrosecond);

// The whole chart drawn from scratch, every series in its order, as without the cache.
void BM_FullRedraw(benchmark::State& state) {
    Chart c(true);
    for (auto _ : state) {
        QPainter painter(&c.target);
        c.ui.TempChart->paintFrame(painter);
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);

// A sample arriving during a run (markers hidden): appended, drawn into the cached chart
// alone, and the frame shown.
void BM_AppendAndShowOneSample(benchmark::State& state) {
    Chart c(false);
    const core::DATA_T sample = c.program.session.measurement().DATA_LIST[SAMPLES / 2];
    {
        QPainter painter(&c.target);
        c.ui.TempChart->paintFrame(painter); // the cached chart is made once
    }
    const int builds = c.ui.TempChart->cacheBuilds();
    for (auto _ : state) {
        c.program.chart.plot(sample, c.ui.plotWindow());
        QPainter painter(&c.target);
        c.ui.TempChart->paintFrame(painter);
    }
    state.counters["rebuilds"] = c.ui.TempChart->cacheBuilds() - builds;
}
BENCHMARK(BM_AppendAndShowOneSample)->Unit(benchmark::kMicrosecond);

} // namespace
