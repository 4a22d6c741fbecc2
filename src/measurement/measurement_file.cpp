#include "measurement/measurement_file.h"

#include "measurement/number_parse.h"
#include "numerics/vector_state.h"

#include "measurement/atomic_write.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace core {

namespace {

// What is wrong with a measurement file, or with its writing, in the UI language.
struct MeasurementFileTexts {
    Q_DECLARE_TR_FUNCTIONS(MeasurementFile)
};

} // namespace

namespace {

constexpr char CRLF[] = "\r\n";
constexpr int FIELD_WIDTH = 14;
constexpr qint64 READ_PIECE = 1 << 20;

// Appends value in fixed-point notation, right-aligned in `width` characters, as printf's
// "%*.*f" does. A number that fills its field or needs more room gets one blank before it
// instead, so that it never runs into the column before it and the line reads back.
void appendFixed(std::string& out, double value, int decimals, int width) {
    char digits[400]; // room for every double in fixed notation
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    const auto length = static_cast<int>(result.ptr - digits);
    if (width > 0) out.append(static_cast<std::size_t>(std::max(width - length, 1)), ' ');
    out.append(digits, static_cast<std::size_t>(length));
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Line 1: the first three characters are skipped unread, the next 20 hold R. A line that
// starts with "R=" has R after the "=", however many blanks follow (also none).
std::optional<double> resistanceFrom(std::string_view line) {
    std::size_t start = 3;
    if (line.starts_with("R=")) {
        start = 2;
        while (start < line.size() && isBlank(line[start])) ++start;
    }
    if (line.size() <= start) return std::nullopt;
    const std::optional<double> R = parseNumber(trimBlanks(line.substr(start, 20)));
    if (!R || !(*R > 0) || !std::isfinite(*R)) return std::nullopt;
    return R;
}

// The first five blank-separated numbers of a line; false when there are fewer.
bool readFive(std::string_view line, double (&values)[5]) {
    const char* p = line.data();
    const char* end = p + line.size();
    for (double& value : values) {
        while (p < end && isBlank(*p)) ++p;
        p = parseDecimalPrefix(p, end, value);
        if (!p || (p < end && !isBlank(*p))) return false;
    }
    return true;
}

bool isBlankLine(std::string_view line) { return trimBlanks(line).empty(); }

} // namespace

void appendHeaderLines(std::string& out, double R) {
    out += "R= ";
    appendFixed(out, R, 3, 0);
    out += CRLF;
    out += MEASUREMENT_HEADER;
    out += CRLF;
}

void appendSampleLine(std::string& out, const DATA_T& s) {
    for (double value : {s.MTIME, s.T, s.T_OUT, s.TC, s.UOUT}) appendFixed(out, value, 6, FIELD_WIDTH);
    out += CRLF;
}

std::string formatMeasurement(double R, const Measurement& m) {
    numerics::clearUpperVectorState();
    std::string out;
    out.reserve(80 + static_cast<std::size_t>(m.DATANUM) * (5 * FIELD_WIDTH + 2));
    appendHeaderLines(out, R);
    for (std::int32_t i = 1; i <= m.DATANUM; ++i) appendSampleLine(out, m.DATA_LIST[i]);
    return out;
}

Result<void> writeMeasurementFile(const QString& path, double R, const Measurement& m) {
    const std::string contents = formatMeasurement(R, m);
    const Result<void> written =
        writeFileAtomically(path, QByteArray::fromRawData(contents.data(), static_cast<qsizetype>(contents.size())));
    if (!written)
        return Failure{MeasurementFileTexts::tr("Cannot write the file \"%1\"! (%2) A file of that name that was there before "
                                      "is unchanged.")
                           .arg(path, written.error().reason)};
    return {};
}

MeasurementParser::MeasurementParser(Measurement& m, BadLines badLines) : m_(m), badLines_(badLines) {
    numerics::clearUpperVectorState();
}

bool MeasurementParser::feed(std::string_view text, bool end) {
    const char* p = text.data();
    const char* const last = p + text.size();
    // The LF of a CR LF pair split between two pieces.
    if (afterCR_ && p < last && *p == '\n') ++p;
    afterCR_ = false;
    while (!stopped_ && p < last) {
        const char* stop = p;
        while (stop < last && *stop != '\n' && *stop != '\r') ++stop;
        if (stop == last) break; // an unfinished line
        std::string_view line(p, static_cast<std::size_t>(stop - p));
        if (!pending_.empty()) {
            pending_.append(line);
            line = pending_;
        }
        takeLine(line);
        pending_.clear();
        p = stop + 1;
        if (*stop == '\r') {
            if (p < last && *p == '\n')
                ++p;
            else if (p == last)
                afterCR_ = true;
        }
    }
    if (stopped_) return false;
    pending_.append(p, static_cast<std::size_t>(last - p));
    if (pending_.size() > MAX_LINE_LENGTH) {
        stop(ParsedMeasurement::Stop::BadLine, lineNumber_ + 1);
        return false;
    }
    if (end && !pending_.empty()) {
        takeLine(pending_);
        pending_.clear();
    }
    return !stopped_;
}

void MeasurementParser::stop(ParsedMeasurement::Stop why, int line) {
    parsed_.stop = why;
    parsed_.badLine = why == ParsedMeasurement::Stop::BadLine ? line : 0;
    stopped_ = true;
}

void MeasurementParser::takeLine(std::string_view line) {
    ++lineNumber_;
    if (lineNumber_ == 1) {
        // An editor's UTF-8 byte-order mark is no part of the line.
        line = withoutByteOrderMark(line);
        parsed_.R = resistanceFrom(line);
        return;
    }
    if (lineNumber_ == 2 || isBlankLine(line)) return; // the column header, blank lines
    double v[5];
    if (!readFive(line, v)) {
        if (badLines_ == BadLines::Skip) return parsed_.skippedLines.push_back(lineNumber_);
        return stop(ParsedMeasurement::Stop::BadLine, lineNumber_);
    }
    if (parsed_.rows == DATASIZE) return stop(ParsedMeasurement::Stop::BufferFull, lineNumber_);
    const auto& [firstSample, itsLine] = parsed_.sampleLines.back();
    if (itsLine + (parsed_.rows + 1 - firstSample) != lineNumber_)
        parsed_.sampleLines.emplace_back(parsed_.rows + 1, lineNumber_);
    DATA_T& s = m_.DATA_LIST[++parsed_.rows];
    s.MTIME = v[0];
    s.T = v[1];
    s.T_OUT = v[2];
    s.TC = v[3];
    s.UOUT = v[4];
}

int ParsedMeasurement::lineOf(std::int32_t k) const {
    auto entry = sampleLines.begin();
    for (auto it = sampleLines.begin(); it != sampleLines.end() && it->first <= k; ++it) entry = it;
    return entry->second + (k - entry->first);
}

ParsedMeasurement parseMeasurement(std::string_view contents, Measurement& m) {
    MeasurementParser parser(m);
    parser.feed(contents, true);
    return parser.result();
}

QString stopProblem(const ParsedMeasurement& parsed, const QString& source) {
    switch (parsed.stop) {
    case ParsedMeasurement::Stop::EndOfFile:
        return {};
    case ParsedMeasurement::Stop::BadLine:
        if (parsed.rows == 0)
            return MeasurementFileTexts::tr("Line %1 of %2 does not start with five numbers, and no sample comes before it: it "
                                  "is not a measurement file (line 1 \"R= …\", a column header, then one line of "
                                  "five numbers per sample).")
                .arg(parsed.badLine)
                .arg(source);
        return MeasurementFileTexts::tr("Line %1 of %2 does not start with five numbers; only the %3 samples before it were "
                              "loaded.")
            .arg(parsed.badLine)
            .arg(source)
            .arg(parsed.rows);
    case ParsedMeasurement::Stop::BufferFull: {
        QString text = MeasurementFileTexts::tr("%1 holds more than %2 samples; only the first %2 were loaded.")
                           .arg(source)
                           .arg(DATASIZE);
        text[0] = text[0].toUpper();
        return text;
    }
    }
    return {};
}

QString lineList(const std::vector<int>& lines) {
    constexpr std::size_t SHOWN = 10;
    QStringList numbers;
    for (std::size_t i = 0; i < std::min(lines.size(), SHOWN); ++i) numbers << QString::number(lines[i]);
    if (lines.size() > SHOWN) return numbers.join(QStringLiteral(", ")) + QStringLiteral(", …");
    if (numbers.size() < 2) return numbers.join(QString());
    const QString last = numbers.takeLast();
    return numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

LoadResult readMeasurementDescriptor(int descriptor, Measurement& m, const QString& source, BadLines badLines) {
    // Read as a stream: memory stays bounded by the rows kept, whatever the input's size,
    // and reading stops as soon as the load does.
    MeasurementParser parser(m, badLines);
    std::string piece(static_cast<std::size_t>(READ_PIECE), '\0');
    for (bool more = true; more;) {
        const ssize_t got = ::read(descriptor, piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            const ParsedMeasurement& parsed = parser.result();
            // Nothing came: the input cannot be read at all (a closed descriptor, a
            // directory), which is no empty measurement.
            if (parsed.rows == 0 && !parsed.R)
                return Failure{MeasurementFileTexts::tr("Cannot read %1! (%2)").arg(source, reason)};
            // What was read is in the buffer already: it is kept, and the message says so.
            m.DATANUM = parsed.rows;
            return LoadedMeasurement{parsed.R, parsed,
                                     MeasurementFileTexts::tr("Cannot read %1 to its end (%2); only the %3 samples "
                                                              "before the error were loaded.")
                                         .arg(source, reason)
                                         .arg(m.DATANUM)};
        }
        more = parser.feed(std::string_view(piece.data(), static_cast<std::size_t>(got)), got == 0) && got > 0;
    }
    const ParsedMeasurement& parsed = parser.result();
    m.DATANUM = parsed.rows;
    return LoadedMeasurement{parsed.R, parsed, stopProblem(parsed, source)};
}

LoadResult readMeasurementFile(const QString& path, Measurement& m, const QByteArray& systemPath,
                               BadLines badLines) {
    const QByteArray name = systemPath.isEmpty() ? QFile::encodeName(path) : systemPath;
    // A FIFO would block the open or the read for ever, and a device or directory is no
    // measurement: only regular files (or links to them) are read. The open itself never
    // waits (a FIFO put in place after the check).
    struct stat status;
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return Failure{MeasurementFileTexts::tr("\"%1\" is not a regular file and cannot be loaded!").arg(path)};
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return Failure{MeasurementFileTexts::tr("Cannot open the file \"%1\"! (%2)")
                           .arg(path, QString::fromLocal8Bit(std::strerror(errno)))};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Failure{MeasurementFileTexts::tr("\"%1\" is not a regular file and cannot be loaded!").arg(path)};
    }
    LoadResult result =
        readMeasurementDescriptor(descriptor, m, MeasurementFileTexts::tr("the file \"%1\"").arg(path), badLines);
    ::close(descriptor);
    if (!result) return result;
    // The time of the file read, by its descriptor: also where its name cannot be said.
    LoadedMeasurement loaded = std::move(result).value();
    loaded.modified = QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec);
    return loaded;
}

} // namespace core
