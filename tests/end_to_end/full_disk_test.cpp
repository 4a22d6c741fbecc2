// Saving onto a real full file system: a tmpfs of 64 KiB, filled up, in a private mount
// namespace. The window's "Save", warmbox-eval's --csv, --picture and --json to standard
// output each leave the old file as it was, say which file, and report nothing as written.
#include "gui/main_window_fixture.h"
#include "eval_run.h"
#include "support/drive_window.h"
#include "support/small_tmpfs.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FullDiskInside : public MainWindowTest {
protected:
    // Fills what is left of the disk.
    static void fill(const QString& disk) {
        QFile filler(disk + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
};

} // namespace

// The run inside the namespace; the test below starts it.
TEST_F(FullDiskInside, NothingIsReportedWritten) {
    const QString disk = smallTmpfs();
    if (disk.isEmpty()) GTEST_SKIP() << "runs on the small tmpfs only";
    const QString measurement = disk + "/old.txt", csv = disk + "/old.csv", picture = disk + "/chart.png";
    const QByteArray before = readFile(measurementFile(5));
    for (const QString& path : {measurement, csv}) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    fill(disk);

    WindowControls& w = start();
    reload(QStringLiteral(WARMBOX_SOURCE_DIR "/examples/calibration.txt"));
    w.session().measurement().SAVEREQUEST = true;
    dialogs.saveAnswers.push_back(measurement);
    clickButton(w, "SaveButton");
    EXPECT_EQ(readFile(measurement), before);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(measurement)) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains("No space left on device") && dialogs.messages[0].contains("unchanged"))
        << "the system's reason, and that the old file is intact: " << dialogs.messages[0].toStdString();
    EXPECT_TRUE(w.session().measurement().SAVEREQUEST) << "still unsaved";

    const EvalRun exported = runEval({"examples/calibration.txt", "--csv", csv});
    EXPECT_NE(exported.exitCode, 0);
    EXPECT_TRUE(exported.err.contains(csv.toUtf8())) << exported.err.toStdString();
    EXPECT_EQ(readFile(csv), before);

    const EvalRun drawn = runEval({"examples/calibration.txt", "--base", "50:550", "--picture", picture});
    EXPECT_NE(drawn.exitCode, 0);
    EXPECT_TRUE(drawn.err.contains(picture.toUtf8())) << drawn.err.toStdString();
    EXPECT_FALSE(QFile::exists(picture));

    const EvalRun lines = runEval({"examples/calibration.txt", "examples/sample.txt", "--json"}, {}, disk + "/out.jsonl");
    EXPECT_NE(lines.exitCode, 0);
    EXPECT_TRUE(lines.err.contains("cannot write the results: No space left on device")) << lines.err.toStdString();
}

TEST(FullDisk, OnARealFullFileSystem) {
    QTemporaryDir directory;
    QString output;
    const std::optional<int> exitCode = runOnSmallTmpfs(directory.path(), 64, "FullDiskInside.*", output);
    if (!exitCode) GTEST_SKIP() << "needs root to make a private mount namespace";
    EXPECT_EQ(*exitCode, 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
}

// Standard output that cannot be written is an error, never a silent exit 0.
TEST(FullDisk, StandardOutputOnDevFull) {
    for (const QStringList& arguments : {QStringList{"examples/calibration.txt", "--json"},
                                         QStringList{"examples/calibration.txt", "--table"},
                                         QStringList{"examples/calibration.txt", "--base", "50:550"},
                                         QStringList{"--help"}}) {
        const EvalRun run = runEval(arguments, {}, "/dev/full");
        EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("warmbox-eval: cannot write the results: No space left on device"))
            << run.err.toStdString();
    }
}
