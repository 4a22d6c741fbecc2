// Start-up, controls, the parameter file and the end of the program.
#include "widgets/color_button.h"
#include "gui/connect_form.h"
#include "widgets/dialog_service.h"
#include "widgets/float_spin_edit.h"
#include "main_window_fixture.h"
#include "support/drive_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

// The window tests of this file, under a suite name of their own.
class StartupWindow : public MainWindowTest {};

using gui::ColorButton;
using gui::FloatSpinEdit;

// Pins the look of the main window to the pixel. start() is called without an argument here, and
// the checks below rely on it opening the evaluation-mode window.
TEST_F(StartupWindow, WindowsAndButtons) {
    WindowControls& w = start();
    EXPECT_EQ(w.window.windowTitle(), "Calorimetry");
    // QRect takes x, y, width and height, so the window is 1028 wide and 732 high with its corner
    // at (537, 113).
    EXPECT_EQ(w.window.geometry(), QRect(537, 113, 1028, 732));

    struct Button {
        ColorButton* button;
        QRect geometry;
        const char* caption;
        QColor face;
    };
    const Button buttons[] = {
        {w.ManualButton, {696, 32, 120, 48}, "Remote", gui::clSilver},
        {w.TempheaterButton, {696, 96, 120, 48}, "T heater [°C]", gui::clSilver},
        {w.UoutButton, {696, 160, 120, 48}, "U [V]", gui::clSilver},
        {w.QuitButton, {928, 16, 81, 43}, "Quit", gui::clOlive},
        {w.StartButton, {696, 344, 120, 48}, "Start", gui::clSilver},
        {w.SaveButton, {844, 344, 120, 48}, "Save", gui::clSilver},
        {w.RedrawButton, {696, 408, 124, 46}, "ReLoad", gui::clSilver},
        {w.SaveimageButton, {840, 408, 124, 46}, "Save image", gui::clSilver},
        {w.FitbaseButton, {844, 472, 120, 48}, "Fit base", gui::clSilver},
        {w.FitlinButton, {844, 536, 120, 48}, "Fit linear", gui::clSilver},
        {w.FitexpButton, {844, 600, 120, 48}, "Fit exp.", gui::clSilver},
        {w.IntButton, {844, 664, 120, 48}, "Integral", gui::clSilver},
        {w.RButton, {408, 32, 80, 48}, "R (Ohm)", gui::clSilver},
    };
    for (const Button& b : buttons) {
        // The caption is streamed into the message because every row fails on the same source
        // line; without it a failure would not say which button is meant.
        EXPECT_EQ(b.button->geometry(), b.geometry) << b.caption;
        // The captions are UTF-8 literals. The degree sign in "T heater [°C]" takes two bytes
        // there and has to become one character before the comparison.
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->faceColor(), b.face) << b.caption;
        // In evaluation mode the three that only label what stands beside them are out of
        // the keyboard's chain; every other button takes the focus.
        const bool label = b.button == w.TempheaterButton || b.button == w.UoutButton || b.button == w.RButton;
        // Compared for every row, so the check works both ways: a label that becomes an ordinary
        // button fails, and so does an ordinary button that becomes a label.
        EXPECT_EQ(b.button->labelOnly(), label) << b.caption;
        // TabFocus is one bit of the policy. StrongFocus (11) contains it and ClickFocus (2) does
        // not, so the mask accepts any policy that lets Tab reach the button.
        EXPECT_EQ((b.button->focusPolicy() & Qt::TabFocus) != 0, !label) << b.caption;
    }
}

TEST_F(StartupWindow, EditsAndReadouts) {
    WindowControls& w = start();
    struct Spin {
        FloatSpinEdit* edit;
        QRect geometry;
        double min, max, step, value;
    };
    const Spin spins[] = {
        {w.TempheaterEdit, {832, 104, 141, 36}, 18, 38, 0.01, 20},
        {w.UEdit, {832, 168, 141, 36}, 0, 3.2, 0.01, 1},
        {w.TempmaxEdit, {8, 172, 128, 36}, 10, 40, 0.01, 35},
        {w.TempminEdit, {8, 679, 128, 36}, 10, 35, 0.01, 20},
        {w.TimeEdit, {616, 680, 128, 36}, 0, 1000000, 0.1, 2000},
        {w.REdit, {496, 40, 141, 36}, 0.0001, 10, 0.01, 4.6}, // shows R in evaluation mode
    };
    for (const Spin& s : spins) {
        EXPECT_EQ(s.edit->geometry(), s.geometry);
        // Doubles are compared exactly on purpose. REdit's minimum of 0.0001 would turn into 0 if
        // the edit rounded its limits to the two decimals of its 0.01 step.
        EXPECT_EQ(s.edit->minimum(), s.min);
        EXPECT_EQ(s.edit->maximum(), s.max);
        EXPECT_EQ(s.edit->singleStep(), s.step);
        EXPECT_EQ(s.edit->value(), s.value);
        EXPECT_EQ(s.edit->font().family(), "Sans");
        // Qt reports -1 as the pixel size of a font that was set in points, so this also fails
        // when a font is given by point size.
        EXPECT_EQ(s.edit->font().pixelSize(), 16);
    }
    struct Readout {
        QLineEdit* edit;
        QRect geometry;
        const char* text;
    };
    const Readout readouts[] = {
        {w.Tempheater, {496, 104, 184, 36}, "T heater="}, {w.Uout, {496, 168, 184, 36}, "U="},
        {w.T, {752, 232, 168, 36}, "T="},           {w.T0Edit, {752, 280, 168, 36}, "T_out="},
        {w.poweredit, {320, 104, 168, 36}, "U_power="}, {w.mtimeedit, {320, 168, 168, 36}, "t=0 s"},
        {w.TimeEditbox, {320, 680, 168, 36}, "t=0 s"},
    };
    for (const Readout& r : readouts) {
        EXPECT_EQ(r.edit->geometry(), r.geometry) << r.text;
        // Before any sample arrives a read-out holds just its label, such as "T=", while the two
        // time read-outs already show "t=0 s".
        EXPECT_EQ(r.edit->text(), r.text);
        EXPECT_EQ(r.edit->font().pixelSize(), 16);
    }
    EXPECT_EQ(w.TempChart->geometry(), QRect(24, 224, 655, 448));
    // Both timers have the same interval but differ in state: Timer is idle after start-up, while
    // Timer1 is already counting towards its first tick.
    EXPECT_EQ(w.Timer->interval(), 250);
    EXPECT_FALSE(w.Timer->isActive());
    EXPECT_EQ(w.Timer1->interval(), 250);
    EXPECT_TRUE(w.Timer1->isActive());
}

// Values inside the limits are kept exactly and values outside are moved to the nearer limit:
// 20.001 stays although the step is 0.01, 9.999 becomes 10 and 99 becomes 35.
TEST_F(StartupWindow, SpinEditsHoldExactLimitedValues) {
    WindowControls& w = start();
    w.TempmaxEdit->setValue(20.001);
    EXPECT_EQ(w.TempmaxEdit->value(), 20.001) << "not rounded to the decimals shown";
    w.TempminEdit->setValue(9.999);
    EXPECT_EQ(w.TempminEdit->value(), 10);
    w.TempminEdit->setValue(99);
    EXPECT_EQ(w.TempminEdit->value(), 35);
}

TEST_F(StartupWindow, EvaluationStartUp) {
    // The file has to exist before start(), which reads it. R comes from the first line, and the
    // bare 2.2 on the second leaves it at 4.7.
    writeFile("param.dat", "4.7\n2.2\n");
    // Queued ahead of time because the folder question is asked from the timer's tick, inside the
    // wait below, where the test cannot step in.
    dialogs.directoryAnswers.push_back(dir.filePath("work"));
    WindowControls& w = start(true);
    EXPECT_EQ(w.session().R(), 4.7);
    EXPECT_EQ(w.REdit->value(), 4.7);
    EXPECT_TRUE(w.REdit->isVisible());
    EXPECT_TRUE(w.RButton->isVisible());
    // Directories are kept with a trailing slash. These checks must come before the wait, since
    // the answered folder question replaces SAVEDIRECTORY.
    EXPECT_EQ(w.settings.MAINPATH, dir.path() + "/");
    EXPECT_EQ(w.settings.SAVEDIRECTORY, dir.path() + "/measures/");
    // The sizes count element 0, so the highest usable index is 20000 for the rows and 4 for the
    // columns and for B.
    EXPECT_EQ(w.session().analysis().XX.size(), 20001);
    EXPECT_EQ(w.session().analysis().XX[0].size(), 5);
    EXPECT_EQ(w.session().analysis().B.size(), 5);

    QTest::qWait(400); // the one-shot housekeeping a quarter second after start
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_FALSE(connectform.isVisible());
    // The list type is spelled out because the controls have different classes, and a plain braced
    // list could not settle on one element type.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.ManualButton, w.StartButton, w.TempheaterEdit,
                                                            w.UEdit, w.poweredit})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(w.UoutButton->isVisible());
    // Comparing the whole log shows that the folder question was the only dialog, and that it
    // started from the directory in force until then.
    EXPECT_EQ(dialogs.log, QStringList{"directory: " + dir.path() + "/measures/"});
    EXPECT_EQ(dialogs.directoryCaption,
              "Folder for this session's measurements and pictures (Cancel keeps the program's)");
    // The answer "work" carries no slash and gains one. A single answer sets both directories, so
    // pictures no longer go to a folder of their own.
    EXPECT_EQ(w.settings.SAVEDIRECTORY, dir.filePath("work") + "/");
    EXPECT_EQ(w.settings.IMAGEDIRECTORY, dir.filePath("work") + "/");
}

// No directory answer is queued, which the scripted dialogs treat as Cancel. Both directories then
// keep their separate defaults, measures and prints.
TEST_F(StartupWindow, CancelledDirectoryChoiceKeepsTheDirectories) {
    WindowControls& w = start(true);
    fireTimer(w, "Timer1Timer");
    EXPECT_EQ(w.settings.SAVEDIRECTORY, dir.path() + "/measures/");
    EXPECT_EQ(w.settings.IMAGEDIRECTORY, dir.path() + "/prints/");
}

TEST_F(StartupWindow, LaboratoryStartUp) {
    writeFile("param.dat", "abc\n");
    WindowControls& w = start(false);
    EXPECT_EQ(w.session().R(), 4.6) << "an unreadable parameter file gives the default in both modes";
    EXPECT_FALSE(w.REdit->isVisible());
    EXPECT_FALSE(w.RButton->isVisible());
    // This is the tick that asks for the folder in evaluation mode; here it must leave the
    // connecting window open.
    fireTimer(w, "Timer1Timer");
    EXPECT_TRUE(connectform.isVisible()) << "the first poll tick hides it in laboratory mode";
    EXPECT_TRUE(w.StartButton->isVisible());
}

TEST_F(StartupWindow, ParameterFileFallback) {
    struct Case {
        const char* contents;
        double R;
    } cases[] = {{"abc\n", 4.6}, {"0\n", 4.6}, {"12.5\n", 12.5}};
    // "abc" is no number and "0" is not positive, so both fall back to 4.6. 12.5 is accepted
    // although it lies above the edit's maximum of 10.
    for (const Case& c : cases) {
        writeFile("param.dat", c.contents);
        WindowControls& w = start(true);
        EXPECT_EQ(w.session().R(), c.R) << c.contents;
        // For 12.5 the edit shows min(12.5, 10) = 10 while the session keeps 12.5, so filling the
        // edit at start-up must not write its limited value back to R.
        EXPECT_EQ(w.REdit->value(), std::min(c.R, 10.0)) << "the edit limits what it shows";
    }
}

// A parameter file that is not taken as written is said once, in a notice that does not
// hold the window; the stated uncertainties show as the file states them.
TEST_F(StartupWindow, ParameterFileProblemsAreSaid) {
    // Each line tests one rule: "abc" is refused as R, 46 and 0.00004 are taken as they stand, and
    // "0,01" with its decimal comma is refused, which leaves u(T) at 0.
    writeFile("param.dat", "abc\nu(R)= 46\nu(U)= 0.00004\nu(T)= 0,01\n");
    WindowControls& w = start(true);
    EXPECT_EQ(w.session().R(), 4.6);
    auto* notice = w.window.findChild<QMessageBox*>("ParameterFileNotice");
    // An ASSERT, because the lines below dereference the notice and a null pointer would crash the
    // whole run.
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->isModal());
    EXPECT_TRUE(notice->text().contains("does not start with a positive resistance (\"abc\"); R = 4.600 Ω is used."))
        << notice->text().toStdString();
    EXPECT_TRUE(notice->text().contains("u(T) on line 4")) << notice->text().toStdString();
    EXPECT_EQ(w.uREdit->value(), 46);
    // The decimals shown follow the value: 46 gets three, while 0.00004 gets five, as three would
    // display it as 0.000.
    EXPECT_EQ(w.uREdit->lineEdit()->text(), "46.000");
    EXPECT_EQ(w.uUEdit->value(), 0.00004);
    EXPECT_EQ(w.uUEdit->lineEdit()->text(), "0.00004");
    EXPECT_EQ(w.uTEdit->value(), 0);

    writeFile("param.dat", "4.6\nu(R)= 0.046\n");
    WindowControls& clean = start(true);
    EXPECT_EQ(clean.window.findChild<QMessageBox*>("ParameterFileNotice"), nullptr) << "nothing to say";
}

TEST_F(StartupWindow, REditAppliesOnEnterOrMouseRelease) {
    WindowControls& w = start(true);
    // Emptied first, so that the typed digits replace the old value instead of being inserted into
    // it.
    w.REdit->lineEdit()->clear();
    QTest::keyClicks(w.REdit, "5.5");
    EXPECT_EQ(w.session().R(), 4.6) << "typing alone does not change R";
    QTest::keyClick(w.REdit, Qt::Key_Return);
    EXPECT_EQ(w.session().R(), 5.5);

    w.REdit->lineEdit()->clear();
    QTest::keyClicks(w.REdit, "3.3");
    // No Enter follows the typing here; the release at the end of this click is what applies 3.3.
    // It is sent to the inner line edit, the child that receives the mouse.
    QTest::mouseClick(w.REdit->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(w.session().R(), 3.3);
}

// A value typed and left for another control counts too: "Fit linear" uses the R shown.
TEST_F(StartupWindow, REditAppliesWhenItLosesTheFocus) {
    WindowControls& w = start(true);
    // Qt moves the keyboard focus only within the active window. Without this call the edit might
    // never gain the focus, and so could not lose it below.
    QApplication::setActiveWindow(&w.window);
    w.REdit->setFocus();
    w.REdit->lineEdit()->clear();
    QTest::keyClicks(w.REdit, "5.5");
    EXPECT_EQ(w.session().R(), 4.6);
    w.TempmaxEdit->setFocus();
    EXPECT_EQ(w.session().R(), 5.5);
}

TEST_F(StartupWindow, QuitWithoutUnsavedMeasurementEndsAtOnce) {
    start();
    clickButton(*window, "QuitButton");
    // An empty log means that not even the save question was asked.
    EXPECT_TRUE(dialogs.log.isEmpty());
    EXPECT_EQ(exitCode, 0);
}

TEST_F(StartupWindow, ClosingAsksOnceAndEndsWhateverTheAnswerIsWhenTheSaveCompletes) {
    WindowControls& w = startWithUnsavedRun();
    dialogs.questionAnswers.push_back(false);
    // close() returns true only when the window accepts the close event, so answering No must not
    // veto it.
    EXPECT_TRUE(w.window.close());
    EXPECT_EQ(dialogs.log, QStringList{"question: Save: Measurement is not saved! Save?"});
    EXPECT_EQ(exitCode, 0);
}

TEST_F(StartupWindow, CancelledSaveOnQuitKeepsTheProgramRunning) {
    WindowControls& w = startWithUnsavedRun();
    // No save answer is queued, so the file dialog that follows the Yes is cancelled.
    dialogs.questionAnswers.push_back(true); // Yes, then Cancel in the save dialog
    clickButton(w, "QuitButton");
    // -1 is the value before any quit, so the program is still running. SAVEREQUEST has to stay
    // set as well, or the next attempt would end without asking and lose the run.
    EXPECT_EQ(exitCode, -1);
    EXPECT_TRUE(w.session().measurement().SAVEREQUEST);

    // The first Yes has been used up, so the second attempt needs its own answer as well as a file
    // name. It goes through close() where the first used the Quit button; both must ask.
    dialogs.questionAnswers.push_back(true);
    dialogs.saveAnswers.push_back(dir.filePath("kept.txt"));
    EXPECT_TRUE(w.window.close());
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(readFile(dir.filePath("kept.txt")).isEmpty());
}

// Every control can be found by its name, as tests and assistive tools do.
TEST_F(StartupWindow, ControlsHaveTheirNames) {
    WindowControls& w = start();
    for (const char* name : {"StartButton", "FitbaseButton", "ResultsButton", "REdit", "TimeEdit", "TempChart", "T"})
        EXPECT_NE(w.window.findChild<QWidget*>(name), nullptr) << name;
    // Comparing pointers rules out that another widget carries the same name and is found first.
    EXPECT_EQ(w.window.findChild<QWidget*>("StartButton"), w.StartButton);
}

// Closing the "Connecting" window cancels the search like its Cancel button, once; the
// window asks to stay above the main window and says how long the port may still take.
TEST(ConnectingWindow, ClosingItCancelsTheSearch) {
    gui::Tconnectform form;
    // Set before showTrying(), whose text quotes this wait as "102 s".
    form.setLongestWait(std::chrono::seconds(102));
    form.show();
    form.showTrying("COM3", "/dev/ttyUSB0");
    EXPECT_EQ(form.trying()->text(), "Looking for the instrument on COM3 (/dev/ttyUSB0)…\nThis port answers within "
                                     "102 s, or is passed over.");
    int cancels = 0;
    QObject::connect(&form, &gui::Tconnectform::cancelRequested, [&cancels] { ++cancels; });
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    form.close();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(form.cancelButton()->isEnabled());
    // Showing the window again does not re-enable the button, so the click that follows is ignored
    // and the count stays at 1.
    form.show();
    QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancels, 1) << "cancelled once";
}

// Ctrl+Q while the start-up folder question is open (the platform's dialog, modal) answers
// it as cancelled and quits, as the Quit button does.
// Ctrl+Q from a notice, from a modal message outside the start-up questions, and the
// window closed while the folder question is open: each ends the program as Quit does.
TEST_F(StartupWindow, QuitFromEveryWindowAndMessage) {
    // The real dialog service is needed here: its modal dialogs run an event loop of their own,
    // which scripted answers would skip.
    gui::QtDialogService platformDialogs;
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath("state")));
    writeFile("param.dat", "abc\n"); // a notice says so
    struct Case {
        const char* what;
        std::function<void(gui::Tmain&)> act; // run while the event loop turns
        // True for a case that opens the folder question; the save directory is checked for those
        // cases alone.
        bool startupQuestions;
    };
    const Case cases[] = {
        {"Ctrl+Q in a notice",
         [](gui::Tmain& main) {
             auto* notice = main.findChild<QMessageBox*>("ParameterFileNotice");
             // A failing ASSERT leaves just this lambda, not the test, so the loop below still
             // goes on to its own checks.
             ASSERT_TRUE(notice && notice->isVisible());
             QTest::keyClick(notice, Qt::Key_Q, Qt::ControlModifier);
         },
         false},
        {"Ctrl+Q in a modal message",
         [](gui::Tmain& main) {
             // Scheduled before the click, because the click does not return while the modal
             // message is open; the key press has to come from inside the message's own event
             // loop.
             QTimer::singleShot(200, [] {
                 if (QWidget* message = QApplication::activeModalWidget())
                     QTest::keyClick(message, Qt::Key_Q, Qt::ControlModifier);
             });
             clickButton(main, "FitlinButton"); // refused: "Run "Fit base" first!"
         },
         false},
        {"the window closed during the folder question",
         [](gui::Tmain& main) {
             QTimer::singleShot(300, [&main] {
                 if (QApplication::activeModalWidget()) main.close();
             });
             fireTimer(main, "Timer1Timer");
         },
         true},
    };
    for (const Case& c : cases) {
        // Declared before the window, which uses it, and therefore destroyed after it. Each case
        // gets a fresh pair, so one case's quit cannot satisfy the next.
        gui::ProgramState program;
        gui::Tmain main(true, program, platformDialogs, &connectform, dir.filePath("warmbox"));
        int code = -1;
        QObject::connect(&main, &gui::Tmain::quitRequested, [&code](int exit) { code = exit; });
        main.show();
        c.act(main);
        // Keeps the event loop turning for up to 3 seconds, since the quit signal may come only
        // after act has returned.
        QTRY_COMPARE_WITH_TIMEOUT(code, 0, 3000);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.what << ": no question is left open";
        if (c.startupQuestions) {
            EXPECT_EQ(program.settings.SAVEDIRECTORY, dir.path() + "/measures/") << "the question counts as cancelled";
        }
    }
}

TEST_F(StartupWindow, CtrlQQuitsWhileTheFolderQuestionIsOpen) {
    gui::QtDialogService platformDialogs;
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath("state")));
    gui::ProgramState program;
    gui::Tmain main(true, program, platformDialogs, &connectform, dir.filePath("warmbox"));
    int code = -1;
    QObject::connect(&main, &gui::Tmain::quitRequested, [&code](int exit) { code = exit; });
    main.show();
    // Tells apart a program that quit from the question and one where no question ever opened. The
    // timer sets it while fireTimer() below is still waiting on the dialog.
    bool asked = false;
    QTimer::singleShot(300, [&asked] {
        QWidget* question = QApplication::activeModalWidget();
        asked = question != nullptr;
        if (question) QTest::keyClick(question, Qt::Key_Q, Qt::ControlModifier);
    });
    fireTimer(main, "Timer1Timer");
    EXPECT_TRUE(asked) << "the folder question was open";
    // Compared without waiting, unlike in the test above: the quit must have been signalled by the
    // time fireTimer() returns.
    EXPECT_EQ(code, 0) << "the program quits";
    EXPECT_EQ(program.settings.SAVEDIRECTORY, dir.path() + "/measures/") << "the question counts as cancelled";
}
