#pragma once
// A calibration kept across a restart of the program (a lab is two sessions, often on two
// days): "Save calibration…" and "Load calibration…" of the Results window, and
// warmbox-eval --calibration. A small UTF-8 text file:
//
//   warmbox calibration 1
//   source = the method's, from calibration.txt (heating line 620–880 s, cooling curve 1000–6000 s)
//   C_p = 407.5745579164343
//   alpha = 0.050527675587408616
//   P0 = 0
//   u(C_p) from LineScatter = 0.3903041107730525
//   u(C_p) from Resistance = 4.075745579164343
//   u(alpha) = unknown
//   u(P0) = 0
//   stated u(R) = 0.046
//   stated u(U)/U = 0.005
//
// The first line names the format and its version. C_p in J/°C, alpha in W/°C, P0 in W;
// each uncertainty as its parts by source (in the quantity's unit; the sources by their
// names in uncertainty_budget.h), "unknown" or 0; the stated uncertainties of the
// instruments that the calibration took in (u(R) Ω, u(U)/U, u(T) K, u(T) scale, u(T)
// offset K; one not given is 0). Numbers with "." and every digit; lines in any order;
// an empty line or one that starts with "#" is left out.

#include "analysis/analysis_steps.h"
#include "analysis/uncertainty_budget.h"
#include "base/result.h"

#include <QByteArray>
#include <QString>

namespace core {

// The first line of a calibration file, without its version.
inline const QByteArray CALIBRATION_FILE_SIGNATURE = QByteArrayLiteral("warmbox calibration ");
inline constexpr int CALIBRATION_FILE_VERSION = 1;
// A calibration file is a few lines: a file far larger is none.
inline constexpr qint64 CALIBRATION_FILE_LARGEST = 64 * 1024;

struct StoredCalibration {
    Calibration calibration;
    QString source;                      // where it came from, in words
    InstrumentUncertainties instruments; // the stated uncertainties it took in
};

QByteArray calibrationFileText(const StoredCalibration& stored);

// True where the contents begin as a calibration file does (of any version).
bool isCalibrationFile(const QByteArray& contents);

// The calibration of a file, or what is wrong with it (the line and why).
Result<StoredCalibration> readCalibrationFile(const QByteArray& contents);

} // namespace core
