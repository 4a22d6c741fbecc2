#pragma once
// The results of an evaluation as one table that a spreadsheet reads with numbers as
// numbers: "Copy" in the Results window (tab-separated) and its "Export CSV…".
//
// One header row, then one row per quantity: its name, value, uncertainty, unit, the
// coverage factor of the uncertainty, one column per input of the budget (the input's
// contribution to the uncertainty, in the quantity's unit, times the coverage factor) and
// a note. The rows: every result of the steps that ran, the energy balance's C_p, α and P₀,
// the inputs the latest result took in (R and the stated uncertainties), each step's
// interval ("base from", "base to", "base samples"), each fit's n, s and r₁, and two rows
// whose note names the file and the calibration in use. A cell is empty where its value
// is unknown; every number has all its digits; a text cell that a spreadsheet would take
// for a formula keeps an apostrophe before it.

#include "analysis/energy_balance.h"
#include "analysis/evaluation_session.h"

#include <QChar>
#include <QString>

#include <optional>

namespace core {

struct SheetStyle {
    QChar separator = '\t';
    QChar decimalPoint = '.';
    QString lineEnd = QStringLiteral("\n"); // "\r\n" in a CSV file
};

QString resultSheet(const EvaluationSession& session, const std::optional<EnergyBalance>& balance, double coverage,
                    const SheetStyle& style);

} // namespace core
