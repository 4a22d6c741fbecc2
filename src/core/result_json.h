#pragma once
// The results of an evaluation as one JSON object, for scripts.

#include "core/analysis_state.h"

#include <QJsonObject>

namespace core {

// Every result value under its name, plus R and DATANUM. Non-finite values are the
// strings "NaN", "Infinity" and "-Infinity".
QJsonObject resultJson(const AnalysisState& state, double R, std::int32_t DATANUM);

} // namespace core
