// Saving and reloading measurements through the window.
#include "measurement/atomic_write.h"
#include "widgets/float_spin_edit.h"
#include "main_window_fixture.h"
#include "support/drive_window.h"

#include <QLineEdit>
#include <QLocale>

// The window tests of this file, under a suite name of their own.
class FilesWindow : public MainWindowTest {};

using Chart = gui::ChartWidget;

// A plain load with nothing unsaved: one file with three samples has to reach the session, the
// chart, the edits and the text read-outs in a single click.
TEST_F(FilesWindow, ReloadShowsTheWholeMeasurement) {
    WindowControls& w = start();
    const QString path = measurementFile(3);
    reload(path);
    // Comparing the whole log, not just its last entry, also shows that no save question came
    // before the open dialog.
    EXPECT_EQ(dialogs.log, QStringList{"open: " + dir.path() + "/measures/"});
    EXPECT_EQ(w.session().measurement().DATANUM, 3);
    EXPECT_EQ(w.TempChartLineSeries.count(), 3) << "the newest sample is plotted too";
    // The last sample is at 30.0 s and the window ends 5 % later: 30.0 * 1.05 = 31.5. The edit and
    // the bottom axis have to agree on that end.
    EXPECT_DOUBLE_EQ(w.TimeEdit->value(), 31.5);
    EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::BOTTOM_AXIS).max, 31.5);
    // The markers are placed from the end of the window, not from the last sample: 0.1 * 31.5 =
    // 3.15 and 0.9 * 31.5 = 28.35.
    EXPECT_DOUBLE_EQ(w.session().markers().TEXP1, 3.15);
    EXPECT_DOUBLE_EQ(w.session().markers().TINT2, 0.9 * 31.5);
    EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::LEFT_AXIS).min, 20.0);
    EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::LEFT_AXIS).max, 20.4);
    EXPECT_EQ(w.T->text(), "T=20.300 °C");
    EXPECT_EQ(w.T0Edit->text(), "T_out=19.500 °C");
    EXPECT_EQ(w.Tempheater->text(), "T heater=25.000 °C");
    EXPECT_EQ(w.Uout->text(), "U=2.000 V");
    EXPECT_EQ(w.poweredit->text(), "U_power=0.000 V");
    EXPECT_EQ(w.TimeEditbox->text(), "t=30.0 s");
    EXPECT_EQ(w.mtimeedit->text(), "t=30.0 s");
    EXPECT_EQ(w.session().measurement().CURDATA.MTIME, 30.0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FilesWindow, SaveAndReloadRoundTripIsByteExact) {
    WindowControls& w = start();
    const QString original = measurementFile(5);
    reload(original);
    // The answer has to be queued before the click, because the save dialog asks for it while the
    // click is being handled.
    dialogs.saveAnswers.push_back(dir.filePath("copy.txt"));
    clickButton(w, "SaveButton");
    EXPECT_EQ(readFile(dir.filePath("copy.txt")), readFile(original));
    EXPECT_EQ(dialogs.log.last(), "save: " + dir.path() + "/measures/");
}

TEST_F(FilesWindow, ReloadHidesCurvesAndClearsDisplayFlags) {
    WindowControls& w = start();
    reload(measurementFile(20));
    // The baseline fit takes two clicks. The first one comes before the two lines are moved to 20
    // and 90, the second one fits with them in place.
    clickButton(w, "FitbaseButton");
    w.ChartConstantLine1.setPosition(20);
    w.ChartConstantLine2.setPosition(90);
    clickButton(w, "FitbaseButton"); // the baseline's curve, markers and result text
    // These preconditions are asserted because the checks after the reload expect hidden curves
    // and cleared flags, and would pass without proving anything if the fit had failed.
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    ASSERT_TRUE(w.BaseFuncSeries.isVisible());
    ASSERT_TRUE(w.ChartConstantLine1.isVisible());
    ASSERT_TRUE(w.session().analysis().BASEFITB);
    reload(measurementFile(4));
    EXPECT_FALSE(w.BaseFuncSeries.isVisible());
    EXPECT_FALSE(w.ChartConstantLine1.isVisible());
    EXPECT_FALSE(w.session().analysis().BASEFITB);
    EXPECT_FALSE(w.session().analysis().INTB);
    EXPECT_TRUE(w.session().analysis().BASEDONE) << "done flags survive a reload";
}

TEST_F(FilesWindow, ReloadSetsResistanceOnlyFromAPositiveNumber) {
    WindowControls& w = start();
    reload(writeFile("r.txt", "R= 12.500\r\n%\r\n1 20 19 25 0\r\n"));
    EXPECT_EQ(w.session().R(), 12.5);
    EXPECT_EQ(w.REdit->value(), 10) << "the edit limits what it shows, R keeps the value read";
    // Zero is not a positive resistance, so the 12.5 of the previous file stays in force although
    // the rest of this file is well formed.
    reload(writeFile("r0.txt", "R= 0.000\r\n%\r\n1 20 19 25 0\r\n"));
    EXPECT_EQ(w.session().R(), 12.5);
}

// A file that loads without a sample replaces the title, the chart's window (the program's
// start window) and the read-outs (a sample of zeros); one that cannot be read changes
// nothing, its title and the fitted curves included.
TEST_F(FilesWindow, EmptyMeasurementReplacesWhatTheOldOneShowedAndAFailedLoadNothing) {
    WindowControls& w = start();
    reload(measurementFile(3));
    const QString title = w.window.windowTitle();
    // The curve is shown by hand, without a fit, so that a failed load has something it could
    // wrongly hide.
    w.BaseFuncSeries.setVisible(true);
    reload(dir.filePath("nothing.txt"));
    EXPECT_EQ(w.window.windowTitle(), title) << "a file that cannot be opened";
    EXPECT_TRUE(w.BaseFuncSeries.isVisible());
    EXPECT_EQ(w.T->text(), "T=20.300 °C");
    EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::BOTTOM_AXIS).max, 31.5);
    EXPECT_EQ(w.session().measurement().DATANUM, 3);
    // Drops what the failed load reported, so that the exact comparison at the end sees the
    // message of the empty measurement alone.
    dialogs.messages.clear();

    reload(writeFile("empty.txt", "R= 4.600\r\n%Time\r\n"));
    EXPECT_EQ(w.session().measurement().DATANUM, 0);
    EXPECT_TRUE(w.window.windowTitle().endsWith("empty.txt"));
    EXPECT_EQ(w.TempChartLineSeries.count(), 0);
    EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::LEFT_AXIS).min, 20.0);
    EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::LEFT_AXIS).max, 35.0);
    EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::BOTTOM_AXIS).max, 2000.0);
    // The edits have to follow the axes back to the start window, otherwise they would still show
    // the limits of the three-sample file.
    EXPECT_EQ(w.TempmaxEdit->value(), 35.0);
    EXPECT_EQ(w.TimeEdit->value(), 2000.0);
    EXPECT_EQ(w.T->text(), "T=0.000 °C");
    EXPECT_EQ(w.mtimeedit->text(), "t=0.0 s");
    EXPECT_EQ(dialogs.messages, QStringList{"The measurement holds no samples!"});
}

TEST_F(FilesWindow, MalformedFilesAreReported) {
    WindowControls& w = start();
    const QString bad = writeFile("bad.txt", "R= 4.600\r\n%\r\n10 20 19 25 0\r\n20 21\r\n30 22 19 25 0\r\n");
    reload(bad);
    EXPECT_EQ(w.session().measurement().DATANUM, 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(bad));
    EXPECT_TRUE(dialogs.messages[0].contains("Line 4"));

    reload(dir.filePath("nothing.txt"));
    // The messages were not cleared, so the second one belongs to the file that cannot be opened.
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(w.session().measurement().DATANUM, 1) << "a file that cannot be opened changes nothing";
}

TEST_F(FilesWindow, CancelledReloadChangesNothing) {
    WindowControls& w = start();
    reload(measurementFile(3));
    w.BaseFuncSeries.setVisible(true);
    clickButton(w, "RedrawButton"); // no answer: the open dialog is cancelled
    EXPECT_EQ(w.session().measurement().DATANUM, 3);
    EXPECT_TRUE(w.BaseFuncSeries.isVisible());
}

TEST_F(FilesWindow, ReloadDuringARunDoesNothing) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    tick(8);
    ASSERT_TRUE(w.session().measurement().RUNNING);
    // Emptied after the start of the run, so that any entry found below, be it a question or an
    // open dialog, comes from the reload click.
    dialogs.log.clear();
    clickButton(w, "RedrawButton");
    EXPECT_TRUE(dialogs.log.isEmpty());
}

TEST_F(FilesWindow, SaveQuestionPaths) {
    struct Case {
        const char* name;
        bool answer;
        QString saveTo; // empty: the save dialog is cancelled
        bool reloads;
        bool stillUnsaved;
    };
    // In each row the reload happens exactly when nothing unsaved is left. Answering No gives the
    // run up, a written file settles it, while a cancelled or failed save stops the reload and
    // keeps the run.
    const Case cases[] = {
        {"No discards", false, "", true, false},
        {"Yes and saved", true, "saved.txt", true, false},
        {"Yes and cancelled", true, "", false, true},
        {"Yes and unwritable", true, "missing/dir/x.txt", false, true},
    };
    for (const Case& c : cases) {
        WindowControls& w = startWithUnsavedRun();
        // The answers are assigned, not appended: the No row, for instance, has no use for its
        // save answer, which must not be handed to a later row.
        dialogs.questionAnswers = {c.answer};
        dialogs.saveAnswers = {c.saveTo.isEmpty() ? QString() : dir.filePath(c.saveTo)};
        dialogs.openAnswers = {measurementFile(2)};
        clickButton(w, "RedrawButton");
        // The file offered has two samples, so a count of 2 marks a reload that took place.
        EXPECT_EQ(w.session().measurement().DATANUM == 2, c.reloads) << c.name;
        EXPECT_EQ(w.session().measurement().SAVEREQUEST, c.stillUnsaved) << c.name;
        EXPECT_EQ(dialogs.log[0], "question: Save: Measurement is not saved! Save?") << c.name;
        // Rows that stop before the open dialog leave their answer unused, so it is removed before
        // the next pass starts its own run.
        dialogs.openAnswers.clear();
    }
}

TEST_F(FilesWindow, SaveButtonKeepsUnsavedStateUnlessTheFileIsWritten) {
    WindowControls& w = startWithUnsavedRun();
    clickButton(w, "SaveButton"); // cancelled
    EXPECT_TRUE(w.session().measurement().SAVEREQUEST);
    // The parent directories do not exist, so the file cannot be created.
    dialogs.saveAnswers.push_back(dir.filePath("no/such/dir.txt"));
    clickButton(w, "SaveButton");
    EXPECT_TRUE(w.session().measurement().SAVEREQUEST);
    // One message for two clicks: the failed write is reported, the cancelled dialog is not.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("no/such/dir.txt"));
    dialogs.saveAnswers.push_back(dir.filePath("ok.txt"));
    clickButton(w, "SaveButton");
    EXPECT_FALSE(w.session().measurement().SAVEREQUEST);
}

TEST_F(FilesWindow, TooLongFileLoadsTheFirstSamples) {
    WindowControls& w = start();
    // Five samples more than the limit: the first 20000 are kept, and the single message has to
    // name that number.
    reload(measurementFile(20005, "long.txt"));
    EXPECT_EQ(w.session().measurement().DATANUM, 20000);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("20000"));
}

// Runs under LC_ALL=de_DE.UTF-8 (a ctest entry of its own).
TEST_F(FilesWindow, CommaLocaleReadouts) {
    // The read-outs follow the system locale, so the expected commas hold only where that locale
    // uses them.
    if (QLocale::system().decimalPoint() != ",") GTEST_SKIP() << "needs a decimal-comma locale";
    WindowControls& w = start();
    reload(measurementFile(3));
    EXPECT_EQ(w.T->text(), "T=20,300 °C");
    EXPECT_EQ(w.TimeEditbox->text(), "t=30,0 s");
    EXPECT_EQ(w.poweredit->text(), "U_power=0,000 V");
    dialogs.saveAnswers.push_back(dir.filePath("saved.txt"));
    clickButton(w, "SaveButton");
    EXPECT_EQ(readFile(dir.filePath("saved.txt")).count(','), 0) << "files always use '.'";
}

// A save that runs out of room part-way keeps the old file, names the file, and leaves the
// measurement unsaved, so that Quit still asks.
TEST_F(FilesWindow, SaveOnAFullDiskKeepsTheOldFileAndTheQuestion) {
    // The run has to be long enough for its file to exceed the 4096 bytes allowed below, otherwise
    // the save would succeed.
    WindowControls& w = startWithUnsavedRun(300);
    const QString target = measurementFile(5, "target.txt");
    const QByteArray before = readFile(target);
    core::setWriteFailureAfterBytes(4096);
    dialogs.saveAnswers.push_back(target);
    clickButton(w, "SaveButton");
    // Switched off before the checks, since a failing ASSERT leaves the test at once and would
    // otherwise carry the write failure into later tests.
    core::setWriteFailureAfterBytes(-1);
    EXPECT_EQ(readFile(target), before);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(target));
    EXPECT_TRUE(w.session().measurement().SAVEREQUEST);
    clickButton(w, "QuitButton");
    EXPECT_TRUE(dialogs.log.last().startsWith("question: Save"));
}
