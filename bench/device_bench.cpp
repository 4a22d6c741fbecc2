// The serial link over a pseudo-terminal: reading a line and a data block that have
// already arrived, and the processor time that polling the instrument costs the window.
#include "measurement/run_journal.h"
#include "device/instrument_poll.h"
#include "device/qt_serial_port.h"
#include "device/usb_link.h"
#include "widgets/dialog_service.h"
#include "gui/main_window.h"
#include "support/drive_window.h"
#include "support/window_controls.h"
#include "sim/instrument_responder.h"
#include "support/port_mapping.h"
#include "support/pty_instrument.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <vector>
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
    device::PollState poll;
    core::DATA_T sample;
    for (auto _ : state) {
        state.PauseTiming();
        p.instrument.pty().send(DATA_BLOCK);
        poll.TIMEPOINTER = 1;
        state.ResumeTiming();
        if (device::READUSB(*p.link, poll, sample) != device::PollStep::Accepted)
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

// The window on the simulator's instrument over a pseudo-terminal, connected; with
// `silent` set the instrument stops answering "GETDATA". With `deviceThread` the
// conversation runs on its own thread, as in the program.
struct SimulatedLab {
    QElapsedTimer clock;
    sim::InstrumentResponder responder{sim::ResponderOptions{}};
    std::atomic<bool> silent{false};
    PtyInstrument instrument{[this](const QByteArray& line) {
        if (silent && line == "GETDATA") return QByteArray();
        return QByteArray::fromStdString(responder.handle(line.toStdString(), 1e-3 * double(clock.elapsed())));
    }};
    PortMapping ports;
    std::unique_ptr<device::UsbLink> link;
    gui::QtDialogService dialogs;
    gui::ProgramState program;
    std::unique_ptr<gui::Tmain> window;

    explicit SimulatedLab(bool deviceThread) {
        clock.start();
        ports.map("COM3", instrument.pty().path());
        link = makeLink();
        window = std::make_unique<gui::Tmain>(false, program, dialogs, nullptr, QStringLiteral("bench"), link.get(),
                                              deviceThread);
        // No start-up questions: nobody is there to answer them, and the wait below would
        // open them, modally, a quarter of a second from now.
        WindowControls(*window, program).Timer1->stop();
        QElapsedTimer wait;
        wait.start();
        while (!program.device.CONNECTED && wait.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    bool connected() const { return program.device.CONNECTED; }
};

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// One poll cycle of the window (four timer ticks, one second apart in the program) with
// the simulator's instrument answering, the read-outs updated and painted.
void BM_PollCycle(benchmark::State& state) {
    SimulatedLab lab(false);
    if (!lab.connected()) return state.SkipWithError("no link");
    gui::Tmain& window = *lab.window;
    WindowControls(window, lab.program).Timer->stop();
    window.show();

    const double before = threadSeconds();
    for (auto _ : state) {
        for (int tick = 0; tick < 4; ++tick) {
            fireTimer(window, "TimerTimer");
            QApplication::processEvents();
        }
    }
    const double perCycle = (threadSeconds() - before) / static_cast<double>(state.iterations());
    state.counters["cpu_per_cycle_us"] = 1e6 * perCycle;
    state.counters["percent_of_one_core"] = 100.0 * perCycle / 1.0; // a cycle lasts one second
}
BENCHMARK(BM_PollCycle)->Unit(benchmark::kMicrosecond);

// From a click (an event posted to the window) to its handler, while the program polls on
// its device thread: with the instrument answering, and with it silent (each poll then
// waits out its 5 s time-out on the device thread). p50 and p99 over 200 clicks.
void clickLatency(benchmark::State& state, bool silent) {
    SimulatedLab lab(true);
    if (!lab.connected()) return state.SkipWithError("no link");
    gui::Tmain& window = *lab.window;
    QElapsedTimer& clock = lab.clock;
    window.show();
    lab.silent = silent;
    const WindowControls controls(window, lab.program); // it follows the poll's reports

    std::vector<double> latencies;
    for (auto _ : state) {
        for (int click = 0; click < 200; ++click) {
            const qint64 posted = clock.nsecsElapsed();
            bool handled = false;
            QMetaObject::invokeMethod(&window, [&] {
                latencies.push_back(1e-6 * double(clock.nsecsElapsed() - posted));
                handled = true;
            }, Qt::QueuedConnection);
            while (!handled) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // The poll timer goes on between clicks.
            const qint64 until = clock.elapsed() + 25;
            while (clock.elapsed() < until) QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.counters["polls_answered"] = static_cast<double>(controls.latestPoll().acceptedBlocks);
}

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The processor time of the whole program (window and device thread) over 6 s of polling
// a silent instrument, the window idle in its event loop: per cent of one core. With the
// argument 0 the poll timer is stopped: what the process costs without polling (the
// The processor time of the whole process while its event loop runs for `seconds`, in per
// cent of one core.
double percentOfOneCore(int seconds) {
    const double before = processSeconds();
    QEventLoop loop;
    QTimer::singleShot(1000 * seconds, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (processSeconds() - before) / seconds;
}

// simulated instrument's thread among it), the floor to subtract.
void BM_PollCpuInstrumentSilent(benchmark::State& state) {
    SimulatedLab lab(true);
    if (!lab.connected()) return state.SkipWithError("no link");
    gui::Tmain& window = *lab.window;
    lab.silent = true;
    if (state.range(0) == 0) WindowControls(window, lab.program).Timer->stop(); // the baseline: everything but the poll
    for (auto _ : state) state.counters["percent_of_one_core"] = percentOfOneCore(6);
}
BENCHMARK(BM_PollCpuInstrumentSilent)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same after the instrument was unplugged (the pseudo-terminal's other end closed):
// per cent of one core over 5 s, beside the floor of BM_PollCpuInstrumentSilent/0.
void BM_PollCpuInstrumentUnplugged(benchmark::State& state) {
    SimulatedLab lab(true);
    if (!lab.connected()) return state.SkipWithError("no link");
    lab.instrument.unplug();
    QEventLoop settle; // the hang-up is noticed
    QTimer::singleShot(2000, &settle, &QEventLoop::quit);
    settle.exec();
    for (auto _ : state) state.counters["percent_of_one_core"] = percentOfOneCore(5);
}
BENCHMARK(BM_PollCpuInstrumentUnplugged)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ClickLatencyInstrumentAnswering(benchmark::State& state) { clickLatency(state, false); }
BENCHMARK(BM_ClickLatencyInstrumentAnswering)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ClickLatencyInstrumentSilent(benchmark::State& state) { clickLatency(state, true); }
BENCHMARK(BM_ClickLatencyInstrumentSilent)->Iterations(1)->Unit(benchmark::kMillisecond);

// One sample appended to the recovery journal, against a bare write(2) of the same line.
void BM_JournalAppend(benchmark::State& state) {
    QTemporaryDir dir;
    core::RunJournal journal;
    if (!journal.open(dir.path(), QDateTime::currentDateTime(), 4.6)) return state.SkipWithError("no journal");
    core::DATA_T sample;
    sample.T = 21.5678;
    sample.T_OUT = 20.4321;
    sample.TC = 25.1234;
    for (auto _ : state) {
        sample.MTIME += 1;
        benchmark::DoNotOptimize(journal.append(sample));
    }
}
BENCHMARK(BM_JournalAppend)->Unit(benchmark::kMicrosecond);

void BM_JournalAppendFloor(benchmark::State& state) {
    QTemporaryDir dir;
    const int file = open(QFile::encodeName(dir.filePath("floor.txt")).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::string line = "   1234.000000     21.567800     20.432100     25.123400      0.000000\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(write(file, line.data(), line.size()));
    close(file);
}
BENCHMARK(BM_JournalAppendFloor)->Unit(benchmark::kMicrosecond);

} // namespace
