#include "measurement/settings.h"

#include "measurement/number_parse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    return fileLocations(MAINPATH, QFileInfo(MAINPATH.isEmpty() ? QStringLiteral(".") : MAINPATH).isWritable(), home,
                         configHome);
}

std::optional<double> parameterR(std::string_view head) {
    std::size_t first = 0;
    while (first < head.size() && std::isspace(static_cast<unsigned char>(head[first]))) ++first;
    std::size_t last = first;
    while (last < head.size() && !std::isspace(static_cast<unsigned char>(head[last]))) ++last;
    const std::optional<double> value = parseNumber(head.substr(first, last - first));
    if (!value || !(*value > 0) || !std::isfinite(*value)) return std::nullopt;
    return value;
}

int READPARAM(const QString& S, double& R) {
    QFile file(S);
    if (!file.exists()) return -1;
    if (!file.open(QIODevice::ReadOnly)) return 2;
    // The first token is all that counts; it lies within the first line.
    const QByteArray head = file.read(4096);
    if (file.error() != QFileDevice::NoError) return 100; // read error
    const std::optional<double> value =
        parameterR(std::string_view(head.constData(), static_cast<std::size_t>(head.size())));
    if (!value) return 106; // invalid numeric format
    R = *value;
    return 0;
}

} // namespace core
