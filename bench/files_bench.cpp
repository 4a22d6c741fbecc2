// Saving, reloading and drawing a 20000-sample measurement, each next to a plain floor.
#include "measurement/measurement_file.h"
#include "report/chart_text.h"
#include "widgets/dialog_service.h"
#include "widgets/float_spin_edit.h"
#include "gui/main_window.h"
#include "support/window_controls.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int SAMPLES = 20000;

std::unique_ptr<core::Measurement> coolingMeasurement() {
    auto m = std::make_unique<core::Measurement>();
    for (int i = 1; i <= SAMPLES; ++i) {
        core::DATA_T& s = m->DATA_LIST[i];
        s.MTIME = i;
        s.T = 20.5 + 12 * std::exp(-0.0004 * i) + 0.01 * std::sin(i * 12.9898);
        s.T_OUT = 20.5;
        s.TC = 25 + 0.001 * i;
        s.UOUT = i < 500 ? 2.5 : 0;
    }
    m->DATANUM = SAMPLES;
    return m;
}

struct Files {
    QTemporaryDir dir;
    std::unique_ptr<core::Measurement> m = coolingMeasurement();
    QString path = dir.filePath("run.txt");
    Files() { (void)core::writeMeasurementFile(path, 4.6, *m); }
};

void BM_Save(benchmark::State& state) {
    Files f;
    for (auto _ : state) benchmark::DoNotOptimize(core::writeMeasurementFile(f.path, 4.6, *f.m).ok());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// Appends `value` with six decimals, right-aligned in 14 characters, by integer
// arithmetic alone: the value in millionths, rounded, its digits written from the right.
char* appendMicros(char* out, double value) {
    constexpr int WIDTH = 14;
    const bool negative = value < 0;
    unsigned long long micros = static_cast<unsigned long long>(std::fabs(value) * 1e6 + 0.5);
    char digits[24];
    char* p = digits + sizeof digits;
    for (int place = 0; place < 6 || micros > 0 || place == 6; ++place) {
        if (place == 6) *--p = '.';
        *--p = static_cast<char>('0' + micros % 10);
        micros /= 10;
    }
    if (negative) *--p = '-';
    const auto length = static_cast<int>(digits + sizeof digits - p);
    for (int pad = WIDTH - length; pad > 0; --pad) *out++ = ' ';
    return static_cast<char*>(std::memcpy(out, p, static_cast<std::size_t>(length))) + length;
}

// Floor: the same lines formatted by integer arithmetic into one buffer sized beforehand,
// written as a safe save must write them: to a temporary file beside the target, synced
// to disk, then renamed over it.
void BM_SaveFloor(benchmark::State& state) {
    Files f;
    const std::string file = (f.dir.path() + "/floor.txt").toStdString();
    std::vector<char> buffer(static_cast<std::size_t>(SAMPLES) * 80);
    for (auto _ : state) {
        char* out = buffer.data();
        for (int i = 1; i <= SAMPLES; ++i) {
            const core::DATA_T& s = f.m->DATA_LIST[i];
            for (double v : {s.MTIME, s.T, s.T_OUT, s.TC, s.UOUT}) out = appendMicros(out, v);
            *out++ = '\r';
            *out++ = '\n';
        }
        const std::string temporary = file + ".new";
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(write(fd, buffer.data(), static_cast<std::size_t>(out - buffer.data())));
        fsync(fd);
        close(fd);
        std::rename(temporary.c_str(), file.c_str());
    }
    // The same sample lines as the program's own file, or it is no floor of the same work.
    QFile own(f.path), floor(QString::fromStdString(file));
    own.open(QIODevice::ReadOnly);
    floor.open(QIODevice::ReadOnly);
    const QByteArray ownBytes = own.readAll();
    const qsizetype samples = ownBytes.indexOf('\n', ownBytes.indexOf('\n') + 1) + 1;
    if (ownBytes.mid(samples) != floor.readAll()) state.SkipWithError("the floor writes other lines");
}
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    Files f;
    auto m = std::make_unique<core::Measurement>();
    for (auto _ : state) benchmark::DoNotOptimize(core::readMeasurementFile(f.path, *m).ok());
    if (m->DATANUM != SAMPLES) state.SkipWithError("not every sample was read");
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// Floor: read the file at once and parse every number with std::from_chars.
void BM_LoadFloor(benchmark::State& state) {
    Files f;
    std::vector<double> values(5 * SAMPLES + 10);
    for (auto _ : state) {
        QFile file(f.path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const char* p = bytes.constData();
        const char* end = p + bytes.size();
        p = static_cast<const char*>(std::memchr(p, '\n', end - p)) + 1; // R line
        p = static_cast<const char*>(std::memchr(p, '\n', end - p)) + 1; // header
        std::size_t n = 0;
        while (p < end) {
            while (p < end && (*p == ' ' || *p == '\r' || *p == '\n')) ++p;
            if (p >= end) break;
            p = std::from_chars(p, end, values[n++]).ptr;
        }
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMillisecond);

// The chart: rebuilding the points of 20000 samples and one full render into an image.
struct Window {
    gui::QtDialogService dialogs;
    gui::ProgramState program;
    gui::Tmain main{true, program, dialogs, nullptr, QStringLiteral("bench")};
    WindowControls ui{main, program};
    Window() {
        ui.Timer1->stop();
        program.session.measurement() = *coolingMeasurement();
        ui.TimeEdit->setValue(21000);
        ui.TempminEdit->setValue(20);
        ui.TempmaxEdit->setValue(33);
        QTest::keyClick(ui.TimeEdit, Qt::Key_Return);
    }
};

void BM_RedrawAndRender(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        w.ui.TempChartLineSeries.clear();
        w.program.chart.plotAll(w.program.session.measurement(), w.ui.plotWindow());
        benchmark::DoNotOptimize(w.ui.TempChart->renderImage().constBits());
    }
    state.counters["points"] = w.ui.TempChartLineSeries.count();
}
BENCHMARK(BM_RedrawAndRender)->Unit(benchmark::kMillisecond);

// The whole chart with the result text of two steps.
void BM_Render(benchmark::State& state) {
    Window w;
    w.program.session.analysis().BASEFITB = w.program.session.analysis().LINFITB = true;
    for (auto _ : state) benchmark::DoNotOptimize(w.ui.TempChart->renderImage().constBits());
}
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond);

// Floor: what a chart must draw, at its plainest, into an image of the chart's size: the
// points as one store each into the image's pixels (their offsets computed beforehand),
// the frame, the marks and labels of both axes, the two titles and the result text (lines
// of plain text).
void BM_RenderFloor(benchmark::State& state) {
    Window w;
    w.program.session.analysis().BASEFITB = w.program.session.analysis().LINFITB = true;
    const QRectF area = w.ui.TempChart->plotArea();
    const QSize size = w.ui.TempChart->size();
    std::vector<int> pixels; // offsets into the image's 32-bit pixels
    for (int i = 0; i < w.ui.TempChartLineSeries.count(); ++i) {
        const QPointF p = w.ui.TempChartLineSeries.point(i);
        const int x = static_cast<int>(area.left() + p.x() / 21000 * area.width());
        const int y = static_cast<int>(area.bottom() - (p.y() - 20) / 13 * area.height());
        pixels.push_back(y * size.width() + x);
    }
    QStringList resultLines;
    for (const core::ResultLine& line : core::resultText(w.program.session.analysis())) {
        QString text;
        for (const QString& piece : line.pieces) text += core::plainText(piece);
        resultLines << text;
    }
    const QFont font = w.ui.TempChart->font();
    for (auto _ : state) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::lightGray);
        QPainter painter(&image);
        painter.setFont(font);
        painter.fillRect(area, Qt::white);
        painter.drawRect(area);
        for (int mark = 0; mark <= 13; ++mark) {
            const double y = area.bottom() - mark * area.height() / 13;
            painter.drawLine(QPointF(area.left() - 4, y), QPointF(area.left(), y));
            painter.drawText(QPointF(4, y + 4), QString::number(20 + mark));
        }
        for (int mark = 0; mark <= 10; ++mark) {
            const double x = area.left() + mark * area.width() / 10;
            painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 4));
            painter.drawText(QPointF(x - 10, area.bottom() + 16), QString::number(2100 * mark));
        }
        painter.drawText(QPointF(area.center().x(), image.height() - 4), QStringLiteral("Time [s]"));
        painter.drawText(QPointF(2, area.center().y()), QStringLiteral("Temp [°C]"));
        painter.end();
        auto* bits = reinterpret_cast<QRgb*>(image.bits()); // one scan line is the width here
        const QRgb green = qRgb(0, 128, 0);
        for (int offset : pixels) bits[offset] = green;
        painter.begin(&image);
        painter.setFont(font);
        painter.setPen(Qt::blue);
        for (int line = 0; line < resultLines.size(); ++line)
            painter.drawText(QPointF(100, 32 + 21 * line), resultLines[line]);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderFloor)->Unit(benchmark::kMillisecond);

// One sample arriving during a run: appended to the series, no rebuild.
void BM_AppendOneSample(benchmark::State& state) {
    Window w;
    core::DATA_T sample = w.program.session.measurement().DATA_LIST[SAMPLES / 2];
    for (auto _ : state) {
        w.program.chart.plot(sample, w.ui.plotWindow());
        if (w.ui.TempChartLineSeries.count() > 4 * SAMPLES) {
            state.PauseTiming();
            w.ui.TempChartLineSeries.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AppendOneSample)->Unit(benchmark::kNanosecond);

} // namespace
