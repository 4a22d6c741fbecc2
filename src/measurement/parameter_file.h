#pragma once
// The parameter file "param.dat": the heater resistance as its first number, and the
// standard uncertainties a lab states on lines of their own after it. It is opened without
// blocking (a FIFO or a device is no parameter file) and read bounded, and everything in
// it that is not taken as written is said once, with what is taken instead.

#include "measurement/settings.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace core {

// The largest standard uncertainties that the parameter file, the window's edits and
// warmbox-eval's options take: beyond them a value is a mistake, not a lab's statement.
inline constexpr double MAX_U_R = 1000; // Ω
inline constexpr double MAX_U_T = 100;  // K
inline constexpr double MAX_U_T_SCALE = 0.5; // relative
// u(U) is a fraction of the voltage below 1.

// The bytes of the file that are read; the first line and the u lines lie within them.
inline constexpr qint64 PARAMETER_FILE_MAX = 64 * 1024;

// The uncertainties stated on lines of their own after R: "u(R)= 0.046" (Ω), "u(U)= 0.005"
// (relative), "u(T)= 0.01" (K), and the thermometer as its two errors, "u(Tscale)= 0.002"
// (relative) and "u(Toffset)= 0.02" (K); blanks allowed around "=". A value that is not a
// finite number of at least 0 within its bound is left out (that input is taken as exact).
struct StatedUncertainties {
    std::optional<double> R, U, T, Tscale, Toffset;
};

struct ParameterFile {
    enum class State { Missing, Unreadable, Read };
    State state = State::Missing;
    std::optional<double> R; // a positive resistance, where the file starts with one
    StatedUncertainties stated;
    QStringList problems; // each in words: what is wrong, where, and what is taken instead
};

// What the program takes for R from a parameter file: its own, or the default.
inline double resistanceOf(const ParameterFile& file) { return file.R.value_or(DEFAULT_R); }

// The heater resistance given by the start of a parameter file: its first
// whitespace-separated token ("4.6"), or the number after "R=" as the measurement file
// writes it ("R= 4.600"), when that is a positive finite number. A UTF-8 byte-order mark
// before it is skipped.
std::optional<double> parameterR(std::string_view head);

// The file's contents read as above; `name` is how problems name the file.
ParameterFile parseParameterFile(std::string_view contents, const QString& name);
// The file at `path`; a missing file is no problem (R is then the default, unsaid).
ParameterFile readParameterFile(const QString& path);

// Reads the parameter file S for its resistance: −1 when no file matches the path S, 0 when
// R was read, and a positive code when the file could not be read or its first token is not
// a positive number; R is set only on 0.
int READPARAM(const QString& S, double& R);

} // namespace core
