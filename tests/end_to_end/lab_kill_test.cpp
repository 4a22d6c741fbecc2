// No run is lost: the real warmbox-lab, on a virtual display against warmbox-sim, records
// a run and is killed with SIGKILL in the middle of it. Its journal holds every sample it
// recorded, with the instrument's times, and a new start offers the run and recovers it.
#include "measurement/measurement_file.h"
#include "gui/main_window.h"
#include "support/drive_window.h"
#include "support/window_controls.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Waits up to `ms` for `ready`, checking every 100 ms.
template <class Ready>
bool waitFor(Ready ready, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > ms) return false;
        QThread::msleep(100);
    }
    return true;
}

class Process {
public:
    Process(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {}) {
        if (!environment.isEmpty()) process_.setProcessEnvironment(environment);
        process_.start(program, arguments);
        process_.waitForStarted();
    }
    ~Process() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    QProcess& operator*() { return process_; }
    QProcess* operator->() { return &process_; }

private:
    QProcess process_;
};

// xdotool against the virtual display; its standard output, trimmed.
QString xdotool(const QString& display, const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", arguments);
    tool.waitForFinished(10000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QList<double> journalTimes(const QString& path) {
    auto m = std::make_unique<core::Measurement>();
    QList<double> times;
    if (!core::readMeasurementFile(path, *m).ok()) return times;
    for (int i = 1; i <= m->DATANUM; ++i) times << m->DATA_LIST[i].MTIME;
    return times;
}

} // namespace

TEST(LabKill, RunSurvivesSigkillAndIsRecovered) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    QTemporaryDir dir;
    const QString state = dir.filePath("state"), journals = dir.filePath("state/warmbox/journal/");

    // A virtual display of its own: Xvfb picks a free number and prints it.
    Process xvfb("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24"});
    ASSERT_TRUE(xvfb->waitForReadyRead(10000));
    const QString display = ":" + QString::fromLatin1(xvfb->readLine()).trimmed();

    Process simulator(WARMBOX_SIM, {"--step", "1", "--time-limit", "300", "--log", dir.filePath("sim.log")});
    ASSERT_TRUE(simulator->waitForReadyRead(10000));
    const QString pty = QString::fromLocal8Bit(simulator->readLine()).trimmed();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("WARMBOX_COM3", pty);
    for (const char* other : {"WARMBOX_COM1", "WARMBOX_COM2", "WARMBOX_COM4"}) environment.insert(other, "/nonexistent/tty");
    environment.insert("HOME", dir.filePath("home"));
    environment.insert("XDG_STATE_HOME", state);
    environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    Process lab(WARMBOX_LAB, {}, environment);

    // The directory dialog, asked while the instrument is searched: cancelled, as a user may.
    QString dialog;
    ASSERT_TRUE(waitFor([&] { return !(dialog = xdotool(display, {"search", "--name", "^Folder for this session"})).isEmpty(); }, 20000))
        << "the window did not come up";
    xdotool(display, {"windowfocus", "--sync", dialog.split('\n').first()});
    xdotool(display, {"key", "Escape"});
    ASSERT_TRUE(waitFor([&] { return xdotool(display, {"search", "--name", "^Folder for this session"}).isEmpty(); }, 5000));
    // The search has found the instrument when the "Connecting" window goes.
    ASSERT_TRUE(waitFor([&] { return xdotool(display, {"search", "--onlyvisible", "--name", "^Connecting$"}).isEmpty(); },
                        20000));

    // "Start", in the middle of its button (696, 344, 120 × 48).
    const QString window = xdotool(display, {"search", "--name", "^Calorimetry$"}).split('\n').last();
    xdotool(display, {"mousemove", "--window", window, "756", "368", "click", "1"});
    QString journal;
    ASSERT_TRUE(waitFor(
        [&] {
            const QStringList files = QDir(journals).entryList({"run-*.txt"}, QDir::Files);
            if (files.isEmpty()) return false;
            journal = journals + files[0];
            return journalTimes(journal).size() >= 6;
        },
        30000))
        << "no run was journalled";

    lab->kill(); // SIGKILL: no handler runs, nothing is saved
    lab->waitForFinished();
    ASSERT_TRUE(simulator->waitForFinished(10000)) << "the port closed with the program";

    // Every sample up to the last poll: the instrument's times, one per block, no gap, at
    // most the block in flight and the one read but not yet recorded missing.
    const QList<double> times = journalTimes(journal);
    ASSERT_GE(times.size(), 6);
    for (qsizetype i = 1; i < times.size(); ++i) EXPECT_EQ(times[i], times[i - 1] + 1) << i;
    QFile log(dir.filePath("sim.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    double lastRequest = 0;
    for (const QByteArray& line : log.readAll().split('\n'))
        if (line.endsWith(" GETDATA")) lastRequest = line.left(line.indexOf(' ')).toDouble();
    EXPECT_GE(times.last(), lastRequest - 2) << "the journal is at most two blocks behind the instrument";

    // A new start offers the run; "Yes" makes it the measurement.
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    ScriptedDialogs dialogs;
    dialogs.choiceAnswers = {0};
    gui::ProgramState restartedState;
    gui::Tmain restarted(true, restartedState, dialogs, nullptr, dir.filePath("warmbox"));
    WindowControls(restarted, restartedState).Timer1->stop();
    fireTimer(restarted, "Timer1Timer");
    EXPECT_EQ(dialogs.log.filter("choice: Recover").size(), 1);
    const core::Measurement& m = restartedState.session.measurement();
    QList<double> recovered;
    for (int i = 1; i <= m.DATANUM; ++i) recovered << m.DATA_LIST[i].MTIME;
    EXPECT_EQ(recovered, times);
    EXPECT_TRUE(m.SAVEREQUEST);
}
