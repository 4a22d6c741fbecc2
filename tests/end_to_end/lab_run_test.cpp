// warmbox-lab's window against warmbox-sim over a pseudo-terminal: a calibration run with
// heating, saved and evaluated with warmbox-eval. The simulator advances its model by two
// seconds per data block, and the test ticks the poll timer by hand, so the run of 6000
// model seconds takes a few seconds.
#include "device/qt_serial_port.h"
#include "device/usb_link.h"
#include "gui/float_spin_edit.h"
#include "gui/main_window.h"
#include "support/port_mapping.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double STEP = 2.0; // model seconds per data block

// warmbox-sim with a command log; `path` is the pseudo-terminal it prints first.
class Simulator {
public:
    explicit Simulator(const QString& logPath) {
        process_.start(WARMBOX_SIM, {"--step", QString::number(STEP), "--seed", "7", "--time-limit", "120",
                                     "--log", logPath});
        if (process_.waitForReadyRead(10000)) path = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~Simulator() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    // Whether it ended by itself, as it does when the program closes the port.
    bool ended() { return process_.waitForFinished(10000) && process_.exitCode() == 0; }

    QString path;

private:
    QProcess process_;
};

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The commands of the simulator's log ("<model time> <command>" per line).
QStringList commandsOf(const QByteArray& log) {
    QStringList commands;
    for (const QByteArray& line : log.split('\n'))
        if (!line.isEmpty()) commands << QString::fromLatin1(line.mid(line.indexOf(' ') + 1));
    return commands;
}

} // namespace

TEST(LabRun, CalibrationRunAgainstTheSimulator) {
    QTemporaryDir dir;
    const QString logPath = dir.filePath("sim.log");
    Simulator simulator(logPath);
    ASSERT_FALSE(simulator.path.isEmpty());
    PortMapping ports;
    ports.map("COM3", simulator.path);

    ScriptedDialogs dialogs;
    QWidget connectform;
    connectform.show();
    auto link = std::make_unique<device::UsbLink>([] { return std::make_unique<device::QtSerialPort>(); },
                                                  "WARMBOX CALORIMETER 1", QStringList{});
    auto window = std::make_unique<gui::Tmain>(false, dialogs, &connectform, dir.filePath("warmbox"), link.get());
    ASSERT_TRUE(window->device.CONNECTED) << dialogs.log.join('\n').toStdString();
    window->Timer->stop(); // ticked by hand below
    window->Timer1->stop();
    core::Measurement& m = *window->measurement;

    // Ticks the poll until the run holds n samples.
    auto recordUntil = [&](int n) {
        for (int ticks = 0; m.DATANUM < n && ticks < 8 * n + 100; ++ticks) window->TimerTimer();
        ASSERT_EQ(m.DATANUM, n);
    };
    window->TimerTimer();
    EXPECT_FALSE(connectform.isVisible()) << "the first tick hides the connecting window";
    window->StartButtonClick();
    recordUntil(300);
    window->UEdit->setValue(3.0);
    window->UoutButtonClick(); // heater on
    recordUntil(450);
    window->UoutButtonClick(); // heater off
    const QString heatingTime = window->mtimeedit->text();
    recordUntil(3000);
    window->StartButtonClick();

    const QString saved = dir.filePath("calibration.txt");
    dialogs.saveAnswers.push_back(saved);
    window->SaveButtonClick();
    window->QuitButtonClick();
    window.reset();
    link.reset(); // the program ends: its port closes
    ASSERT_TRUE(simulator.ended()) << "the simulator ends when the port is closed";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // One sample per data block, each recorded once, in order.
    EXPECT_EQ(heatingTime, "t=" + QString::number(150 * STEP, 'f', 3) + " s");
    const QList<QByteArray> rows = readFile(saved).split('\n');
    ASSERT_EQ(rows.size(), 2 + 3000 + 1) << "two header lines, every sample, and the final line end";
    auto timeOfRow = [&rows](int i) { return rows[1 + i].simplified().split(' ').first().toDouble(); };
    for (int i = 2; i <= 3000; ++i) ASSERT_DOUBLE_EQ(timeOfRow(i) - timeOfRow(i - 1), STEP) << i;

    // The start commands in order, the heater commands, and the reset at the end.
    const QStringList commands = commandsOf(readFile(logPath));
    ASSERT_GE(commands.size(), 8);
    EXPECT_EQ(commands.mid(0, 4), (QStringList{"RESET", "MANUAL 0", "UOUT 0", "TTARGET 18"}));
    const QStringList heater = commands.filter("UOUT");
    EXPECT_EQ(heater.mid(1), (QStringList{"UOUT 3.000", "UOUTSTART 1", "UOUTSTART 0"}));
    EXPECT_EQ(commands.filter(QRegularExpression("^START ")), (QStringList{"START 1", "START 0"}));
    EXPECT_EQ(commands.last(), "RESET");

    QProcess eval;
    eval.start(WARMBOX_EVAL, {saved, "--base", "50:550", "--linear", "620:880", "--exp", "1000:6000", "--json"});
    ASSERT_TRUE(eval.waitForFinished(60000));
    ASSERT_EQ(eval.exitCode(), 0) << eval.readAllStandardError().toStdString();
    const QJsonObject results = QJsonDocument::fromJson(eval.readAllStandardOutput()).object();
    EXPECT_NEAR(results["C_P"].toDouble(), 400, 0.05 * 400);
    EXPECT_NEAR(results["ALPHA"].toDouble(), 0.05, 0.05 * 0.05);
}
