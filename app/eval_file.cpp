/*
 * Evaluates one measurement file as an EvalPlan asks and gathers the outcome in its FileReport:
 * text, messages, intervals and the failed flag. evaluateFile loads the file into the report's
 * session, settles R, the intervals and the calibration, runs the steps in order and then the
 * energy balance. The session carries the state from step to step, so resultsOf and calibrationOf
 * are meant to be called after evaluateFile and read what it left there. The caller must have set
 * report.session, which is dereferenced without a test.
 */
#include "eval_file.h"

#include "analysis/auto_intervals.h"
#include "report/chart_text.h"
#include "report/result_json.h"
#include "report/step_text.h"
#include "report/uncertainty_text.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

void warn(FileReport& report, const QString& message) { report.messages << message; }

// Marks the report but stops nothing by itself; evaluateFile either returns with it or carries on
// to collect further results.
void fail(FileReport& report, const QString& message) {
    warn(report, message);
    report.failed = true;
}

// The first result of a step that is not a finite number (an overflow on a wild sample,
// a resistance near 0), by its name; none when every one is finite.
std::optional<std::pair<const char*, double>> nonFiniteResult(core::AnalysisStep step, const core::AnalysisState& s) {
    using Named = std::pair<const char*, double>;
    std::vector<Named> results;
    switch (step) {
    case core::AnalysisStep::Baseline: results = {{"A0", s.A0}, {"T0", s.T0}}; break;
    case core::AnalysisStep::HeatingLine: results = {{"A", s.A}, {"T_ZERO", s.T_ZERO}, {"C_P", s.C_P}}; break;
    case core::AnalysisStep::CoolingCurve:
        results = {{"T_0", s.T_0}, {"BETA", s.BETA}, {"T_OUT", s.T_OUT}};
        // An α left unknown for want of a C_p is said as such, not refused.
        if (s.alphaFrom != core::AnalysisState::AlphaFrom::Unknown) results.emplace_back("ALPHA", s.ALPHA);
        break;
    case core::AnalysisStep::Integral: results = {{"INT", s.INT}, {"DELTAT", s.DELTAT}, {"Q", s.Q}}; break;
    }
    // The lists above are in the order in which the values are checked, so when several are not
    // finite the message names the first.
    for (const Named& result : results)
        if (!std::isfinite(result.second)) return result;
    return std::nullopt;
}

// The first uncertainty of a step's results that is there but, expanded, no finite number:
// it is left unknown (null), and said.
const char* nonFiniteUncertainty(core::AnalysisStep step, const core::AnalysisState& s, double coverage) {
    using Named = std::pair<const char*, const std::optional<double>*>;
    std::vector<Named> uncertainties;
    switch (step) {
    case core::AnalysisStep::Baseline: uncertainties = {{"A0", &s.u.A0}, {"T0", &s.u.T0}}; break;
    case core::AnalysisStep::HeatingLine: uncertainties = {{"A", &s.u.A}, {"C_P", &s.u.C_P}}; break;
    case core::AnalysisStep::CoolingCurve: uncertainties = {{"BETA", &s.u.BETA}, {"ALPHA", &s.u.ALPHA}}; break;
    case core::AnalysisStep::Integral: uncertainties = {{"DELTAT", &s.u.DELTAT}, {"Q", &s.u.Q}}; break;
    }
    // The product is tested, not the uncertainty alone: 1e308 is finite, but with a coverage
    // factor of 2 it overflows to infinity. An uncertainty that is absent is skipped.
    for (const auto& [name, u] : uncertainties)
        if (*u && !std::isfinite(coverage * **u)) return name;
    return nullptr;
}

// What a refused step needs, in warmbox-eval's terms, after the window's sentence.
QString refusalHint(core::AnalysisStep step) {
    // The baseline has no hint because no other step has to come before it.
    switch (step) {
    case core::AnalysisStep::Baseline:
        return {};
    case core::AnalysisStep::HeatingLine:
        return QStringLiteral(" (give --base)");
    case core::AnalysisStep::CoolingCurve:
        return QStringLiteral(" (give --base and --linear)");
    case core::AnalysisStep::Integral:
        return QStringLiteral(" (give --base, and --linear with --exp, --cp-base with --alpha-base, or --calibration)");
    }
    return {};
}

void addText(FileReport& report, const QString& line) { report.text += line.toStdString() + '\n'; }

void addResultLines(FileReport& report) {
    for (const core::ResultLine& line : core::resultText(report.session->analysis())) {
        QString text = line.rightColumn ? QStringLiteral("    ") : QString();
        for (const QString& piece : line.pieces) text += core::plainText(piece);
        addText(report, text);
    }
}

// Runs after the steps, because the comparison at its end sets their results beside the balance.
void evaluateEnergyBalance(FileReport& report, const EvalPlan& plan) {
    // report.balance has three states: empty when no balance was asked for, an error when the fit
    // failed, and a value. The error is kept so that resultsOf can still put it into the JSON.
    report.balance = report.session->energyBalance(plan.energyBalanceSpan);
    if (!*report.balance) return fail(report, report.balance->error().reason);
    if (!plan.text) return;
    const core::EnergyBalance& balance = **report.balance;
    addText(report, core::energyBalanceLine(balance, '.', plan.coverage));
    for (const QString& line : core::energyBalanceBudget(balance, '.', plan.coverage)) addText(report, "    " + line);
    addText(report, "    " + core::energyBalanceMisfit(balance));
    const QString comparison = core::methodComparison(report.session->analysis(), balance);
    if (!comparison.isEmpty()) addText(report, "    " + comparison);
    report.printed = true;
}

core::LoadResult load(FileReport& report) {
    if (report.file == QLatin1String("-"))
        return report.session->loadDescriptor(STDIN_FILENO, QStringLiteral("the standard input"));
    return report.session->load(report.file, report.systemPath);
}

} // namespace

// Errors in loading, a measurement without samples and a plan that runs nothing end the evaluation
// early. A failed step does not: the later ones are still tried, and each adds its own message.
void evaluateFile(FileReport& report, const EvalPlan& plan) {
    core::EvaluationSession& session = *report.session;
    const core::LoadResult loaded = load(report);
    report.loaded = loaded.ok();
    if (!loaded) return fail(report, loaded.error().reason);
    report.modified = loaded->modified;
    // A shortfall marks the file as failed, yet what was loaded is evaluated all the same.
    if (!loaded->shortfall.isEmpty()) fail(report, loaded->shortfall);
    session.setInstruments(plan.instruments);
    for (const QString& warning : session.readingWarnings() + session.timeWarnings()) warn(report, warning);
    // A resistance from the plan replaces the file's and silences the warning. Otherwise the
    // warning appears only if the file gave none, and it quotes the value that the session then
    // uses.
    if (plan.R) session.setR(*plan.R);
    else if (!loaded->R)
        warn(report, QStringLiteral("The first line of %1 holds no resistance; R = %2 Ω is used.")
                         .arg(report.file == QLatin1String("-") ? QStringLiteral("the standard input") : report.file,
                              QString::number(session.R(), 'f', 3)));

    // A copy, because the intervals are changed for this file while the plan stays const.
    core::StepIntervals intervals = plan.intervals;
    const core::PlacedIntervals placed =
        plan.placeIntervals ? session.placeIntervals() : core::PlacedIntervals{};
    // Placed intervals replace the plan's, and plan.steps then removes the steps that were not
    // asked for. A placing problem is reported only for a step that is wanted. Without placement
    // `placed` is default-made, so its problems are empty and nothing is reported.
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        if (plan.placeIntervals) intervals[i] = placed.intervals[i];
        if (!plan.steps[i]) intervals[i].reset();
        else if (!placed.problems[i].isEmpty())
            fail(report, QStringLiteral("--auto cannot place the %1 interval: %2.")
                             .arg(core::stepOption(core::ANALYSIS_STEPS[i]), placed.problems[i]));
    }

    // A stored calibration counts from after the baseline fit, which would start a new one:
    // the sample's own baseline then gives its sensor noise.
    auto applyCalibration = [&] {
        // A stored calibration takes precedence over one from a calibration run; with neither,
        // nothing is changed.
        if (plan.storedCalibration) session.useStoredCalibration(plan.storedCalibration->first, plan.storedCalibration->second);
        else if (plan.calibration) session.setCalibration(*plan.calibration);
    };
    // With no baseline to run, nothing will reset the calibration, so it is set at once; otherwise
    // the loop below sets it after the baseline step.
    if (!intervals[static_cast<int>(core::AnalysisStep::Baseline)]) applyCalibration();

    const bool anyStep = std::any_of(intervals.begin(), intervals.end(), [](const auto& i) { return i.has_value(); });
    // An empty measurement is an error only when something is to be computed from it; a plan that
    // just exports goes on.
    if ((anyStep || plan.energyBalance) && session.measurement().DATANUM == 0) return fail(report, core::noSamplesText());
    // A file that runs nothing has no result: said, and an error for the exit status.
    if (!anyStep && !plan.energyBalance && !plan.placeIntervals && !plan.exports)
        return fail(report, plan.noStep.isEmpty() ? QStringLiteral("No step runs for this file: give its intervals "
                                                                   "(--base, --linear, --exp, --integral), a row "
                                                                   "in --intervals, or --auto.")
                                                  : plan.noStep);
    for (core::AnalysisStep step : core::ANALYSIS_STEPS) {
        const std::optional<core::Interval>& times = intervals[static_cast<int>(step)];
        if (!times) continue;
        const core::MarkerPositions markers{times->first, times->second};
        // A cooling curve without a heating line and without a calibration is a cooling-only
        // run: its fit gives β, T_b and T_out (α only with a C_p).
        const bool coolingOnly = step == core::AnalysisStep::CoolingCurve && !session.analysis().LINEDONE;
        const core::PressResult result =
            coolingOnly ? session.evaluateCooling(markers) : session.evaluate(step, markers);
        if (result.kind == core::PressResult::Kind::Ran) {
            const core::AnalysisState& state = session.analysis();
            // Overwritten by each step that runs, so the view ends up as the last one with its
            // markers.
            report.view = {step, markers};
            // Two records of the same interval: N0 and N1 as the session's state holds them after
            // the step, and the times in seconds that were asked for.
            report.intervals.insert(core::stepOption(step), QJsonArray{state.N0, state.N1});
            report.intervalTimes.insert(core::stepOption(step), QJsonArray{times->first, times->second});
        }
        const QString message = core::pressMessage(result);
        // Looked for only when the step has no message of its own, so one step is not reported as
        // failed twice.
        const auto nonFinite = message.isEmpty() ? nonFiniteResult(step, session.analysis()) : std::nullopt;
        if (result.kind == core::PressResult::Kind::Refused) {
            fail(report, message + refusalHint(step));
        } else if (!message.isEmpty()) {
            fail(report, message);
        } else if (nonFinite) {
            fail(report, QStringLiteral("The %1 gives %2 = %3, not a finite number: the step is refused (check the "
                                        "samples and R).")
                             .arg(core::stepOption(step), QLatin1String(nonFinite->first), QString::number(nonFinite->second)));
        } else if (plan.text) {
            addResultLines(report);
            addText(report, core::mainResultLine(step, session.analysis(), plan.coverage));
            const QString budget = core::mainBudgetLine(step, session.analysis(), plan.coverage);
            if (!budget.isEmpty()) addText(report, "    " + budget);
            report.printed = true;
        }
        if (const QString notice = core::pressNotice(result); !notice.isEmpty()) warn(report, notice);
        // Asked only for a step that ran with finite results. It is a warning, not a failure: the
        // result stands and just its uncertainty is left out.
        if (const char* unknown = result.kind == core::PressResult::Kind::Ran && !nonFinite
                                      ? nonFiniteUncertainty(step, session.analysis(), plan.coverage)
                                      : nullptr)
            warn(report, QStringLiteral("The uncertainty of %1 is not a finite number: it is left unknown.")
                             .arg(QLatin1String(unknown)));
        // Follows the baseline whether or not it succeeded, and comes before the next step, which
        // may depend on the calibration.
        if (step == core::AnalysisStep::Baseline) applyCalibration();
    }
    if (plan.energyBalance) evaluateEnergyBalance(report, plan);
}

// `intervals_s` is added only for placed intervals. The balance is added whenever one was
// attempted, a failed one included.
QJsonObject resultsOf(const FileReport& report, bool placedIntervals, double coverage) {
    const core::EvaluationSession& session = *report.session;
    QJsonObject json = core::resultJson(session.analysis(), session.R(), session.measurement().DATANUM, coverage);
    json.insert(QStringLiteral("intervals"), report.intervals);
    if (placedIntervals) json.insert(QStringLiteral("intervals_s"), report.intervalTimes);
    if (report.balance) json.insert(QStringLiteral("energy_balance"), core::energyBalanceJson(*report.balance, coverage));
    if (!report.role.isEmpty()) json.insert(QStringLiteral("role"), report.role);
    json.insert(QStringLiteral("unsound"), core::unsoundJson(session.unsoundReadings()));
    return json;
}

std::optional<core::Calibration> calibrationOf(const FileReport& report, bool energyBalance) {
    if (energyBalance) {
        // The first test asks whether a balance was attempted, the second whether it succeeded.
        // There is no falling back on the steps' calibration when the balance was the one asked
        // for.
        if (!report.balance || !*report.balance) return std::nullopt;
        const core::EnergyBalance& b = **report.balance;
        return core::balanceCalibration(b);
    }
    const core::AnalysisState& s = report.session->analysis();
    // Both the heating line and the cooling curve must be done; with only one of them there is no
    // calibration to hand on.
    if (!s.LINEDONE || !s.EXPDONE) return std::nullopt;
    return s.calibration();
}
