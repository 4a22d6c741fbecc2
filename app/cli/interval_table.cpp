/*
 * Reads the CSV table that gives each measurement file its own step intervals, and looks a file up
 * in it. IntervalTable::parse cuts the text into lines, csvFields cuts a line into fields, and
 * parseInterval reads each filled cell; the first bad line ends the parse with its number. File
 * names travel as raw bytes from the table to the keys of the hash, so forFile must be asked with
 * the bytes of the argument, not with decoded text.
 */
#include "cli/interval_table.h"


namespace core {

// Walks the line once, with `quoted` as its only state. The line a,"b ""c"", d",e gives the three
// fields a, then b "c", d and then e: commas inside quotes are kept, and a doubled quote stands
// for one.
QStringList csvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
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
    // The last field has no comma behind it, so it is added here. An empty line therefore gives
    // one empty field, and "a," gives two.
    fields << field;
    return fields;
}

namespace {

// Blanks and tabs only: in the byte-for-byte text below, other characters that Unicode
// calls space (0x85, 0xA0) are parts of a UTF-8 name.
QString trimmedBlanks(const QString& field) {
    qsizetype first = 0, last = field.size();
    while (first < last && (field[first] == ' ' || field[first] == '\t')) ++first;
    while (last > first && (field[last - 1] == ' ' || field[last - 1] == '\t')) --last;
    return field.mid(first, last - first);
}

} // namespace

Result<IntervalTable> IntervalTable::parse(const QByteArray& contents) {
    // Read byte for byte (Latin-1 maps each byte to one character), so that file names are
    // kept as the system's bytes; the rest of the table is ASCII.
    QString text = QString::fromLatin1(contents);
    // Read as Latin-1, a UTF-8 byte order mark is three characters; left in place, it would stick
    // to "file" and the header would not match.
    if (text.startsWith(QLatin1String("\xEF\xBB\xBF"))) text.remove(0, 3);
    const QStringList lines = text.split('\n');
    const QStringList header{"file", "base", "linear", "exp", "integral"};
    IntervalTable table;
    bool headerSeen = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        if (line.endsWith('\r')) line.chop(1);
        const QString where = QStringLiteral("line %1: ").arg(index + 1);
        // Tested before the line is cut into fields. One character is one byte here, so the length
        // counts bytes; exactly 65536 still passes.
        if (line.size() > MAX_LINE) {
            return Failure{where + QStringLiteral("longer than %1 KiB").arg(MAX_LINE / 1024)};
        }
        // Blank lines may stand anywhere, even before the header, but they still count in the line
        // numbers of the messages.
        if (trimmedBlanks(line).isEmpty()) continue;
        QStringList fields = csvFields(line);
        for (QString& field : fields) field = trimmedBlanks(field);
        if (!headerSeen) {
            if (fields != header) {
                return Failure{where + "the header must be file,base,linear,exp,integral"};
            }
            headerSeen = true;
            continue;
        }
        // Every row needs all its commas: "run1.csv,0:60,,," has five fields, "run1.csv,0:60" only
        // two. This also keeps the indexing of the cells below within bounds.
        if (fields.size() != header.size()) {
            return Failure{where + QStringLiteral("%1 fields where the header has 5").arg(fields.size())};
        }
        if (fields[0].isEmpty()) {
            return Failure{where + "no file name"};
        }
        // Undoes the byte-for-byte reading, so the key is the name exactly as it stands in the
        // table.
        const QByteArray file = fields[0].toLatin1();
        // insert would silently replace the earlier row, so a second one is refused.
        if (table.rows_.contains(file)) {
            return Failure{where + "the file " + QString::fromUtf8(file) + " has a row already"};
        }
        StepIntervals intervals;
        for (int step = 0; step < 4; ++step) {
            const QString& cell = fields[step + 1];
            if (cell.isEmpty()) continue;
            intervals[static_cast<std::size_t>(step)] = parseInterval(cell);
            if (!intervals[static_cast<std::size_t>(step)]) {
                return Failure{where + header[step + 1] + " needs two times T1:T2 in seconds, not " + cell};
            }
        }
        table.rows_.insert(file, intervals);
    }
    if (!headerSeen) return Failure{QStringLiteral("line 1: the header must be file,base,linear,exp,integral")};
    return table;
}

// An empty result means that the table has no row for the file. That differs from a row whose
// cells are all empty, which returns intervals with no step set.
std::optional<StepIntervals> IntervalTable::forFile(const QByteArray& file) const {
    if (const auto exact = rows_.constFind(file); exact != rows_.cend()) return *exact;
    // Without a slash lastIndexOf gives -1, so the name starts at 0 and is the whole argument;
    // "class/a.csv" gives "a.csv". Only the argument is shortened: a row "class/a.csv" does not
    // match the argument "a.csv".
    const QByteArray baseName = file.mid(file.lastIndexOf('/') + 1);
    if (const auto base = rows_.constFind(baseName); base != rows_.cend()) return *base;
    return std::nullopt;
}

} // namespace core
