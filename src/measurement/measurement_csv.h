#pragma once
// Measurements and result tables as CSV (RFC 4180: CR LF line ends, fields with the
// separator, a quote or a line end quoted), ready for a spreadsheet.

#include "measurement/sample.h"

#include <QString>
#include <QStringList>

namespace core {

// The separators of a CSV file: "," with "." decimals, or ";" with "," decimals as
// spreadsheets in decimal-comma locales expect.
struct CsvStyle {
    bool decimalComma = false;
    QChar separator() const { return decimalComma ? ';' : ','; }
};

// One field, quoted when it must be.
QString csvField(const QString& text, const CsvStyle& style);
// A text cell (a file's name, a message) that a spreadsheet would take for a formula, one
// that starts with "=", "+", "-", "@", a tab or a CR, with an apostrophe before it, so that
// it stays the text it is; any other text as it is.
QString csvText(const QString& text);
// A number with all the digits needed to give the same double back.
QString csvNumber(double value, const CsvStyle& style);
// The fields joined into one line with its CR LF.
QString csvLine(const QStringList& fields, const CsvStyle& style);

// The header "time_s,T_C,T_out_C,T_heater_C,U_V" and one row per sample.
QString measurementCsv(const Measurement& m, const CsvStyle& style);

} // namespace core
