// The instrument on its own thread, as the program runs it: the window stays free while
// the search and the poll wait on the port, shows which port it tries, and can cancel.
#include "gui/main_window.h"
#include "lab_session.h"
#include "support/drive_window.h"
#include "support/window_controls.h"
#include "support/pseudo_terminal.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const device::LinkTiming SHORT_PAUSES{std::chrono::microseconds(1000), std::chrono::milliseconds(50)};

// The program searching on COM3, where a serial device never answers (another USB gadget):
// with the real pauses its probe holds the search for 100 s.
struct SilentSearch {
    PseudoTerminal silent;
    PortMapping ports;
    ScriptedDialogs dialogs;
    QWidget connectform;
    device::UsbLink link{[] { return std::make_unique<device::QtSerialPort>(); }, "WARMBOX CALORIMETER 1", {}};
    QTemporaryDir dir;
    gui::ProgramState state;
    std::unique_ptr<gui::Tmain> window;

    SilentSearch() {
        ports.map("COM3", silent.path());
        window = std::make_unique<gui::Tmain>(false, state, dialogs, &connectform, dir.filePath("warmbox"), &link,
                                              /*deviceThread=*/true);
    }
};

} // namespace

TEST(LabThread, SearchesAndPollsWithoutHoldingTheWindow) {
    LabSession lab({"--step", "1"}, SHORT_PAUSES, /*deviceThread=*/true);
    QSignalSpy progress(lab.window.get(), &gui::Tmain::searchProgress);
    QTRY_VERIFY_WITH_TIMEOUT(lab.state.device.CONNECTED, 15000);
    ASSERT_GE(progress.count(), 1);
    EXPECT_EQ(progress.first().at(0).toString(), "COM3");
    EXPECT_EQ(progress.first().at(1).toString(), lab.simulator.path);
    // The poll timer runs: read-outs come from the thread.
    QTRY_VERIFY_WITH_TIMEOUT(WindowControls(*lab.window, lab.state).T->text() != "T=", 10000);
    clickButton(*lab.window, "StartButton");
    QTRY_VERIFY_WITH_TIMEOUT(lab.measurement().DATANUM >= 3, 10000);
    clickButton(*lab.window, "StartButton");
    const QString saved = lab.save("run.txt");
    EXPECT_EQ(savedTimes(saved), sampleTimes(lab.measurement()));
    lab.quit();
    EXPECT_TRUE(lab.simulator.ended()) << "RESET went out before the end";
    EXPECT_TRUE(lab.commands().contains("RESET"));
}

// A silent serial device holds a search for 100 s per port; "Cancel" ends it at once,
// as a failed search: the usual message follows, with what was tried.
TEST(LabThread, CancelEndsTheSearchAsAFailure) {
    SilentSearch search;
    ASSERT_TRUE(search.silent.ok());
    gui::Tmain& window = *search.window;
    const PseudoTerminal& silent = search.silent;
    ScriptedDialogs& dialogs = search.dialogs;
    QSignalSpy progress(&window, &gui::Tmain::searchProgress);
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 1, 5000);
    QElapsedTimer clock;
    clock.start();
    window.cancelSearch();
    QTRY_VERIFY_WITH_TIMEOUT(dialogs.messages.contains("Cannot connect to USB"), 5000);
    EXPECT_LT(clock.elapsed(), 3000) << "the search ends within a pause";
    EXPECT_FALSE(search.state.device.CONNECTED);
    ASSERT_EQ(dialogs.details.size(), 1);
    EXPECT_TRUE(dialogs.details[0].contains("COM3 (" + silent.path() + "): the search was cancelled"))
        << dialogs.details[0].toStdString();
    EXPECT_TRUE(dialogs.details[0].contains("COM2: not tried, the search was cancelled"));
}

// Quit during the search (its button, Ctrl+Q or closing the window) cancels the search and
// ends the program, without waiting out the silent port.
TEST(LabThread, QuitDuringTheSearchEndsIt) {
    SilentSearch search;
    ASSERT_TRUE(search.silent.ok());
    gui::Tmain& window = *search.window;
    const device::UsbLink& link = search.link;
    const ScriptedDialogs& dialogs = search.dialogs;
    int exitCode = -1;
    QObject::connect(&window, &gui::Tmain::quitRequested, [&exitCode](int code) { exitCode = code; });
    QSignalSpy progress(&window, &gui::Tmain::searchProgress);
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 1, 5000);
    clickButton(window, "QuitButton"); // returns once the device thread has ended the search
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(link.searchReport().join('\n').contains("the search was cancelled"))
        << link.searchReport().join('\n').toStdString();
    EXPECT_FALSE(dialogs.messages.contains("Cannot connect to USB")) << "the program ends instead";
}
