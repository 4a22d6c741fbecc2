/*
 * Turns an AnalysisState into one nested JSON object. Plain values go in first, then the
 * "uncertainty" and "residual_sd" objects, each built from a table that pairs a name with a member
 * of the state. Doubles pass through one conversion, so that the three parts write non-finite
 * values alike. The state is read and not changed.
 */
#include "core/result_json.h"

#include <cmath>

namespace core {

namespace {

// JSON has no literal for NaN or the infinities, so they become strings; a reader must expect a
// string where a number usually stands.
QJsonValue number(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    return value;
}

} // namespace

QJsonObject resultJson(const AnalysisState& s, double R, std::int32_t DATANUM) {
    const std::pair<const char*, double> values[] = {
        {"A0", s.A0},         {"T0", s.T0},       {"A", s.A},         {"T_ZERO", s.T_ZERO},
        {"U_H", s.U_H},       {"C_P", s.C_P},     {"C_P_BASE", s.C_P_BASE}, {"T_0", s.T_0},
        {"BETA", s.BETA},     {"T_OUT", s.T_OUT}, {"ALPHA", s.ALPHA}, {"ALPHA_BASE", s.ALPHA_BASE},
        {"INT", s.INT},       {"T1", s.T1},       {"T_INFT", s.T_INFT}, {"T_CHAM", s.T_CHAM},
        {"T_T", s.T_T},       {"DELTAT", s.DELTAT}, {"Q", s.Q},       {"R", R},
    };
    QJsonObject json;
    // The order of the table does not reach the output, since QJsonObject keeps its keys sorted.
    for (const auto& [name, value] : values) json.insert(QLatin1String(name), number(value));
    json.insert(QStringLiteral("DATANUM"), DATANUM);

    const Uncertainties& u = s.u;
    const std::pair<const char*, const std::optional<double>*> uncertainties[] = {
        {"A0", &u.A0},       {"T0", &u.T0},       {"A", &u.A},         {"T_ZERO", &u.T_ZERO},
        {"C_P", &u.C_P},     {"C_P_BASE", &u.C_P_BASE}, {"T_0", &u.T_0}, {"BETA", &u.BETA},
        {"T_OUT", &u.T_OUT}, {"ALPHA", &u.ALPHA}, {"ALPHA_BASE", &u.ALPHA_BASE}, {"DELTAT", &u.DELTAT},
        {"Q", &u.Q},
    };
    QJsonObject uncertainty;
    // An empty optional is written as null under its name, so the key is present either way and 0
    // still means an uncertainty of zero.
    for (const auto& [name, value] : uncertainties)
        uncertainty.insert(QLatin1String(name), *value ? number(**value) : QJsonValue(QJsonValue::Null));
    json.insert(QStringLiteral("uncertainty"), uncertainty);

    QJsonObject residualSd;
    const std::pair<const char*, const Residuals*> fits[] = {
        {"base", &s.baseResiduals}, {"linear", &s.lineResiduals}, {"exp", &s.expResiduals}};
    // A fit without residuals (n of 0) becomes null as a whole, in place of an object whose s
    // would mean nothing.
    for (const auto& [name, residuals] : fits)
        residualSd.insert(QLatin1String(name),
                          residuals->n == 0 ? QJsonValue(QJsonValue::Null)
                                            : QJsonObject{{"n", residuals->n}, {"s", number(residuals->s)}});
    json.insert(QStringLiteral("residual_sd"), residualSd);
    return json;
}

} // namespace core
