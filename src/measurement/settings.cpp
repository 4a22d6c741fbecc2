/*
 * Locates the program's files and reads the heater resistance and the stated uncertainties from
 * the parameter file. fileLocations builds its paths by plain concatenation, so a MAINPATH that is
 * not empty must end with a separator. READPARAM and readStatedUncertainties each open the file
 * themselves and hand a bounded first part of it to parameterR and statedUncertainties, which work
 * on text alone.
 */
#include "measurement/settings.h"

#include "measurement/number_parse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace core {

QString GET_INSTDIR(const QString& executablePath) {
    const QFileInfo executable(executablePath);
    if (!executable.fileName().startsWith(QStringLiteral("warmbox"))) return {};
    return executable.absolutePath() + BBS;
}

FileLocations fileLocations(const QString& MAINPATH, bool directoryWritable, const QString& home,
                            const QString& configHome, const QString& systemConfig) {
    if (directoryWritable) {
        const QString measures = MAINPATH + "measures" + BBS;
        return {false, MAINPATH + PARAMSAVEFILE, measures, MAINPATH + "prints" + BBS, measures};
    }
    // This path stays when none of the candidates exists, and READPARAM then returns -1 for it.
    QString parameterFile = MAINPATH + PARAMSAVEFILE;
    for (const QString& candidate : {parameterFile, configHome + BBS + "warmbox" + BBS + PARAMSAVEFILE,
                                     systemConfig + PARAMSAVEFILE})
        if (QFileInfo::exists(candidate)) {
            parameterFile = candidate;
            break;
        }
    const QString work = home + BBS + "warmbox" + BBS + "measures" + BBS;
    return {true, parameterFile, work, work, work};
}

FileLocations fileLocations(const QString& MAINPATH) {
    const QString home = QDir::homePath();
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME", home + "/.config");
    // An empty MAINPATH means paths relative to the current directory, so that directory is the
    // one tested.
    return fileLocations(MAINPATH, QFileInfo(MAINPATH.isEmpty() ? QStringLiteral(".") : MAINPATH).isWritable(), home,
                         configHome);
}

std::optional<double> parameterR(std::string_view head) {
    std::size_t first = 0;
    while (first < head.size() && std::isspace(static_cast<unsigned char>(head[first]))) ++first;
    // The token ends at white space, so "4.6" before a CR LF gives 4.6, while "4.6;" gives
    // nothing.
    std::size_t last = first;
    while (last < head.size() && !std::isspace(static_cast<unsigned char>(head[last]))) ++last;
    const std::optional<double> value = parseNumber(head.substr(first, last - first));
    // The negated comparison also refuses NaN, which parseNumber accepts; infinity passes it and
    // is caught by isfinite.
    if (!value || !(*value > 0) || !std::isfinite(*value)) return std::nullopt;
    return value;
}

StatedUncertainties statedUncertainties(std::string_view contents) {
    StatedUncertainties stated;
    const std::pair<std::string_view, std::optional<double>*> keys[] = {
        {"u(R)=", &stated.R}, {"u(U)=", &stated.U}, {"u(T)=", &stated.T}};
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!contents.empty()) {
        // On a last line without LF, find returns npos and min turns that into the length of the
        // line. The min two lines below keeps remove_prefix from going past the end.
        const std::size_t end = std::min(contents.find('\n'), contents.size());
        std::string_view line = contents.substr(0, end);
        contents.remove_prefix(std::min(end + 1, contents.size()));
        while (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
        for (const auto& [key, target] : keys) {
            if (line.substr(0, key.size()) != key) continue;
            std::string_view value = line.substr(key.size());
            while (!value.empty() && isSpace(value.front())) value.remove_prefix(1);
            std::size_t length = 0;
            while (length < value.size() && !isSpace(value[length])) ++length;
            const std::optional<double> number = parseNumber(value.substr(0, length));
            const bool relative = target == &stated.U;
            // A refused value leaves the target as it was, so of several lines with the same key
            // the last valid one counts: 0.01 followed by -1 keeps 0.01.
            if (number && std::isfinite(*number) && *number >= 0 && (!relative || *number < 1)) *target = number;
        }
    }
    return stated;
}

StatedUncertainties readStatedUncertainties(const QString& S) {
    QFile file(S);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray contents = file.read(64 * 1024);
    return statedUncertainties(std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
}

int READPARAM(const QString& S, double& R) {
    QFile file(S);
    if (!file.exists()) return -1;
    if (!file.open(QIODevice::ReadOnly)) return 2;
    // The first token is all that counts; it lies within the first line.
    const QByteArray head = file.read(4096);
    // Tested before parsing so that a failed read gives 100, while an empty file goes on and gives
    // 106.
    if (file.error() != QFileDevice::NoError) return 100; // read error
    const std::optional<double> value =
        parameterR(std::string_view(head.constData(), static_cast<std::size_t>(head.size())));
    if (!value) return 106; // invalid numeric format
    R = *value;
    return 0;
}

} // namespace core
