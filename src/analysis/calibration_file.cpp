/*
 * Turns a calibration into lines of "key = value" and reads such text back. The tables of
 * quantities, error sources and stated uncertainties drive both directions, so a key that is
 * written is also one that is recognised. Reading checks the signature, then the version, then
 * each line in turn, and returns at the first line it cannot accept, with its number. What needs
 * the whole file, that C_p and alpha are given and positive, is checked after the last line.
 */
#include "analysis/calibration_file.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>

#include <cmath>
#include <optional>

namespace core {

namespace {

// What is wrong with a calibration file, in the UI language.
struct CalibrationFileTexts {
    Q_DECLARE_TR_FUNCTIONS(CalibrationFile)
};

} // namespace

namespace {

// Indexed by the integer value of ErrorSource, so the order here must follow that enumeration: a
// swap would put parts under the wrong source. The names are also keys in saved files, and a
// renamed one makes older files unreadable.
const char* const SOURCE_NAMES[ERROR_SOURCES] = {
    "BaseScatter",       "LineScatter",       "CoolingScatter",    "IntegralNoise",     "BalanceScatter1",
    "BalanceScatter2",   "BalanceScatter3",   "BalanceSwitching1", "BalanceSwitching2", "BalanceSwitching3",
    "GivenCalibration1", "GivenCalibration2", "GivenCalibration3", "Resistance",        "Voltage",
    "ThermometerRise",   "ThermometerDeltaT", "ThermometerSensors", "ThermometerScale", "ThermometerOffset"};

// Seventeen significant digits bring a double back exactly when it is read again.
QByteArray number(double value) { return QByteArray::number(value, 'g', 17); }

struct Quantity {
    const char* name;
    double Calibration::*value;
    std::optional<ErrorParts> Calibration::*parts;
};
// The reader's seen[] goes by position in this table: 0 is C_p and 1 is alpha, the two a file must
// give.
const Quantity QUANTITIES[] = {{"C_p", &Calibration::C_P, &Calibration::uC_P},
                               {"alpha", &Calibration::ALPHA, &Calibration::uALPHA},
                               {"P0", &Calibration::P0, &Calibration::uP0}};

struct Stated {
    const char* name;
    double InstrumentUncertainties::*value;
};
const Stated STATED[] = {{"u(R)", &InstrumentUncertainties::R},
                         {"u(U)/U", &InstrumentUncertainties::U},
                         {"u(T)", &InstrumentUncertainties::T},
                         {"u(T) scale", &InstrumentUncertainties::Tscale},
                         {"u(T) offset", &InstrumentUncertainties::Toffset}};

// None for text that is not wholly a number and for infinities and NaN; the decimal sign is "."
// whatever the user's locale.
std::optional<double> finite(const QByteArray& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

QByteArray calibrationFileText(const StoredCalibration& stored) {
    QByteArray text = CALIBRATION_FILE_SIGNATURE + QByteArray::number(CALIBRATION_FILE_VERSION) + '\n';
    // A line break inside the source would start a line of its own, which the reader would take
    // for a key, so it becomes a space.
    text += "source = " + QString(stored.source).replace('\n', ' ').toUtf8() + '\n';
    for (const Quantity& q : QUANTITIES) text += QByteArray(q.name) + " = " + number(stored.calibration.*q.value) + '\n';
    for (const Quantity& q : QUANTITIES) {
        const std::optional<ErrorParts>& parts = stored.calibration.*q.parts;
        const QByteArray u = "u(" + QByteArray(q.name) + ")";
        if (!parts) {
            text += u + " = unknown\n";
            continue;
        }
        // Parts that are known but all zero still need a line, "= 0", to stay distinct from
        // "unknown".
        bool any = false;
        for (int s = 0; s < ERROR_SOURCES; ++s)
            if (const double part = (*parts)[static_cast<ErrorSource>(s)]; part != 0) {
                text += u + " from " + SOURCE_NAMES[s] + " = " + number(part) + '\n';
                any = true;
            }
        if (!any) text += u + " = 0\n";
    }
    for (const Stated& s : STATED) text += "stated " + QByteArray(s.name) + " = " + number(stored.instruments.*s.value) + '\n';
    return text;
}

bool isCalibrationFile(const QByteArray& contents) { return contents.startsWith(CALIBRATION_FILE_SIGNATURE); }

Result<StoredCalibration> readCalibrationFile(const QByteArray& contents) {
    const QList<QByteArray> lines = contents.split('\n');
    if (!isCalibrationFile(contents))
        return Failure{CalibrationFileTexts::tr("it does not begin with \"%1%2\"")
                           .arg(QString::fromLatin1(CALIBRATION_FILE_SIGNATURE))
                           .arg(CALIBRATION_FILE_VERSION)};
    // Trimming drops the carriage return of a file with Windows line ends; the rest must match the
    // number's text exactly, so "01" is refused.
    const QByteArray version = lines.front().mid(CALIBRATION_FILE_SIGNATURE.size()).trimmed();
    if (version != QByteArray::number(CALIBRATION_FILE_VERSION))
        return Failure{CalibrationFileTexts::tr("its format %1 is not known to this version of the program (it reads %2)")
                           .arg(QString::fromLatin1(version))
                           .arg(CALIBRATION_FILE_VERSION)};
    StoredCalibration stored;
    // Without a line for u(P0) it stays unknown, instead of the value a new Calibration starts
    // with.
    stored.calibration.uP0.reset();
    bool seen[3] = {false, false, false};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        // Split at the first "=", so the text of the source may hold further ones.
        const qsizetype equals = line.indexOf('=');
        // i counts from 0, the line numbers told to the user from 1.
        auto bad = [i](const QString& why) { return Failure{CalibrationFileTexts::tr("line %1 %2").arg(i + 1).arg(why)}; };
        if (equals < 0) return bad(CalibrationFileTexts::tr("holds no \"=\""));
        const QByteArray key = line.left(equals).trimmed(), value = line.mid(equals + 1).trimmed();
        if (key == "source") {
            stored.source = QString::fromUtf8(value);
            continue;
        }
        bool known = false;
        for (std::size_t q = 0; q < std::size(QUANTITIES) && !known; ++q) {
            const QByteArray name = QUANTITIES[q].name, u = "u(" + name + ")";
            std::optional<ErrorParts>& parts = stored.calibration.*QUANTITIES[q].parts;
            if (key == name) {
                const std::optional<double> v = finite(value);
                if (!v) return bad(CalibrationFileTexts::tr("holds no number for %1").arg(QString::fromLatin1(name)));
                stored.calibration.*QUANTITIES[q].value = *v;
                seen[q] = known = true;
            } else if (key == u) {
                // "unknown" discards the parts read so far, while 0 only makes them known and
                // keeps those already there.
                if (value == "unknown") parts.reset();
                else if (finite(value) == 0.0) parts = parts.value_or(ErrorParts());
                else return bad(CalibrationFileTexts::tr("gives %1 neither as \"unknown\" nor as 0").arg(QString::fromLatin1(u)));
                known = true;
            } else if (key.startsWith(u + " from ")) {
                // The 6 is the length of " from ": for "u(C_p) from Voltage", u has 6 characters
                // and the name starts at 12.
                const QByteArray source = key.mid(u.size() + 6).trimmed();
                const std::optional<double> v = finite(value);
                int s = 0;
                while (s < ERROR_SOURCES && source != SOURCE_NAMES[s]) ++s;
                // s reaches ERROR_SOURCES when no name matched, so this must come before s is used
                // as an index.
                if (s == ERROR_SOURCES || !v) return bad(CalibrationFileTexts::tr("names no known source with a number"));
                parts = parts.value_or(ErrorParts());
                (*parts)[static_cast<ErrorSource>(s)] = *v;
                known = true;
            }
        }
        for (const Stated& s : STATED)
            if (!known && key == "stated " + QByteArray(s.name)) {
                const std::optional<double> v = finite(value);
                if (!v || *v < 0) return bad(CalibrationFileTexts::tr("holds no uncertainty (a number, at least 0)"));
                stored.instruments.*s.value = *v;
                known = true;
            }
        // A misspelt key is refused rather than skipped, since the value it was meant to set would
        // otherwise silently keep its default.
        if (!known)
            return bad(CalibrationFileTexts::tr("holds \"%1\", which a calibration file does not").arg(QString::fromUtf8(key)));
    }
    // A missing P0 is accepted and keeps its default.
    if (!seen[0] || !seen[1]) return Failure{CalibrationFileTexts::tr("it gives no C_p or no alpha")};
    if (!(stored.calibration.C_P > 0) || !(stored.calibration.ALPHA > 0))
        return Failure{CalibrationFileTexts::tr("its C_p and alpha must be positive")};
    return stored;
}

} // namespace core
