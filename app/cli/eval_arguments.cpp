/*
 * Turns the command line of warmbox-eval into one EvalRequest, or into a Failure whose text names
 * the offending option. EvalOptions holds Qt's parser together with its options, so the help text
 * and the parse describe the same set. The parse answers help and version first, then rejects
 * repeated options and empty values, converts numbers and intervals, and last checks which options
 * need or exclude each other. It stops at the first mistake, so one call reports one message. No
 * measurement file is opened here: files are only counted, and output names are judged by their
 * suffix.
 */
#include "cli/eval_arguments.h"

#include "measurement/number_parse.h"
#include "measurement/parameter_file.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cmath>

namespace core {

namespace {

// Gives a finite double or nothing. The bytes stay in a named local because the string_view passed
// to parseNumber only points into them; a temporary would leave it dangling.
std::optional<double> number(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    const std::optional<double> value =
        parseNumber(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // NaN has to stop here: it compares false with every bound, so the range checks in
    // parseEvalArguments would let it through.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

} // namespace

std::optional<Interval> parseInterval(const QString& text) {
    // split keeps empty parts, so the count alone tells one colon from none or several: "10:20"
    // gives two ends, "10" gives one and "1:2:3" gives three, and the last two are refused. The
    // ends keep the order in which they were typed; "20:10" becomes an Interval of 20 and 10.
    const QStringList ends = text.split(':');
    if (ends.size() != 2) return std::nullopt;
    const std::optional<double> first = number(ends[0]), second = number(ends[1]);
    if (!first || !second) return std::nullopt;
    return Interval{*first, *second};
}

namespace {

// The parser with every option; shared by the parse and the help text.
struct EvalOptions {
    // addOption stores copies of the options below; the members stay as the handles by which
    // parseEvalArguments asks for values.
    QCommandLineParser parser;
    QCommandLineOption R{"R", "Heater resistance in ohms, instead of the file's.", "OHM"};
    // The position in this array is the numeric value of the AnalysisStep, because
    // parseEvalArguments indexes it with the enum cast to int. Reordering the entries would hand
    // one step's interval to another.
    QCommandLineOption steps[4] = {
        {"base", "Baseline fit with the markers at T1 and T2 seconds.", "T1:T2"},
        {"linear", "Heating-line fit (heat capacity C_p).", "T1:T2"},
        {"exp", "Exponential cooling fit (heat-loss coefficient alpha).", "T1:T2"},
        {"integral", "Heat integral and released heat Q.", "T1:T2"}};
    QCommandLineOption cpBase{"cp-base", "Stored calibration: heat capacity C_p, J/K (with --alpha-base).",
                              "J_PER_K"};
    QCommandLineOption alphaBase{"alpha-base", "Stored calibration: heat-loss coefficient, W/K.", "W_PER_K"};
    QCommandLineOption cpBaseU{"cp-base-u", "Standard uncertainty of the stored C_p, J/K.", "J_PER_K"};
    QCommandLineOption alphaBaseU{"alpha-base-u", "Standard uncertainty of the stored heat-loss coefficient, W/K.",
                                  "W_PER_K"};
    QCommandLineOption p0Base{"p0-base",
                              "Stored energy balance: the constant power P0 inside the calorimeter, W (with "
                              "--cp-base); the integral's Q leaves out the heat it put in.",
                              "W"};
    QCommandLineOption p0BaseU{"p0-base-u", "Standard uncertainty of the stored P0, W.", "W"};
    QCommandLineOption uR{"u-R", "Standard uncertainty of the heater's resistance R, ohms (default 0: exact).",
                          "OHM"};
    QCommandLineOption uU{"u-U",
                          "Relative standard uncertainty of the measured voltage, one scale for every reading: "
                          "0.005 for 0.5 % (default 0: exact).",
                          "FRACTION"};
    QCommandLineOption uT{"u-T",
                          "Standard uncertainty of a temperature difference read by the thermometer, K (its offset "
                          "cancels; default 0: exact).",
                          "KELVIN"};
    QCommandLineOption uTScale{"u-T-scale",
                               "Standard uncertainty of the thermometer's scale, relative (0.005 for 0.5 %), shared by "
                               "every temperature difference of both sensors (default 0: exact).",
                               "FRACTION"};
    QCommandLineOption uTOffset{"u-T-offset",
                                "Standard uncertainty of the offset between the calorimeter's and the outside sensor, K "
                                "(default 0: exact).",
                                "KELVIN"};
    QCommandLineOption coverage{"coverage",
                                "Report every uncertainty expanded by the coverage factor K (default 1: the standard "
                                "uncertainty; 2 for reports that want it).",
                                "K"};
    QCommandLineOption energyBalance{"energy-balance",
                                     "Also fit the calorimeter's energy balance over the whole measurement: C_p, "
                                     "alpha and P0 corrected for the heat lost while heating."};
    QCommandLineOption energyBalanceSpan{"energy-balance-span", "The energy balance over T1 to T2 seconds only.",
                                         "T1:T2"};
    QCommandLineOption intervals{"intervals",
                                 "Intervals per file from a CSV table with the header file,base,linear,exp,integral "
                                 "(cells T1:T2, empty where a step is not run; a row matches a FILE by its base name "
                                 "or its path as given, byte for byte); other files take the intervals of the command "
                                 "line. At most 16 MB, lines of at most 64 KiB.",
                                 "TABLE.csv"};
    QCommandLineOption autoIntervals{"auto", "Place the intervals from the heater voltage and the curve; they are "
                                             "reported as intervals_s."};
    QCommandLineOption calibration{"calibration",
                                   "Evaluate this calibration run once (base, linear, exp) and every FILE with its "
                                   "calibration; its result comes first, with role \"calibration\". A calibration "
                                   "file (from \"Save calibration…\") is taken as it is.",
                                   "CAL"};
    QCommandLineOption summary{"summary", "After the files, n, mean, standard deviation, minimum and maximum of "
                                          "every result over the files that have it."};
    QCommandLineOption jobs{"jobs", "Files evaluated at once (default: one per core); the output is the same.",
                            "N"};
    QCommandLineOption force{"force", "Let --csv replace a file that holds a measurement."};
    QCommandLineOption json{"json", "One JSON object of all results per file, one per line; null where a "
                                    "step did not run or a value is unknown."};
    QCommandLineOption table{"table", "One CSV row per file: its name, every result, its uncertainty (u_...), "
                                      "each fit's n, s and r1, and the messages."};
    QCommandLineOption csv{"csv",
                           "Write the loaded measurement as CSV (one FILE only); \"-\" writes it to standard "
                           "output (not with --json or --table). A regular file is replaced whole or not at all; "
                           "a device, FIFO or socket is written through.",
                           "OUT.csv"};
    QCommandLineOption units{"units", "Give each column of the --table its unit in brackets: \"C_P [J/°C]\"."};
    QCommandLineOption decimalComma{"decimal-comma",
                                    "Write that CSV and the --table with ';' separators and ',' decimals."};
    QCommandLineOption picture{"picture",
                               "Write the chart as .jpg, .jpeg, .png, .svg or .pdf (one FILE only); written as "
                               "--csv writes.",
                               "OUT"};
    QCommandLineOption report{"report",
                              "Write the evaluation's report, one A4 page to hand in, as .pdf (one FILE only); "
                              "written as --csv writes.",
                              "OUT.pdf"};
    QCommandLineOption names{"names", "The students' names or group, for the report's names line.", "TEXT"};
    QCommandLineOption classReport{"class-report",
                                   "Write the class report over every FILE as .pdf: the files far from the class, "
                                   "each result across the class, and a table of them all; written as --csv writes.",
                                   "OUT.pdf"};
    QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
    QCommandLineOption version{{"v", "version"}, "Show the version and exit."};

    // Registers every member with the parser. The order of the calls is the order in which the
    // help lists the options.
    EvalOptions() {
        parser.setApplicationDescription(
            "Evaluates calorimetry measurement files without a window: for each step given, in the order "
            "base, linear, exp, integral, the markers are put at T1 and T2 seconds.");
        parser.addPositionalArgument("FILE", "Measurement files; each is evaluated on its own.", "FILE...");
        parser.addOption(R);
        for (const QCommandLineOption& step : steps) parser.addOption(step);
        // A new option member must be added to this list as well: the parser refuses an option it
        // was never given as unknown, even though the member exists.
        for (const QCommandLineOption* option :
             {&cpBase, &alphaBase, &cpBaseU, &alphaBaseU, &p0Base, &p0BaseU, &uR, &uU, &uT, &uTScale, &uTOffset, &coverage, &energyBalance, &energyBalanceSpan, &intervals,
              &autoIntervals, &calibration, &summary, &jobs, &force, &json, &table, &units, &csv, &decimalComma, &picture, &report, &names, &classReport, &help, &version})
            parser.addOption(*option);
    }
};

} // namespace

// Builds a fresh set of options just for their help text, then appends what the parser cannot
// know: where messages go and what the exit status means.
QString evalHelpText() {
    EvalOptions options;
    QString text = options.parser.helpText();
    // The parser names the running program; the help is warmbox-eval's wherever it is shown.
    const qsizetype start = text.indexOf(QLatin1String("Usage: ")) + 7;
    // The name to replace runs from behind "Usage: " (7 characters) to the next space. With
    // "Usage: /opt/bin/foo [options]" at the start of the text, start is 7 and end is 19, and
    // those 12 characters give way to the fixed name.
    const qsizetype end = text.indexOf(' ', start);
    text.replace(start, end - start, QStringLiteral("warmbox-eval"));
    return text + QStringLiteral(
                      "\nMessages go to standard error. Warnings (drifting surroundings during a cooling fit) "
                      "keep the result.\nExit status: 0 when every file was read and every step ran, warnings "
                      "or not; 1 when a file could not be read or written or a step was refused or failed; 2 for "
                      "bad arguments.\n");
}

// The order of the checks matters: later ones rely on what earlier ones have excluded, for example
// that an output name, where given, is not empty, or that a stored C_p comes with its alpha.
ParsedArguments parseEvalArguments(const QStringList& arguments) {
    auto fail = [](const QString& message) { return ParsedArguments(Failure{message}); };
    EvalOptions o;
    // Qt takes the first element for the program's name, and `arguments` comes without one, so a
    // name is put in front; otherwise the first real argument would be swallowed. parse() only
    // reports an error, where process() would print it and end the program.
    if (!o.parser.parse(QStringList{"warmbox-eval"} + arguments)) return fail(o.parser.errorText());
    EvalRequest request;
    // Answered before the files are looked at, so that --help works without a FILE. When both
    // flags are given, help wins and version stays false. An unknown option is still an error,
    // since the parse above has failed already.
    if (o.parser.isSet(o.help) || o.parser.isSet(o.version)) {
        request.help = o.parser.isSet(o.help);
        request.version = !request.help;
        return request;
    }
    request.files = o.parser.positionalArguments();
    if (request.files.isEmpty()) return fail("no measurement file given");
    // optionNames() has one entry for each occurrence on the command line, so a list that shrinks
    // without its duplicates proves a repetition: "--R 10 --R 12" gives two names before and one
    // after. Without this check a repeated option would pass unnoticed, as value() gives only the
    // last one.
    QStringList given = o.parser.optionNames();
    given.removeDuplicates();
    if (given.size() != o.parser.optionNames().size()) {
        for (const QString& name : given)
            if (o.parser.optionNames().count(name) > 1)
                return fail("--" + name + " is given more than once");
    }
    // An empty value is a mistake in a script, never the option left out.
    for (const QCommandLineOption* named : {&o.intervals, &o.calibration, &o.csv, &o.picture, &o.report, &o.classReport})
        if (o.parser.isSet(*named) && o.parser.value(*named).isEmpty())
            return fail("--" + named->names().first() + " needs a value, not an empty one");
    const QString standardInput = QStringLiteral("-");
    // The comparisons count as 0 or 1 and are added to the number of "-" among the files. "-" as a
    // FILE together with "--calibration -" makes 2 and is refused, because the first reader would
    // leave nothing for the second.
    if (request.files.count(standardInput) + (o.parser.value(o.calibration) == standardInput) +
            (o.parser.value(o.intervals) == standardInput) >
        1)
        return fail("standard input (-) can be read once only");

    // Each number within what its quantity can sensibly be, so that no product of them
    // overflows or loses every digit: a value outside is a mistake, said with the option.
    struct Bounded {
        // Points into the EvalOptions of this call, which outlives every Bounded made below.
        const QCommandLineOption* option;
        double low, high; // a positive quantity's low bound is above 0; else its least value
        // Appended directly behind the bound in the message, so a unit brings its own leading
        // space; it is empty for a plain ratio. The text is UTF-8, for the sign of the ohm and the
        // degree.
        const char* unit;
    };
    // The sign of the low bound selects the rule: above 0 asks for a positive number, exactly 0
    // admits zero, and below 0 admits any number within the range. The general rule is tested
    // before the range, so "--R=-5" is told that it needs a positive number, while "--R=0.0001"
    // gets "--R lies below 0.001 Ω: 0.0001".
    const auto within = [&](const Bounded& b, const QString& value) -> Result<double> {
        const QString name = "--" + b.option->names().first();
        const std::optional<double> given = number(value);
        if (b.low > 0 && (!given || !(*given > 0))) return Failure{name + " needs a positive number, not " + value};
        if (b.low == 0 && (!given || *given < 0)) return Failure{name + " needs a number of at least 0, not " + value};
        // Reached without a number only for a negative low bound, since the two checks above have
        // already refused a missing number for the others.
        if (!given) return Failure{name + " needs a number, not " + value};
        // Remembers which side was missed, as the message needs both the word and the matching
        // bound. The bounds themselves are allowed values.
        const bool low = *given < b.low;
        if (low || *given > b.high)
            return Failure{QStringLiteral("%1 lies %2 %3%4: %5")
                               .arg(name, low ? QStringLiteral("below") : QStringLiteral("above"),
                                    QString::number(low ? b.low : b.high, 'g', 6), QString::fromUtf8(b.unit), value)};
        return *given;
    };
    // Quantities whose absence has a meaning: their targets are optionals that stay empty unless
    // the option is given. The low bound of 1e-300 for the uncertainties merely excludes zero, so
    // "--cp-base-u 0" is refused rather than taken as exact. P0 is the one entry with a negative
    // low bound, so zero and negative powers pass.
    const std::pair<Bounded, std::optional<double>*> positives[] = {
        {{&o.R, 1e-3, 1e6, " Ω"}, &request.R},
        {{&o.cpBase, 1e-3, 1e9, " J/°C"}, &request.cpBase},
        {{&o.alphaBase, 1e-9, 1e6, " W/°C"}, &request.alphaBase},
        {{&o.cpBaseU, 1e-300, 1e9, " J/°C"}, &request.cpBaseU},
        {{&o.alphaBaseU, 1e-300, 1e6, " W/°C"}, &request.alphaBaseU},
        {{&o.p0Base, -1e6, 1e6, " W"}, &request.p0Base},
        {{&o.p0BaseU, 1e-300, 1e6, " W"}, &request.p0BaseU}};
    // Works through the table in its own order, so with two bad values the message is about the
    // one listed first here, not the one typed first.
    for (const auto& [bounded, target] : positives) {
        if (!o.parser.isSet(*bounded.option)) continue;
        const Result<double> value = within(bounded, o.parser.value(*bounded.option));
        if (!value) return value.error();
        *target = *value;
    }
    // Quantities that have a default instead of an absence: an option not given leaves the member
    // as EvalRequest initialised it. Zero is accepted for the uncertainties and means exact, but
    // not for the coverage factor, whose low bound is above 0.
    const std::pair<Bounded, double*> stated[] = {{{&o.uR, 0, MAX_U_R, " Ω"}, &request.instruments.R},
                                                  {{&o.uU, 0, 1, ""}, &request.instruments.U},
                                                  {{&o.uT, 0, MAX_U_T, " K"}, &request.instruments.T},
                                                  {{&o.uTScale, 0, MAX_U_T_SCALE, ""}, &request.instruments.Tscale},
                                                  {{&o.uTOffset, 0, MAX_U_T, " K"}, &request.instruments.Toffset},
                                                  {{&o.coverage, 1e-3, 10, ""}, &request.coverage}};
    for (const auto& [bounded, target] : stated) {
        if (!o.parser.isSet(*bounded.option)) continue;
        const Result<double> value = within(bounded, o.parser.value(*bounded.option));
        if (!value) return value.error();
        *target = *value;
    }
    // The table's bound of 1 is inclusive, so a value of exactly 1 passes it and is refused here;
    // 1.5 has already been refused above as lying above 1.
    if (request.instruments.U >= 1)
        return fail("--u-U is a fraction of the voltage below 1 (0.005 for 0.5 %), not " + o.parser.value(o.uU));
    // One index serves both arrays, the options and the request's intervals. A step without its
    // option keeps an empty interval, which later means that it is not run.
    for (AnalysisStep step : ANALYSIS_STEPS) {
        const QCommandLineOption& option = o.steps[static_cast<int>(step)];
        if (!o.parser.isSet(option)) continue;
        const QString value = o.parser.value(option);
        // parseInterval's empty result is stored first and tested afterwards; the request with the
        // hole in it is never returned, because the failure leaves the function.
        request.intervals[static_cast<int>(step)] = parseInterval(value);
        if (!request.intervals[static_cast<int>(step)])
            return fail("--" + stepOption(step) + " needs two times T1:T2 in seconds, not " + value);
    }
    if (o.parser.isSet(o.energyBalanceSpan)) {
        const QString value = o.parser.value(o.energyBalanceSpan);
        request.energyBalanceSpan = parseInterval(value);
        if (!request.energyBalanceSpan)
            return fail("--energy-balance-span needs two times T1:T2 in seconds, not " + value);
    }
    // A span alone is enough to ask for the energy balance, so --energy-balance need not be
    // repeated beside it.
    request.energyBalance = o.parser.isSet(o.energyBalance) || request.energyBalanceSpan.has_value();
    // From here on cpBase stands for the whole stored calibration: either both values are present
    // or neither, and the checks below test only this one.
    if (request.cpBase.has_value() != request.alphaBase.has_value())
        return fail("--cp-base and --alpha-base go together");
    if ((request.cpBaseU || request.alphaBaseU) && !request.cpBase)
        return fail("--cp-base-u and --alpha-base-u belong to --cp-base and --alpha-base");
    if ((request.p0Base || request.p0BaseU) && !request.cpBase)
        return fail("--p0-base belongs to --cp-base and --alpha-base");
    // Comes after the check that ties both P0 options to the stored calibration, so an uncertainty
    // given entirely on its own is told about --cp-base first.
    if (request.p0BaseU && !request.p0Base) return fail("--p0-base-u belongs to --p0-base");

    // value() gives an empty string for an option that was not set, and an empty value typed by
    // the user was refused above, so an empty string in the request means that the option was left
    // out. The same holds for the calibration, csv, picture, report and classReport.
    request.intervalTable = o.parser.value(o.intervals);
    request.autoIntervals = o.parser.isSet(o.autoIntervals);
    request.calibration = o.parser.value(o.calibration);
    // Both would supply the heat capacity and the heat-loss coefficient, and only one source can
    // apply.
    if (!request.calibration.isEmpty() && request.cpBase)
        return fail("--calibration and --cp-base do not go together");
    request.summary = o.parser.isSet(o.summary);
    request.force = o.parser.isSet(o.force);
    if (o.parser.isSet(o.jobs)) {
        bool ok = false;
        // toInt refuses fractions, trailing text and values beyond int through `ok`. An explicit 0
        // is refused too, although 0 is the member's default: "one per core" is asked for by
        // leaving the option out.
        request.jobs = o.parser.value(o.jobs).toInt(&ok);
        if (!ok || request.jobs < 1) return fail("--jobs needs a positive whole number, not " + o.parser.value(o.jobs));
    }
    request.json = o.parser.isSet(o.json);
    request.table = o.parser.isSet(o.table);
    request.units = o.parser.isSet(o.units);
    if (request.units && !request.table) return fail("--units names the units of the --table's columns");
    // Each of the two is a complete format for the same standard output, so a mix would be
    // readable as neither.
    if (request.json && request.table) return fail("--json and --table do not go together");
    request.csv = o.parser.value(o.csv);
    // Only the name "-" clashes; with a file name, the CSV and the results go to different places
    // and may be combined.
    if (request.csv == standardInput && (request.json || request.table))
        return fail("--csv - writes the CSV to standard output, which --json and --table need");
    request.decimalComma = o.parser.isSet(o.decimalComma);
    // The suffix is what follows the last dot, compared in lower case: "Chart.PNG" passes as
    // "png", while a name without a dot has an empty suffix and is refused. The name itself is
    // kept as typed.
    request.picture = o.parser.value(o.picture);
    if (!request.picture.isEmpty() &&
        !PICTURE_EXTENSIONS.contains(QFileInfo(request.picture).suffix().toLower()))
        return fail("--picture writes .jpg, .jpeg, .png, .svg or .pdf, not " + request.picture);
    request.report = o.parser.value(o.report);
    if (!request.report.isEmpty() && QFileInfo(request.report).suffix().toLower() != QStringLiteral("pdf"))
        return fail("--report writes .pdf, not " + request.report);
    request.names = o.parser.value(o.names);
    // Not part of the one-FILE check below, since this report is drawn over all the files.
    request.classReport = o.parser.value(o.classReport);
    if (!request.classReport.isEmpty() && QFileInfo(request.classReport).suffix().toLower() != QStringLiteral("pdf"))
        return fail("--class-report writes .pdf, not " + request.classReport);
    // Tested once the report's name is known, because the names line has no other place to appear.
    if (!request.names.isEmpty() && request.report.isEmpty()) return fail("--names is the names line of --report");
    // Each of these options names a single output, which several files would have to share. The
    // count is of FILE arguments as typed, so the same file given twice is refused as well.
    if (request.files.size() > 1 && (!request.csv.isEmpty() || !request.picture.isEmpty() || !request.report.isEmpty()))
        return fail("--csv, --picture and --report take one FILE");
    return request;
}

} // namespace core
