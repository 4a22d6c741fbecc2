// Recording runs with heating against a misbehaving simulator: whatever the instrument
// does, the window keeps polling or stops cleanly, never waits longer than one read
// time-out in a tick, records no sample twice, and "Save" writes every recorded sample.
#include "device/instrument_poll.h"
#include "widgets/float_spin_edit.h"
#include "lab_session.h"
#include "support/drive_window.h"
#include "support/window_controls.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr int CYCLES = 40; // poll cycles of the run, four ticks each

struct FaultCase {
    const char* name;
    QStringList options;
    // Recorded when the window keeps up with the instrument: one per cycle.
    int minimumSamples;
};

// Short pauses make a time-out of the first line 5000 × 100 µs; the counts are unchanged.
const device::LinkTiming TIMING{std::chrono::microseconds(100), std::chrono::milliseconds(50)};
const double TIMEOUT_SECONDS = device::FIRST_LINE_TIMEOUT * 100e-6;

// Named in listings and failures by its name, not by its bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

class LabFault : public ::testing::TestWithParam<FaultCase> {};

} // namespace

TEST_P(LabFault, KeepsPollingAndLosesNoSample) {
    const FaultCase& fault = GetParam();
    LabSession lab(QStringList{"--step", "2"} + fault.options, TIMING);
    ASSERT_TRUE(lab.state.device.CONNECTED);
    gui::Tmain& window = *lab.window;
    const WindowControls controls(window, lab.state);

    for (int tick = 0; tick < 4; ++tick) fireTimer(window, "TimerTimer");
    const std::uint64_t acceptedBefore = controls.latestPoll().acceptedBlocks;
    const double idleTime = lab.measurement().CURDATA.MTIME;
    clickButton(window, "StartButton");
    controls.UEdit->setValue(3.0);
    double longestTick = 0;
    for (int tick = 0; tick < 4 * CYCLES; ++tick) {
        if (tick == 40) clickButton(window, "UoutButton"); // heater on
        QElapsedTimer clock;
        clock.start();
        fireTimer(window, "TimerTimer");
        longestTick = std::max(longestTick, 1e-3 * static_cast<double>(clock.elapsed()));
    }
    clickButton(window, "UoutButton"); // heater off
    const double shownAtStop = lab.measurement().CURDATA.MTIME;
    clickButton(window, "StartButton");
    const std::uint64_t accepted = controls.latestPoll().acceptedBlocks - acceptedBefore;
    const QList<double> recorded = sampleTimes(lab.measurement());
    double coldest = 100;
    for (std::int32_t i = 1; i <= lab.measurement().DATANUM; ++i)
        coldest = std::min(coldest, lab.measurement().DATA_LIST[i].T);
    const QString saved = lab.save("run.txt");
    lab.quit();
    EXPECT_TRUE(lab.simulator.ended());
    EXPECT_TRUE(lab.dialogs.messages.isEmpty()) << lab.dialogs.messages.join('\n').toStdString();

    std::printf("%s: %llu blocks accepted during the run, %lld samples recorded, %lld saved, "
                "longest tick %.3f s\n",
                fault.name, static_cast<unsigned long long>(accepted), static_cast<long long>(recorded.size()),
                static_cast<long long>(savedTimes(saved).size()), longestTick);
    EXPECT_LT(longestTick, 4 * TIMEOUT_SECONDS + 0.5) << "a tick waits for one read time-out at most";
    // Every block requested after "START 1" went out belongs to the run from the moment it
    // is accepted: the one on screen at Stop is the last sample.
    ASSERT_FALSE(recorded.isEmpty());
    EXPECT_GT(recorded.first(), idleTime) << "the block read before the start is not the run's";
    EXPECT_EQ(recorded.size(), static_cast<qsizetype>(accepted)) << "each accepted block once";
    EXPECT_EQ(recorded.last(), shownAtStop) << "the sample shown at Stop is recorded";
    EXPECT_GE(recorded.size(), fault.minimumSamples);
    for (qsizetype i = 1; i < recorded.size(); ++i) ASSERT_LT(recorded[i - 1], recorded[i]) << "sample " << i;
    EXPECT_GT(coldest, 1.0) << "no garbled value recorded as 0 °C";
    EXPECT_EQ(savedTimes(saved), recorded) << "every recorded sample is saved";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LabFault,
    ::testing::Values(FaultCase{"garbled number line", {"--fault", "garble", "--fault-every", "5"},
                                CYCLES * 4 / 5},
                      FaultCase{"block sent twice", {"--fault", "repeat", "--fault-every", "5"}, CYCLES},
                      FaultCase{"junk lines after a block", {"--fault", "junk", "--fault-every", "5"}, CYCLES},
                      FaultCase{"reply not starting with Data", {"--fault", "not-data", "--fault-every", "5"},
                                CYCLES * 4 / 5},
                      FaultCase{"CR LF line ends", {"--fault", "crlf"}, CYCLES},
                      FaultCase{"silence after 34 blocks", {"--fault", "silence", "--silence-after", "34"}, 30},
                      FaultCase{"hang-up after 34 blocks", {"--close-after", "34"}, 30}),
    [](const ::testing::TestParamInfo<FaultCase>& info) {
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        return name.toStdString();
    });
