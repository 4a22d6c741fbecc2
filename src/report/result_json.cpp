/*
 * Builds nested JSON from the state of an evaluation, and turns such an object into the flat name
 * and value pairs of a table row. resultJson inserts the plain values first and reads them back to
 * decide which uncertainties and budgets may appear, so the order of its insertions matters. The
 * coverage factor is multiplied in while the JSON is built; flatResults copies the figures as they
 * stand and must not scale them again. It also reads "energy_balance" and "unsound", keys that
 * resultJson does not set. quantityUnit strips the name prefixes that flatResults puts on.
 */
#include "report/result_json.h"

#include "report/result_table.h"

#include "analysis/analysis_steps.h"

#include <QJsonArray>

#include <cmath>

namespace core {

namespace {

// JSON has no notation for NaN or infinity, so both become null, the same null that numberIf gives
// for a value that was not computed.
QJsonValue number(double value) { return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null); }

// The flag is asked before the number: a field whose step did not run could hold a finite number
// such as 0, which a reader would take for a measurement.
QJsonValue numberIf(bool computed, double value) { return computed ? number(value) : QJsonValue(QJsonValue::Null); }

// The order counts: resultJson uses one index for these names, its list of residuals and s.ran.
// flatResults looks the fits up under the same names.
const char* const FITS[] = {"base", "linear", "exp"};

// Each input's contribution, k times the root of its share of the variance.
QJsonObject budgetJson(const ErrorParts& parts, double coverage) {
    // The contributions carry the same factor as the uncertainties they explain: 0.3 at coverage 2
    // is written as 0.6.
    QJsonObject budget;
    for (BudgetInput input : BUDGET_INPUTS)
        budget.insert(QLatin1String(inputName(input)), number(coverage * parts.of(input)));
    return budget;
}

// The budget entries of a results object, as "budget_" cells with the prefix.
void addBudgetCells(std::vector<std::pair<QString, QJsonValue>>& cells, const QJsonObject& budget,
                    const QString& prefix, std::initializer_list<const char*> results) {
    for (const char* result : results) {
        // A null or absent result becomes an empty object here, whose lookups give undefined
        // values. The cells are added all the same, so the set of columns does not depend on which
        // results are known.
        const QJsonObject of = budget.value(QLatin1String(result)).toObject();
        for (BudgetInput input : BUDGET_INPUTS)
            cells.emplace_back(QStringLiteral("budget_") + prefix + QLatin1String(result) + '_' +
                                   QLatin1String(inputName(input)),
                               of.value(QLatin1String(inputName(input))));
    }
}

} // namespace

QJsonObject resultJson(const AnalysisState& s, double R, std::int32_t DATANUM, double coverage) {
    auto ran = [&s](AnalysisStep step) { return s.ran[static_cast<int>(step)]; };
    const bool base = ran(AnalysisStep::Baseline), line = ran(AnalysisStep::HeatingLine), exp = ran(AnalysisStep::CoolingCurve),
               integral = ran(AnalysisStep::Integral);
    // Each value is paired with the flag that says whether it counts. The calibration values
    // ending in _BASE hang on LINEDONE and EXPDONE instead of the steps' flags, so they can be
    // present while the heating line or cooling curve has not run. R is an argument and needs no
    // step.
    const struct {
        const char* name;
        bool computed;
        double value;
    } values[] = {
        {"A0", base, s.A0},           {"T0", base, s.T0},
        {"A", line, s.A},             {"T_ZERO", line, s.T_ZERO},
        {"U_H", line, s.U_H},         {"C_P", line, s.C_P},
        {"C_P_BASE", s.LINEDONE, s.C_P_BASE},
        {"T_0", exp, s.T_0},          {"BETA", exp, s.BETA},
        {"T_OUT", exp, s.T_OUT},      {"ALPHA", exp, s.ALPHA},
        {"ALPHA_BASE", s.EXPDONE, s.ALPHA_BASE},
        {"P0_BASE", s.EXPDONE, s.P0_BASE},
        {"INT", integral, s.INT},     {"T1", integral, s.T1},
        {"T_INFT", integral, s.T_INFT}, {"T_CHAM", integral, s.T_CHAM},
        {"T_T", integral, s.T_T},     {"DELTAT", integral, s.DELTAT},
        {"Q", integral, s.Q},         {"R", true, R},
    };
    QJsonObject json;
    for (const auto& v : values) json.insert(QLatin1String(v.name), numberIf(v.computed, v.value));
    // Computed even where the cooling curve has not run: a BETA of 0 then gives infinity, and the
    // exp flag below turns the times into null.
    const CoolingTimes times = coolingTimes(s);
    json.insert(QStringLiteral("TAU"), numberIf(exp, times.tau));
    json.insert(QStringLiteral("HALF_LIFE"), numberIf(exp, times.halfLife));
    json.insert(QStringLiteral("DATANUM"), DATANUM);

    const Uncertainties& u = s.u;
    // Each name must match a key already inserted in json. A misspelt one would look up an
    // undefined value, which is not null, and the test for a known value would let its uncertainty
    // through. In the loop *value is the optional and **value the number inside it.
    const std::pair<const char*, const std::optional<double>*> uncertainties[] = {
        {"A0", &u.A0},       {"T0", &u.T0},       {"A", &u.A},         {"T_ZERO", &u.T_ZERO},
        {"C_P", &u.C_P},     {"C_P_BASE", &u.C_P_BASE}, {"T_0", &u.T_0}, {"BETA", &u.BETA},
        {"T_OUT", &u.T_OUT}, {"ALPHA", &u.ALPHA}, {"ALPHA_BASE", &u.ALPHA_BASE}, {"P0_BASE", &u.P0_BASE}, {"DELTAT", &u.DELTAT},
        {"Q", &u.Q},
    };
    QJsonObject uncertainty;
    for (const auto& [name, value] : uncertainties) {
        // An uncertainty belongs to its value: none where the value is not known.
        const bool known = *value && !json.value(QLatin1String(name)).isNull();
        uncertainty.insert(QLatin1String(name), known ? number(coverage * **value) : QJsonValue(QJsonValue::Null));
    }
    // TAU and HALF_LIFE stay out of the table above because their uncertainties are derived in the
    // local `times` and are not fields of s.u.
    uncertainty.insert(QStringLiteral("TAU"),
                       exp && times.uTau ? number(coverage * *times.uTau) : QJsonValue(QJsonValue::Null));
    uncertainty.insert(QStringLiteral("HALF_LIFE"),
                       exp && times.uHalfLife ? number(coverage * *times.uHalfLife) : QJsonValue(QJsonValue::Null));
    json.insert(QStringLiteral("uncertainty"), uncertainty);
    json.insert(QStringLiteral("coverage"), coverage);

    const std::pair<const char*, const std::optional<ErrorParts>*> budgets[] = {
        {"C_P", &s.budget.C_P}, {"ALPHA", &s.budget.ALPHA}, {"Q", &s.budget.Q}};
    QJsonObject budget;
    for (const auto& [name, parts] : budgets) {
        // The rule of the uncertainties again: if C_P came out as NaN, its entry in json is null
        // and its budget becomes null too.
        const bool known = *parts && !json.value(QLatin1String(name)).isNull();
        budget.insert(QLatin1String(name), known ? QJsonValue(budgetJson(**parts, coverage)) : QJsonValue(QJsonValue::Null));
    }
    json.insert(QStringLiteral("budget"), budget);
    // These go in as stated, without the coverage factor, unlike the uncertainties and budgets
    // above.
    json.insert(QStringLiteral("instrument_uncertainty"),
                QJsonObject{{"R", s.instruments.R},
                            {"U", s.instruments.U},
                            {"T", s.instruments.T},
                            {"T_scale", s.instruments.Tscale},
                            {"T_offset", s.instruments.Toffset}});

    QJsonObject residualSd;
    const Residuals* fits[] = {&s.baseResiduals, &s.lineResiduals, &s.expResiduals};
    // One index serves three arrays, so the first three values of AnalysisStep have to be the
    // baseline, the heating line and the cooling curve, in that order.
    for (int i = 0; i < 3; ++i) {
        const Residuals& r = *fits[i];
        // A fit without samples, or one whose step is not marked as run, keeps its key with null,
        // so the object has the same three keys for every evaluation.
        residualSd.insert(QLatin1String(FITS[i]),
                          r.n == 0 || !s.ran[i] ? QJsonValue(QJsonValue::Null)
                                                : QJsonObject{{"n", r.n}, {"s", number(r.s)}, {"r1", number(r.r1)}});
    }
    json.insert(QStringLiteral("residual_sd"), residualSd);
    return json;
}

QJsonValue energyBalanceJson(const EnergyBalanceResult& result, double coverage) {
    // Null instead of an empty object lets a reader tell "no balance" from a balance whose figures
    // are unknown.
    if (!result) return QJsonValue(QJsonValue::Null);
    const EnergyBalance& b = *result;
    return QJsonObject{
        {"C_P", number(b.C_P)},
        {"ALPHA", number(b.ALPHA)},
        {"P0", number(b.P0)},
        {"uncertainty", QJsonObject{{"C_P", number(coverage * b.uC_P)},
                                    {"ALPHA", number(coverage * b.uALPHA)},
                                    {"P0", number(coverage * b.uP0)}}},
        {"budget", QJsonObject{{"C_P", budgetJson(b.budget.C_P, coverage)},
                               {"ALPHA", budgetJson(b.budget.ALPHA, coverage)},
                               {"P0", budgetJson(b.budget.P0, coverage)}}},
        {"s", number(b.residuals.s)},
        {"r1", number(b.residuals.r1)},
        {"n", b.residuals.n},
        {"span", QJsonArray{number(b.first), number(b.last)}},
    };
}

QJsonArray unsoundJson(const std::vector<EvaluationSession::UnsoundReading>& readings) {
    // Without wild readings the array is empty, which flatResults turns into an empty "unsound"
    // text.
    QJsonArray list;
    for (const EvaluationSession::UnsoundReading& r : readings)
        list.append(QJsonObject{{"column", r.column == ReadingColumn::T ? "T" : "T_out"},
                                {"time", number(r.time)},
                                {"line", r.line},
                                {"value", number(r.value)},
                                {"used", number(r.local)}});
    return list;
}

std::vector<std::pair<QString, QJsonValue>> flatResults(const QJsonObject& results) {
    std::vector<std::pair<QString, QJsonValue>> cells;
    // QJsonObject iterates in the order of its keys, which gives the columns their order. A null
    // is neither object nor array, so a value that is not known still gets its cell.
    for (auto it = results.begin(); it != results.end(); ++it)
        if (!it.value().isObject() && !it.value().isArray()) cells.emplace_back(it.key(), it.value());
    const QJsonObject uncertainty = results.value(QStringLiteral("uncertainty")).toObject();
    for (auto it = uncertainty.begin(); it != uncertainty.end(); ++it)
        cells.emplace_back(QStringLiteral("u_") + it.key(), it.value());
    const QJsonObject residualSd = results.value(QStringLiteral("residual_sd")).toObject();
    // Runs over the fixed names and not over the keys found: where "linear" is null, n_linear,
    // s_linear and r1_linear are still added, with undefined values.
    for (const char* fit : FITS) {
        const QJsonObject of = residualSd.value(QLatin1String(fit)).toObject();
        for (const char* figure : {"n", "s", "r1"})
            cells.emplace_back(QLatin1String(figure) + QLatin1Char('_') + QLatin1String(fit),
                               of.value(QLatin1String(figure)));
    }
    addBudgetCells(cells, results.value(QStringLiteral("budget")).toObject(), QString(), {"C_P", "ALPHA", "Q"});
    // Asks for the key, not for a value: with a null balance the lookups below find nothing, but
    // the columns stay, so rows with and without a balance line up. The balance's P0 gets no cell.
    if (results.contains(QStringLiteral("energy_balance"))) {
        const QJsonObject balance = results.value(QStringLiteral("energy_balance")).toObject();
        const QJsonObject u = balance.value(QStringLiteral("uncertainty")).toObject();
        for (const char* name : {"C_P", "ALPHA"}) {
            cells.emplace_back(QStringLiteral("eb_") + QLatin1String(name), balance.value(QLatin1String(name)));
            cells.emplace_back(QStringLiteral("u_eb_") + QLatin1String(name), u.value(QLatin1String(name)));
        }
        for (const char* figure : {"s", "r1"})
            cells.emplace_back(QStringLiteral("eb_") + QLatin1String(figure), balance.value(QLatin1String(figure)));
        addBudgetCells(cells, balance.value(QStringLiteral("budget")).toObject(), QStringLiteral("eb_"),
                       {"C_P", "ALPHA"});
    }
    QStringList unsound;
    for (const QJsonValue& reading : results.value(QStringLiteral("unsound")).toArray()) {
        const QJsonObject r = reading.toObject();
        // The first arg call fills %1 and %2 together and the second fills %3. Ten significant
        // digits in 'g' format write a time of 1501 as "1501", without trailing zeros.
        unsound << QStringLiteral("%1 %2 s line %3")
                       .arg(r.value(QStringLiteral("column")).toString(),
                            QString::number(r.value(QStringLiteral("time")).toDouble(), 'g', 10))
                       .arg(r.value(QStringLiteral("line")).toInt());
    }
    // Added even when there is nothing to report, so that the last column is there in every row.
    cells.emplace_back(QStringLiteral("unsound"), unsound.join(QStringLiteral("; ")));
    return cells;
}

namespace {

// The quantities of resultJson with their units.
const std::pair<const char*, const char*> UNITS[] = {
    {"A0", "°C/s"},     {"T0", "°C"},      {"A", "°C/s"},     {"T_ZERO", "°C"},  {"U_H", "V"},
    {"C_P", "J/°C"},    {"C_P_BASE", "J/°C"}, {"T_0", "°C"},   {"BETA", "1/s"},   {"T_OUT", "°C"},
    {"ALPHA", "W/°C"},  {"ALPHA_BASE", "W/°C"}, {"P0_BASE", "W"}, {"INT", "°C·s"}, {"T1", "s"},
    {"T_INFT", "s"},    {"T_CHAM", "°C"},  {"T_T", "°C"},     {"DELTAT", "°C"},  {"Q", "J"},
    {"R", "Ω"},         {"TAU", "s"},      {"HALF_LIFE", "s"}, {"P0", "W"},
};

} // namespace

QString quantityUnit(const QString& name) {
    QString base = name;
    // The prefixes come off from the outside in. "budget_eb_C_P_R" loses "budget_" and its last
    // section to become "eb_C_P", then "eb_" to become "C_P". Cutting one section works only while
    // the name of an input holds no underscore.
    if (base.startsWith(QStringLiteral("budget_"))) base = base.mid(7).section('_', 0, -2); // budget_C_P_R: C_P
    // The comparison is case-sensitive, so the voltage "U_H" stays whole. "u_eb_C_P" needs this
    // step before the next one, as "eb_" is only then in front.
    if (base.startsWith(QStringLiteral("u_"))) base = base.mid(2);
    if (base.startsWith(QStringLiteral("eb_"))) base = base.mid(3);
    // The standard deviations are not in UNITS, so they are caught here: "s_linear" directly,
    // "eb_s" as the "s" left over. "n_base" and "r1_base" match nothing and end in the empty
    // string.
    if (base == QStringLiteral("s") || base.startsWith(QStringLiteral("s_"))) return QStringLiteral("°C");
    for (const auto& [quantity, unit] : UNITS)
        if (base == QLatin1String(quantity)) return QString::fromUtf8(unit);
    return {};
}

QJsonObject quantityUnits() {
    QJsonObject units;
    // P0 is listed too, although resultJson writes only P0_BASE: it is a key of energyBalanceJson.
    for (const auto& [quantity, unit] : UNITS) units.insert(QLatin1String(quantity), QString::fromUtf8(unit));
    return units;
}

} // namespace core
