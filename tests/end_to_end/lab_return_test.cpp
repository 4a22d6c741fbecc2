// An instrument whose cable is pulled and plugged back, against warmbox-sim: the window
// finds it again on the port that comes back, sets it up as at a first connection (the
// heater off), and the run goes on in the same measurement and journal, its time going on
// from where it stopped, with the gap said.
#include "widgets/float_spin_edit.h"
#include "report/result_table.h"
#include "lab_session.h"
#include "support/drive_window.h"
#include "support/window_controls.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

TEST(LabReturn, APulledAndPluggedBackInstrumentContinuesTheRun) {
    LabSession lab({"--step", "2"});
    ASSERT_TRUE(lab.state.device.CONNECTED);
    gui::Tmain& window = *lab.window;
    const WindowControls controls(window, lab.state);
    auto ticks = [&window](int n) {
        for (int i = 0; i < n; ++i) fireTimer(window, "TimerTimer");
    };
    clickButton(window, "StartButton");
    ticks(4 * 5);
    controls.UEdit->setValue(1.0);
    clickButton(window, "UoutButton");
    ticks(4 * 2);
    ASSERT_TRUE(lab.state.device.UOUTRUNNING);
    const QList<double> before = sampleTimes(lab.measurement());
    ASSERT_EQ(before.size(), 7);

    lab.simulator.kill(); // the cable is pulled
    for (int i = 0; i < 8 && !controls.ReturnTimer->isActive(); ++i) ticks(1);
    ASSERT_TRUE(controls.ReturnTimer->isActive()) << "the port is gone: its return is looked for";
    auto* notice = window.findChild<QWidget*>("LostInstrumentNotice");
    ASSERT_TRUE(notice && notice->isVisible());
    fireTimer(window, "ReturnTimerTimer"); // nothing there yet
    EXPECT_TRUE(controls.ReturnTimer->isActive());

    // Plugged back: the device comes back (here under a new pseudo-terminal).
    Simulator back({"--step", "2"}, lab.dir.filePath("back.log"));
    const QString port = lab.dir.filePath("ttyCAL");
    ASSERT_TRUE(QFile::link(back.path, port));
    lab.ports.map("COM3", port);
    fireTimer(window, "ReturnTimerTimer");
    EXPECT_FALSE(controls.ReturnTimer->isActive());
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(lab.state.device.UOUTRUNNING) << "nothing heats by itself after a return";
    EXPECT_EQ(controls.StatusLine->text(),
              "The instrument is back on COM3: the run goes on; the heater is off until you switch it on again.");
    ticks(4 * 5);

    const QList<double> times = sampleTimes(lab.measurement());
    ASSERT_EQ(times.size(), before.size() + 5) << "the same measurement goes on";
    EXPECT_EQ(times.mid(0, before.size()), before);
    for (qsizetype i = 1; i < times.size(); ++i) ASSERT_LT(times[i - 1], times[i]) << "in time order, sample " << i;
    ASSERT_EQ(lab.state.session.gaps().size(), 1);
    EXPECT_EQ(lab.state.session.gaps()[0].from, before.last());
    EXPECT_TRUE(controls.StatusLine->text().startsWith(
        QStringLiteral("No samples from %1 s to ").arg(before.last(), 0, 'f', 1)))
        << controls.StatusLine->text().toStdString();
    QFile log(lab.dir.filePath("back.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QStringList commands;
    for (const QByteArray& line : log.readAll().split('\n'))
        if (!line.isEmpty()) commands << QString::fromLatin1(line.mid(line.indexOf(' ') + 1));
    EXPECT_EQ(commands.mid(0, 5), (QStringList{"RESET", "MANUAL 0", "UOUT 0", "TTARGET 18", "START 1"}))
        << commands.join(", ").toStdString();

    const QString journal = QDir(lab.dir.filePath("state/warmbox/journal")).entryInfoList({"run-*.txt"}).value(0).filePath();
    EXPECT_EQ(savedTimes(journal), times) << "one journal holds the whole run";
    clickButton(window, "StartButton");
    EXPECT_EQ(savedTimes(lab.save("run.txt")), times);
}

// On the instrument's real clock, every return keeps the run's time true: the first sample
// after it lies as far after the newest one as the real time between the two, within
// 0.05 s, and nothing adds up over returns. The return is said in a notice that stays.
TEST(LabReturn, TimesStayTrueAcrossReturns) {
    LabSession lab({}, device::LinkTiming{std::chrono::microseconds(1000), std::chrono::milliseconds(50)});
    ASSERT_TRUE(lab.state.device.CONNECTED);
    gui::Tmain& window = *lab.window;
    const WindowControls controls(window, lab.state);
    QElapsedTimer sinceShown;
    // Ticks at the poll timer's own rate until the run records a sample; the real time
    // then starts anew.
    auto nextSample = [&] {
        const std::int32_t before = lab.measurement().DATANUM;
        for (int i = 0; i < 12 && lab.measurement().DATANUM == before; ++i) {
            QTest::qWait(controls.Timer->interval());
            fireTimer(window, "TimerTimer");
        }
        EXPECT_GT(lab.measurement().DATANUM, before);
        const double real = static_cast<double>(sinceShown.elapsed()) / 1000;
        sinceShown.start();
        return real;
    };
    clickButton(window, "StartButton");
    nextSample();
    nextSample();
    std::vector<std::unique_ptr<Simulator>> returned;
    constexpr int RETURNS = 2;
    for (int r = 0; r < RETURNS; ++r) {
        if (r == 0) lab.simulator.kill();
        else returned.back()->kill();
        for (int i = 0; i < 8 && !controls.ReturnTimer->isActive(); ++i) fireTimer(window, "TimerTimer");
        ASSERT_TRUE(controls.ReturnTimer->isActive());
        QTest::qWait(300 + 200 * r); // away for a while
        returned.push_back(std::make_unique<Simulator>(QStringList{}, lab.dir.filePath(QString("back%1.log").arg(r))));
        const QString port = lab.dir.filePath(QString("ttyCAL%1").arg(r));
        ASSERT_TRUE(QFile::link(returned.back()->path, port));
        lab.ports.map("COM3", port);
        fireTimer(window, "ReturnTimerTimer");
        ASSERT_FALSE(controls.ReturnTimer->isActive()) << "found again, return " << r;
        auto* notice = window.findChild<QMessageBox*>("InstrumentBackNotice");
        ASSERT_TRUE(notice && notice->isVisible());
        EXPECT_EQ(notice->text(),
                  "The instrument is back on COM3: the run goes on; the heater is off until you switch it on again.");
        const double real = nextSample();
        const QList<double> times = sampleTimes(lab.measurement());
        EXPECT_NEAR(times.last() - times[times.size() - 2], real, 0.05) << "return " << r;
    }
    clickButton(window, "StartButton");
    const QList<double> times = sampleTimes(lab.measurement());
    EXPECT_EQ(controls.TimeEditbox->text(), "t=" + QLocale::system().toString(times.last(), 'f', 1) + " s")
        << "the read-out shows the run's time after a return";
}
