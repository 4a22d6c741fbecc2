/*
 * Formats results and their uncertainties as text: values with ±, budgets by share of the
 * variance, the inputs that were used, and the comparison with the energy balance. The callers
 * pass standard uncertainties and a coverage factor; the factor is multiplied in here, just before
 * formatting, so an already expanded uncertainty would be enlarged twice. Numbers are first
 * written with a point, which is then replaced by the decimal point asked for. Rounding rests on
 * two helpers: twoDigits for an uncertainty alone, and valueWithUncertainty for a pair that must
 * end at the same decimal place. No state is kept between calls.
 */
#include "report/uncertainty_text.h"

#include "report/step_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace core {

namespace {

// An input of the budget as the reader's language names it; R, U and T by their symbols.
QString budgetInputWord(BudgetInput input) {
    // R, U and T leave the switch to share the return below, which takes their untranslated symbol
    // from inputName; the words are translated here.
    switch (input) {
    case BudgetInput::Samples: return QCoreApplication::translate("Uncertainty", "samples");
    case BudgetInput::Switching: return QCoreApplication::translate("Uncertainty", "switching");
    case BudgetInput::Calibration: return QCoreApplication::translate("Uncertainty", "calibration");
    case BudgetInput::R:
    case BudgetInput::U:
    case BudgetInput::T: break;
    }
    return QString::fromLatin1(inputName(input));
}

// QString::number writes a point whatever the locale, so replacing '.' is enough to get the
// reader's decimal sign.
QString fixed(double value, int decimals, QChar decimalPoint) {
    return QString::number(value, 'f', decimals).replace('.', decimalPoint);
}

// An uncertainty with two significant digits.
QString twoDigits(double value, QChar decimalPoint) {
    // Written as !(value > 0) so that NaN is caught together with zero and negative values; log10
    // below needs a positive finite number. All of these print as "0", so a caller that must tell
    // "unknown" from zero has to test first, as budgetLine does.
    if (!(value > 0) || !std::isfinite(value)) return fixed(0, 0, decimalPoint);
    // The power of ten of the leading digit: 0.39 gives -1 and hence two decimals, "0.39"; 5 gives
    // 0 and one decimal, "5.0".
    const int magnitude = static_cast<int>(std::floor(std::log10(value)));
    if (magnitude < -5 || magnitude >= 6) return QString::number(value, 'e', 1).replace('.', decimalPoint);
    const int decimals = std::max(0, 1 - magnitude);
    const double unit = std::pow(10.0, magnitude - 1);
    // From 100 upwards no decimals are left to drop, so the value itself is rounded to its second
    // digit: for 1234 the magnitude is 3, the unit 100, and round(12.34) · 100 gives "1200".
    return fixed(magnitude > 1 ? std::round(value / unit) * unit : value, decimals, decimalPoint);
}

// "u(C_p)", or "2·u(C_p)" for a coverage factor of 2.
QString uncertaintySymbol(const QString& symbol, double coverage) {
    const QString u = QStringLiteral("u(") + symbol + ')';
    return coverage == 1 ? u : QString::number(coverage, 'g', 4) + QStringLiteral("·") + u;
}

// Joins with commas and a final "and": three items give "a, b and c", one gives itself, and none
// gives an empty string. The early return also keeps back() from being called on an empty list.
QString andList(const QStringList& items) {
    if (items.size() < 2) return items.join(QString());
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QCoreApplication::translate("Uncertainty", " and ") +
           items.back();
}

} // namespace

// Builds one sentence from parts: the kind of ±, the stated inputs with their values, those taken
// as exact, and the fixed list of what is left out. The two middle parts appear only when their
// lists are not empty.
QString uncertaintyScope(const InstrumentUncertainties& instruments, double coverage) {
    QStringList stated, exact;
    // Each stated one with its value, so that the line says which uncertainties the ± holds.
    auto percent = [](double fraction) { return QString::number(100 * fraction, 'g', 3) + QStringLiteral(" %"); };
    auto kelvin = [](double value) { return QString::number(value, 'g', 3) + QStringLiteral(" K"); };
    // The units differ by input: R is an absolute uncertainty in ohms, T one in kelvins, while U
    // is a fraction of the voltage and is shown in per cent, so 0.005 reads "0.5 %".
    const std::tuple<const char*, double, QString> inputs[] = {
        {"R", instruments.R, QString::number(instruments.R, 'g', 3) + QStringLiteral(" Ω")},
        {"U", instruments.U, percent(instruments.U)},
        {"T", instruments.T, kelvin(instruments.T)}};
    for (const auto& [name, value, shown] : inputs) {
        if (value > 0) stated << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(name), shown);
        else exact << QString::fromLatin1(name);
    }
    // The thermometer's two errors are named where they are stated.
    const std::tuple<const char*, double, QString> thermometer[] = {
        {QT_TRANSLATE_NOOP("Uncertainty", "the thermometer's scale"), instruments.Tscale, percent(instruments.Tscale)},
        {QT_TRANSLATE_NOOP("Uncertainty", "the sensors' offset"), instruments.Toffset, kelvin(instruments.Toffset)}};
    // Unlike R, U and T above, these two are not listed as exact when they are zero; they are
    // simply not mentioned. Their names are only marked for translation in the table and are
    // translated here, at the time of the call.
    for (const auto& [name, value, shown] : thermometer)
        if (value > 0) stated << QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("Uncertainty", name), shown);
    // The expanded wording ends in a comma because " of the samples' scatter" is appended to
    // either variant.
    const QString kind = coverage == 1 ? QCoreApplication::translate("Uncertainty", "± is the combined standard uncertainty")
                                       : QCoreApplication::translate("Uncertainty", "± is the expanded uncertainty, %1 times the combined standard "
                                                        "uncertainty,")
                                             .arg(QString::number(coverage, 'g', 4));
    QString text = kind + QCoreApplication::translate("Uncertainty", " of the samples' scatter");
    if (!stated.isEmpty()) text += QCoreApplication::translate("Uncertainty", " and the stated uncertainties of ") + andList(stated);
    if (!exact.isEmpty()) text += QCoreApplication::translate("Uncertainty", "; taken as exact: ") + andList(exact);
    return text + QCoreApplication::translate("Uncertainty", ". Not in it: the bias of the method (the heating line is fitted while the "
                                 "calorimeter already loses heat, about 2 % on C_p in the examples) and the choice "
                                 "of the intervals.");
}

namespace {

// Both pointers refer to string literals, which last for the whole program, so the struct can be
// returned and copied freely. The unit may hold "Ω" and therefore has to be decoded as UTF-8 by
// whoever prints it.
struct InputName {
    const char* name;
    const char* unit; // with its leading space; empty for a relative one
};

// Only the two names that contain a word are marked for translation. The plain symbols pass
// through translate() as well, which returns its source text when it finds no translation.
InputName statedInputName(StatedInput input) {
    switch (input) {
    case StatedInput::R: return {"R", " Ω"};
    case StatedInput::uR: return {"u(R)", " Ω"};
    case StatedInput::uU: return {"u(U)/U", ""};
    case StatedInput::uT: return {"u(T)", " K"};
    case StatedInput::uTscale: return {QT_TRANSLATE_NOOP("Uncertainty", "u(T) scale"), ""};
    case StatedInput::uToffset: return {QT_TRANSLATE_NOOP("Uncertainty", "u(T) offset"), " K"};
    }
    return {"", ""};
}

// The input's name as the user reads it.
QString shownName(const InputName& name) { return QCoreApplication::translate("Uncertainty", name.name); }

} // namespace

QString statedInputCaption(StatedInput input) { return shownName(statedInputName(input)); }

namespace {

QString resultSymbol(AnalysisStep step) {
    switch (step) {
    case AnalysisStep::HeatingLine: return QStringLiteral("C_p");
    case AnalysisStep::CoolingCurve: return QStringLiteral("α");
    case AnalysisStep::Integral: return QStringLiteral("Q");
    case AnalysisStep::Baseline: break;
    }
    return QCoreApplication::translate("Uncertainty", "the baseline");
}

} // namespace

namespace {
// Six significant digits without trailing zeros, so a stated input reads much as it was entered:
// 0.046 stays "0.046" and 4.60 becomes "4.6".
QString inputNumber(double value, QChar decimalPoint) {
    return QString::number(value, 'g', 6).replace(QLatin1Char('.'), decimalPoint);
}
} // namespace

QString statedInputsLine(const StepInputs& inputs, QChar decimalPoint) {
    const InstrumentUncertainties& u = inputs.instruments;
    const std::pair<StatedInput, double> stated[] = {{StatedInput::uR, u.R},         {StatedInput::uU, u.U},
                                                     {StatedInput::uT, u.T},         {StatedInput::uTscale, u.Tscale},
                                                     {StatedInput::uToffset, u.Toffset}};
    QStringList given, exact;
    // The order of the table is the order in the line. Here every input with a value of zero is
    // named as exact, the thermometer's scale and offset included, which differs from
    // uncertaintyScope.
    for (const auto& [input, value] : stated) {
        const InputName name = statedInputName(input);
        if (value > 0)
            given << shownName(name) + QStringLiteral(" = ") + inputNumber(value, decimalPoint) +
                         QString::fromUtf8(name.unit);
        else
            exact << shownName(name);
    }
    QString text = QStringLiteral("R = ") + inputNumber(inputs.R, decimalPoint) + QStringLiteral(" Ω");
    if (!given.isEmpty()) text += QCoreApplication::translate("Uncertainty", "; stated: ") + given.join(QStringLiteral(", "));
    if (!exact.isEmpty()) text += QCoreApplication::translate("Uncertainty", "; exact: ") + exact.join(QStringLiteral(", "));
    return text;
}

QString staleResultText(const StaleResult& stale, QChar decimalPoint) {
    auto number = [decimalPoint](double value) { return inputNumber(value, decimalPoint); };
    QStringList used, now;
    // The two lists grow in step, so the n-th new value belongs to the n-th name. For a u(U)/U
    // changed from 0.005 to 0.01 they hold "u(U)/U = 0.005" and "0.01". At least one change is
    // expected; without any, the sentence would have gaps where the values belong.
    for (const ChangedInput& changed : stale.changed) {
        const InputName name = statedInputName(changed.input);
        const QString unit = QString::fromUtf8(name.unit);
        used << shownName(name) + QStringLiteral(" = ") + number(changed.used) + unit;
        now << number(changed.now) + unit;
    }
    // All five pieces are filled in by one arg() call, so text inserted for one place is not
    // searched for further place markers. The button is named through stepCaption, which keeps the
    // advice the same as the caption on screen.
    return QCoreApplication::translate("Uncertainty", "%1 holds %2, now %3: press \"%4\" again to take %5 in.")
        .arg(resultSymbol(stale.step), andList(used), andList(now), stepCaption(stale.step),
             used.size() == 1 ? QCoreApplication::translate("Uncertainty", "it") : QCoreApplication::translate("Uncertainty", "them"));
}

QString budgetLine(const QString& symbol, const ErrorParts& parts, const QString& unit, double coverage,
                   QChar decimalPoint) {
    const double total = parts.total();
    // This has to come before twoDigits, which would print an infinite or NaN uncertainty as "0".
    // Testing the product also catches a finite total that overflows when multiplied by the
    // coverage factor.
    if (!std::isfinite(coverage * total))
        return uncertaintySymbol(symbol, coverage) + QCoreApplication::translate("Uncertainty", " is unknown: not a finite number");
    QString text = uncertaintySymbol(symbol, coverage) + QStringLiteral(" = ") +
                   twoDigits(coverage * total, decimalPoint) + ' ' + unit;
    // A zero total has no shares to name, and returning here avoids the division by total² below.
    if (!(total > 0)) return text;
    std::vector<std::pair<double, BudgetInput>> shares;
    for (BudgetInput input : BUDGET_INPUTS) {
        // Shares are ratios of squares, so the coverage factor cancels out and is not applied:
        // parts of 3 and 4 in a total of 5 give 9/25 = 36 % and 16/25 = 64 %.
        const double share = parts.of(input) * parts.of(input) / (total * total);
        // Half a per cent is the smallest share that lround turns into 1, so no input is listed
        // with "0 %". Because of this cut and the rounding, the printed shares need not add up to
        // 100.
        if (share >= 0.005) shares.emplace_back(share, input);
    }
    // The stable sort keeps inputs with equal shares in the order of BUDGET_INPUTS, so the line
    // does not change from run to run.
    std::stable_sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList named;
    for (const auto& [share, input] : shares)
        named << QStringLiteral("%1 %2 %").arg(budgetInputWord(input)).arg(std::lround(100 * share));
    return text + QStringLiteral(": ") + named.join(QStringLiteral(", "));
}

QString valueWithUncertainty(double value, std::optional<double> uncertainty, QChar decimalPoint) {
    // A missing, zero, negative or non-finite uncertainty gives the value alone; the same goes for
    // a value that is not finite. Past this test log10 of the uncertainty is defined.
    if (!uncertainty || !(*uncertainty > 0) || !std::isfinite(*uncertainty) || !std::isfinite(value))
        return QString::number(value, 'g', 5).replace('.', decimalPoint);
    // The place of the uncertainty's second significant digit.
    const int last = static_cast<int>(std::floor(std::log10(*uncertainty))) - 1;
    // The larger of the two sets the notation, so a value near zero with a sizeable uncertainty is
    // not pushed into powers of ten. It is also above zero even for a value of 0, which the
    // logarithm below needs.
    const double largest = std::max(std::fabs(value), *uncertainty);
    const int magnitude = static_cast<int>(std::floor(std::log10(largest)));
    // Plain notation serves from 0.001 up to just below a million. For 407.566 ± 0.39 the last
    // place is -2, so both get two decimals: "407.57 ± 0.39".
    if (magnitude >= -3 && magnitude < 6) {
        // Above the units the digits past the uncertainty's are rounded away too.
        auto rounded = [last](double x) {
            const double unit = std::pow(10.0, last);
            return last > 0 ? std::round(x / unit) * unit : x;
        };
        // When the last place is at or above the units there are no decimals, and the lambda does
        // the rounding: 12344 ± 678 has its last place at 1, the tens, and reads "12340 ± 680".
        const int decimals = std::max(0, -last);
        return fixed(rounded(value), decimals, decimalPoint) + QStringLiteral(" ± ") +
               fixed(rounded(*uncertainty), decimals, decimalPoint);
    }
    // Both numbers are divided by the same power of ten, and the decimals count from there to the
    // last place: 2.34E-5 ± 1.2E-6 has magnitude -5 and last place -7, hence two decimals and
    // "(2.34 ± 0.12)E-5".
    const double scale = std::pow(10.0, magnitude);
    const int decimals = std::max(0, magnitude - last);
    return '(' + fixed(value / scale, decimals, decimalPoint) + QStringLiteral(" ± ") +
           fixed(*uncertainty / scale, decimals, decimalPoint) + QStringLiteral(")E") + QString::number(magnitude);
}

// Picks symbol, value, uncertainty and unit for the step, then formats them in one way for all.
// The texts are not translated and use a point as decimal sign.
QString mainResultLine(AnalysisStep step, const AnalysisState& s, double coverage) {
    struct Line {
        const char* name;
        double value;
        std::optional<double> uncertainty;
        const char* unit;
    };
    const Line line = [&s, step]() -> Line {
        switch (step) {
        case AnalysisStep::Baseline:
            return {"a_zero", s.A0, s.u.A0, "°C/s"};
        case AnalysisStep::HeatingLine:
            return {"C_p", s.C_P, s.u.C_P, "J/°C"};
        case AnalysisStep::CoolingCurve:
            // Without a C_p (a cooling-only run) the cooling constant itself.
            if (!std::isfinite(s.ALPHA)) return {"β", s.BETA, s.u.BETA, "1/s"};
            return {"α", s.ALPHA, s.u.ALPHA, "W/°C"};
        case AnalysisStep::Integral:
            break;
        }
        return {"Q", s.Q, s.u.Q, "J"};
    }();
    // An unknown uncertainty stays unknown rather than becoming zero, since the remarks below
    // depend on the difference.
    const std::optional<double> expanded =
        line.uncertainty ? std::optional(coverage * *line.uncertainty) : std::nullopt;
    QString text = QString::fromUtf8(line.name) + " = " + valueWithUncertainty(line.value, expanded) + ' ' +
                   QString::fromUtf8(line.unit);
    // A finite uncertainty needs no remark. If it is set but not finite, valueWithUncertainty has
    // already dropped the ±, and the next line says why.
    if (expanded && std::isfinite(*expanded)) return text;
    if (expanded) return text + " (uncertainty unknown: not a finite number)";
    // For the integral this reason is tested first; the advice about the calibration's
    // uncertainties is given only when the temperature noise is known.
    if (step == AnalysisStep::Integral && !s.u.DELTAT) return text + " (uncertainty unknown: too few samples to tell the sensor noise)";
    if (step == AnalysisStep::Integral)
        return text + " (uncertainty unknown: the calibration's is not known; give --cp-base-u and --alpha-base-u)";
    return text + " (uncertainty unknown)";
}

// The baseline has no budget line, and the cooling step offers only that of α, so there is none
// for the β that mainResultLine may show instead.
QString mainBudgetLine(AnalysisStep step, const AnalysisState& s, double coverage) {
    const ResultBudgets& b = s.budget;
    switch (step) {
    case AnalysisStep::Baseline:
        return {};
    case AnalysisStep::HeatingLine:
        return b.C_P ? budgetLine(QStringLiteral("C_p"), *b.C_P, QStringLiteral("J/°C"), coverage) : QString();
    case AnalysisStep::CoolingCurve:
        return b.ALPHA ? budgetLine(QStringLiteral("α"), *b.ALPHA, QStringLiteral("W/°C"), coverage) : QString();
    case AnalysisStep::Integral:
        break;
    }
    return b.Q ? budgetLine(QStringLiteral("Q"), *b.Q, QStringLiteral("J"), coverage) : QString();
}

QString energyBalanceLine(const EnergyBalance& b, QChar decimalPoint, double coverage) {
    return QCoreApplication::translate("Uncertainty", "Energy balance: C_p = %1 J/°C, α = %2 W/°C")
        .arg(valueWithUncertainty(b.C_P, coverage * b.uC_P, decimalPoint),
             valueWithUncertainty(b.ALPHA, coverage * b.uALPHA, decimalPoint));
}

// Both statistics describe the residuals themselves, so no coverage factor applies. The sample
// count is filled in by a second arg() call, which takes the lowest marker still open, %3.
QString energyBalanceMisfit(const EnergyBalance& b, QChar decimalPoint) {
    return QCoreApplication::translate("Uncertainty", "misfit: s = %1 °C, r₁ = %2 over %3 samples")
        .arg(QString::number(b.residuals.s, 'g', 2).replace('.', decimalPoint),
             QString::number(b.residuals.r1, 'f', 2).replace('.', decimalPoint))
        .arg(b.residuals.n);
}

QStringList energyBalanceBudget(const EnergyBalance& b, QChar decimalPoint, double coverage) {
    return {budgetLine(QStringLiteral("C_p"), b.budget.C_P, QStringLiteral("J/°C"), coverage, decimalPoint),
            budgetLine(QStringLiteral("α"), b.budget.ALPHA, QStringLiteral("W/°C"), coverage, decimalPoint),
            budgetLine(QStringLiteral("P₀"), b.budget.P0, QStringLiteral("W"), coverage, decimalPoint)};
}

// Without a heating-line step that ran and left a finite C_p there is nothing to compare, and the
// result is empty. Otherwise the difference is relative to the energy balance: 407.6 against 400
// gives 100 · (1.019 − 1) = "1.9 %".
QString methodComparison(const AnalysisState& s, const EnergyBalance& b, QChar decimalPoint) {
    if (!s.ran[static_cast<int>(AnalysisStep::HeatingLine)] || !std::isfinite(s.C_P)) return {};
    const double percent = 100 * (s.C_P / b.C_P - 1);
    const QString amount = QString::number(std::fabs(percent), 'f', 1).replace('.', decimalPoint);
    // The direction is told in words, so the amount was made positive above. Heat lost during
    // heating can only explain a C_p that comes out too high, which is why the other sentence
    // gives no cause.
    if (percent >= 0)
        return QCoreApplication::translate("Uncertainty", "the method's C_p is %1 % higher: its heating line ignores the heat lost meanwhile")
            .arg(amount);
    return QCoreApplication::translate("Uncertainty", "the method's C_p is %1 % lower than the energy balance's").arg(amount);
}

} // namespace core
