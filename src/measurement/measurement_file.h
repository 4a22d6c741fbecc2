#pragma once
// The measurement text file: line 1 "R= " and the heater resistance, line 2 a column
// header, then one line per sample with time, T, T_out, T_c and U_out, each right-aligned
// in 14 characters with 6 decimals (a number of 14 characters or more gets one blank
// before it); every line ends with CR LF.

#include "base/result.h"
#include "measurement/sample.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

inline constexpr std::string_view MEASUREMENT_HEADER =
    "%Time                T            T_out           T_c          U_out";

// Line 1 and the column header, each with its CR LF, appended to `out`.
void appendHeaderLines(std::string& out, double R);
// One sample line with its CR LF, appended to `out`.
void appendSampleLine(std::string& out, const DATA_T& sample);

// The file contents for resistance R and samples 1..DATANUM of the measurement.
std::string formatMeasurement(double R, const Measurement& m);

// Writes the measurement to path; when it cannot, the message for the user.
Result<void> writeMeasurementFile(const QString& path, double R, const Measurement& m);

// What a line that does not start with five numbers does: it ends the load (a measurement
// file), or it is skipped and named (a recovery journal, whose every good line counts).
enum class BadLines { EndTheLoad, Skip };

// Outcome of reading the sample lines of a measurement file.
struct ParsedMeasurement {
    std::optional<double> R; // line 1, when it holds a positive number after its 3rd character
    std::int32_t rows = 0;   // samples stored at DATA_LIST[1..rows]
    enum class Stop { EndOfFile, BadLine, BufferFull } stop = Stop::EndOfFile;
    int badLine = 0;         // line number in the file of the line that ended the load
    std::vector<int> skippedLines; // line numbers of the bad lines skipped (BadLines::Skip)
    // Where samples lie in the file: from sample .first on, one a line from line .second
    // on; a new entry after every blank or skipped line.
    std::vector<std::pair<std::int32_t, int>> sampleLines{{1, 3}};

    // The line in the file of sample k (1-based).
    int lineOf(std::int32_t k) const;
};

// Reads file contents into the buffer: each sample line gives MTIME, T, T_OUT, TC and UOUT
// of the next record from index 1; the other fields keep what the buffer held. Lines end
// with LF, CR LF or CR; blank sample lines are skipped. A line that does not start with
// five numbers ("nan" and "inf" are none) ends the load; at most DATASIZE samples are
// stored. DATANUM is not touched.
//
// The contents may come in pieces of any size; the parser keeps only the unfinished line
// between them. A line longer than MAX_LINE_LENGTH ends the load as a bad line.
class MeasurementParser {
public:
    static constexpr std::size_t MAX_LINE_LENGTH = 1 << 20;

    explicit MeasurementParser(Measurement& m, BadLines badLines = BadLines::EndTheLoad);
    // Takes the next piece of the contents; `end` when nothing follows it. False once the
    // load has stopped, so that no more needs to be read.
    bool feed(std::string_view piece, bool end);
    const ParsedMeasurement& result() const { return parsed_; }

private:
    void takeLine(std::string_view line);
    void stop(ParsedMeasurement::Stop why, int line);

    Measurement& m_;
    BadLines badLines_;
    ParsedMeasurement parsed_;
    std::string pending_; // the unfinished last line of the pieces so far
    int lineNumber_ = 0;
    bool afterCR_ = false; // the last piece ended with a CR, whose LF may start the next
    bool stopped_ = false;
};

// The whole contents at once.
ParsedMeasurement parseMeasurement(std::string_view contents, Measurement& m);

// The message of a load that stopped early, naming the `source` of the contents ("the file
// \"run.txt\"", "the standard input"); empty when it read to the end.
QString stopProblem(const ParsedMeasurement& parsed, const QString& source);

// A measurement read into the buffer: its R where the input gives one, what the reader met,
// where the load stopped before the end, what was left out in words for the user (empty
// when the whole input was loaded), and when the file was last written (none for a stream).
struct LoadedMeasurement {
    std::optional<double> R;
    ParsedMeasurement parsed;
    QString shortfall;
    QDateTime modified{};
};
// The measurement read, or why nothing was (nothing changes then).
using LoadResult = Result<LoadedMeasurement>;

// Reads the file at path into the buffer and sets DATANUM; a file that cannot be read, or
// is not a regular file, is a failure. `systemPath` is the name as the system's bytes,
// where `path` (which the messages show) cannot say it: a name that is not valid in the
// locale's encoding.
LoadResult readMeasurementFile(const QString& path, Measurement& m, const QByteArray& systemPath = {},
                               BadLines badLines = BadLines::EndTheLoad);

// The same for an open descriptor (standard input), read in pieces to its end or until the
// load stops; `source` names it in messages ("the standard input"). An input that cannot be
// read at all is not loaded.
LoadResult readMeasurementDescriptor(int descriptor, Measurement& m, const QString& source,
                                     BadLines badLines = BadLines::EndTheLoad);

// The skipped line numbers as a message shows them: "22", "22, 30 and 41", at most ten
// and "…" after them.
QString lineList(const std::vector<int>& lines);

} // namespace core
