// warmbox-eval as hostile scripts call it: no device or input replaced, no hang, no crash,
// no two files taken for one, and nothing that runs no step passed off as a success. Every
// node it writes to is made in a scratch folder.
#include "eval_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <thread>

namespace {


#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WARMBOX_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(WARMBOX_ASAN)
constexpr bool ADDRESS_SANITIZER = true;
#else
constexpr bool ADDRESS_SANITIZER = false;
#endif

QString source(const QString& relative) { return QDir(WARMBOX_SOURCE_DIR).filePath(relative); }

bool isFifo(const QString& path) {
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

// Destinations that are not regular files are written through, never renamed over.
TEST(EvalHostile, OutputsThatAreNoRegularFiles) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("out.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray read;
    std::thread reader([&] {
        QFile in(fifo);
        if (in.open(QIODevice::ReadOnly)) read = in.readAll();
    });
    const EvalRun throughFifo = runEval({sample, "--csv", fifo});
    // Should the program not have opened the FIFO, the reader still waits in its open:
    // a writer that comes and goes releases it (and finds no reader otherwise).
    if (const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK); writer >= 0)
        ::close(writer);
    reader.join();
    EXPECT_EQ(throughFifo.exitCode, 0) << throughFifo.err.toStdString();
    EXPECT_TRUE(read.startsWith("time_s,")) << "the CSV went through the FIFO";
    EXPECT_TRUE(isFifo(fifo)) << "still a FIFO";

    QElapsedTimer clock;
    clock.start();
    const EvalRun nobodyReads = runEval({sample, "--csv", fifo});
    EXPECT_EQ(nobodyReads.exitCode, 1);
    EXPECT_TRUE(nobodyReads.err.contains(fifo.toUtf8())) << nobodyReads.err.toStdString();
    EXPECT_LT(clock.elapsed(), 10000) << "no wait for a reader";
    EXPECT_TRUE(isFifo(fifo));

    const EvalRun toStdout = runEval({sample, "--csv", "-"});
    EXPECT_EQ(toStdout.exitCode, 0);
    EXPECT_TRUE(toStdout.out.startsWith("time_s,T_C,")) << toStdout.out.left(40).toStdString();
    EXPECT_EQ(runEval({sample, "--csv", "-", "--json"}).exitCode, 2);
}

// Inputs are protected from every output by identity; bad option values are refused.
TEST(EvalHostile, InputsAndOptionValues) {
    QTemporaryDir dir;
    const QByteArray tableText = "file,base,linear,exp,integral\nsample.txt,50:550,,,\n";
    const QString table = write(dir, "table.csv", tableText);
    const QString link = dir.filePath("other-name.txt");
    ASSERT_TRUE(QFile::copy(source(sample), dir.filePath("input.txt")));
    ASSERT_EQ(::link(QFile::encodeName(dir.filePath("input.txt")).constData(), QFile::encodeName(link).constData()), 0);
    struct Case {
        const char* what;
        QStringList arguments;
    };
    const Case cases[] = {
        {"the table as --csv", {sample, "--intervals", table, "--csv", table}},
        {"an input under another name", {dir.filePath("input.txt"), "--base", "50:550", "--csv", link, "--force"}},
        {"an empty --csv", {sample, "--csv", ""}},
        {"an empty --intervals", {sample, "--intervals", ""}},
        {"standard input twice", {"-", "--calibration", "-"}},
        {"--jobs 0", {sample, "--jobs", "0"}},
        {"--jobs not a number", {sample, "--jobs", "many"}},
        {"a thermometer's u that would overflow", {sample, "--base", "50:550", "--u-T", "1e153"}},
        {"a calibration's u that would overflow",
         {sample, "--cp-base", "407", "--alpha-base", "0.05", "--cp-base-u", "1e200", "--alpha-base-u", "1"}},
        {"a coverage factor beyond sense", {sample, "--base", "50:550", "--coverage", "1e308"}},
        {"a subnormal C_p", {sample, "--cp-base", "1e-320", "--alpha-base", "0.05"}},
        {"a resistance of a picoohm", {sample, "--R", "1e-12"}},
    };
    for (const Case& c : cases) {
        const EvalRun run = runEval(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.what << ": " << run.err.toStdString();
    }
    QFile tableFile(table);
    ASSERT_TRUE(tableFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(tableFile.readAll(), tableText);

    // A huge job count is the number of files, with the same output as one job.
    const QStringList two{sample, calibration, "--base", "50:550", "--json"};
    const EvalRun many = runEval(two + QStringList{"--jobs", "536870912"});
    EXPECT_EQ(many.exitCode, 0);
    EXPECT_EQ(many.out, runEval(two + QStringList{"--jobs", "1"}).out);
}

// --jobs never aborts: the count is bounded by the cores and the address space, and a
// thread that cannot be started leaves the work to those that could, with the same output.
TEST(EvalHostile, JobsWithinTheMachinesLimits) {
    QTemporaryDir dir;
    QString files;
    for (int i = 0; i < 30; ++i) files += " \"$EXAMPLES/sample.txt\"";
    const QString evaluate = "\"$EVAL\" --base 50:550 --json" + files;
    const ShellRun alone = runShell(dir.path(), evaluate + " --jobs 1");
    ASSERT_EQ(alone.exitCode, 0) << alone.err.toStdString();
    const struct {
        const char* what;
        const char* limits; // set in the shell before warmbox-eval starts
        const char* jobs;
    } cases[] = {
        {"56 jobs in 4 GB of address space", "ulimit -v 4000000", "56"},
        {"5000 jobs", "true", "5000"},
        // Threads whose 1 GB stacks do not fit: the second cannot be started.
        {"stacks beyond the address space", "ulimit -v 1500000; ulimit -s 1000000", "8"},
    };
    for (const auto& c : cases) {
        // AddressSanitizer reserves terabytes of shadow memory at start: a sanitizer build
        // of warmbox-eval cannot run under an address-space limit at all.
        if (ADDRESS_SANITIZER && QByteArray(c.limits).contains("ulimit -v")) continue;
        const ShellRun run = runShell(dir.path(), QString("%1; %2 --jobs %3").arg(c.limits, evaluate, c.jobs));
        EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, alone.out) << c.what;
        EXPECT_FALSE(run.err.contains("terminate")) << c.what << ": " << run.err.toStdString();
    }
}

// Readers of outside input are bounded: a FIFO nobody writes to, a line too long, a
// stream of zeros on standard input.
TEST(EvalHostile, BoundedReaders) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("table.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    const EvalRun silent = runEval({sample, "--intervals", fifo});
    EXPECT_EQ(silent.exitCode, 2);
    EXPECT_TRUE(silent.err.contains("nothing came for 5 s")) << silent.err.toStdString();
    EXPECT_LT(clock.elapsed(), 20000);

    const QString longLine = write(dir, "long.csv", "file,base,linear,exp,integral\n" + QByteArray(70 * 1024, 'x') + "\n");
    const EvalRun tooLong = runEval({sample, "--intervals", longLine});
    EXPECT_EQ(tooLong.exitCode, 2);
    EXPECT_TRUE(tooLong.err.contains("line 2: longer than 64 KiB")) << tooLong.err.toStdString();

    const EvalRun zeros = runEval({"-", "--base", "50:550"}, QByteArray(8 << 20, '\0'));
    EXPECT_EQ(zeros.exitCode, 1) << zeros.err.toStdString();
    EXPECT_TRUE(zeros.err.contains("does not start with five numbers")) << zeros.err.toStdString();
}

// What runs no step says so; the table's columns do not depend on the first file.
TEST(EvalHostile, NothingRunIsNoSuccess) {
    QTemporaryDir dir;
    const QString table = write(dir, "table.csv", "file,base,linear,exp,integral\nsampel.txt,50:550,,,\n");
    const EvalRun typo = runEval({sample, "--intervals", table, "--json"});
    EXPECT_EQ(typo.exitCode, 1);
    EXPECT_TRUE(typo.err.contains("no interval for this file: the table has no row for it")) << typo.err.toStdString();
    EXPECT_TRUE(json(typo)["messages"].toArray().size() == 1);

    const EvalRun unread = runEval({"examples/none.txt", calibration, "--energy-balance", "--table"});
    const QList<QByteArray> rows = unread.out.split('\n');
    ASSERT_GE(rows.size(), 3);
    EXPECT_TRUE(rows[0].contains(",eb_C_P,u_eb_C_P,eb_ALPHA,u_eb_ALPHA,")) << rows[0].toStdString();
}

// A result that is not a finite number is a refused step, not a printed "inf": a file's R of
// 1e-320 Ω (the command line refuses such an R).
TEST(EvalHostile, NonFiniteResultsAreRefused) {
    QTemporaryDir dir;
    QFile in(source(calibration));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray contents = in.readAll();
    contents.replace(0, contents.indexOf('\r'), "R= 1e-320");
    const EvalRun tinyR = runEval({write(dir, "tiny-r.txt", contents), "--base", "50:550", "--linear", "620:880"});
    EXPECT_EQ(tinyR.exitCode, 1);
    EXPECT_TRUE(tinyR.err.contains("The heat capacity is not a finite number")) << tinyR.err.toStdString();
    EXPECT_FALSE(tinyR.out.contains("inf J")) << tinyR.out.toStdString();
}

// Two Latin-1 names that display alike in a UTF-8 locale are two files, each with its own
// result.
TEST(EvalHostile, NamesThatDisplayAlikeStayTwo) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_TRUE(QFile::copy(source(sample), dir.filePath("a.txt")));
    ASSERT_TRUE(QFile::copy(source(calibration), dir.filePath("b.txt")));
    ASSERT_EQ(std::rename((folder + "/a.txt").constData(), (folder + "/m\xfcller.txt").constData()), 0);
    ASSERT_EQ(std::rename((folder + "/b.txt").constData(), (folder + "/m\xf6ller.txt").constData()), 0);
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("DIR", dir.path());
    shell.setProcessEnvironment(environment);
    shell.start("/bin/sh", {"-c", "exec \"$0\" --json --base 50:550 \"$(printf %b \"$DIR/m\\0374ller.txt\")\" "
                                  "\"$(printf %b \"$DIR/m\\0366ller.txt\")\"",
                            QStringLiteral(WARMBOX_EVAL)});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    const QList<QByteArray> lines = shell.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(lines[0]).object(), second = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_NE(first["file"].toString(), second["file"].toString());
    EXPECT_EQ(first["DATANUM"].toInt(), 4000) << "the sample";
    EXPECT_EQ(second["DATANUM"].toInt(), 6000) << "the calibration run";
}

// The summary in text mode, and refusals that say what to give.
TEST(EvalHostile, TextSummaryAndWhatToGive) {
    const EvalRun summary = runEval({sample, calibration, "--base", "50:550", "--summary"});
    EXPECT_EQ(summary.exitCode, 0);
    EXPECT_TRUE(summary.out.contains("summary A0: n 2, mean ")) << summary.out.toStdString();
    const EvalRun refused = runEval({calibration, "--base", "50:550", "--integral", "550:6000"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("The parameters of the calorimeter are not determined! (give --base, and "
                                     "--linear with --exp"))
        << refused.err.toStdString();
}

// α = β·C_p takes the C_p in use: with a stored calibration and no heating line of this
// measurement, the calibration's, and it says so; never β times a start-up C_p of 1.
TEST(EvalHostile, AlphaTakesTheHeatCapacityInUse) {
    const EvalRun stored =
        runEval({"--cp-base", "407.6", "--alpha-base", "0.05053", "--exp", "1000:6000", calibration, "--json"});
    EXPECT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    const QJsonObject results = json(stored);
    EXPECT_NEAR(results["ALPHA"].toDouble(), results["BETA"].toDouble() * 407.6, 1e-12);
    EXPECT_TRUE(stored.err.contains("α uses the calibration's C_p.")) << stored.err.toStdString();
}

// A cooling-only file of 16 readings by hand: a cooling curve from the file's first sample
// takes that sample, its hottest reading (nothing precedes it); one from a later marker
// leaves out the sample there, as the method does.
TEST(EvalHostile, CoolingFromTheFirstSampleTakesIt) {
    QTemporaryDir dir;
    QByteArray contents = "R= 4.600\r\n%Time T T_out T_c U_out\r\n";
    for (int i = 0; i < 16; ++i) {
        const double t = 60.0 * i;
        contents += QByteArray::number(t, 'f', 1) + ' ' + QByteArray::number(20 + 30 * std::exp(-0.002 * t), 'f', 1) +
                    " 20.0 20.0 0\r\n";
    }
    const QString file = write(dir, "by-hand.txt", contents);
    const QJsonObject fromFirst = json(runEval({file, "--exp", "0:900", "--json"}));
    EXPECT_EQ(fromFirst["residual_sd"].toObject()["exp"].toObject()["n"].toInt(), 16);
    EXPECT_NEAR(fromFirst["BETA"].toDouble(), 0.002, 0.0001);
    const QJsonObject fromLater = json(runEval({file, "--exp", "60:900", "--json"}));
    EXPECT_EQ(fromLater["residual_sd"].toObject()["exp"].toObject()["n"].toInt(), 14);
}

// A Newton cooling run without a heater: --exp on its own gives β, T_b and T_out with the
// time constant and half-life, and α only with a C_p (unknown here, and said).
TEST(EvalHostile, CoolingOnlyRun) {
    const EvalRun run = runEval({calibration, "--exp", "1000:6000", "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject results = json(run);
    const double beta = results["BETA"].toDouble();
    EXPECT_GT(beta, 0);
    EXPECT_EQ(results["TAU"].toDouble(), 1 / beta);
    EXPECT_NEAR(results["HALF_LIFE"].toDouble(), std::log(2.0) / beta, 1e-9 / beta);
    EXPECT_GT(results["uncertainty"].toObject()["TAU"].toDouble(), 0);
    EXPECT_TRUE(results["ALPHA"].isNull() && results["ALPHA_BASE"].isNull() && results["C_P_BASE"].isNull());
    EXPECT_TRUE(run.err.contains("α is not computed")) << run.err.toStdString();
}

// A sample of 1e300 °C in an interval is named with its time and line and left out: the
// step takes the curve's value there, and nothing like "Q = 5.08e298 J" is printed.
TEST(EvalHostile, WildSamplesAreLeftOut) {
    QTemporaryDir dir;
    QFile in(source(sample));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = in.readAll().split('\n');
    lines[1502] = "   1501.000000  1.0e300  20.000000  25.000000  0.000000\r";
    const QString wild = write(dir, "wild.txt", lines.join('\n'));
    const QStringList steps{"--cp-base", "407.6", "--alpha-base", "0.05053", "--cp-base-u", "0.4", "--alpha-base-u", "0.0003",
                            "--base",    "50:550", "--integral",   "550:4000", "--json"};
    const EvalRun run = runEval(QStringList{wild} + steps);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("The sample at 1501 s (line 1503) lies 1e+300 °C off its neighbours")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Each wild reading is left out")) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("e+298")) << run.out.toStdString();
    const QJsonObject clean = json(runEval(QStringList{sample} + steps)), left = json(run);
    EXPECT_NEAR(left["Q"].toDouble(), clean["Q"].toDouble(), 0.5 * clean["uncertainty"].toObject()["Q"].toDouble());
    // The broken line's outside temperature, 20.000 °C among readings of 20.50, is wild too.
    const QJsonArray unsound = left["unsound"].toArray();
    ASSERT_EQ(unsound.size(), 2);
    const QJsonObject reading = unsound[0].toObject(), outside = unsound[1].toObject();
    EXPECT_EQ(reading["column"].toString(), "T");
    EXPECT_EQ(reading["time"].toDouble(), 1501);
    EXPECT_EQ(reading["line"].toInt(), 1503);
    EXPECT_EQ(reading["value"].toDouble(), 1e300);
    EXPECT_NEAR(reading["used"].toDouble(), 21.85, 0.02) << "its neighbours'";
    EXPECT_EQ(outside["column"].toString(), "T_out");
    EXPECT_NEAR(outside["used"].toDouble(), 20.50, 0.02);
    EXPECT_TRUE(clean["unsound"].toArray().isEmpty());
    const QList<QByteArray> table = runEval({wild, "--base", "50:550", "--table"}).out.split('\n');
    EXPECT_TRUE(table[0].trimmed().endsWith(",unsound,messages")) << table[0].toStdString();
    EXPECT_TRUE(table[1].contains(",T 1501 s line 1503; T_out 1501 s line 1503,")) << table[1].toStdString();
}
