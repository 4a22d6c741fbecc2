// A calibration run of warmbox-lab's window against warmbox-sim, saved and evaluated with
// warmbox-eval. The simulator advances its model by two seconds per data block, so the
// run of 6000 model seconds takes a few seconds.
#include "widgets/float_spin_edit.h"
#include "lab_session.h"
#include "support/drive_window.h"
#include "support/window_controls.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

constexpr double STEP = 2.0; // model seconds per data block

} // namespace

TEST(LabRun, CalibrationRunAgainstTheSimulator) {
    LabSession lab({"--step", QString::number(STEP), "--seed", "7"});
    ASSERT_TRUE(lab.state.device.CONNECTED) << lab.dialogs.log.join('\n').toStdString();
    gui::Tmain& window = *lab.window;
    const WindowControls controls(window, lab.state);
    core::Measurement& m = lab.measurement();

    // Ticks the poll until the run holds n samples.
    auto recordUntil = [&](int n) {
        for (int ticks = 0; m.DATANUM < n && ticks < 8 * n + 100; ++ticks) fireTimer(window, "TimerTimer");
        ASSERT_EQ(m.DATANUM, n);
    };
    fireTimer(window, "TimerTimer");
    EXPECT_FALSE(lab.connectform.isVisible()) << "the first tick hides the connecting window";
    clickButton(window, "StartButton");
    recordUntil(300);
    controls.UEdit->setValue(3.0);
    clickButton(window, "UoutButton"); // heater on
    recordUntil(450);
    clickButton(window, "UoutButton"); // heater off
    const QString heatingTime = controls.mtimeedit->text();
    recordUntil(3000);
    clickButton(window, "StartButton");
    const QString saved = lab.save("calibration.txt");
    lab.quit();
    ASSERT_TRUE(lab.simulator.ended()) << "the simulator ends when the port is closed";
    EXPECT_TRUE(lab.dialogs.messages.isEmpty()) << lab.dialogs.messages.join('\n').toStdString();

    // One sample per data block, each recorded once, in order.
    EXPECT_EQ(heatingTime, "t=" + QString::number(150 * STEP, 'f', 3) + " s");
    const QList<double> times = savedTimes(saved);
    ASSERT_EQ(times.size(), 3000);
    for (int i = 1; i < 3000; ++i) ASSERT_DOUBLE_EQ(times[i] - times[i - 1], STEP) << i;

    // The start commands in order, the heater commands, and the reset at the end.
    const QStringList commands = lab.commands();
    ASSERT_GE(commands.size(), 8);
    EXPECT_EQ(commands.mid(0, 4), (QStringList{"RESET", "MANUAL 0", "UOUT 0", "TTARGET 18"}));
    EXPECT_EQ(commands.filter("UOUT").mid(1), (QStringList{"UOUT 3.000", "UOUTSTART 1", "UOUTSTART 0"}));
    EXPECT_EQ(commands.filter(QRegularExpression("^START ")), (QStringList{"START 1", "START 0"}));
    EXPECT_EQ(commands.last(), "RESET");

    // The model: C = 400 J/°C, α = 0.05 W/°C. The heating line is fitted while the
    // calorimeter already loses heat, which the method does not correct: C_p comes out
    // about 2 % high, and α = β·C_p with it; the tolerance is 5 %.
    QProcess eval;
    eval.start(WARMBOX_EVAL, {saved, "--base", "50:550", "--linear", "620:880", "--exp", "1000:6000", "--json"});
    ASSERT_TRUE(eval.waitForFinished(60000));
    ASSERT_EQ(eval.exitCode(), 0) << eval.readAllStandardError().toStdString();
    const QJsonObject results = QJsonDocument::fromJson(eval.readAllStandardOutput()).object();
    EXPECT_NEAR(results["C_P"].toDouble(), 400, 0.05 * 400);
    EXPECT_NEAR(results["ALPHA"].toDouble(), 0.05, 0.05 * 0.05);
}
