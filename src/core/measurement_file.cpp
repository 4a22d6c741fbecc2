#include "core/measurement_file.h"

#include "core/number_parse.h"
#include "numerics/vector_state.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace core {

namespace {

constexpr char CRLF[] = "\r\n";
constexpr int FIELD_WIDTH = 14;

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

// Splits contents into lines at LF, CR LF or CR.
class LineReader {
public:
    explicit LineReader(std::string_view text) : pos_(text.data()), end_(text.data() + text.size()) {}

    bool next(std::string_view& line) {
        if (pos_ >= end_) return false;
        // Search for LF first (fast); a CR before it ends the line earlier.
        const auto* lf = static_cast<const char*>(std::memchr(pos_, '\n', static_cast<std::size_t>(end_ - pos_)));
        const char* stop = lf ? lf : end_;
        const auto* cr = static_cast<const char*>(std::memchr(pos_, '\r', static_cast<std::size_t>(stop - pos_)));
        if (cr) stop = cr;
        line = std::string_view(pos_, static_cast<std::size_t>(stop - pos_));
        pos_ = stop;
        if (pos_ < end_ && *pos_ == '\r') ++pos_;
        if (pos_ < end_ && *pos_ == '\n' && (pos_ == stop || pos_[-1] == '\r')) ++pos_;
        ++number_;
        return true;
    }
    int number() const { return number_; }

private:
    const char* pos_;
    const char* end_;
    int number_ = 0;
};

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Line 1: the first three characters are skipped unread, the next 20 hold R.
std::optional<double> resistanceFrom(std::string_view line) {
    if (line.size() <= 3) return std::nullopt;
    const std::optional<double> R = parseNumber(trimBlanks(line.substr(3, 20)));
    if (!R || !(*R > 0) || !std::isfinite(*R)) return std::nullopt;
    return R;
}

// The first five blank-separated numbers of a line; false when there are fewer.
bool readFive(std::string_view line, double (&values)[5]) {
    const char* p = line.data();
    const char* end = p + line.size();
    for (double& value : values) {
        while (p < end && isBlank(*p)) ++p;
        p = parseNumberPrefix(p, end, value);
        if (!p || (p < end && !isBlank(*p))) return false;
    }
    return true;
}

bool isBlankLine(std::string_view line) { return trimBlanks(line).empty(); }

} // namespace

std::string formatMeasurement(double R, const Measurement& m) {
    numerics::clearUpperVectorState();
    std::string out;
    out.reserve(80 + static_cast<std::size_t>(m.DATANUM) * (5 * FIELD_WIDTH + 2));
    out += "R= ";
    appendFixed(out, R, 3, 0);
    out += CRLF;
    out += MEASUREMENT_HEADER;
    out += CRLF;
    for (std::int32_t i = 1; i <= m.DATANUM; ++i) {
        const DATA_T& s = m.DATA_LIST[i];
        for (double value : {s.MTIME, s.T, s.T_OUT, s.TC, s.UOUT})
            appendFixed(out, value, 6, FIELD_WIDTH);
        out += CRLF;
    }
    return out;
}

QString writeMeasurementFile(const QString& path, double R, const Measurement& m) {
    const std::string contents = formatMeasurement(R, m);
    // Written to a temporary file that replaces the target only when complete, so a failed
    // save never leaves a truncated measurement behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(contents.data(), static_cast<qint64>(contents.size())) !=
            static_cast<qint64>(contents.size()) ||
        !file.commit())
        return QStringLiteral("Cannot write the file \"%1\"!").arg(path);
    return {};
}

ParsedMeasurement parseMeasurement(std::string_view contents, Measurement& m) {
    numerics::clearUpperVectorState();
    ParsedMeasurement parsed;
    LineReader lines(contents);
    std::string_view line;
    if (lines.next(line)) parsed.R = resistanceFrom(line);
    lines.next(line); // the column header

    while (lines.next(line)) {
        if (isBlankLine(line)) continue;
        double v[5];
        if (!readFive(line, v)) {
            parsed.stop = ParsedMeasurement::Stop::BadLine;
            parsed.badLine = lines.number();
            break;
        }
        if (parsed.rows == DATASIZE) {
            parsed.stop = ParsedMeasurement::Stop::BufferFull;
            break;
        }
        DATA_T& s = m.DATA_LIST[++parsed.rows];
        s.MTIME = v[0];
        s.T = v[1];
        s.T_OUT = v[2];
        s.TC = v[3];
        s.UOUT = v[4];
    }
    return parsed;
}

LoadResult readMeasurementFile(const QString& path, Measurement& m) {
    LoadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = QStringLiteral("Cannot open the file \"%1\"!").arg(path);
        return result;
    }
    const QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.problem = QStringLiteral("Cannot read the file \"%1\"!").arg(path);
        return result;
    }

    const ParsedMeasurement parsed = parseMeasurement(
        std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())), m);
    m.DATANUM = parsed.rows;
    result.loaded = true;
    result.R = parsed.R;
    switch (parsed.stop) {
    case ParsedMeasurement::Stop::EndOfFile:
        break;
    case ParsedMeasurement::Stop::BadLine:
        result.problem = QStringLiteral("Line %1 of the file \"%2\" does not start with five "
                                        "numbers; only the %3 samples before it were loaded.")
                             .arg(parsed.badLine)
                             .arg(path)
                             .arg(parsed.rows);
        break;
    case ParsedMeasurement::Stop::BufferFull:
        result.problem = QStringLiteral("The file \"%1\" holds more than %2 samples; only the "
                                        "first %2 were loaded.")
                             .arg(path)
                             .arg(DATASIZE);
        break;
    }
    return result;
}

} // namespace core
