#pragma once
// The result text that the chart shows after the evaluation steps: formula pieces in the
// chart's markup ("<sub>", "<sup>", and the entities "&alpha", "&beta", "&Delta", "&int",
// each a piece of its own).

#include "analysis/analysis_state.h"

#include <QStringList>

#include <vector>

namespace core {

struct ResultLine {
    int line;          // position in line spacings below the first line
    bool rightColumn;  // left column, or right column
    QStringList pieces; // drawn one after another, each after the width of the one before
};

// The lines of every result block whose display flag is set, in drawing order.
std::vector<ResultLine> resultText(const AnalysisState& state);

// A piece as plain text: the entities as their characters, "_x" for a subscript and "^x"
// for a superscript.
QString plainText(const QString& piece);

// The text shown for the heat capacity C_m = Q / (T_m − T(t)) of a body brought in from the
// heater, with its unit ("12.3 J/°C"); "n/a" when the two temperatures are equal or where
// C_m would not be positive (no such body gave Q), never a negative heat capacity.
QString heatCapacityText(const AnalysisState& state);

} // namespace core
