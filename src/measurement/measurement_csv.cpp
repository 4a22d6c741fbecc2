/*
 * Builds CSV text in layers: measurementCsv turns the samples into numbers, csvLine quotes and
 * joins them, and one style sets both separator and decimal sign throughout. csvLine does not call
 * csvText, so callers apply that to text cells beforehand.
 */
#include "measurement/measurement_csv.h"

#include <QLocale>

namespace core {

QString csvField(const QString& text, const CsvStyle& style) {
    if (!text.contains(style.separator()) && !text.contains('"') && !text.contains('\n') && !text.contains('\r'))
        return text;
    // Doubled inner quotes let a reader tell them from the closing one: a"b becomes "a""b".
    return '"' + QString(text).replace('"', QLatin1String("\"\"")) + '"';
}

QString csvText(const QString& text) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && formulaStarts.contains(text.front()) ? '\'' + text : text;
}

QString csvNumber(double value, const CsvStyle& style) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // 0.5 becomes 0,5, which needs no quotes because the separator is then a semicolon.
    if (style.decimalComma) text.replace('.', ',');
    return text;
}

QString csvLine(const QStringList& fields, const CsvStyle& style) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields) quoted << csvField(field, style);
    return quoted.join(style.separator()) + QLatin1String("\r\n");
}

QString measurementCsv(const Measurement& m, const CsvStyle& style) {
    QString out = csvLine({"time_s", "T_C", "T_out_C", "T_heater_C", "U_V"}, style);
    // Samples count from 1; with DATANUM 0 only the header is returned.
    for (std::int32_t i = 1; i <= m.DATANUM; ++i) {
        const DATA_T& s = m.DATA_LIST[i];
        out += csvLine({csvNumber(s.MTIME, style), csvNumber(s.T, style), csvNumber(s.T_OUT, style),
                        csvNumber(s.TC, style), csvNumber(s.UOUT, style)},
                       style);
    }
    return out;
}

} // namespace core
