/*
 * Turns the text of a parameter file into a resistance, a set of stated uncertainties and a list
 * of worded problems. readParameterFile fetches a bounded number of bytes and hands them to
 * parseParameterFile, which takes R from the start through parameterR and then matches the later
 * lines against the KEYS table. A bad value does not stop the parse: it is left out and described
 * in `problems`, while the state stays Read. READPARAM runs the same path and reduces the outcome
 * to a code.
 */
#include "measurement/parameter_file.h"

#include "measurement/number_parse.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace core {

namespace {

// What is wrong with a parameter file, in the UI language.
struct ParameterFileTexts {
    Q_DECLARE_TR_FUNCTIONS(ParameterFile)
};

} // namespace

namespace {

// READPARAM's codes for a file that exists but gives no R.
constexpr int UNREADABLE = 2;
constexpr int NO_RESISTANCE = 106;

// The cast matters: std::isspace is undefined for negative values, which bytes of UTF-8 text have
// where char is signed.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trimmedFront(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    return text;
}

// The first whitespace-separated token of `text`.
std::string_view firstToken(std::string_view text) {
    text = trimmedFront(text);
    std::size_t length = 0;
    while (length < text.size() && !isSpace(text[length])) ++length;
    return text.substr(0, length);
}

// Quotes at most the first 40 bytes of a token, so that a file without whitespace cannot flood a
// message.
QString shown(std::string_view token) {
    return QString::fromUtf8(token.data(), static_cast<qsizetype>(std::min<std::size_t>(token.size(), 40)));
}

// The lines of the file, whatever their ends (LF, CR LF or CR).
std::vector<std::string_view> linesOf(std::string_view contents) {
    std::vector<std::string_view> lines;
    while (!contents.empty()) {
        // Without a line end find_first_of gives npos, and the minimum turns that into the rest of
        // the text as the last line.
        const std::size_t end = std::min(contents.find_first_of("\r\n"), contents.size());
        lines.push_back(contents.substr(0, end));
        std::size_t next = end + 1;
        // CR LF counts as one end. In "4.6\r\nu(R)=1", end is 3 and next becomes 5; stepping by
        // one would leave an empty line and shift the line numbers in the messages.
        if (end + 1 < contents.size() && contents[end] == '\r' && contents[end + 1] == '\n') ++next;
        contents.remove_prefix(std::min(next, contents.size()));
    }
    return lines;
}

struct UncertaintyKey {
    const char* key; // as written before "="
    double maximum;  // inclusive, or exclusive where `below`
    bool below;
    const char* unit;
};

// The order is that of `targets` in parseParameterFile, which is indexed alike; a new key needs
// its place in both. The closing parenthesis keeps "u(T)" from matching the start of "u(Tscale)".
const std::array<UncertaintyKey, 5> KEYS = {{{"u(R)", MAX_U_R, false, " Ω"},
                                            {"u(U)", 1, true, ""},
                                            {"u(T)", MAX_U_T, false, " K"},
                                            {"u(Tscale)", MAX_U_T_SCALE, false, ""},
                                            {"u(Toffset)", MAX_U_T, false, " K"}}};

// Why a stated value is left out, or empty when it is taken.
QString problemOf(const UncertaintyKey& key, std::string_view token, std::optional<double> number) {
    // The missing number is tested first, since the other tests dereference it. parseNumber
    // accepts "nan" and "inf", so isfinite has to refuse them here. A token such as "0,05" is not
    // a number as a whole, and its comma adds the hint about the decimal point.
    if (!number || !std::isfinite(*number) || *number < 0)
        return ParameterFileTexts::tr("is not a number of at least 0 (\"%1\"%2)")
            .arg(shown(token), token.find(',') != std::string_view::npos
                                   ? ParameterFileTexts::tr(": the decimal point is \".\"")
                                   : QString());
    // With the table's bounds, u(U)= 1 is refused because its maximum is exclusive, while u(R)=
    // 1000 is still taken.
    if (key.below ? *number >= key.maximum : *number > key.maximum)
        return (key.below ? ParameterFileTexts::tr("is %1, not below %2%3") : ParameterFileTexts::tr("is %1, above %2%3"))
            .arg(shown(token), QString::number(key.maximum), QString::fromUtf8(key.unit));
    return {};
}

} // namespace

std::optional<double> parameterR(std::string_view head) {
    head = trimmedFront(withoutByteOrderMark(head));
    // For "R= 4.600" the blank left after the prefix is skipped by firstToken, which yields
    // "4.600". "R =4.6" does not match the prefix, so its first token is "R" and there is no
    // resistance.
    if (head.substr(0, 2) == "R=") head.remove_prefix(2);
    const std::optional<double> value = parseNumber(firstToken(head));
    // Written as !(value > 0) so that a NaN, for which every comparison is false, is refused along
    // with zero and negative numbers.
    if (!value || !(*value > 0) || !std::isfinite(*value)) return std::nullopt;
    return value;
}

ParameterFile parseParameterFile(std::string_view contents, const QString& name) {
    ParameterFile file;
    file.state = ParameterFile::State::Read;
    file.R = parameterR(contents);
    // R stays empty here instead of being set to the default, so that callers can tell a stated
    // resistance from an assumed one; resistanceOf fills in the default.
    if (!file.R) {
        const std::string_view start = withoutByteOrderMark(contents);
        file.problems << ParameterFileTexts::tr("The parameter file %1 does not start with a positive resistance (\"%2\"); "
                                        "R = %3 Ω is used.")
                             .arg(name, shown(firstToken(start)), QString::number(DEFAULT_R, 'f', 3));
    }
    // One target for each entry of KEYS, in the same order.
    std::optional<double>* targets[] = {&file.stated.R, &file.stated.U, &file.stated.T, &file.stated.Tscale,
                                        &file.stated.Toffset};
    std::array<int, KEYS.size()> statedOn{}; // the line that each value was taken from
    const std::vector<std::string_view> lines = linesOf(contents);
    // The first line is R's: a u on it is no statement of its own.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        const std::string_view text = trimmedFront(lines[i]);
        for (std::size_t k = 0; k < KEYS.size(); ++k) {
            const std::string_view key = KEYS[k].key;
            if (text.substr(0, key.size()) != key) continue;
            const std::string_view rest = trimmedFront(text.substr(key.size()));
            // Text that merely begins with a key, such as "u(R) unknown", is passed over without a
            // problem being reported.
            if (rest.empty() || rest.front() != '=') continue;
            // Whatever follows the first token is ignored, so "u(R)= 0.046 Ohm" gives 0.046.
            const std::string_view token = firstToken(rest.substr(1));
            const std::optional<double> number = parseNumber(token);
            const QString keyText = QString::fromLatin1(KEYS[k].key);
            if (const QString problem = problemOf(KEYS[k], token, number); !problem.isEmpty()) {
                file.problems << ParameterFileTexts::tr("%1 on line %2 of %3 %4; %1 is taken as exact.")
                                     .arg(keyText).arg(line).arg(name, problem);
                continue;
            }
            // A later valid value replaces the earlier one. A refused value never gets here, so it
            // does not count as a statement.
            if (statedOn[k] != 0)
                file.problems << ParameterFileTexts::tr("%1 is stated twice in %2 (lines %3 and %4); line %4 is taken.")
                                     .arg(keyText, name).arg(statedOn[k]).arg(line);
            statedOn[k] = line;
            *targets[k] = number;
        }
    }
    return file;
}

ParameterFile readParameterFile(const QString& path) {
    ParameterFile file;
    const QByteArray bytes = QFile::encodeName(path);
    struct stat status;
    // Only a path that does not exist leaves the state at Missing, without a problem. Any other
    // failure of stat goes on to open, whose error is then reported.
    if (::stat(bytes.constData(), &status) != 0 && errno == ENOENT) return file;
    file.state = ParameterFile::State::Unreadable;
    // Adds the reason to `file` and returns a copy of it, with the state already set to
    // Unreadable.
    auto unreadable = [&](const QString& why) {
        file.problems << ParameterFileTexts::tr("The parameter file %1 cannot be read (%2); R = %3 Ω is used.")
                             .arg(path, why, QString::number(DEFAULT_R, 'f', 3));
        return file;
    };
    // Never waiting in the open: a FIFO without a writer would hold the start for ever.
    const int descriptor = ::open(bytes.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return unreadable(QString::fromLocal8Bit(std::strerror(errno)));
    // Checks the opened descriptor, not the path again, so the test applies to the very file that
    // is read below, even if the path was replaced after stat.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return unreadable(ParameterFileTexts::tr("it is not a regular file"));
    }
    // The buffer's size is the read limit, and bytes beyond it are not looked at. It starts
    // uninitialised, so only the first `got` bytes may be used.
    QByteArray contents(PARAMETER_FILE_MAX, Qt::Uninitialized);
    qsizetype got = 0;
    // A single read may deliver less than was asked for, so reading goes on until the buffer is
    // full or read returns 0 at the end of the file. A call interrupted by a signal is repeated.
    while (got < contents.size()) {
        const ssize_t n = ::read(descriptor, contents.data() + got, static_cast<std::size_t>(contents.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Kept before close, which may overwrite errno.
            const int error = errno;
            ::close(descriptor);
            return unreadable(QString::fromLocal8Bit(std::strerror(error)));
        }
        if (n == 0) break;
        got += n;
    }
    ::close(descriptor);
    return parseParameterFile(std::string_view(contents.constData(), static_cast<std::size_t>(got)), path);
}

// The problem texts are dropped here; a caller that wants to show them needs readParameterFile.
int READPARAM(const QString& S, double& R) {
    const ParameterFile file = readParameterFile(S);
    switch (file.state) {
    case ParameterFile::State::Missing: return -1;
    case ParameterFile::State::Unreadable: return UNREADABLE;
    case ParameterFile::State::Read: break;
    }
    if (!file.R) return NO_RESISTANCE;
    R = *file.R;
    return 0;
}

} // namespace core
