#pragma once
// warmbox-lab's window on warmbox-sim: the simulator runs as a process of its own on a
// pseudo-terminal that WARMBOX_COM3 points at, and the window talks to it through the
// real serial port. The tests tick the poll timer by hand.

#include "device/qt_serial_port.h"
#include "measurement/measurement_file.h"
#include "device/usb_link.h"
#include "gui/main_window.h"
#include "support/drive_window.h"
#include "support/window_controls.h"
#include "support/port_mapping.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// warmbox-sim with a command log; `path` is the pseudo-terminal it prints first.
class Simulator {
public:
    Simulator(const QStringList& options, const QString& logPath) {
        process_.start(WARMBOX_SIM, options + QStringList{"--time-limit", "300", "--log", logPath});
        if (process_.waitForReadyRead(10000)) path = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~Simulator() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // The instrument goes away at once, as when its cable is pulled: its pseudo-terminal
    // closes and its device path is gone.
    void kill() {
        process_.kill();
        process_.waitForFinished();
    }

    // Whether it ended by itself, as it does when the program closes the port.
    bool ended() { return process_.waitForFinished(10000) && process_.exitCode() == 0; }

    QString path;

private:
    QProcess process_;
};

class LabSession {
public:
    // `timing` shortens the link's pauses; the counted protocol stays as it is.
    explicit LabSession(const QStringList& simulatorOptions, device::LinkTiming timing = {}, bool deviceThread = false)
        : simulator(simulatorOptions, logPath()) {
        ports.map("COM3", simulator.path);
        qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath("state")));
        connectform.show();
        link = std::make_unique<device::UsbLink>([] { return std::make_unique<device::QtSerialPort>(); },
                                                 "WARMBOX CALORIMETER 1", QStringList{}, timing);
        window = std::make_unique<gui::Tmain>(false, state, dialogs, &connectform, dir.filePath("warmbox"),
                                              link.get(), deviceThread);
        WindowControls controls(*window, state);
        controls.Timer->stop();
        controls.Timer1->stop();
    }

    core::Measurement& measurement() { return state.session.measurement(); }

    // "Save" into the scratch directory; the path of the file.
    QString save(const QString& name) {
        const QString path = dir.filePath(name);
        dialogs.saveAnswers.push_back(path);
        clickButton(*window, "SaveButton");
        return path;
    }

    // "Quit", and the program ends: its port closes.
    void quit() {
        clickButton(*window, "QuitButton");
        window.reset();
        link.reset();
    }

    QString logPath() const { return dir.filePath("sim.log"); }

    // The commands of the simulator's log ("<model time> <command>" per line).
    QStringList commands() const {
        QFile file(logPath());
        QStringList commands;
        if (!file.open(QIODevice::ReadOnly)) return commands;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty()) commands << QString::fromLatin1(line.mid(line.indexOf(' ') + 1));
        return commands;
    }

    QTemporaryDir dir;
    Simulator simulator;
    PortMapping ports;
    ScriptedDialogs dialogs;
    QWidget connectform;
    std::unique_ptr<device::UsbLink> link;
    gui::ProgramState state; // what the window shows; outlives it
    std::unique_ptr<gui::Tmain> window;
};

// The sample times of a measurement.
inline QList<double> sampleTimes(const core::Measurement& m) {
    QList<double> times;
    for (int i = 1; i <= m.DATANUM; ++i) times << m.DATA_LIST[i].MTIME;
    return times;
}

// The sample times of a saved measurement file, read as "ReLoad" reads it.
inline QList<double> savedTimes(const QString& path) {
    auto m = std::make_unique<core::Measurement>();
    return core::readMeasurementFile(path, *m).ok() ? sampleTimes(*m) : QList<double>();
}
