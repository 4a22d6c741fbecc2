#pragma once
// A main window on the offscreen platform with scripted dialogs and a scratch directory
// that stands in for the installation directory.

#include "measurement/run_journal.h"
#include "device/usb_link.h"
#include "gui/main_window.h"
#include "support/drive_window.h"
#include "support/scripted_dialogs.h"
#include "support/window_controls.h"
#include "support/fake_instrument_port.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    QWidget connectform;
    std::shared_ptr<FakeInstrument> instrument = std::make_shared<FakeInstrument>();
    std::unique_ptr<device::UsbLink> link; // outlives the window, as in the program
    std::unique_ptr<gui::ProgramState> state; // what the window shows; outlives it
    std::unique_ptr<gui::Tmain> window;
    std::unique_ptr<WindowControls> controls; // the window's controls, found by name
    int exitCode = -1;

    // Creates the window as the program does; `evaluation` is the build's EVALUEB.
    WindowControls& start(bool evaluation = true) {
        // Recovery journals go to the scratch directory, never to the user's.
        qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath("state")));
        connectform.show();
        // A window started again goes with the state it showed: the new one gets its own.
        auto fresh = std::make_unique<gui::ProgramState>();
        auto next = std::make_unique<gui::Tmain>(evaluation, *fresh, dialogs, &connectform, dir.filePath("warmbox"),
                                                 link.get());
        window = std::move(next);
        state = std::move(fresh);
        QObject::connect(window.get(), &gui::Tmain::quitRequested, [this](int code) { exitCode = code; });
        window->show();
        controls = std::make_unique<WindowControls>(*window, *state);
        return *controls;
    }

    // An unsaved measurement as evaluation mode comes to hold one: the journal of a run
    // that was never saved (`samples` samples, one a second), recovered at start-up. The
    // dialogs' log is empty afterwards.
    WindowControls& startWithUnsavedRun(int samples = 3) {
        QDir(journalDirectory()).removeRecursively(); // the runs of earlier windows of the test
        core::RunJournal journal;
        EXPECT_TRUE(journal.open(journalDirectory(), QDateTime::currentDateTime(), 4.6));
        core::DATA_T sample;
        for (int i = 1; i <= samples; ++i) {
            sample.MTIME = i;
            sample.T = 20 + i / 10.0;
            journal.append(sample);
        }
        journal.close();
        dialogs.choiceAnswers = {0}; // "Yes"
        WindowControls& w = start();
        w.Timer1->stop();
        fireTimer(w, "Timer1Timer");
        EXPECT_TRUE(w.session().measurement().SAVEREQUEST);
        EXPECT_EQ(w.session().measurement().DATANUM, samples);
        dialogs.log.clear();
        return w;
    }

    // Laboratory mode with the fake instrument; the link's pauses are 0, so a time-out is
    // just its count of empty reads.
    WindowControls& startLab(const QStringList& arguments = {}) {
        link = fakeInstrumentLink(instrument, {}, arguments);
        WindowControls& w = start(false);
        w.Timer->stop(); // the tests tick by hand
        w.Timer1->stop();
        return w;
    }

    // n ticks of the poll timer.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) fireTimer(*window, "TimerTimer");
    }

    QString writeFile(const QString& name, const QByteArray& contents) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write " << path.toStdString();
        file.write(contents);
        return path;
    }

    QString journalDirectory() const { return dir.filePath("state/warmbox/journal/"); }

    QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Both presses of an analysis button with the markers moved to `first` and `second`.
    void runStep(const char* button, double first, double second) {
        clickButton(*window, button);
        controls->ChartConstantLine1.setPosition(first);
        controls->ChartConstantLine2.setPosition(second);
        clickButton(*window, button);
    }

    // Reloads a file through the "ReLoad" button.
    void reload(const QString& path) {
        dialogs.openAnswers.push_back(path);
        clickButton(*window, "RedrawButton");
    }

    // A measurement of n samples, one per 10 s from 10 s, temperatures 20 + i/10.
    QString measurementFile(int n, const QString& name = "run.txt") {
        QByteArray contents = "R= 4.600\r\n%Time                T            T_out           T_c          U_out\r\n";
        for (int i = 1; i <= n; ++i)
            contents += QByteArray::number(10.0 * i, 'f', 6).rightJustified(14) +
                        QByteArray::number(20 + i / 10.0, 'f', 6).rightJustified(14) +
                        QByteArray::number(19.5, 'f', 6).rightJustified(14) +
                        QByteArray::number(25.0, 'f', 6).rightJustified(14) +
                        QByteArray::number(i > n / 2 ? 2.0 : 0.0, 'f', 6).rightJustified(14) + "\r\n";
        return writeFile(name, contents);
    }
};
