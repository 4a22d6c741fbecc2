// warmbox-eval as a user runs it: on the example measurements, and with bad input.
#include "analysis/calibration_file.h"
#include "analysis/evaluation_session.h"
#include "measurement/measurement_file.h"
#include "base/number_format.h"
#include "eval_run.h"
#include "sim/example_runs.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

// The model behind the examples: C = 400 J/°C, α = 0.05 W/°C, 600 J released. The heating
// line is fitted while the calorimeter already loses heat (0.7 °C above its surroundings on
// average, about 2 % of the heater power), so C_p comes out about 2 % high, and α = β·C_p
// with it; the tolerance is 5 %.
TEST(EvalTool, ExamplesComeCloseToTheModel) {
    // The calibration run goes first because the second half of the test needs its constants:
    // C_P_BASE and ALPHA_BASE are read from this JSON and handed to the run on the sample.
    const EvalRun run = runEval(QStringList{calibration} + calibrationSteps + QStringList{"--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject cal = json(run);
    EXPECT_NEAR(cal["C_P"].toDouble(), 400, 0.05 * 400);
    // In the run that determines the calibration, the stored constant is the C_p just fitted, so
    // the two agree up to rounding.
    EXPECT_NEAR(cal["C_P_BASE"].toDouble(), cal["C_P"].toDouble(), 1e-9);
    // The tolerance is relative: 0.05 · 0.05 = 0.0025, so α may lie between 0.0475 and 0.0525
    // W/°C.
    EXPECT_NEAR(cal["ALPHA"].toDouble(), 0.05, 0.05 * 0.05);
    EXPECT_NEAR(cal["T_OUT"].toDouble(), 20.5, 0.05);
    EXPECT_EQ(cal["DATANUM"].toInt(), 6000);
    EXPECT_EQ(cal["intervals"].toObject()["base"].toArray().at(0).toInt(), 50);

    // Seventeen significant digits are enough to bring a double back unchanged from its text, so
    // this process evaluates with exactly the constants the first one found.
    const EvalRun integral = runEval({sample, "--cp-base", QString::number(cal["C_P_BASE"].toDouble(), 'g', 17),
                                  "--alpha-base", QString::number(cal["ALPHA_BASE"].toDouble(), 'g', 17),
                                  "--integral", "550:4000", "--json"});
    ASSERT_EQ(integral.exitCode, 0) << integral.err.toStdString();
    EXPECT_NEAR(json(integral)["Q"].toDouble(), 600, 0.05 * 600);
}

// Keeps the table of the README true: every row names a file, the options that evaluate
// it, and "NAME = value" results as warmbox-eval prints them (4 significant digits), each
// with "± uncertainty" (2 significant digits) where the table gives one.
TEST(EvalTool, ReadmeTableIsTrue) {
    QFile readme(WARMBOX_SOURCE_DIR "/README.md");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    // Three captures: the file, its options and the results cell. The pattern is anchored at the
    // line's start and wants a path under examples/ in backquotes, so other README lines do not
    // match.
    const QRegularExpression row(R"(^\| `(examples/[^`]+)` \| `([^`]+)` \| ([^|]+) \|)");
    // Captures the name with its optional "energy_balance." prefix, the value, and the
    // uncertainty, which stays empty where the table gives none. The other groups do not capture,
    // so these numbers stay 1, 2 and 3.
    const QRegularExpression result(R"(((?:energy_balance\.)?[A-Z_0-9]+) = (-?[0-9.E-]+)(?: ± ([0-9.E-]+))?)");
    int rows = 0;
    for (const QString& line : QString::fromUtf8(readme.readAll()).split('\n')) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch()) continue;
        ++rows;
        // The options are split at single blanks with no shell in between: quotes in the README
        // would reach the program as characters, and a double blank would become an empty
        // argument.
        const EvalRun run = runEval(QStringList{match.captured(1)} + match.captured(2).split(' ') + QStringList{"--json"});
        ASSERT_EQ(run.exitCode, 0) << line.toStdString() << run.err.toStdString();
        const QJsonObject results = json(run);
        auto values = result.globalMatch(match.captured(3));
        int checked = 0;
        while (values.hasNext()) {
            const QRegularExpressionMatch value = values.next();
            // "energy_balance.C_P" names a value of that object, plain names one of the results.
            const QStringList path = value.captured(1).split('.');
            // Both the results and the energy balance hold an "uncertainty" object of their own,
            // so once the holder is chosen the same lookup serves both kinds of names.
            const QJsonObject holder = path.size() == 2 ? results[path[0]].toObject() : results;
            // Compared as text, not as numbers: the README must show the very digits the program's
            // formatting gives, so a change in the last printed digit fails here.
            EXPECT_EQ(core::formatGeneral(holder[path.last()].toDouble()), value.captured(2)) << line.toStdString();
            if (!value.captured(3).isEmpty()) {
                EXPECT_EQ(QString::number(holder["uncertainty"][path.last()].toDouble(), 'g', 2), value.captured(3))
                    << line.toStdString();
            }
            ++checked;
        }
        // A results cell that no longer matches the pattern would run the inner loop zero times
        // and pass unseen; this count prevents that.
        EXPECT_GT(checked, 0) << line.toStdString();
    }
    // Rows that do not match the pattern are skipped silently above, so the fixed count is what
    // notices a reformatted row. It has to change whenever a row is added to or taken from the
    // table.
    EXPECT_EQ(rows, 4);
}

// Without --json the results come as text on standard output, and --picture writes the chart
// beside them in the same run. The text checks look only at labels and leading digits; exact
// values are checked in other tests.
TEST(EvalTool, TextOutputAndPicture) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("chart.jpg");
    const EvalRun run = runEval(QStringList{calibration} + calibrationSteps + QStringList{"--picture", picture});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("a_zero="));
    EXPECT_TRUE(run.out.contains("C_p= 4"));
    EXPECT_TRUE(run.out.contains("α=0.05"));
    const QImage image(picture);
    // An image that cannot be read has the size 0 × 0, so this one comparison also covers a
    // missing or broken picture.
    EXPECT_EQ(image.size(), QSize(655, 448));
}

// Exit code 1 stands for an evaluation that gave a message, 2 for a command line that is refused
// with the usage text. Scripts can tell the two apart, so the cases here keep them separate.
TEST(EvalTool, MessagesAndExitCodes) {
    // The command line is well formed but no calibration is given, so the integral is refused
    // during evaluation: exit code 1, not 2.
    const EvalRun refused = runEval({sample, "--integral", "550:4000"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("The parameters of the calorimeter are not determined!"));

    // The interval of one second fails the baseline fit, and the heating line, which needs that
    // fit, then gives its own message. Both must appear: the first failure does not end the run.
    const EvalRun failedFit = runEval({calibration, "--base", "50:51", "--linear", "620:880", "--json"});
    EXPECT_EQ(failedFit.exitCode, 1);
    EXPECT_TRUE(failedFit.err.contains("too few samples"));
    EXPECT_TRUE(failedFit.err.contains("Run \"Fit base\" first!"));
    EXPECT_EQ(json(failedFit)["DATANUM"].toInt(), 6000) << "results are printed all the same";

    const EvalRun missing = runEval({"examples/none.txt"});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(missing.err.contains("none.txt"));

    // No file at all, a negative resistance, and an interval written with a hyphen where a colon
    // belongs.
    for (const QStringList& bad : {QStringList{}, QStringList{calibration, "--R", "-2"},
                                   QStringList{calibration, "--base", "1-2"}}) {
        const EvalRun run = runEval(bad);
        EXPECT_EQ(run.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage: warmbox-eval"));
    }

    // A requested step on a measurement without samples is said, not passed over.
    QTemporaryDir dir;
    QFile empty(dir.filePath("empty.txt"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write("R= 4.600\r\n%Time\r\n");
    // QFile buffers what is written; closing it brings the bytes to disk before another process
    // reads the file.
    empty.close();
    // The file has its R line and its column line but no data, so it can be opened and the
    // complaint comes from the requested step.
    const EvalRun headerOnly = runEval({empty.fileName(), "--base", "50:550"});
    EXPECT_NE(headerOnly.exitCode, 0);
    EXPECT_TRUE(headerOnly.err.contains("The measurement holds no samples!"));
    const EvalRun nothingAsked = runEval({empty.fileName()});
    EXPECT_EQ(nothingAsked.exitCode, 1) << "a file that runs no step has no result";
    EXPECT_TRUE(nothingAsked.err.contains("No step runs for this file")) << nothingAsked.err.toStdString();

    // The example file states R = 4.6 Ω; the option takes precedence over it. The exact comparison
    // holds because both sides parse the same decimal text.
    const EvalRun withR = runEval({calibration, "--R", "9.2", "--json"});
    EXPECT_EQ(json(withR)["R"].toDouble(), 9.2);
}

// Asked-for help and the version are results: they go to standard output with exit code 0. The
// usage text after a bad command line goes to standard error with exit code 2.
TEST(EvalTool, HelpAndVersion) {
    for (const char* flag : {"-h", "--help"}) {
        const EvalRun help = runEval({flag});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith("Usage: warmbox-eval [options] FILE...")) << help.out.toStdString();
        for (const char* option : {"--base", "--json", "--table", "--csv", "--decimal-comma", "--picture"})
            EXPECT_TRUE(help.out.contains(option)) << option;
    }
    for (const char* flag : {"-v", "--version"}) {
        const EvalRun version = runEval({flag});
        EXPECT_EQ(version.exitCode, 0);
        // The whole output is compared, so any additional line or blank would fail; the version
        // macro is joined to the neighbouring literals at compile time.
        EXPECT_EQ(version.out, "warmbox-eval " WARMBOX_VERSION "\n");
    }
}

// A class's worth of files: each in a fresh session, a bad file gives its message and its
// row, and the others go on.
TEST(EvalTool, SeveralFilesAsJsonLinesAndTable) {
    // The unreadable file stands between two copies of a good one, which shows both that the run
    // goes on after it and that nothing carries over to the file behind it.
    const QStringList files = {calibration, "examples/none.txt", calibration};
    const EvalRun lines = runEval(files + calibrationSteps + QStringList{"--json"});
    EXPECT_EQ(lines.exitCode, 1) << "one file gave a message";
    // Trimming removes the last line end, which would otherwise give an empty fourth element. The
    // size is asserted, not just expected, because the elements are indexed next.
    const QList<QByteArray> objects = lines.out.trimmed().split('\n');
    ASSERT_EQ(objects.size(), 3);
    const QJsonObject first = QJsonDocument::fromJson(objects[0]).object();
    const QJsonObject third = QJsonDocument::fromJson(objects[2]).object();
    EXPECT_EQ(first["file"].toString(), calibration);
    // The same input through the same arithmetic must give the same double, so the comparison has
    // no tolerance.
    EXPECT_EQ(first["C_P"].toDouble(), third["C_P"].toDouble()) << "fresh session per file";
    EXPECT_EQ(first["ALPHA_BASE"].toDouble(), third["ALPHA_BASE"].toDouble());
    EXPECT_TRUE(QJsonDocument::fromJson(objects[1]).object()["messages"].toArray()[0].toString().contains("none.txt"));

    const EvalRun table = runEval(files + calibrationSteps + QStringList{"--table"});
    const QList<QByteArray> rows = table.out.split('\n');
    // The header and one row per file; more elements may come from the empty rest after the last
    // line end. The check guards the indices up to 3 below.
    ASSERT_GE(rows.size(), 4);
    EXPECT_TRUE(rows[0].startsWith("file,")) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(",C_P,") && rows[0].trimmed().endsWith(",messages"));
    EXPECT_TRUE(rows[1].startsWith(calibration.toUtf8() + ","));
    EXPECT_TRUE(rows[2].contains("none.txt"));
    // Whole rows are compared, so a message or value left over from an earlier file would show in
    // whatever column it falls.
    EXPECT_EQ(rows[1], rows[3]);
    const QStringList header = QString::fromUtf8(rows[0].trimmed()).split(',');
    // The nested objects of the JSON are flattened into columns: "uncertainty" becomes u_ names,
    // and "residual_sd" becomes n_, s_ and r1_ names, one set for each fitted step.
    for (const char* column : {"u_C_P", "u_Q", "n_base", "s_base", "r1_base", "r1_linear", "r1_exp"})
        EXPECT_TRUE(header.contains(column)) << column;
    EXPECT_FALSE(header.contains("uncertainty") || header.contains("residual_sd")) << "no column holds an object";
    const QStringList cells = QString::fromUtf8(rows[1].trimmed()).split(',');
    // Splitting keeps empty cells, so a value that was not computed still holds its place. Equal
    // sizes are what allow a cell to be found by its header's index.
    ASSERT_EQ(cells.size(), header.size());
    EXPECT_FALSE(cells[header.indexOf("u_C_P")].isEmpty());
    EXPECT_TRUE(cells[header.indexOf("Q")].isEmpty()) << "the integral was not run";
    EXPECT_TRUE(cells[header.indexOf("u_Q")].isEmpty());
    // With the unreadable file gone the exit code is 0 again: more than one file is not in itself
    // a reason for 1.
    EXPECT_EQ(runEval({calibration, calibration, "--json", "--base", "50:550"}).exitCode, 0);
}

// No evaluation step is requested in these runs, yet they exit with 0: writing the CSV is work
// enough. The file is written once with decimal points and once with decimal commas.
TEST(EvalTool, MeasurementAsCsv) {
    QTemporaryDir dir;
    const QString out = dir.filePath("run.csv");
    ASSERT_EQ(runEval({sample, "--csv", out}).exitCode, 0);
    QFile csv(out);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csv.readAll().split('\n');
    // Splitting at the line feed leaves the carriage return on each row, so this also checks the
    // CR LF line ends.
    EXPECT_EQ(rows[0], "time_s,T_C,T_out_C,T_heater_C,U_V\r");
    EXPECT_EQ(rows.size(), 4000 + 2) << "header, 4000 samples, and the empty rest after the last CR LF";
    // Four commas separate five columns. A comma used inside a number would raise the count.
    EXPECT_EQ(rows[1].count(','), 4);

    ASSERT_EQ(runEval({sample, "--csv", out, "--decimal-comma"}).exitCode, 0);
    // The second run wrote to the same path; closing and opening again makes the reading start at
    // the beginning of the new contents.
    csv.close();
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> comma = csv.readAll().split('\n');
    // With decimal commas the comma can no longer separate columns, so the semicolon takes its
    // place.
    EXPECT_EQ(comma[0], "time_s;T_C;T_out_C;T_heater_C;U_V\r");
    EXPECT_EQ(comma[1].count(';'), 4);
    // One decimal point left in any of the five values fails this.
    EXPECT_FALSE(comma[1].contains('.'));
}

// The extension alone chooses the format. The pixel formats share one fixed size, while SVG and
// PDF are known by their contents; an extension that is not supported counts as a bad command
// line.
TEST(EvalTool, PictureFormatsByExtension) {
    QTemporaryDir dir;
    const QStringList steps = {calibration, "--base", "50:550", "--linear", "620:880"};
    for (const QString name : {"c.jpg", "c.jpeg", "c.png"}) {
        ASSERT_EQ(runEval(steps + QStringList{"--picture", dir.filePath(name)}).exitCode, 0) << name.toStdString();
        const QImage picture(dir.filePath(name));
        EXPECT_EQ(picture.size(), QSize(655, 448)) << name.toStdString();
    }
    ASSERT_EQ(runEval(steps + QStringList{"--picture", dir.filePath("c.svg")}).exitCode, 0);
    QFile svg(dir.filePath("c.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray svgText = svg.readAll();
    EXPECT_TRUE(svgText.contains("<svg")) << "a vector drawing";
    // The title can be found in the file only if it is stored as characters and not as drawn
    // outlines.
    EXPECT_TRUE(svgText.contains("Temp")) << "with its axis titles as text";
    ASSERT_EQ(runEval(steps + QStringList{"--picture", dir.filePath("c.pdf")}).exitCode, 0);
    QFile pdf(dir.filePath("c.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

    const EvalRun gif = runEval(steps + QStringList{"--picture", dir.filePath("c.gif")});
    EXPECT_EQ(gif.exitCode, 2);
    EXPECT_TRUE(gif.err.contains(".gif"));
}

// A fit that ends with anything but success changes no result and says why; it never
// becomes the calibration of later measurements. A cooling curve marked on the flat
// baseline drives the optimizer out of its parameter box although it reports success:
// that is no fit either.
TEST(EvalTool, FailedExponentialFitsAreRefused) {
    const struct {
        const char* interval;
        const char* message;
    } cases[] = {{"1000:1010", "The fit failed: the samples of this interval are degenerate!"},
                 {"1000:1100", "The fit did not converge on this interval!"},
                 {"50:550", "The fit did not converge on this interval!"},
                 {"100:550", "The fit did not converge on this interval!"},
                 // From the file's first sample, which the fit then takes too.
                 {"1:300", "The fit cannot start from this interval!"},
                 {"1:550", "The fit cannot start from this interval!"},
                 {"100:300", "The fit did not converge on this interval!"}};
    for (const auto& c : cases) {
        // The baseline and heating line intervals are the good ones in every case, so only the
        // cooling curve can cause the exit code 1.
        const EvalRun run = runEval({calibration, "--base", "50:550", "--linear", "620:880", "--exp", c.interval, "--json"});
        EXPECT_EQ(run.exitCode, 1) << c.interval;
        EXPECT_TRUE(run.err.contains(c.message)) << c.interval << ": " << run.err.toStdString();
        // JSON null tells a script that there is no value; a zero or the optimizer's last position
        // could be mistaken for a result.
        for (const char* key : {"ALPHA_BASE", "ALPHA", "BETA", "T_OUT"})
            EXPECT_TRUE(json(run)[key].isNull()) << c.interval << ' ' << key << ": never computed";
        EXPECT_TRUE(json(run)["residual_sd"].toObject()["exp"].isNull());
        // A null would read as 0 here and fail, so this checks that the value is present as well
        // as plausible: the heating line gives about 407.6.
        EXPECT_GT(json(run)["C_P_BASE"].toDouble(), 400) << "the steps before stand";

        // The same file now asks for the integral after the failed fit. It runs without --json
        // because the last check looks for the "Q =" of the text output.
        const EvalRun integral = runEval({calibration, "--base", "50:550", "--linear", "620:880", "--exp", c.interval,
                                          "--integral", "550:6000"});
        EXPECT_TRUE(integral.err.contains("Run \"Fit exp\" first!")) << "no calibration from a failed fit";
        EXPECT_FALSE(integral.out.contains("Q =")) << integral.out.toStdString();
    }
    // Between 1000 and 3000 s the example is cooling. A heating line there is refused, and no heat
    // capacity may be stored from it.
    const EvalRun heaterOff = runEval({calibration, "--base", "50:550", "--linear", "1000:3000", "--json"});
    EXPECT_TRUE(heaterOff.err.contains("The heater is off in this interval!"));
    EXPECT_TRUE(json(heaterOff)["C_P_BASE"].isNull());
}

// Goes from uncertainties of the fits alone to those of the integral, which also needs the
// uncertainties of its calibration. These can be unknown, given as options, or found by the run
// itself.
TEST(EvalTool, UncertaintiesInJsonAndText) {
    const EvalRun run = runEval({calibration, "--base", "50:550", "--linear", "620:880", "--json"});
    const QJsonObject u = json(run)["uncertainty"].toObject();
    // The two lists below name all of them: 6 keys with a value and 10 without. A key stays in the
    // object when its step did not run, with null as its value.
    EXPECT_EQ(u.keys().size(), 16);
    for (const char* key : {"A0", "T0", "A", "T_ZERO", "C_P", "C_P_BASE"}) EXPECT_GT(u[key].toDouble(), 0) << key;
    for (const char* key : {"T_0", "BETA", "T_OUT", "ALPHA", "ALPHA_BASE", "P0_BASE", "TAU", "HALF_LIFE", "DELTAT", "Q"})
        EXPECT_TRUE(u[key].isNull()) << key << ": not run";
    const QJsonObject sd = json(run)["residual_sd"].toObject();
    EXPECT_EQ(sd["base"]["n"].toInt(), 500);
    // The residuals' scatter must lie between 0.004 and 0.006 °C.
    EXPECT_NEAR(sd["base"]["s"].toDouble(), 0.005, 0.001) << "the examples' sensor noise";
    EXPECT_TRUE(sd["exp"].isNull());

    EXPECT_TRUE(json(run)["Q"].isNull() && json(run)["ALPHA"].isNull()) << "not computed, not a start-up value";
    // White noise gives a value near zero with either sign, so both sides are bounded.
    EXPECT_GT(sd["base"]["r1"].toDouble(), -0.2) << "white noise";
    EXPECT_LT(sd["base"]["r1"].toDouble(), 0.2);

    // The sensor noise of a sample comes from the sample itself, without a baseline fit.
    const EvalRun text = runEval({sample, "--cp-base", "407.6", "--alpha-base", "0.05053", "--integral", "550:4000"});
    // The value of Q is printed even though its uncertainty cannot be given, and the text says
    // which input is missing.
    EXPECT_TRUE(text.out.contains("Q = 610.23 J (uncertainty unknown: the calibration's is not known"))
        << text.out.toStdString();
    // No --u- option was given, so all three instrument readings appear in the list of what is
    // taken as exact.
    EXPECT_TRUE(text.out.contains("± is the combined standard uncertainty of the samples' scatter; taken as exact: R, U and T. Not in "
                                  "it: the bias of the method"));
    // The same integral twice, with the calibration's uncertainties given: first without a
    // baseline fit, then with one. The two uncertainties of Q may differ by at most 0.05 J.
    const EvalRun stored = runEval({sample, "--cp-base", "407.6", "--alpha-base", "0.05053", "--cp-base-u", "0.39",
                                    "--alpha-base-u", "0.00025", "--integral", "550:4000", "--json"});
    const EvalRun withBase = runEval({sample, "--cp-base", "407.6", "--alpha-base", "0.05053", "--cp-base-u", "0.39",
                                      "--alpha-base-u", "0.00025", "--base", "50:550", "--integral", "550:4000", "--json"});
    EXPECT_NEAR(json(stored)["uncertainty"].toObject()["Q"].toDouble(),
                json(withBase)["uncertainty"].toObject()["Q"].toDouble(), 0.05)
        << "the sample's own noise, as its baseline fit gives it";
    EXPECT_EQ(json(stored)["C_P_BASE"].toDouble(), 407.6) << "a stored calibration counts as computed";
    // The given calibration fills only its own values; the baseline's parameters stay null because
    // no baseline was fitted.
    EXPECT_TRUE(json(stored)["A0"].isNull());
    const EvalRun noCalibrationU =
        runEval({sample, "--cp-base", "407.6", "--alpha-base", "0.05053", "--base", "50:550", "--integral", "550:4000"});
    EXPECT_EQ(noCalibrationU.exitCode, 0) << "the calibration counts from after the baseline fit";
    // An unknown uncertainty is no error: the run succeeds, and the text names the options that
    // would supply it.
    EXPECT_TRUE(noCalibrationU.out.contains("give --cp-base-u and --alpha-base-u"));
    const EvalRun full = runEval({calibration, "--base", "50:550", "--linear", "620:880"});
    // The uncertainty is rounded to two digits and the value to the same decimal place. This ±
    // 0.39 is the scatter of the samples alone; it is also the value handed over as --cp-base-u
    // above.
    EXPECT_TRUE(full.out.contains("C_p = 407.57 ± 0.39 J/°C")) << full.out.toStdString();
}

// The instruments' stated uncertainties: each result's ± combines them with the samples'
// scatter, the budget says each input's part, R and U keep their correlation through the
// calibration into Q, and the scope line says what was taken as exact.
TEST(EvalTool, UncertaintyBudgetOfTheInstruments) {
    const QStringList steps = {"--base", "50:550", "--linear", "620:880", "--exp", "1000:6000"};
    // The run without stated uncertainties gives the part of the scatter alone, the reference for
    // the "samples" entry of the budget below.
    const EvalRun plain = runEval(QStringList{calibration} + steps + QStringList{"--json"});
    // --u-R is in ohms and --u-U is relative. With R = 4.6 Ω, 0.046 is 1 % of R, and 0.005 is 0.5
    // % of U.
    const EvalRun stated =
        runEval(QStringList{calibration} + steps + QStringList{"--u-R", "0.046", "--u-U", "0.005", "--json"});
    ASSERT_EQ(stated.exitCode, 0) << stated.err.toStdString();
    const double C = json(stated)["C_P"].toDouble(), R = json(stated)["R"].toDouble();
    const QJsonObject budget = json(stated)["budget"].toObject()["C_P"].toObject();
    // Stating the instruments' uncertainties adds parts beside the scatter but must not change the
    // scatter's own part.
    EXPECT_DOUBLE_EQ(budget["samples"].toDouble(), json(plain)["uncertainty"].toObject()["C_P"].toDouble());
    // C_p goes with 1/R, so the relative uncertainty passes over unchanged: 407.57 · 0.046 / 4.6 ≈
    // 4.08 J/°C.
    EXPECT_NEAR(budget["R"].toDouble(), C * 0.046 / R, 1e-9);
    // The square doubles the relative uncertainty: 2 · 0.5 % = 1 %, again about 4.08 J/°C, as much
    // as R contributes.
    EXPECT_NEAR(budget["U"].toDouble(), 2 * C * 0.005, 1e-9) << "one voltage scale, squared in U²/R";
    // No --u-T was given: the entry is there but zero.
    EXPECT_EQ(budget["T"].toDouble(), 0.0);
    double variance = 0;
    for (const QString& input : budget.keys()) variance += std::pow(budget[input].toDouble(), 2);
    // The parts add as squares: √(0.39² + 4.08² + 4.08²) ≈ 5.78. The loop goes over whatever keys
    // the budget has, so a part that is listed but left out of the total, or the reverse, fails
    // here.
    EXPECT_NEAR(std::sqrt(variance), json(stated)["uncertainty"].toObject()["C_P"].toDouble(), 1e-9);
    const QJsonObject alpha = json(stated)["budget"].toObject()["ALPHA"].toObject();
    // β comes from the cooling curve and does not depend on R, so α takes over the 1 % of C_p.
    EXPECT_NEAR(alpha["R"].toDouble() / json(stated)["ALPHA"].toDouble(), 0.01, 1e-12) << "α = β·C_p: C_p's share";

    const EvalRun text = runEval(QStringList{calibration} + steps + QStringList{"--u-R", "0.046", "--u-U", "0.005"});
    // The percentages are shares of the variance, not of the uncertainty: 4.08² / 5.78² ≈ 50 % for
    // R and for U. The scatter has about 0.5 % and is not printed.
    EXPECT_TRUE(text.out.contains("C_p = 407.6 ± 5.8 J/°C\n    u(C_p) = 5.8 J/°C: R 50 %, U 50 %\n")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("± is the combined standard uncertainty of the samples' scatter and the stated "
                                  "uncertainties of R (0.046 Ω) and U (0.5 %); taken as exact: T."));
    const EvalRun expanded =
        runEval(QStringList{calibration} + steps + QStringList{"--u-R", "0.046", "--coverage", "2", "--json"});
    // The coverage factor multiplies the combined value: 2 · √(4.08² + 0.39²) ≈ 8.19. The scatter
    // is taken from the run without a factor, so the 2 is applied once.
    EXPECT_NEAR(json(expanded)["uncertainty"].toObject()["C_P"].toDouble(),
                2 * std::hypot(C * 0.01, budget["samples"].toDouble()), 1e-9);
    EXPECT_EQ(json(expanded)["coverage"].toDouble(), 2.0);

    // Through the calibration R and U scale C_p and α alike: Q carries their relative parts whole.
    const EvalRun sampleRun = runEval({sample, "--calibration", calibration, "--base", "50:550", "--linear", "620:880",
                                       "--exp", "1000:6000", "--integral", "550:4000", "--u-R", "0.046", "--u-U",
                                       "0.005", "--u-T", "0.01", "--table"});
    ASSERT_EQ(sampleRun.exitCode, 0) << sampleRun.err.toStdString();
    const QList<QByteArray> lines = sampleRun.out.trimmed().split('\n');
    // The header, the row of the calibration and the row of the sample; the cells below come from
    // the last of these.
    ASSERT_EQ(lines.size(), 3);
    const QList<QByteArray> header = lines[0].split(','), row = lines[2].split(',');
    // The name must be one of the header's columns: indexOf gives −1 for any other, which is no
    // index into the row.
    auto cell = [&](const char* name) { return row[header.indexOf(name)].toDouble(); };
    // Here 0.01 is the 1 % of R; in the next line it is twice the 0.5 % of U. If the calibration's
    // parts were treated as independent of each other, these would come out smaller.
    EXPECT_NEAR(cell("budget_Q_R"), cell("Q") * 0.01, 1e-9);
    EXPECT_NEAR(cell("budget_Q_U"), cell("Q") * 0.01, 1e-9);
    EXPECT_GT(cell("budget_Q_T"), 0);
    // The parts of T and of the samples' scatter come on top, so the total must be strictly larger
    // than R and U together.
    EXPECT_GT(cell("u_Q"), std::hypot(cell("budget_Q_R"), cell("budget_Q_U")));

    // Refused are a negative value, a relative uncertainty of 100 %, infinity, a coverage factor
    // of zero, a word in place of a number, and --p0-base without the other calibration options.
    for (const QStringList& bad : {QStringList{"--u-R", "-0.1"}, QStringList{"--u-U", "1"}, QStringList{"--u-T", "inf"},
                                   QStringList{"--coverage", "0"}, QStringList{"--u-U", "x"},
                                   QStringList{"--p0-base", "0.01"}}) {
        const EvalRun run = runEval(QStringList{calibration, "--base", "50:550"} + bad);
        EXPECT_EQ(run.exitCode, 2) << bad.join(' ').toStdString();
    }
}

// A warning keeps the result and the exit status: a calibration whose surroundings warm by
// 0.2 °C per hour is evaluated, its cooling fit doubted on standard error and in messages.
TEST(EvalTool, DriftOfTheSurroundingsIsAWarning) {
    QTemporaryDir dir;
    const QString file = dir.filePath("warming.txt");
    sim::CalorimeterParameters warming;
    // The rate is per second. Over the 5000 s of the cooling interval the surroundings warm by
    // 5000 · 0.2 / 3600 ≈ 0.28 °C, the number in the expected warning.
    warming.outsideDrift = 0.2 / 3600;
    auto m = std::make_unique<core::Measurement>();
    sim::calibrationRun(warming, *m);
    // The simulated run goes through a real measurement file, with the resistance the simulation
    // used, so the program reads it like any other measurement.
    ASSERT_TRUE(core::writeMeasurementFile(file, warming.resistance, *m));

    const EvalRun run = runEval(QStringList{file} + calibrationSteps + QStringList{"--json"});
    EXPECT_EQ(run.exitCode, 0) << "warnings do not change the exit status";
    const QString warning = "The temperature of the surroundings changes by 0.28 °C in this interval; α may be off!";
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(warning)) << run.err.toStdString();
    // The warning reaches scripts with the same wording as on standard error, and as the first
    // entry.
    EXPECT_EQ(json(run)["messages"].toArray().first().toString(), warning);
    EXPECT_FALSE(json(run)["ALPHA"].isNull()) << "the result stands";
}

// The energy balance beside the method: in JSON, the text and the table; a measurement
// without heating has none, and says why.
TEST(EvalTool, EnergyBalanceBesideTheMethod) {
    // No cooling curve is fitted here: the energy balance finds C_p and α by itself. The baseline
    // and heating line are there to give the method's C_p for the comparison.
    const EvalRun text = runEval({calibration, "--base", "50:550", "--linear", "620:880", "--energy-balance"});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains("Energy balance: C_p = 400.03 ± 0.52 J/°C, α = 0.05048 ± 0.00033 W/°C"))
        << text.out.toStdString();
    // From the values of the two evaluations: 407.57 / 400.03 ≈ 1.019.
    EXPECT_TRUE(text.out.contains("the method's C_p is 1.9 % higher: its heating line ignores the heat lost meanwhile"));
    EXPECT_TRUE(text.out.contains("    misfit: s = 0.0") && text.out.contains(" over 6000 samples")) << text.out.toStdString();

    // A span alone requests the energy balance; neither --energy-balance nor any other step is
    // needed.
    const EvalRun run = runEval({calibration, "--energy-balance-span", "0:3000", "--json"});
    const QJsonObject balance = json(run)["energy_balance"].toObject();
    EXPECT_NEAR(balance["C_P"].toDouble(), 400, 2);
    EXPECT_NEAR(balance["ALPHA"].toDouble(), 0.05, 0.002);
    for (const char* key : {"C_P", "ALPHA", "P0"}) EXPECT_GT(balance["uncertainty"].toObject()[key].toDouble(), 0) << key;
    EXPECT_EQ(balance["n"].toInt(), 3000);
    // The span reported is the one used, not the one asked for: 0:3000 becomes 1 to 3000, which at
    // one sample per second makes the 3000 samples counted above.
    EXPECT_EQ(balance["span"].toArray(), (QJsonArray{1, 3000}));
    EXPECT_LT(std::fabs(balance["r1"].toDouble()), 0.2);
    EXPECT_NEAR(balance["s"].toDouble(), 0.005, 0.002) << "the sensor's noise: the model fits";

    const EvalRun table = runEval({calibration, sample, "--energy-balance", "--table"});
    // The file with heating still has its values in the first row; the second row carries the
    // reason in place of numbers.
    EXPECT_EQ(table.exitCode, 1) << "the sample has no heating";
    const QList<QByteArray> rows = table.out.split('\n');
    const QStringList header = QString::fromUtf8(rows[0]).split(',');
    for (const char* column : {"eb_C_P", "u_eb_C_P", "eb_ALPHA", "u_eb_ALPHA", "eb_s", "eb_r1"})
        EXPECT_TRUE(header.contains(column)) << column;
    // The comma in front ties the digits to the start of a cell.
    EXPECT_TRUE(rows[1].contains(",400.03"));
    EXPECT_TRUE(rows[2].contains("The measurement holds no electrical heating: there is no energy balance."));
    EXPECT_TRUE(json(runEval({sample, "--energy-balance", "--json"}))["energy_balance"].isNull());
}

// --units gives each column of the table its unit and changes no name; the JSON says its
// layout's version and the unit of each value.
TEST(EvalTool, TableUnitsAndJsonLayout) {
    // The energy balance is included so that its columns, too, are checked for their units.
    const QStringList steps = QStringList{calibration} + calibrationSteps + QStringList{"--energy-balance", "--table"};
    const EvalRun plain = runEval(steps);
    const EvalRun withUnits = runEval(steps + QStringList{"--units"});
    ASSERT_EQ(withUnits.exitCode, 0) << withUnits.err.toStdString();
    const QStringList names = QString::fromUtf8(plain.out.split('\n').first()).split(',');
    const QStringList headed = QString::fromUtf8(withUnits.out.split('\n').first()).split(',');
    ASSERT_EQ(headed.size(), names.size());
    // An uncertainty or a budget part has the unit of its result, not of the input: R's part in Q
    // is in joules. Counts, r1 values and the file name have no unit and keep the bare name.
    for (const auto& [name, expected] : {std::pair{"C_P", "C_P [J/°C]"}, std::pair{"u_ALPHA", "u_ALPHA [W/°C]"},
                                         std::pair{"budget_Q_R", "budget_Q_R [J]"}, std::pair{"s_exp", "s_exp [°C]"},
                                         std::pair{"budget_eb_C_P_U", "budget_eb_C_P_U [J/°C]"}, std::pair{"n_base", "n_base"},
                                         std::pair{"r1_linear", "r1_linear"}, std::pair{"file", "file"}})
        EXPECT_EQ(headed[static_cast<int>(names.indexOf(name))], expected) << name;
    EXPECT_EQ(withUnits.out.split('\n')[1], plain.out.split('\n')[1]) << "the rows stay as they are";

    const EvalRun json = runEval(QStringList{calibration} + calibrationSteps + QStringList{"--json"});
    // The local variable hides the function of the same name, so the function is called with its
    // global qualifier.
    EXPECT_EQ(::json(json)["layout_version"].toInt(), 1);
    EXPECT_EQ(::json(json)["units"].toObject()["ALPHA"].toString(), "W/°C");
    EXPECT_EQ(runEval({calibration, "--units"}).exitCode, 2) << "--units is of the --table";
}

// --calibration takes a calibration kept in a file as the window writes it: the samples get
// the Q they get from the calibration run itself; a file that only looks like one is refused.
TEST(EvalTool, CalibrationFromAFile) {
    // The three fits belong to the calibration run. They are also given with the calibration file,
    // so the two command lines differ only in where the calibration comes from.
    const QStringList sampleSteps = {"--base", "50:550", "--linear", "620:880", "--exp", "1000:6000",
                                     "--integral", "550:4000", "--json"};
    const EvalRun fromRun = runEval(QStringList{"--calibration", calibration, sample} + sampleSteps);
    ASSERT_EQ(fromRun.exitCode, 0) << fromRun.err.toStdString();
    // The calibration run prints its own object first, so the sample's is on the second line.
    const QJsonObject sampleFromRun = QJsonDocument::fromJson(fromRun.out.split('\n')[1]).object();

    core::EvaluationSession session;
    // The session lives in the test's own process, whose working directory is not set as it is for
    // the program, hence the full path.
    ASSERT_TRUE(session.load(WARMBOX_SOURCE_DIR "/" + calibration).ok());
    // The order matters: the heating line needs the baseline, and the stored calibration needs the
    // cooling curve as well. The intervals are those of the command line above.
    session.evaluate(core::AnalysisStep::Baseline, {50, 550});
    session.evaluate(core::AnalysisStep::HeatingLine, {620, 880});
    session.evaluate(core::AnalysisStep::CoolingCurve, {1000, 6000});
    QTemporaryDir dir;
    const QString kept = write(dir, "day1.cal", core::calibrationFileText(session.storedCalibration()));
    const EvalRun fromFile = runEval(QStringList{"--calibration", kept, sample} + sampleSteps);
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    // A calibration file has no result line of its own, so the output is a single object and can
    // be parsed whole.
    const QJsonObject sampleFromFile = json(fromFile);
    // Agreement to the last few bits requires that the file text keeps the constants and their
    // uncertainties at full precision; rounding them for display would fail here.
    EXPECT_DOUBLE_EQ(sampleFromFile["Q"].toDouble(), sampleFromRun["Q"].toDouble());
    EXPECT_DOUBLE_EQ(sampleFromFile["uncertainty"].toObject()["Q"].toDouble(),
                     sampleFromRun["uncertainty"].toObject()["Q"].toDouble());

    // The first line is that of a real calibration file, but only C_p follows. The format line
    // alone is not enough to be accepted.
    const QString broken = write(dir, "broken.cal", "warmbox calibration 1\nC_p = 400\n");
    const EvalRun refused = runEval({"--calibration", broken, sample, "--integral", "550:4000"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("holds no calibration: it gives no C_p or no alpha")) << refused.err.toStdString();
}
