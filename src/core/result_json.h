#pragma once
// The results of an evaluation as one JSON object, for scripts, and as the flat cells of
// one row of a results table.

#include "core/analysis_state.h"

#include <QJsonObject>
#include <QString>

#include <utility>
#include <vector>

namespace core {

// Every result value under its name, plus R and DATANUM; "uncertainty" with the standard
// uncertainty of each, and "residual_sd" with n, s and r1 of each fit. A value of a step
// that has not run successfully, an unknown uncertainty and every value that is not a
// finite number are null.
QJsonObject resultJson(const AnalysisState& state, double R, std::int32_t DATANUM);

// The same results flat, for a table: the plain values in the order of their names, then
// "u_" and the name of each uncertainty, then "n_", "s_" and "r1_" and the name of each fit
// ("base", "linear", "exp"). Nested objects other than these two are left out.
std::vector<std::pair<QString, QJsonValue>> flatResults(const QJsonObject& results);

} // namespace core
