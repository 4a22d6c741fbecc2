#pragma once
// Program-wide settings: the directories, and the parameter file with the heater resistance.

#include <QString>

#include <optional>
#include <string_view>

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

// The heater resistance given by the start of a parameter file: its first
// whitespace-separated token, when that is a positive finite number.
std::optional<double> parameterR(std::string_view head);

// The standard uncertainties a lab states in the parameter file, after R, on lines of
// their own: "u(R)= 0.046" (Ω), "u(U)= 0.005" (relative) and "u(T)= 0.01" (K). A line
// whose value is not a finite number ≥ 0 (and u(U) < 1) is left out: that input is then
// taken as exact. The first token stays R, so that a reader of R alone reads such a file.
struct StatedUncertainties {
    std::optional<double> R, U, T;
};
StatedUncertainties statedUncertainties(std::string_view contents);
// The same from the file S (its first 64 KiB); none where it cannot be read.
StatedUncertainties readStatedUncertainties(const QString& S);

// Reads the first whitespace-separated token of the file S as the heater resistance.
// Returns −1 when there is no such file, 0 when R was read, and a positive code when the
// file could not be read or its first token is not a positive number; R is set only on 0.
int READPARAM(const QString& S, double& R);

} // namespace core
