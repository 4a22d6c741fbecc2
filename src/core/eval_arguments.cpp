/*
 * Turns the command line of an evaluation into an EvalRequest, or into a message for the first
 * problem met. One pass over the arguments sorts them into the file, the --json switch and options
 * that take the next argument as their value; the helpers turn those values into checked numbers.
 * Conditions on the request as a whole wait until the pass is over, because arguments may come in
 * any order.
 */
#include "core/eval_arguments.h"

#include "core/number_parse.h"

#include <cmath>

namespace core {

QString stepOption(AnalysisStep step) {
    // Indexed by the enumerator's value, so the names must keep the order of AnalysisStep. The
    // parser matches options against these same names.
    static const char* const names[] = {"base", "linear", "exp", "integral"};
    return QString::fromLatin1(names[static_cast<int>(step)]);
}

namespace {

std::optional<double> number(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return parseNumber(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::optional<double> positiveNumber(const QString& text) {
    const std::optional<double> value = number(text);
    // The negated comparison also rejects a value that is not a number, which `*value <= 0` would
    // let through.
    if (!value || !(*value > 0) || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// "100:550.5" gives {100, 550.5}; "100" and "1:2:3" fail on the number of parts. The ends are kept
// in the order given.
std::optional<Interval> interval(const QString& text) {
    const QStringList ends = text.split(':');
    if (ends.size() != 2) return std::nullopt;
    const std::optional<double> first = number(ends[0]), second = number(ends[1]);
    if (!first || !second || !std::isfinite(*first) || !std::isfinite(*second)) return std::nullopt;
    return Interval{*first, *second};
}

} // namespace

ParsedArguments parseEvalArguments(const QStringList& arguments) {
    EvalRequest request;
    auto fail = [](const QString& message) { return ParsedArguments{std::nullopt, message}; };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--json") {
            request.json = true;
            continue;
        }
        // Anything without two leading dashes is a file name, even "-x".
        if (!argument.startsWith("--")) {
            if (!request.file.isEmpty()) return fail("more than one file: " + argument);
            request.file = argument;
            continue;
        }
        // This comes before the option is recognised, so an unknown option in last place is
        // reported as needing a value.
        if (i + 1 >= arguments.size()) return fail(argument + " needs a value");
        // The next argument is consumed whatever it looks like, even if it starts with "--".
        const QString& value = arguments[++i];
        if (argument == "--picture") {
            request.picture = value;
        } else if (argument == "--R" || argument == "--cp-base" || argument == "--alpha-base") {
            const std::optional<double> positive = positiveNumber(value);
            if (!positive) return fail(argument + " needs a positive number, not " + value);
            (argument == "--R" ? request.R : argument == "--cp-base" ? request.cpBase : request.alphaBase) =
                positive;
        } else {
            bool known = false;
            for (AnalysisStep step : {AnalysisStep::Base, AnalysisStep::Linear, AnalysisStep::Exp,
                                      AnalysisStep::Integral}) {
                if (argument != "--" + stepOption(step)) continue;
                known = true;
                const std::optional<Interval> times = interval(value);
                if (!times) return fail(argument + " needs two times T1:T2 in seconds, not " + value);
                // A repeated step option replaces the earlier interval.
                request.intervals[static_cast<int>(step)] = times;
            }
            if (!known) return fail("unknown option " + argument);
        }
    }
    if (request.file.isEmpty()) return fail("no measurement file given");
    // Both or neither may be given; one alone is refused.
    if (request.cpBase.has_value() != request.alphaBase.has_value())
        return fail("--cp-base and --alpha-base go together");
    return {request, {}};
}

} // namespace core
