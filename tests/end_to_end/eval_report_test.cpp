// warmbox-eval --report: the page a student hands in, read back as its words.
#include "eval_run.h"
#include "report/uncertainty_text.h"

#include <QProcess>
#include <QRegularExpression>

#include <cmath>

#include <gtest/gtest.h>

namespace {


// The words of a PDF line by line, as pdftotext lays them out, each run of white space one
// blank.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) cannot read " << pdf.toStdString();
        return {};
    }
    // The font's ligatures as the letters they join.
    return QString::fromUtf8(process.readAllStandardOutput())
        .replace(QStringLiteral("ﬁ"), QStringLiteral("fi"))
        .replace(QStringLiteral("ﬀ"), QStringLiteral("ff"))
        .replace(QStringLiteral("ﬂ"), QStringLiteral("fl"))
        .simplified();
}

} // namespace

// One page with what a tutor checks: the file, the names, R and the stated uncertainties,
// the calibration and where it came from, each step's interval and samples, the results
// with the JSON's numbers and their budget shares, and the program's version.
TEST(EvalReport, HoldsWhatATutorChecks) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("calibration.pdf");
    const EvalRun run = runEval(QStringList{calibration} + calibrationSteps +
                                QStringList{"--u-R", "0.046", "--u-U", "0.005", "--json", "--report", pdf, "--names",
                                            "Group 3: A. Student, B. Student"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    const QString text = pdfText(pdf);
    const QJsonObject results = json(run);
    const QJsonObject u = results["uncertainty"].toObject();
    for (const QString& expected :
         {QStringLiteral("Calorimetry: calibration.txt"), QStringLiteral("(6000 samples)"),
          QStringLiteral("Names: Group 3: A. Student, B. Student"),
          QStringLiteral("R = 4.6 Ω; stated: u(R) = 0.046 Ω, u(U)/U = 0.005; exact: u(T)"),
          QStringLiteral("Calibration for the integral: C_p = "),
          QStringLiteral("the method's, from calibration.txt (heating line 620–880 s, cooling curve 1000–6000 s)"),
          QStringLiteral("Baseline 50.0 s to 550.0 s 501 samples"),
          QStringLiteral("Heating line 620.0 s to 880.0 s 261 samples"),
          QStringLiteral("Cooling curve 1000.0 s to 6000.0 s 5001 samples"),
          QStringLiteral("C_p ") + core::valueWithUncertainty(results["C_P"].toDouble(), u["C_P"].toDouble()) +
              QStringLiteral(" J/°C R 50 %, U 50 %"),
          QStringLiteral("α ") + core::valueWithUncertainty(results["ALPHA"].toDouble(), u["ALPHA"].toDouble()),
          QStringLiteral("Energy balance: C_p = "), QStringLiteral("warmbox 0.")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\nin: " << text.toStdString();
}

// A measurement with wild readings lists them under "Warnings", as the Results window does
// (five, then how many more), and an unknown α is said so.
TEST(EvalReport, ListsTheWarnings) {
    QFile example(WARMBOX_SOURCE_DIR "/examples/sample.txt");
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = example.readAll().split('\n');
    for (int k = 0; k < 60; ++k) {
        QList<QByteArray> columns = lines[2 + 300 + 50 * k].simplified().split(' ');
        columns[1] = "95.000000"; // a wild reading of T, one per 50 s
        lines[2 + 300 + 50 * k] = columns.join(' ');
    }
    QTemporaryDir dir;
    const QString wild = write(dir, "wild.txt", lines.join('\n'));
    const QString pdf = dir.filePath("wild.pdf");
    const EvalRun run = runEval({wild, "--exp", "1000:4000", "--report", pdf});
    ASSERT_LE(run.exitCode, 1) << run.err.toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Warnings")) << text.toStdString();
    EXPECT_TRUE(text.contains("• The sample at")) << text.toStdString();
    EXPECT_TRUE(text.contains("• 55 more wild readings or runs of them")) << text.toStdString();
    EXPECT_TRUE(text.contains("α unknown: ")) << text.toStdString();
}

// On a German desktop the report speaks German, numbers with decimal commas, while the
// messages that scripts read stay English.
TEST(EvalReport, SpeaksTheUiLanguageWhileItsMessagesStayEnglish) {
    QFile example(WARMBOX_SOURCE_DIR "/examples/calibration.txt");
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = example.readAll().split('\n');
    lines.erase(lines.begin() + 3000, lines.begin() + 3100); // a gap
    QTemporaryDir dir;
    const QString gapped = write(dir, "gapped.txt", lines.join('\n'));
    const QString pdf = dir.filePath("gapped.pdf");
    const QByteArray language = qgetenv("LANGUAGE"), all = qgetenv("LC_ALL");
    qputenv("LANGUAGE", "de");
    qputenv("LC_ALL", "de_DE.UTF-8");
    const EvalRun run = runEval(QStringList{gapped} + calibrationSteps + QStringList{"--report", pdf});
    qputenv("LANGUAGE", language);
    qputenv("LC_ALL", all);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("A gap of 101 s without samples after")) << run.err.toStdString();
    const QString text = pdfText(pdf);
    for (const char* german : {"Kalorimetrie: gapped.txt", "die des Verfahrens, aus gapped.txt (Heizgerade 620–880 s",
                               "Basislinie 50,0 s bis 550,0 s 501 Messpunkte", "Zeit [s]", "Warnungen",
                               "• Eine Lücke von 101 s ohne Messpunkte nach"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(german))) << german << " in " << text.toStdString();
}

// What --report and --names refuse, before anything is evaluated.
TEST(EvalReport, RefusesWhatItCannotWrite) {
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {{{calibration, "--report", "page.png"}, "--report writes .pdf, not page.png"},
                 {{calibration, "--names", "Group 3"}, "--names is the names line of --report"},
                 {{calibration, sample, "--report", "page.pdf"}, "--csv, --picture and --report take one FILE"},
                 {{calibration, "--report", calibration}, "--report"}};
    for (const auto& c : cases) {
        const EvalRun run = runEval(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
}

// The class report: copies of one run lie nowhere far from each other; a run whose rise is
// a quarter higher is listed under "Far from the class:" with its Q and why, and every file
// has its row.
TEST(EvalReport, ClassReportShowsTheFilesFarFromTheClass) {
    QFile example(WARMBOX_SOURCE_DIR "/examples/sample.txt");
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = example.readAll().split('\n');
    QTemporaryDir dir;
    QStringList copies, withOutlier;
    for (int i = 1; i <= 8; ++i) {
        copies << write(dir, QStringLiteral("copy%1.txt").arg(i), lines.join('\n'));
        QList<QByteArray> run = lines;
        for (qsizetype k = 2; k < run.size(); ++k) {
            QList<QByteArray> columns = run[k].simplified().split(' ');
            if (columns.size() < 5) continue;
            const double rise = columns[1].toDouble() - 20.5;
            const double noise = 0.002 * std::sin(7.0 * k + i); // a little of each run's own
            columns[1] = QByteArray::number(20.5 + rise * (i == 5 ? 1.25 : 1.0) + noise, 'f', 6);
            run[k] = columns.join(' ');
        }
        withOutlier << write(dir, QStringLiteral("run%1.txt").arg(i), run.join('\n'));
    }
    const QStringList steps = {"--calibration", calibration, "--base", "50:550", "--linear", "620:880",
                               "--exp", "1000:6000", "--integral", "550:4000"};
    const QString identical = dir.filePath("identical.pdf"), outlier = dir.filePath("outlier.pdf");
    ASSERT_EQ(runEval(steps + copies + QStringList{"--class-report", identical}).exitCode, 0);
    ASSERT_EQ(runEval(steps + withOutlier + QStringList{"--class-report", outlier}).exitCode, 0);

    const QString same = pdfText(identical);
    EXPECT_TRUE(same.contains("Class report: 8 files")) << same.toStdString();
    EXPECT_TRUE(same.contains("Far from the class: none")) << same.toStdString();
    EXPECT_TRUE(same.contains("Calibration for the integral: C_p = ")) << "the calibration used, at its head";
    const QString text = pdfText(outlier);
    EXPECT_TRUE(text.contains(QRegularExpression("Far from the class: 5\\. run5\\.txt: Q = [0-9.]+ ± [0-9.]+ J, "
                                                 "[0-9.]+ spreads above the median")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression("[0-9]\\. run[1-46-8]\\.txt:"))) << "the others are not far";
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(text.contains(QStringLiteral("%1 run%1.txt").arg(i))) << i;
    EXPECT_EQ(runEval({calibration, "--class-report", "class.png"}).exitCode, 2);
}
