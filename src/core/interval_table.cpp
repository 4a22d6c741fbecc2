/*
 * Reads a CSV table that assigns each measurement file its time intervals for the four steps, and
 * looks them up by file name. The text is cut into lines before the fields are split, so a quoted
 * field cannot span lines. The first faulty line ends the parse with a message and no table.
 */
#include "core/interval_table.h"

#include <QFileInfo>

namespace core {

// Walks the line once with a quoted flag, so "a,b",1:2 gives the two fields a,b and 1:2. An empty
// line still gives one empty field.
QStringList csvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Inside quotes a comma is plain text and a doubled quote stands for one quote
            // character; a single quote closes the quoted part.
            if (c != '"') field += c;
            else if (i + 1 < line.size() && line[i + 1] == '"') field += c, ++i;
            else quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

std::optional<IntervalTable> IntervalTable::parse(const QByteArray& contents, QString& error) {
    QString text = QString::fromUtf8(contents);
    // A byte order mark would otherwise stick to the first header name and make the comparison
    // fail.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const QStringList lines = text.split('\n');
    const QStringList header{"file", "base", "linear", "exp", "integral"};
    IntervalTable table;
    bool headerSeen = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        if (line.endsWith('\r')) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        // Blank lines are skipped but still counted, so the number matches what an editor shows.
        const QString where = QStringLiteral("line %1: ").arg(index + 1);
        QStringList fields = csvFields(line);
        for (QString& field : fields) field = field.trimmed();
        if (!headerSeen) {
            if (fields != header) {
                error = where + "the header must be file,base,linear,exp,integral";
                return std::nullopt;
            }
            headerSeen = true;
            continue;
        }
        if (fields.size() != header.size()) {
            error = where + QStringLiteral("%1 fields where the header has 5").arg(fields.size());
            return std::nullopt;
        }
        if (fields[0].isEmpty()) {
            error = where + "no file name";
            return std::nullopt;
        }
        // Names are compared exactly as written, after trimming; a second row would otherwise
        // silently replace the first.
        if (table.rows_.contains(fields[0])) {
            error = where + "the file " + fields[0] + " has a row already";
            return std::nullopt;
        }
        StepIntervals intervals;
        for (int step = 0; step < 4; ++step) {
            const QString& cell = fields[step + 1];
            // An empty cell is allowed and leaves that step without an interval.
            if (cell.isEmpty()) continue;
            intervals[static_cast<std::size_t>(step)] = parseInterval(cell);
            if (!intervals[static_cast<std::size_t>(step)]) {
                error = where + header[step + 1] + " needs two times T1:T2 in seconds, not " + cell;
                return std::nullopt;
            }
        }
        table.rows_.insert(fields[0], intervals);
    }
    if (!headerSeen) {
        // Reached when the table is empty or holds blank lines only.
        error = QStringLiteral("line 1: the header must be file,base,linear,exp,integral");
        return std::nullopt;
    }
    return table;
}

std::optional<StepIntervals> IntervalTable::forFile(const QString& file) const {
    // The full path as given wins over the bare name: runs/a.txt takes a row runs/a.txt first,
    // then a row a.txt. A row with a folder does not match a bare a.txt.
    if (const auto exact = rows_.constFind(file); exact != rows_.cend()) return *exact;
    if (const auto base = rows_.constFind(QFileInfo(file).fileName()); base != rows_.cend()) return *base;
    return std::nullopt;
}

} // namespace core
