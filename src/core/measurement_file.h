#pragma once
// The measurement text file: line 1 "R= " and the heater resistance, line 2 a column
// header, then one line per sample with time, T, T_out, T_c and U_out, each right-aligned
// in 14 characters with 6 decimals (a number of 14 characters or more gets one blank
// before it); every line ends with CR LF.

#include "core/sample.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace core {

inline constexpr std::string_view MEASUREMENT_HEADER =
    "%Time                T            T_out           T_c          U_out";

// The file contents for resistance R and samples 1..DATANUM of the measurement.
std::string formatMeasurement(double R, const Measurement& m);

// Writes the measurement to path. Returns an empty text on success, otherwise the
// message for the user.
QString writeMeasurementFile(const QString& path, double R, const Measurement& m);

// Outcome of reading the sample lines of a measurement file.
struct ParsedMeasurement {
    std::optional<double> R; // line 1, when it holds a positive number after its 3rd character
    std::int32_t rows = 0;   // samples stored at DATA_LIST[1..rows]
    enum class Stop { EndOfFile, BadLine, BufferFull } stop = Stop::EndOfFile;
    int badLine = 0;         // line number in the file of the line that ended the load
};

// Reads file contents into the buffer: each sample line gives MTIME, T, T_OUT, TC and UOUT
// of the next record from index 1; the other fields keep what the buffer held. Lines end
// with LF, CR LF or CR; blank sample lines are skipped. A line that does not start with
// five numbers ends the load; at most DATASIZE samples are stored. DATANUM is not touched.
ParsedMeasurement parseMeasurement(std::string_view contents, Measurement& m);

// Reads the file at path into the buffer and sets DATANUM. `problem` is the message for
// the user (empty when the whole file was loaded); when the file cannot be read nothing
// changes and `loaded` is false.
struct LoadResult {
    bool loaded = false;
    std::optional<double> R;
    QString problem;
};
LoadResult readMeasurementFile(const QString& path, Measurement& m);

} // namespace core
