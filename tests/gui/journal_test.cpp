// The recovery journal of a run: every sample at once in the measurement-file format,
// removed with a saved or given-up run, offered after a crash.
#include "measurement/measurement_file.h"
#include "main_window_fixture.h"
#include "support/drive_window.h"

#include <QDir>
#include <QRegularExpression>

// The window tests of this file, under a suite name of their own.
class JournalWindow : public MainWindowTest {};

namespace {

QStringList journals(const QString& directory) { return QDir(directory).entryList({"run-*.txt"}, QDir::Files); }

} // namespace

TEST_F(JournalWindow, RunIsJournalledAsSaveWritesIt) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    tick(4 * 5);
    const QStringList files = journals(journalDirectory());
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegularExpression("^run-\\d{8}-\\d{6}\\.txt$").match(files[0]).hasMatch()) << files[0].toStdString();
    const QByteArray journal = readFile(journalDirectory() + files[0]);
    EXPECT_EQ(journal, QByteArray::fromStdString(core::formatMeasurement(w.session().R(), w.session().measurement())))
        << "every recorded sample, as Save writes it";

    clickButton(w, "StartButton"); // stopped: the journal stays until the run is saved
    EXPECT_EQ(journals(journalDirectory()).size(), 1);
    dialogs.saveAnswers.push_back(dir.filePath("run.txt"));
    clickButton(w, "SaveButton");
    EXPECT_TRUE(journals(journalDirectory()).isEmpty()) << "a saved run needs no journal";
}

TEST_F(JournalWindow, GivingUpARunRemovesItsJournal) {
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    tick(4 * 3);
    clickButton(w, "StartButton");
    ASSERT_EQ(journals(journalDirectory()).size(), 1);
    dialogs.questionAnswers.push_back(false); // "No" to the save question at Quit
    clickButton(w, "QuitButton");
    EXPECT_TRUE(journals(journalDirectory()).isEmpty());
}

// A run that ended without either (a crash) is offered at the next start: No keeps it
// for next time, Discard deletes it, Yes makes it the measurement, unsaved.
TEST_F(JournalWindow, UnsavedRunIsOfferedAtStartUp) {
    {
        WindowControls& w = startLab();
        clickButton(w, "StartButton");
        tick(4 * 4);
        ASSERT_EQ(journals(journalDirectory()).size(), 1);
        window.release(); // a crash: nothing is saved, nothing removed
        link.release();
    }
    const QString file = journalDirectory() + journals(journalDirectory())[0];
    const QByteArray recorded = readFile(file);

    dialogs.choiceAnswers = {1}; // No
    WindowControls& again = start();
    fireTimer(again, "Timer1Timer");
    ASSERT_TRUE(dialogs.log.filter("choice: Recover").size() == 1) << dialogs.log.join('\n').toStdString();
    EXPECT_TRUE(QRegularExpression("A measurement recorded on \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d with 4 samples "
                                   "was not saved\\. Recover it\\? \\[&Yes/&No/&Discard\\]")
                    .match(dialogs.log.filter("choice: Recover")[0])
                    .hasMatch())
        << dialogs.log.join('\n').toStdString();
    EXPECT_LT(dialogs.log.indexOf(QRegularExpression("choice: .*")), dialogs.log.indexOf(QRegularExpression("directory: .*")))
        << "offered before the directory dialog";
    EXPECT_EQ(again.session().measurement().DATANUM, 0);
    EXPECT_TRUE(QFile::exists(file));

    dialogs.choiceAnswers = {0}; // Yes
    WindowControls& recovered = start();
    fireTimer(recovered, "Timer1Timer");
    EXPECT_EQ(recovered.session().measurement().DATANUM, 4);
    EXPECT_EQ(recovered.TempChartLineSeries.count(), 4) << "drawn as after ReLoad";
    EXPECT_TRUE(recovered.session().measurement().SAVEREQUEST);
    dialogs.saveAnswers.push_back(dir.filePath("recovered.txt"));
    clickButton(recovered, "SaveButton");
    EXPECT_EQ(readFile(dir.filePath("recovered.txt")), recorded);
    EXPECT_FALSE(QFile::exists(file)) << "saved: the journal is gone";
}

TEST_F(JournalWindow, DiscardedJournalIsDeleted) {
    QDir().mkpath(journalDirectory());
    QFile journal(journalDirectory() + "run-20261201-101500.txt");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("R= 4.600\r\n%Time\r\n1 20 19 25 0\r\n");
    journal.close();
    dialogs.choiceAnswers = {2};
    fireTimer(start(), "Timer1Timer");
    EXPECT_TRUE(journals(journalDirectory()).isEmpty());
}

// A journal that cannot be written says so once; the run goes on in memory.
TEST_F(JournalWindow, UnwritableJournalIsSaidOnce) {
    QDir().mkpath(dir.filePath("state/warmbox"));
    QFile blocker(dir.filePath("state/warmbox/journal")); // a file where the directory should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    WindowControls& w = startLab();
    clickButton(w, "StartButton");
    tick(4 * 4);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("The recovery journal")) << dialogs.messages[0].toStdString();
    EXPECT_EQ(w.session().measurement().DATANUM, 4);
}

namespace {

// A journal left behind with these sample lines after its two header lines.
QString leftBehind(const QString& directory, const QByteArray& sampleLines) {
    QDir().mkpath(directory);
    QFile journal(directory + "run-20261201-101500.txt");
    if (!journal.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write the journal";
    journal.write("R= 4.600\r\n%Time\r\n" + sampleLines);
    return journal.fileName();
}

QByteArray samples(int first, int count) {
    QByteArray lines;
    for (int t = first; t < first + count; ++t) lines += QByteArray::number(t) + " 20.5 20.4 25 0\r\n";
    return lines;
}

} // namespace

// A journal with bad lines (a damaged line in the middle, a last line cut by the kill):
// every good sample is offered and recovered, the bad lines are named, and once the saved
// measurement holds every good sample the journal goes, without a contradicting message.
TEST_F(JournalWindow, JournalIsReadPastItsBadLines) {
    const QString file =
        leftBehind(journalDirectory(), samples(1, 19) + "garbage line\r\n" + samples(20, 22) + "43 20.5 2");
    dialogs.choiceAnswers = {0};
    WindowControls& w = start();
    fireTimer(w, "Timer1Timer");
    ASSERT_EQ(dialogs.log.filter("choice: Recover").size(), 1);
    EXPECT_TRUE(dialogs.log.filter("choice: Recover")[0].contains("with 41 samples")) << dialogs.log.join('\n').toStdString();
    EXPECT_EQ(w.session().measurement().DATANUM, 41);
    EXPECT_EQ(w.session().measurement().DATA_LIST[20].MTIME, 20.0) << "the samples after the bad line follow";
    ASSERT_FALSE(dialogs.messages.filter("Lines 22 and 45 of the recovery journal").isEmpty())
        << dialogs.messages.join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages.last().contains("the 41 samples around them are recovered"))
        << dialogs.messages.last().toStdString();
    const qsizetype said = dialogs.messages.size();
    dialogs.saveAnswers.push_back(dir.filePath("recovered.txt"));
    clickButton(w, "SaveButton");
    EXPECT_EQ(dialogs.messages.size(), said) << dialogs.messages.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(file)) << "the saved file holds every sample the journal can give";
}

// Empty and unreadable journals are set aside with a message, never offered as 0 samples.
TEST_F(JournalWindow, JournalWithoutSamplesIsSetAside) {
    const QString file = leftBehind(journalDirectory(), "not a sample\r\n");
    WindowControls& w = start();
    fireTimer(w, "Timer1Timer");
    EXPECT_TRUE(dialogs.log.filter("choice: Recover").isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(file + ".unreadable"));
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages[0].contains("holds no sample that can be read")) << dialogs.messages[0].toStdString();
    EXPECT_EQ(w.session().measurement().DATANUM, 0);
}

// A journal larger than any run can make it is not read (a file of bad lines would cost its
// size in memory and time before the first question); a set-aside name that is taken gives
// the next free one, and the message says where the journal went.
TEST_F(JournalWindow, OversizedJournalsAndTakenNamesAreSaid) {
    const QString file = leftBehind(journalDirectory(), "not a sample\r\n");
    {
        QFile journal(file);
        ASSERT_TRUE(journal.resize(core::MAX_JOURNAL_BYTES + 1)); // sparse: no time to write
        QFile taken(file + ".unreadable");
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    }
    WindowControls& w = start();
    fireTimer(w, "Timer1Timer");
    EXPECT_TRUE(dialogs.log.filter("choice: Recover").isEmpty());
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages[0], "The recovery journal \"" + file + "\" is larger than a run of 20000 samples can "
                                   "make it, and is not read; it is set aside as \"" + file + ".unreadable.2\".");
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(file + ".unreadable.2"));
    EXPECT_EQ(QFileInfo(file + ".unreadable").size(), 0) << "the file of the taken name is left alone";
}

// A journal failure is said in every run, not only the first.
TEST_F(JournalWindow, UnwritableJournalIsSaidInEveryRun) {
    QDir().mkpath(dir.filePath("state/warmbox"));
    QFile blocker(dir.filePath("state/warmbox/journal"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    WindowControls& w = startLab();
    for (int run = 1; run <= 2; ++run) {
        clickButton(w, "StartButton");
        tick(4 * 2);
        clickButton(w, "StartButton");
        dialogs.saveAnswers.push_back(dir.filePath(QStringLiteral("run%1.txt").arg(run)));
        clickButton(w, "SaveButton");
    }
    EXPECT_EQ(dialogs.messages.filter("The recovery journal").size(), 2) << dialogs.messages.join('\n').toStdString();
}
