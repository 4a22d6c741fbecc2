// Marking a class with warmbox-eval: intervals per file, intervals the program places, one
// calibration for many samples, a summary, several jobs, and the details a class brings
// (odd names, standard input, a file that would be replaced).
#include "eval_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QJsonObject> jsonLines(const EvalRun& run) {
    QList<QJsonObject> objects;
    for (const QByteArray& line : run.out.trimmed().split('\n')) objects << QJsonDocument::fromJson(line).object();
    return objects;
}

} // namespace

// A table of intervals: rows match by base name or by the path as given, names may hold
// commas, blanks and quotes, files without a row take the command line's; a bad row is an
// error that names its line.
TEST(Marking, IntervalsPerFile) {
    QTemporaryDir dir;
    const QString odd = dir.filePath("run 1, \"late\".txt");
    ASSERT_TRUE(QFile::copy(QDir(WARMBOX_SOURCE_DIR).filePath(calibration), odd));
    const QString table = write(dir, "intervals.csv",
                                "file,base,linear,exp,integral\r\n"
                                "\"run 1, \"\"late\"\".txt\",50:550,620:880,1000:6000,\r\n"
                                "calibration.txt,50:550,,,\r\n");
    const EvalRun run = runEval({odd, calibration, sample, "--intervals", table, "--base", "100:500", "--json"});
    const QList<QJsonObject> lines = jsonLines(run);
    ASSERT_EQ(lines.size(), 3) << run.err.toStdString();
    EXPECT_NEAR(lines[0]["C_P"].toDouble(), 407.57, 0.01) << "the row of its name";
    EXPECT_TRUE(lines[1]["C_P"].isNull()) << "its base name's row: base only";
    EXPECT_EQ(lines[1]["intervals"].toObject()["base"].toArray()[0].toInt(), 50);
    EXPECT_EQ(lines[2]["intervals"].toObject()["base"].toArray()[0].toInt(), 100) << "no row: the command line";

    const struct {
        QByteArray contents;
        const char* says;
    } bad[] = {{"file,base\r\n", "line 1: the header must be file,base,linear,exp,integral"},
               {"file,base,linear,exp,integral\n\nx.txt,1:2,3,,\n", "line 3: linear needs two times T1:T2"},
               {"file,base,linear,exp,integral\nx.txt,1:2\n", "line 2: 2 fields where the header has 5"},
               {"file,base,linear,exp,integral\nx.txt,,,,\nx.txt,,,,\n", "line 3: the file x.txt has a row already"}};
    for (const auto& b : bad) {
        const EvalRun refused = runEval({calibration, "--intervals", write(dir, "bad.csv", b.contents)});
        EXPECT_EQ(refused.exitCode, 2) << b.says;
        EXPECT_TRUE(refused.err.contains(b.says)) << refused.err.toStdString();
    }
}

// --auto on the examples gives what the README's intervals give, and reports what it chose.
TEST(Marking, IntervalsThatTheProgramPlaces) {
    const EvalRun run = runEval({calibration, "--auto", "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const EvalRun hand = runEval({calibration, "--base", "50:550", "--linear", "620:880", "--exp", "1000:6000", "--json"});
    for (const char* result : {"C_P", "ALPHA"})
        EXPECT_NEAR(json(run)[result].toDouble() / json(hand)[result].toDouble(), 1.0, 1e-4)
            << result << ": within 0.01 % of the README's intervals";
    const QJsonObject chosen = json(run)["intervals_s"].toObject();
    for (const char* step : {"base", "linear", "exp", "integral"}) EXPECT_EQ(chosen[step].toArray().size(), 2) << step;
    EXPECT_LT(chosen["base"].toArray()[1].toDouble(), 600);

    const EvalRun table = runEval({sample, "--auto", "--table"});
    EXPECT_EQ(table.exitCode, 1) << "a sample alone has no calibration for its integral";
    EXPECT_TRUE(table.out.split('\n')[0].contains(",interval_base,interval_linear,interval_exp,interval_integral,"));
    EXPECT_TRUE(table.err.contains("The parameters of the calorimeter are not determined!"));
}

// One calibration for a class of samples: evaluated once, first in the output, and carried
// with its covariance to every sample; with --energy-balance it is the balance's.
TEST(Marking, OneCalibrationForManySamples) {
    const EvalRun run = runEval({"--calibration", calibration, sample, sample, "--auto", "--json", "--summary"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QJsonObject> lines = jsonLines(run);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0]["role"].toString(), "calibration");
    EXPECT_TRUE(lines[0]["Q"].isNull()) << "the calibration run fits base, linear and exp only";
    for (int i : {1, 2}) {
        EXPECT_FALSE(lines[i].contains("role"));
        EXPECT_NEAR(lines[i]["Q"].toDouble(), 608, 3);
        EXPECT_GT(lines[i]["uncertainty"].toObject()["Q"].toDouble(), 0);
        EXPECT_EQ(lines[i]["C_P_BASE"].toDouble(), lines[0]["C_P_BASE"].toDouble());
    }
    EXPECT_TRUE(lines[3]["summary"].toBool());
    EXPECT_EQ(lines[3]["Q"].toObject()["n"].toInt(), 2) << "over the samples, not the calibration";
    EXPECT_EQ(lines[3]["Q"].toObject()["sd"].toDouble(), 0);

    const EvalRun balance = runEval({"--calibration", calibration, sample, "--auto", "--energy-balance", "--json"});
    const QList<QJsonObject> balanced = jsonLines(balance);
    ASSERT_EQ(balanced.size(), 2) << balance.err.toStdString();
    EXPECT_NEAR(balanced[1]["C_P_BASE"].toDouble(), 400.03, 0.01);
    EXPECT_NEAR(balanced[1]["Q"].toDouble(), 600, 3) << "the released heat";
}

// Several jobs give the very bytes of one, messages and all.
TEST(Marking, JobsChangeNoByte) {
    QStringList files;
    for (int i = 0; i < 12; ++i) files << (i % 3 == 0 ? sample : i % 3 == 1 ? calibration : "examples/none.txt");
    for (const char* format : {"--json", "--table", "--auto"}) {
        const QStringList arguments = files + QStringList{"--base", "50:550", "--linear", "620:880", format};
        const EvalRun one = runEval(arguments + QStringList{"--jobs", "1"});
        const EvalRun two = runEval(arguments + QStringList{"--jobs", "3"});
        EXPECT_EQ(one.out, two.out) << format;
        EXPECT_EQ(one.err, two.err) << format;
        EXPECT_EQ(one.exitCode, two.exitCode);
    }
}

TEST(Marking, Details) {
    QTemporaryDir dir;
    // Messages name their file where there are several.
    const EvalRun several = runEval({calibration, "examples/none.txt", "--json"});
    EXPECT_TRUE(several.err.contains("examples/none.txt: Cannot open the file \"examples/none.txt\"! ("))
        << several.err.toStdString();
    // Standard input.
    const EvalRun piped = runEval({"-", "--base", "50:550", "--json"}, readFile(QDir(WARMBOX_SOURCE_DIR).filePath(sample)));
    EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    EXPECT_EQ(json(piped)["DATANUM"].toInt(), 4000);
    // A first line without a resistance: the fallback, said.
    const QString noR = write(dir, "noR.txt", "R= 4,700\r\n%Time\r\n1 20 20 20 0\r\n2 20 20 20 0\r\n");
    const EvalRun fallback = runEval({noR, "--json", "--csv", dir.filePath("noR.csv")});
    EXPECT_TRUE(fallback.err.contains("holds no resistance; R = 4.600 Ω is used.")) << fallback.err.toStdString();
    EXPECT_EQ(fallback.exitCode, 0) << "a warning";
    // --csv never replaces an input, nor a measurement without --force.
    const QString copy = dir.filePath("copy.txt");
    ASSERT_TRUE(QFile::copy(QDir(WARMBOX_SOURCE_DIR).filePath(sample), copy));
    const QByteArray before = readFile(copy);
    for (const QStringList& arguments : {QStringList{copy, "--csv", copy}, QStringList{sample, "--csv", copy}}) {
        const EvalRun refused = runEval(arguments);
        EXPECT_EQ(refused.exitCode, 2) << refused.err.toStdString();
        EXPECT_EQ(readFile(copy), before);
    }
    EXPECT_EQ(runEval({sample, "--csv", copy, "--force"}).exitCode, 0);
    EXPECT_TRUE(readFile(copy).startsWith("time_s,"));
    // The table in a comma locale's form; an option given twice.
    const EvalRun comma = runEval({calibration, "--base", "50:550", "--table", "--decimal-comma"});
    EXPECT_TRUE(comma.out.startsWith("file;")) << comma.out.left(80).toStdString();
    EXPECT_TRUE(comma.out.split('\n')[1].contains(";4,6;"));
    const EvalRun twice = runEval({calibration, "--base", "1:2", "--base", "3:4"});
    EXPECT_EQ(twice.exitCode, 2);
    EXPECT_TRUE(twice.err.contains("--base is given more than once"));
    // A name that is not valid UTF-8 in a UTF-8 locale (Latin-1 "käse.txt") opens as the
    // system names it; a shell passes its bytes, which a QStringList cannot.
    ASSERT_TRUE(QFile::copy(QDir(WARMBOX_SOURCE_DIR).filePath(sample), dir.filePath("kaese.txt")));
    ASSERT_EQ(std::rename(QFile::encodeName(dir.filePath("kaese.txt")).constData(),
                          (QFile::encodeName(dir.path()) + "/k\xe4se.txt").constData()),
              0);
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("NAME", dir.path() + "/k\\0344se.txt"); // octal for printf's %b
    shell.setProcessEnvironment(environment);
    shell.start("/bin/sh", {"-c", QStringLiteral("exec \"$0\" --json --base 50:550 \"$(printf %b \"$NAME\")\""),
                            QStringLiteral(WARMBOX_EVAL)});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(shell.readAllStandardOutput()).object()["DATANUM"].toInt(), 4000);
}
