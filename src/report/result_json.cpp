#include "report/result_json.h"

#include "report/result_table.h"

#include "analysis/analysis_steps.h"

#include <QJsonArray>

#include <cmath>

namespace core {

namespace {

QJsonValue number(double value) { return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null); }

QJsonValue numberIf(bool computed, double value) { return computed ? number(value) : QJsonValue(QJsonValue::Null); }

const char* const FITS[] = {"base", "linear", "exp"};

} // namespace

QJsonObject resultJson(const AnalysisState& s, double R, std::int32_t DATANUM) {
    auto ran = [&s](AnalysisStep step) { return s.ran[static_cast<int>(step)]; };
    const bool base = ran(AnalysisStep::Base), line = ran(AnalysisStep::Linear), exp = ran(AnalysisStep::Exp),
               integral = ran(AnalysisStep::Integral);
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
        {"INT", integral, s.INT},     {"T1", integral, s.T1},
        {"T_INFT", integral, s.T_INFT}, {"T_CHAM", integral, s.T_CHAM},
        {"T_T", integral, s.T_T},     {"DELTAT", integral, s.DELTAT},
        {"Q", integral, s.Q},         {"R", true, R},
    };
    QJsonObject json;
    for (const auto& v : values) json.insert(QLatin1String(v.name), numberIf(v.computed, v.value));
    const CoolingTimes times = coolingTimes(s);
    json.insert(QStringLiteral("TAU"), numberIf(exp, times.tau));
    json.insert(QStringLiteral("HALF_LIFE"), numberIf(exp, times.halfLife));
    json.insert(QStringLiteral("DATANUM"), DATANUM);

    const Uncertainties& u = s.u;
    const std::pair<const char*, const std::optional<double>*> uncertainties[] = {
        {"A0", &u.A0},       {"T0", &u.T0},       {"A", &u.A},         {"T_ZERO", &u.T_ZERO},
        {"C_P", &u.C_P},     {"C_P_BASE", &u.C_P_BASE}, {"T_0", &u.T_0}, {"BETA", &u.BETA},
        {"T_OUT", &u.T_OUT}, {"ALPHA", &u.ALPHA}, {"ALPHA_BASE", &u.ALPHA_BASE}, {"DELTAT", &u.DELTAT},
        {"Q", &u.Q},
    };
    QJsonObject uncertainty;
    for (const auto& [name, value] : uncertainties) {
        // An uncertainty belongs to its value: none where the value is not known.
        const bool known = *value && !json.value(QLatin1String(name)).isNull();
        uncertainty.insert(QLatin1String(name), known ? number(**value) : QJsonValue(QJsonValue::Null));
    }
    uncertainty.insert(QStringLiteral("TAU"), exp && times.uTau ? number(*times.uTau) : QJsonValue(QJsonValue::Null));
    uncertainty.insert(QStringLiteral("HALF_LIFE"),
                       exp && times.uHalfLife ? number(*times.uHalfLife) : QJsonValue(QJsonValue::Null));
    json.insert(QStringLiteral("uncertainty"), uncertainty);

    QJsonObject residualSd;
    const Residuals* fits[] = {&s.baseResiduals, &s.lineResiduals, &s.expResiduals};
    for (int i = 0; i < 3; ++i) {
        const Residuals& r = *fits[i];
        residualSd.insert(QLatin1String(FITS[i]),
                          r.n == 0 || !s.ran[i] ? QJsonValue(QJsonValue::Null)
                                                : QJsonObject{{"n", r.n}, {"s", number(r.s)}, {"r1", number(r.r1)}});
    }
    json.insert(QStringLiteral("residual_sd"), residualSd);
    return json;
}

QJsonValue energyBalanceJson(const EnergyBalanceResult& result) {
    if (!result.balance) return QJsonValue(QJsonValue::Null);
    const EnergyBalance& b = *result.balance;
    return QJsonObject{
        {"C_P", number(b.C_P)},
        {"ALPHA", number(b.ALPHA)},
        {"P0", number(b.P0)},
        {"uncertainty", QJsonObject{{"C_P", number(b.uC_P)}, {"ALPHA", number(b.uALPHA)}, {"P0", number(b.uP0)}}},
        {"r1", number(b.residuals.r1)},
        {"n", b.residuals.n},
        {"span", QJsonArray{number(b.first), number(b.last)}},
    };
}

std::vector<std::pair<QString, QJsonValue>> flatResults(const QJsonObject& results) {
    std::vector<std::pair<QString, QJsonValue>> cells;
    for (auto it = results.begin(); it != results.end(); ++it)
        if (!it.value().isObject() && !it.value().isArray()) cells.emplace_back(it.key(), it.value());
    const QJsonObject uncertainty = results.value(QStringLiteral("uncertainty")).toObject();
    for (auto it = uncertainty.begin(); it != uncertainty.end(); ++it)
        cells.emplace_back(QStringLiteral("u_") + it.key(), it.value());
    const QJsonObject residualSd = results.value(QStringLiteral("residual_sd")).toObject();
    for (const char* fit : FITS) {
        const QJsonObject of = residualSd.value(QLatin1String(fit)).toObject();
        for (const char* figure : {"n", "s", "r1"})
            cells.emplace_back(QLatin1String(figure) + QLatin1Char('_') + QLatin1String(fit),
                               of.value(QLatin1String(figure)));
    }
    if (results.contains(QStringLiteral("energy_balance"))) {
        const QJsonObject balance = results.value(QStringLiteral("energy_balance")).toObject();
        const QJsonObject u = balance.value(QStringLiteral("uncertainty")).toObject();
        for (const char* name : {"C_P", "ALPHA"}) {
            cells.emplace_back(QStringLiteral("eb_") + QLatin1String(name), balance.value(QLatin1String(name)));
            cells.emplace_back(QStringLiteral("u_eb_") + QLatin1String(name), u.value(QLatin1String(name)));
        }
    }
    return cells;
}

} // namespace core
