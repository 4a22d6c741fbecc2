// The serial link over a pseudo-terminal: reading a line and a data block that have
// already arrived, and the processor time that polling the instrument costs the window.
#include "device/instrument_poll.h"
#include "device/qt_serial_port.h"
#include "device/usb_link.h"
#include "gui/dialog_service.h"
#include "gui/main_window.h"
#include "sim/instrument_responder.h"
#include "support/port_mapping.h"
#include "support/pty_instrument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

const QByteArray IDENTIFICATION = "WARMBOX CALORIMETER 1";
const QByteArray DATA_BLOCK = "Data\n0.000\n0.000\n18.000\n25.1234\n21.5678\n20.4321\n12.000\n1234.00\nEnd\n";

// Real 1 ms pauses after empty reads; only the probe's settling is shortened.
const device::LinkTiming TIMING{std::chrono::microseconds(1000), std::chrono::milliseconds(10)};

std::unique_ptr<device::UsbLink> makeLink() {
    return std::make_unique<device::UsbLink>([] { return std::make_unique<device::QtSerialPort>(); },
                                             QString::fromLatin1(IDENTIFICATION), QStringList{}, TIMING);
}

// An instrument that answers only the probe; the benchmarks write its replies themselves.
struct ProbedLink {
    PtyInstrument instrument{[](const QByteArray& line) { return line == "RESET" ? IDENTIFICATION + '\n' : ""; }};
    PortMapping ports;
    std::unique_ptr<device::UsbLink> link;
    ProbedLink() {
        ports.map("COM3", instrument.pty().path());
        link = makeLink();
        if (link->STARTUSB() != 0) link.reset();
    }
};

void BM_ReadArrivedLine(benchmark::State& state) {
    ProbedLink p;
    if (!p.link) return state.SkipWithError("no link");
    for (auto _ : state) {
        state.PauseTiming();
        p.instrument.pty().send("23.4567\n");
        state.ResumeTiming();
        benchmark::DoNotOptimize(p.link->GETUSB(device::LINE_TIMEOUT));
    }
}
BENCHMARK(BM_ReadArrivedLine)->Unit(benchmark::kMicrosecond);

void BM_ReadArrivedDataBlock(benchmark::State& state) {
    ProbedLink p;
    if (!p.link) return state.SkipWithError("no link");
    device::DeviceState device;
    core::DATA_T sample;
    for (auto _ : state) {
        state.PauseTiming();
        p.instrument.pty().send(DATA_BLOCK);
        device.TIMEPOINTER = 1;
        state.ResumeTiming();
        if (device::READUSB(*p.link, device, sample) != device::PollStep::Accepted)
            return state.SkipWithError("block rejected");
    }
}
BENCHMARK(BM_ReadArrivedDataBlock)->Unit(benchmark::kMicrosecond);

// The floor: read(2) of the same bytes from the pseudo-terminal, without the link.
void BM_ReadArrivedDataBlockFloor(benchmark::State& state) {
    PseudoTerminal pty;
    const int device = open(pty.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    char buffer[4096];
    for (auto _ : state) {
        state.PauseTiming();
        pty.send(DATA_BLOCK);
        state.ResumeTiming();
        benchmark::DoNotOptimize(read(device, buffer, sizeof buffer));
    }
    close(device);
}
BENCHMARK(BM_ReadArrivedDataBlockFloor)->Unit(benchmark::kMicrosecond);

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// One poll cycle of the window (four timer ticks, one second apart in the program) with
// the simulator's instrument answering, the read-outs updated and painted.
void BM_PollCycle(benchmark::State& state) {
    QElapsedTimer clock;
    clock.start();
    sim::InstrumentResponder responder{sim::ResponderOptions{}};
    PtyInstrument instrument{[&](const QByteArray& line) {
        return QByteArray::fromStdString(responder.handle(line.toStdString(), 1e-3 * double(clock.elapsed())));
    }};
    PortMapping ports;
    ports.map("COM3", instrument.pty().path());
    std::unique_ptr<device::UsbLink> link = makeLink();
    gui::QtDialogService dialogs;
    gui::Tmain window(false, dialogs, nullptr, QStringLiteral("bench"), link.get());
    if (!window.device.CONNECTED) return state.SkipWithError("no link");
    window.Timer->stop();
    window.Timer1->stop();
    window.show();

    const double before = threadSeconds();
    for (auto _ : state) {
        for (int tick = 0; tick < 4; ++tick) {
            window.TimerTimer();
            QApplication::processEvents();
        }
    }
    const double perCycle = (threadSeconds() - before) / static_cast<double>(state.iterations());
    state.counters["cpu_per_cycle_us"] = 1e6 * perCycle;
    state.counters["percent_of_one_core"] = 100.0 * perCycle / 1.0; // a cycle lasts one second
}
BENCHMARK(BM_PollCycle)->Unit(benchmark::kMicrosecond);

} // namespace
