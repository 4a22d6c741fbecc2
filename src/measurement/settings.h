#pragma once
// Program-wide settings: the directories, and the parameter file with the heater resistance.

#include <QString>


namespace core {

// Path separator appended to chosen directories.
inline const QString BBS = QStringLiteral("/");
// Name of the parameter file in the installation directory.
inline const QString PARAMSAVEFILE = QStringLiteral("param.dat");
// Heater resistance used when the parameter file gives none.
inline constexpr double DEFAULT_R = 4.6;

struct Settings {
    QString MAINPATH;         // installation directory with trailing separator, or empty
    QString PARAMFILE;        // the parameter file that is read
    QString OFFEREDDIRECTORY; // what the start-up directory dialog offers
    QString JOURNALDIRECTORY; // recovery journals of recording runs
    QString SAVEDIRECTORY = QStringLiteral("measures") + BBS;  // offered for measurement files
    QString IMAGEDIRECTORY = QStringLiteral("prints") + BBS;   // chart pictures
};

// The directory of the running executable with a trailing separator when the
// executable's file name starts with "warmbox", otherwise empty (files are then taken
// relative to the current directory).
QString GET_INSTDIR(const QString& executablePath);

// Where the program's files are. A copy run from a writable directory keeps the parameter
// file, "measures" and "prints" beside the program. An installed copy (its directory not
// writable) reads the first parameter file that exists of the program's directory,
// `configHome`/warmbox/ and `systemConfig`, and works in `home`/warmbox/measures/.
struct FileLocations {
    bool installed;
    QString PARAMFILE, SAVEDIRECTORY, IMAGEDIRECTORY, OFFEREDDIRECTORY;
};
FileLocations fileLocations(const QString& MAINPATH, bool directoryWritable, const QString& home,
                            const QString& configHome, const QString& systemConfig = QStringLiteral(WARMBOX_SYSTEM_CONFIG_DIR));
// The same for this process: the directory's writability, $HOME and $XDG_CONFIG_HOME.
FileLocations fileLocations(const QString& MAINPATH);

} // namespace core
