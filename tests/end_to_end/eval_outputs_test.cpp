// warmbox-eval's outputs by what their names stand for: standard streams and inherited
// descriptors are written through as the streams they are, an output that is an input is
// refused whatever --force says, disks and sockets are refused, and names are taken by
// their bytes. Every node it writes to is made in a scratch folder.
#include "eval_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QByteArray CSV_HEADER = "time_s,T_C,T_out_C,T_heater_C,U_V";

} // namespace

// Each case runs in a fresh folder that holds log.csv ("old line") and in.txt (the sample).
TEST(EvalOutputs, StandardStreamsAndDescriptorsByName) {
    struct Case {
        const char* what;
        const char* script;
        int exitCode;
        const char* message; // on standard error, where one is expected
    };
    const Case cases[] = {
        {"appended through /dev/stdout", "\"$EVAL\" in.txt --base 50:550 --csv /dev/stdout >> log.csv", 0, nullptr},
        {"appended through /dev/fd/5", "\"$EVAL\" in.txt --base 50:550 --csv /dev/fd/5 5>> log.csv > /dev/null", 0, nullptr},
        {"a file that standard output appends to", "\"$EVAL\" in.txt --base 50:550 --csv log.csv >> log.csv", 0, nullptr},
        {"standard input's file as --csv", "\"$EVAL\" - --force --base 50:550 --csv /dev/stdin < in.txt", 2,
         "--csv /dev/stdin would replace the input -"},
        {"the table behind standard input", "\"$EVAL\" in.txt --intervals - --csv /proc/self/fd/0 < log.csv", 2,
         "would replace the input"},
        {"standard output closed", "\"$EVAL\" in.txt --base 50:550 --csv - >&-", 1,
         "cannot write the results: standard output is closed"},
        {"a descriptor open for reading", "\"$EVAL\" in.txt --csv /dev/fd/6 6< log.csv", 2,
         "--csv /dev/fd/6 is no descriptor open for writing"},
        {"standard output by name with --json", "\"$EVAL\" in.txt --json --csv /dev/stdout", 2,
         "writes the CSV to standard output, which --json and --table need"},
    };
    const QByteArray sampleBytes = contentsOf(QDir(WARMBOX_SOURCE_DIR).filePath(sample));
    for (const Case& c : cases) {
        QTemporaryDir dir;
        write(dir, "log.csv", "old line\n");
        write(dir, "in.txt", sampleBytes);
        const ShellRun run = runShell(dir.path(), c.script);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err.toStdString();
        if (c.message) {
            EXPECT_TRUE(run.err.contains(c.message)) << c.what << ": " << run.err.toStdString();
        }
        EXPECT_EQ(contentsOf(dir.filePath("in.txt")), sampleBytes) << c.what << ": the input is unchanged";
        const QByteArray log = contentsOf(dir.filePath("log.csv"));
        EXPECT_TRUE(log.startsWith("old line\n")) << c.what << ": the log keeps what it held";
        if (c.exitCode == 0) {
            EXPECT_TRUE(log.contains("\n" + CSV_HEADER) && log.count('\n') >= 4002) << c.what << ": the CSV was appended";
        }
    }
}

// The CSV through /dev/stdout is the CSV through "-": the results go out beside it, in the
// same order.
TEST(EvalOutputs, StandardOutputByNameKeepsTheResults) {
    QTemporaryDir dir;
    const ShellRun dash = runShell(dir.path(), "\"$EVAL\" \"$EXAMPLES/sample.txt\" --base 50:550 --csv - > f && cat f");
    const ShellRun named = runShell(dir.path(), "\"$EVAL\" \"$EXAMPLES/sample.txt\" --base 50:550 --csv /dev/stdout > f && cat f");
    EXPECT_EQ(named.exitCode, 0) << named.err.toStdString();
    EXPECT_EQ(named.out, dash.out);
    EXPECT_EQ(named.out.count('\n'), 4004);
}

// Nodes that are no file to replace are refused with the reason, before any evaluation.
TEST(EvalOutputs, DisksSocketsAndDirectoriesAreRefused) {
    QTemporaryDir dir;
    const QByteArray disk = QFile::encodeName(dir.filePath("disk"));
    if (::mknod(disk.constData(), S_IFBLK | 0600, makedev(7, 0)) != 0)
        GTEST_SKIP() << "making a block device takes root";
    const QByteArray socketPath = QFile::encodeName(dir.filePath("socket"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    const std::pair<QString, const char*> cases[] = {
        {QFile::decodeName(disk), "is a block device (a disk): it is never written over"},
        {QFile::decodeName(socketPath), "is a socket: write to standard output and pipe that"},
        {dir.path(), "is a directory"},
    };
    for (const auto& [output, reason] : cases) {
        const EvalRun run = runEval({sample, "--base", "50:550", "--csv", output});
        EXPECT_EQ(run.exitCode, 2) << reason;
        EXPECT_TRUE(run.err.contains(reason)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << "nothing is evaluated";
    }
    ::close(listener);
}

// Names are the bytes they were given, from argument to file: an undecodable name is
// written as it is, never as U+FFFD, and never replaces the file that its decoded form
// names; a real backslash and an escaped byte stay two names.
TEST(EvalOutputs, NamesAreTheirBytes) {
    QTemporaryDir dir;
    const QByteArray sampleBytes = contentsOf(QDir(WARMBOX_SOURCE_DIR).filePath(sample));
    const QString decoded = write(dir, "in\xef\xbf\xbd.txt", sampleBytes); // "in�.txt"
    const ShellRun run = runShell(dir.path(), "export LC_ALL=C.UTF-8; "
                                              "\"$EVAL\" \"$EXAMPLES/sample.txt\" --base 50:550 --csv \"$(printf 'out\\377.csv')\" && "
                                              "\"$EVAL\" \"$EXAMPLES/sample.txt\" --base 50:550 --csv \"$(printf 'in\\377.txt')\"");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray folder = QFile::encodeName(dir.path());
    EXPECT_TRUE(contentsOf(QFile::decodeName(folder + "/out\xef\xbf\xbd.csv")) == "<missing>");
    struct stat status;
    EXPECT_EQ(::stat((folder + "/out\xff.csv").constData(), &status), 0) << "written by its bytes";
    EXPECT_EQ(::stat((folder + "/in\xff.txt").constData(), &status), 0);
    EXPECT_EQ(contentsOf(decoded), sampleBytes) << "the decoded name's file is another file";

    // "m\xfcller.txt" (ASCII, a real backslash) and the Latin-1 "müller.txt": two rows,
    // each matched by its bytes in the interval table and evaluated from its own file.
    ASSERT_TRUE(QFile::copy(QDir(WARMBOX_SOURCE_DIR).filePath(sample), dir.filePath("m\\xfcller.txt")));
    ASSERT_TRUE(QFile::copy(QDir(WARMBOX_SOURCE_DIR).filePath(calibration), dir.filePath("latin")));
    ASSERT_EQ(::rename((folder + "/latin").constData(), (folder + "/m\xfcller.txt").constData()), 0);
    write(dir, "table.csv", "file,base,linear,exp,integral\n\"m\\xfcller.txt\",50:550,,,\n");
    QFile table(dir.filePath("table.csv"));
    ASSERT_TRUE(table.open(QIODevice::Append));
    table.write("m\xfcller.txt,100:500,,,\n");
    table.close();
    const ShellRun both = runShell(dir.path(), "export LC_ALL=C.UTF-8; "
                                               "\"$EVAL\" --json --intervals table.csv 'm\\xfcller.txt' \"$(printf 'm\\374ller.txt')\"");
    EXPECT_EQ(both.exitCode, 0) << both.err.toStdString();
    const QList<QByteArray> lines = both.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << both.out.toStdString();
    const QJsonObject ascii = QJsonDocument::fromJson(lines[0]).object(), latin = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_EQ(ascii["file"].toString(), "m\\\\xfcller.txt") << "a real backslash is shown doubled";
    EXPECT_EQ(latin["file"].toString(), "m\\xfcller.txt");
    EXPECT_EQ(ascii["DATANUM"].toInt(), 4000) << "the sample";
    EXPECT_EQ(latin["DATANUM"].toInt(), 6000) << "the calibration run";
    EXPECT_NE(ascii["intervals"].toObject()["base"], latin["intervals"].toObject()["base"]) << "each its own row";
    runShell(dir.path(), "rm -f -- *"); // names that QDir, decoding them, cannot remove
}

// A file's name that a spreadsheet would take for a formula stays text in the table; the
// numbers stay numbers, a negative one included.
TEST(EvalOutputs, TableCellsThatLookLikeFormulasStayText) {
    QTemporaryDir dir;
    const QByteArray sampleBytes = contentsOf(QDir(WARMBOX_SOURCE_DIR).filePath(sample));
    for (const char* name : {"=1+2.txt", "@SUM(A1).txt", "+1.txt", "-1.txt"}) {
        write(dir, name, sampleBytes);
        const ShellRun run = runShell(dir.path(), QString("\"$EVAL\" --base 50:550 --table -- '%1'").arg(name));
        ASSERT_EQ(run.exitCode, 0) << name << ": " << run.err.toStdString();
        const QList<QByteArray> cells = run.out.split('\n').value(1).split(',');
        EXPECT_EQ(cells.value(0), "'" + QByteArray(name)) << name;
        EXPECT_TRUE(cells.value(2).startsWith("-5.6")) << "A0, a number: " << cells.value(2).toStdString();
    }
}
