// Laboratory mode against a scripted instrument: start-up, the poll, the instrument
// controls and measurement runs.
#include "widgets/color_button.h"
#include "widgets/float_spin_edit.h"
#include "main_window_fixture.h"
#include "support/drive_window.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <set>

// The window tests of this file, under a suite name of their own.
class LaboratoryWindow : public MainWindowTest {};

using gui::clRed;
using gui::clSilver;

TEST_F(LaboratoryWindow, LabStartUpFindsTheInstrumentAndSendsTheStartCommands) {
    WindowControls& w = startLab({"SETTEMP", "25.5"});
    EXPECT_TRUE(w.device.CONNECTED);
    EXPECT_FALSE(w.device.MANUALB);
    EXPECT_EQ(instrument->commands,
              (QStringList{"RESET", "SETTEMP 25.5", "MANUAL 0", "UOUT 0", "TTARGET 18"}));
    EXPECT_EQ(w.TempheaterEdit->value(), 20) << "the edits keep their own values";
    tick();
    EXPECT_FALSE(connectform.isVisible()) << "the first poll tick hides the connecting window";
}

TEST_F(LaboratoryWindow, LabStartUpWithoutInstrument) {
    instrument->portExists = false;
    WindowControls& w = start(false);
    EXPECT_FALSE(w.device.CONNECTED);
    EXPECT_TRUE(w.Timer->isActive()) << "the poll timer runs to report the failure";
    w.Timer->stop();
    tick(3);
    EXPECT_EQ(dialogs.messages, QStringList{"Cannot connect to USB"});
    EXPECT_TRUE(w.device.NOTCONNECTED);
}

TEST_F(LaboratoryWindow, WrongIdentificationIsNotTheInstrument) {
    for (const char* answer : {"WARMBOX CALORIMETER 1 ", "warmbox calorimeter 1", "WARMBOX CALORIMETER"}) {
        instrument = std::make_shared<FakeInstrument>();
        instrument->identification = answer;
        link = fakeInstrumentLink(instrument, "WARMBOX CALORIMETER 1");
        EXPECT_EQ(link->STARTUSB(), -1) << answer;
        EXPECT_EQ(instrument->commands.count("RESET"), 4) << "all four names are tried";
    }
}

TEST_F(LaboratoryWindow, PollCycleOfFourTicks) {
    WindowControls& w = startLab();
    instrument->commands.clear();
    tick();
    EXPECT_EQ(instrument->commands, QStringList{"GETDATA"});
    EXPECT_EQ(w.latestPoll().TIMEPOINTER, 1);
    tick();
    EXPECT_EQ(w.T->text(), "T=21.500 °C");
    EXPECT_EQ(w.Tempheater->text(), "T heater=25.250 °C");
    EXPECT_EQ(w.Uout->text(), "U=0.500 V");
    EXPECT_EQ(w.T0Edit->text(), "T_out=20.125 °C");
    EXPECT_EQ(w.poweredit->text(), "U_power=12.000 V");
    EXPECT_EQ(w.TimeEditbox->text(), "t=1.0 s");
    EXPECT_EQ(w.session().measurement().CURDATA.T_TARGET, 18);
    tick(2);
    EXPECT_EQ(instrument->commands.size(), 1) << "phases 2 and 3 rest";
    tick();
    EXPECT_EQ(instrument->commands.size(), 2);
}

// A number line that is no number rejects its whole block: one such point stored as 0 °C
// would spoil every fit over it.
TEST_F(LaboratoryWindow, GarbledBlockIsRejectedWhole) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    tick(4); // one good block, recorded as it is accepted
    const QString shown = w.T->text();
    for (const char* garbled : {"abc", "2#.5", "nan", "timeout"})
        instrument->replies.push_back(QByteArray("Data\n1\n") + garbled + "\n18\n25\n23.4567\n20\n12\n12.3\nEnd\n");
    instrument->commands.clear();
    tick(4 * 2);
    EXPECT_EQ(w.T->text(), shown) << "the read-outs stay";
    EXPECT_EQ(w.latestPoll().TIMEPOINTER, 0);
    EXPECT_EQ(instrument->commands, QStringList(4, "GETDATA")) << "each rejection asks again on the next tick";
    tick(4);
    EXPECT_EQ(w.session().measurement().DATANUM, 2) << "the good blocks before and after, as they are shown";
    for (int i = 1; i <= w.session().measurement().DATANUM; ++i) EXPECT_NE(w.session().measurement().DATA_LIST[i].T, 0.0);
    EXPECT_EQ(w.TimeEditbox->text(), "t=2.0 s");
}

// A block the instrument sent twice is shown once and recorded once, and the read-outs do
// not fall behind; junk lines after a block do not swallow the next one.
TEST_F(LaboratoryWindow, RepeatedBlocksAndStrayLines) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    const QByteArray first = instrument->block(), second = instrument->block();
    instrument->replies = {first + first + "junk\nmore junk\n", "x\ny\nz\n" + second, second};
    tick(4 * 3);
    EXPECT_EQ(w.TimeEditbox->text(), "t=2.0 s") << "within one poll of the instrument";
    tick(4 * 2);
    EXPECT_EQ(w.TimeEditbox->text(), "t=4.0 s");
    QList<double> times;
    for (int i = 1; i <= w.session().measurement().DATANUM; ++i) times << w.session().measurement().DATA_LIST[i].MTIME;
    EXPECT_EQ(times, (QList<double>{1, 2, 3, 4})) << "no sample twice, none lost, the shown one recorded";
}

// Saved during the run, then recorded on: the measurement is unsaved again, so Quit asks.
TEST_F(LaboratoryWindow, SamplesAfterASaveAreNotLostAtQuit) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    tick(4 * 3);
    dialogs.saveAnswers.push_back(dir.filePath("early.txt"));
    clickButton(w, "SaveButton");
    EXPECT_FALSE(w.session().measurement().SAVEREQUEST);
    tick(4 * 2);
    EXPECT_TRUE(w.session().measurement().SAVEREQUEST);
    clickButton(w, "QuitButton");
    EXPECT_TRUE(dialogs.log.last().startsWith("question: Save")) << dialogs.log.join('\n').toStdString();
}

TEST_F(LaboratoryWindow, RejectedBlockIsSkippedAndAskedForAgain) {
    WindowControls& w = startLab();
    tick(4); // one good block
    const QString shown = w.T->text();
    instrument->commands.clear();
    instrument->replies.push_back("Busy\n1\n2\nEnd\n");
    tick(2);
    EXPECT_EQ(w.T->text(), shown) << "nothing stored";
    EXPECT_EQ(w.latestPoll().TIMEPOINTER, 0);
    tick();
    EXPECT_EQ(instrument->commands, (QStringList{"GETDATA", "GETDATA"})) << "the next tick asks again";
    tick();
    EXPECT_EQ(w.TimeEditbox->text(), "t=2.0 s");
}

TEST_F(LaboratoryWindow, SilentInstrumentEndsTheSkipAtTheFirstTimeout) {
    WindowControls& w = startLab();
    instrument->answerGetdata = false;
    tick(2);
    EXPECT_EQ(w.latestPoll().TIMEPOINTER, 0);
    instrument->incoming = "late line\n";
    instrument->answerGetdata = true;
    tick(2); // the stray line ends a skip, the next request is answered
    tick(2);
    EXPECT_EQ(w.T->text(), "T=21.500 °C");
}

TEST_F(LaboratoryWindow, ManualAndRemote) {
    WindowControls& w = startLab();
    instrument->commands.clear();
    clickButton(w, "ManualButton");
    EXPECT_EQ(w.ManualButton->text(), "Manual");
    EXPECT_TRUE(w.device.MANUALB);
    clickButton(w, "ManualButton");
    EXPECT_EQ(w.ManualButton->text(), "Remote");
    EXPECT_EQ(instrument->commands, (QStringList{"MANUAL 1", "MANUAL 0", "UOUTSTART 0"}));
}

TEST_F(LaboratoryWindow, SetPointCommands) {
    WindowControls& w = startLab();
    instrument->commands.clear();
    w.TempheaterEdit->lineEdit()->clear();
    QTest::keyClicks(w.TempheaterEdit, "45");
    QTest::keyClick(w.TempheaterEdit, Qt::Key_Return);
    w.UEdit->setValue(1.5);
    QTest::keyClick(w.UEdit, Qt::Key_Return);
    clickButton(w, "TempheaterButton");
    EXPECT_EQ(instrument->commands, (QStringList{"TTARGET 38.000", "UOUT 1.500", "TTARGET 38.000"}));

    clickButton(w, "ManualButton"); // manual: only the mouse release over UEdit sends
    instrument->commands.clear();
    w.UEdit->lineEdit()->clear();
    QTest::keyClicks(w.UEdit, "2");
    QTest::keyClick(w.UEdit, Qt::Key_Return);
    clickButton(w, "TempheaterButton");
    EXPECT_TRUE(instrument->commands.isEmpty());
    QTest::mouseClick(w.UEdit->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(instrument->commands, QStringList{"UOUT 2.000"});
}

TEST_F(LaboratoryWindow, TypingInUEditSendsInRemoteMode) {
    WindowControls& w = startLab();
    instrument->commands.clear();
    w.UEdit->lineEdit()->clear();
    QTest::keyClicks(w.UEdit, "2.5");
    EXPECT_EQ(instrument->commands.last(), "UOUT 2.500");
}

TEST_F(LaboratoryWindow, OutputVoltageOnlyDuringARun) {
    WindowControls& w = startLab();
    instrument->commands.clear();
    clickButton(w, "UoutButton");
    EXPECT_TRUE(instrument->commands.isEmpty()) << "no run: nothing happens";

    clickButton(w, "StartButton");
    tick(6); // CURDATA holds the block of 2 s
    const double switchedOnAt = w.session().measurement().CURDATA.MTIME;
    instrument->commands.clear();
    clickButton(w, "UoutButton");
    EXPECT_EQ(instrument->commands, (QStringList{"UOUT 1.000", "UOUTSTART 1"}));
    EXPECT_EQ(w.UoutButton->faceColor(), clRed);
    EXPECT_EQ(w.device.MTIME_0, switchedOnAt);

    tick(8);
    EXPECT_DOUBLE_EQ(w.device.MTIME, w.session().measurement().last().MTIME - switchedOnAt);
    EXPECT_EQ(w.mtimeedit->text(), "t=" + QString::number(w.device.MTIME, 'f', 3) + " s");

    // Stopping switches the heater off: a finished run never leaves it on unattended.
    instrument->commands.clear();
    clickButton(w, "StartButton");
    EXPECT_FALSE(w.device.UOUTRUNNING);
    EXPECT_EQ(instrument->commands, (QStringList{"UOUTSTART 0", "START 0"}));
    EXPECT_EQ(w.UoutButton->faceColor(), clSilver);
}

// Without an instrument, the controls that would record or heat say so and change nothing.
TEST_F(LaboratoryWindow, NoPretendRunWithoutAnInstrument) {
    instrument->portExists = false;
    WindowControls& w = startLab();
    tick();
    dialogs.messages.clear();
    for (const char* button : {"StartButton", "UoutButton", "TempheaterButton", "ManualButton"})
        clickButton(w, button);
    EXPECT_EQ(dialogs.messages, QStringList(4, "Cannot connect to USB"));
    EXPECT_FALSE(w.session().measurement().RUNNING);
    EXPECT_EQ(w.StartButton->text(), "Start");
    EXPECT_FALSE(w.device.UOUTRUNNING);
    EXPECT_EQ(w.ManualButton->text(), "Remote");
}

TEST_F(LaboratoryWindow, FullBufferIsSaidOnce) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    w.session().measurement().DATANUM = 19997;
    tick(4 * 5);
    EXPECT_EQ(dialogs.messages,
              QStringList{"The measurement is full (19999 samples): each further sample replaces the newest one. "
                          "Save it and start a new run to keep recording."});
}

TEST_F(LaboratoryWindow, RunRecordsEachBlockOnce) {
    WindowControls& w = startLab();
    tick(4);
    instrument->commands.clear();
    clickButton(w, "StartButton");
    EXPECT_EQ(w.StartButton->text(), "Stop");
    EXPECT_EQ(instrument->commands, QStringList{"START 1"});
    EXPECT_TRUE(w.session().measurement().SAVEREQUEST);
    // The block read before "START 1" went out (time 1 s) is not the run's: the run
    // records the blocks from 2 s on, each as it is accepted and shown.
    tick(4 * 6);
    ASSERT_EQ(w.session().measurement().DATANUM, 6) << "one sample per poll cycle";
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(w.session().measurement().DATA_LIST[i].MTIME, i + 1);
    EXPECT_EQ(w.TempChartLineSeries.count(), 6) << "each sample is plotted as it arrives";
    EXPECT_EQ(w.TimeEditbox->text(), "t=7.0 s") << "the sample on screen is the newest recorded";
    clickButton(w, "StartButton");
    EXPECT_EQ(w.StartButton->text(), "Start");
    EXPECT_EQ(instrument->commands.last(), "START 0");
    tick(8);
    EXPECT_EQ(w.session().measurement().DATANUM, 6) << "stopped: nothing more is recorded";
}

TEST_F(LaboratoryWindow, RejectedBlocksDuringARunAreNotRecordedAgain) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    tick(4);
    for (int i = 0; i < 3; ++i) instrument->replies.push_back("Error\nEnd\n");
    tick(3 * 2); // three requests, each answered with a rejected block
    tick(4 * 2);
    std::set<double> times;
    for (int i = 1; i <= w.session().measurement().DATANUM; ++i) times.insert(w.session().measurement().DATA_LIST[i].MTIME);
    EXPECT_EQ(static_cast<int>(times.size()), w.session().measurement().DATANUM) << "no sample twice";
    EXPECT_EQ(w.session().measurement().DATANUM, 3);
}

TEST_F(LaboratoryWindow, FullBufferKeepsReplacingTheNewestSample) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    w.session().measurement().DATANUM = 19997;
    tick(4 * 3); // records the blocks of 1 s, 2 s and 3 s
    EXPECT_EQ(w.session().measurement().DATANUM, 19999);
    EXPECT_EQ(w.session().measurement().DATA_LIST[19999].MTIME, 3);
    EXPECT_EQ(w.session().measurement().DATA_LIST[19998].MTIME, 1);
}

TEST_F(LaboratoryWindow, StartAsksToSaveTheLastMeasurement) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    tick(8);
    clickButton(w, "StartButton");
    instrument->commands.clear();
    dialogs.questionAnswers.push_back(true); // Yes, then Cancel
    clickButton(w, "StartButton");
    EXPECT_FALSE(w.session().measurement().RUNNING) << "the unsaved measurement is kept";
    EXPECT_TRUE(instrument->commands.isEmpty());

    dialogs.questionAnswers.push_back(false);
    clickButton(w, "StartButton");
    EXPECT_TRUE(w.session().measurement().RUNNING);
    EXPECT_EQ(w.session().measurement().DATANUM, 0);
    EXPECT_EQ(instrument->commands, QStringList{"START 1"});
}

TEST_F(LaboratoryWindow, QuitResetsTheInstrument) {
    WindowControls& w = startLab();
    instrument->commands.clear();
    clickButton(w, "QuitButton");
    EXPECT_EQ(instrument->commands, QStringList{"RESET"});
    EXPECT_EQ(exitCode, 0);
}

// Runs under LC_ALL=de_DE.UTF-8 (a ctest entry of its own).
TEST_F(LaboratoryWindow, CommaLocaleCommandsAndPoll) {
    if (QLocale::system().decimalPoint() != ",") GTEST_SKIP() << "needs a decimal-comma locale";
    WindowControls& w = startLab();
    instrument->commands.clear();
    w.UEdit->setValue(1.5);
    QTest::mouseRelease(w.UEdit->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(instrument->commands, QStringList{"UOUT 1,500"});
    tick(2);
    EXPECT_EQ(w.T->text(), "T=21,500 °C");
}

// A failed search says what it tried: each port name with its device and why it was
// passed over; the same lines go to standard error.
// The start-up questions come one after another: a poll tick while the directory question
// is open does not put "Cannot connect to USB" on top of it; the next tick after it does.
TEST_F(LaboratoryWindow, StartUpQuestionsAreNeverStacked) {
    instrument->portExists = false;
    WindowControls& w = startLab();
    dialogs.whileChoosingDirectory = [this] { tick(); };
    fireTimer(w, "Timer1Timer");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.log.join('\n').toStdString();
    tick();
    EXPECT_EQ(dialogs.messages, QStringList{"Cannot connect to USB"});
}

TEST_F(LaboratoryWindow, FailedSearchSaysWhatWasTried) {
    instrument->portExists = false;
    WindowControls& w = startLab();
    tick();
    EXPECT_EQ(dialogs.messages, QStringList{"Cannot connect to USB"});
    ASSERT_EQ(dialogs.details.size(), 1);
    const QStringList lines = dialogs.details[0].split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("COM3 (/dev/tty")) << lines[0].toStdString();
    for (const QString& line : lines) EXPECT_TRUE(line.endsWith("): absent")) << line.toStdString();
    EXPECT_TRUE(w.device.NOTCONNECTED);

    // A device that answers with another identification.
    window.reset();
    instrument->portExists = true;
    instrument->identification = "OTHER DEVICE 2";
    link = fakeInstrumentLink(instrument, "WARMBOX CALORIMETER 1");
    dialogs.details.clear();
    start(false).Timer->stop();
    tick();
    ASSERT_EQ(dialogs.details.size(), 1);
    EXPECT_TRUE(dialogs.details[0].startsWith("COM3 (/dev/tty")) << dialogs.details[0].toStdString();
    EXPECT_TRUE(dialogs.details[0].contains("): wrong identification \"OTHER DEVICE 2\""));
}

// Three reads in a row without a data block: a notice says so once, and goes when data
// blocks come again; the recorded samples stay.
TEST_F(LaboratoryWindow, LostInstrumentIsNoticed) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    tick(8);
    instrument->answerGetdata = false;
    tick(2 * 2); // a silent read ends at its time-out and the next tick asks again
    auto* notice = w.window.findChild<QWidget*>("LostInstrumentNotice");
    EXPECT_TRUE(notice == nullptr || !notice->isVisible()) << "two silent reads are no loss yet";
    tick(2);
    notice = w.window.findChild<QWidget*>("LostInstrumentNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->isModal());
    notice->hide(); // the user closes it: it does not come back while the silence lasts
    tick(2 * 3);
    EXPECT_FALSE(notice->isVisible());
    const int recorded = w.session().measurement().DATANUM;
    instrument->answerGetdata = true;
    tick(4 * 2);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_GT(w.session().measurement().DATANUM, recorded) << "recording goes on";
}
