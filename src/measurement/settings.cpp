/*
 * Works out where the program reads and writes its files. GET_INSTDIR derives the program's
 * directory from the executable's path, and fileLocations builds the other paths from it, choosing
 * between two layouts by whether that directory is writable. Nothing is created here.
 */
#include "measurement/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    // The order is the precedence: the first existing file wins. When none exists, the path beside
    // the program stays, and reading it then reports a missing file.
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
    // An empty MAINPATH stands for the current directory, so "." is tested in its place.
    return fileLocations(MAINPATH, QFileInfo(MAINPATH.isEmpty() ? QStringLiteral(".") : MAINPATH).isWritable(), home,
                         configHome);
}

} // namespace core
