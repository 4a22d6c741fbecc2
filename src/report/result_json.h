#pragma once
// The results of an evaluation as one JSON object, for scripts, and as the flat cells of
// one row of a results table.

#include "analysis/analysis_state.h"
#include "analysis/energy_balance.h"
#include "analysis/evaluation_session.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <utility>
#include <vector>

namespace core {

// Every result value under its name, plus R and DATANUM; "uncertainty" with the
// uncertainty of each (k = `coverage` times the standard uncertainty, k in "coverage"),
// "budget" with each input's contribution to those of C_P, ALPHA and Q,
// "instrument_uncertainty" with the stated u of R, U and T, and "residual_sd" with n, s
// and r1 of each fit. A value of a step that has not run successfully, an unknown
// uncertainty and every value that is not a finite number are null.
QJsonObject resultJson(const AnalysisState& state, double R, std::int32_t DATANUM, double coverage = 1);

// The energy balance: C_P, ALPHA, P0, "uncertainty" and "budget" of each, r1, n and
// "span" (its first and last sample's times); null where there is none.
QJsonValue energyBalanceJson(const EnergyBalanceResult& result, double coverage = 1);

// The wild readings of a measurement, one object each: "column" ("T" or "T_out"), "time"
// (s), "line" of the file, "value" as recorded, and "used", the local estimate that the
// results took in its place.
QJsonArray unsoundJson(const std::vector<EvaluationSession::UnsoundReading>& readings);

// The same results flat, for a table: the plain values in the order of their names, then
// "u_" and the name of each uncertainty, then "n_", "s_" and "r1_" and the name of each fit
// ("base", "linear", "exp"), "budget_" with the result and the input ("budget_C_P_R"), and
// where "energy_balance" is there (an object or null), eb_C_P, u_eb_C_P, eb_ALPHA,
// u_eb_ALPHA and their "budget_eb_" cells, and last "unsound", the wild readings in one cell
// ("T 1501 s line 1503; T_out 1800 s line 1802"). Other nested values are left out.
std::vector<std::pair<QString, QJsonValue>> flatResults(const QJsonObject& results);

// The version of the layout of the results' JSON, in every object as "layout_version": it
// goes up when a key goes or changes its meaning or unit, never for a key added.
inline constexpr int JSON_LAYOUT_VERSION = 1;

// The unit of a value of the JSON or a column of the table by its name ("C_P": "J/°C";
// "u_C_P", "eb_C_P", "u_eb_C_P", "budget_C_P_R" and "budget_eb_C_P_R" take C_P's; "s_base"
// and "eb_s": "°C"); empty for a count, a ratio, a coverage factor or a text.
QString quantityUnit(const QString& name);

// Every value of resultJson with a unit, under its name: the object of "units".
QJsonObject quantityUnits();

} // namespace core
