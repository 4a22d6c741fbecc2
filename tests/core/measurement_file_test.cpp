/*
 * Checks the text format of a measurement in both directions: samples are built in memory and
 * compared with the exact bytes written, then strings and real files are parsed back. Samples
 * count from slot 1, with DATANUM as the index of the last one. Reading stops at the first line
 * that does not hold five numbers and keeps the rows before it, so a partial load is still a
 * success with a shortfall to tell. A file that is refused outright leaves the Measurement as it
 * was.
 */
#include "measurement/measurement_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <memory>

using namespace core;

namespace {

// The parameters follow the order of the columns in the file, so a call reads like a line of it.
// The other fields of DATA_T keep their defaults.
DATA_T sample(double time, double T, double tOut, double tc, double uOut) {
    DATA_T s;
    s.MTIME = time;
    s.T = T;
    s.T_OUT = tOut;
    s.TC = tc;
    s.UOUT = uOut;
    return s;
}

// DATANUM is raised before it is used as the index, so the first sample lands in slot 1 and slot 0
// stays unused.
std::unique_ptr<Measurement> measurementOf(std::initializer_list<DATA_T> samples) {
    auto m = std::make_unique<Measurement>();
    for (const DATA_T& s : samples) m->DATA_LIST[++m->DATANUM] = s;
    return m;
}

const std::string HEADER_LINES = "R= 4.600\r\n" + std::string(MEASUREMENT_HEADER) + "\r\n";

} // namespace

// The other tests build their expectation from MEASUREMENT_HEADER itself, so a changed header
// would pass them unnoticed. This length is the check that does not.
TEST(MeasurementFormat, HeaderIsSixtyEightCharacters) { EXPECT_EQ(MEASUREMENT_HEADER.size(), 68u); }

// A number of 14 characters or more gets one blank before it, so that the line reads back.
TEST(MeasurementFormat, WritesEverySampleInFixedColumns) {
    // Columns are 14 wide with six decimals: 12.5 gets five blanks in front, while 1234567.500000
    // fills all 14 and would touch its neighbour without the extra blank. -0.0000004 rounds to
    // zero but keeps its sign.
    auto m = measurementOf({sample(12.5, 21.3456789, 20.1, 25, 1.5),
                            sample(-3.25, -0.0000004, 1234567.5, 123456789.125, 0),
                            sample(-123456.5, 9999999.5, 0, 0, 0)});
    const std::string expected = HEADER_LINES +
                                 "     12.500000     21.345679     20.100000     25.000000      1.500000\r\n"
                                 "     -3.250000     -0.000000 1234567.500000 123456789.125000      0.000000\r\n"
                                 " -123456.500000 9999999.500000      0.000000      0.000000      0.000000\r\n";
    EXPECT_EQ(formatMeasurement(4.6, *m), expected);
    EXPECT_EQ(formatMeasurement(4.6, *measurementOf({})), HEADER_LINES);
    // R has three decimals, so 10.0005 is written as 10.001. The tenth character compared is the
    // CR, which shows that no further digit follows.
    EXPECT_EQ(formatMeasurement(10.0005, *measurementOf({})).substr(0, 10), "R= 10.001\r");
}

TEST(MeasurementFormat, RoundTripThroughFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("run.txt");
    // These values survive six decimals, so they can be compared exactly after reading. The last
    // sample puts 1e9 next to -123456.5, two wide numbers that only the extra blank keeps apart.
    auto written = measurementOf({sample(1, 20.5, 19.9, 22, 0), sample(2, 20.75, 19.9, 22.5, 2.5),
                                  sample(3, 21, 19.875, 23, 2.5), sample(4, 1e9, -123456.5, 23, 2.5)});
    ASSERT_TRUE(writeMeasurementFile(path, 4.7, *written));

    Measurement read;
    const LoadResult result = readMeasurementFile(path, read);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result->shortfall.isEmpty());
    EXPECT_EQ(result->R, 4.7);
    ASSERT_EQ(read.DATANUM, 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(read.DATA_LIST[i].MTIME, written->DATA_LIST[i].MTIME);
        EXPECT_EQ(read.DATA_LIST[i].T, written->DATA_LIST[i].T);
        EXPECT_EQ(read.DATA_LIST[i].T_OUT, written->DATA_LIST[i].T_OUT);
        EXPECT_EQ(read.DATA_LIST[i].TC, written->DATA_LIST[i].TC);
        EXPECT_EQ(read.DATA_LIST[i].UOUT, written->DATA_LIST[i].UOUT);
    }
}

TEST(MeasurementFormat, UnwritableFileIsReported) {
    QTemporaryDir dir;
    // The folder "missing" is not there and the writer does not make it, so opening fails whatever
    // rights the test runs with.
    const QString path = dir.filePath("missing/run.txt");
    const QString problem = writeMeasurementFile(path, 4.6, *measurementOf({sample(1, 2, 3, 4, 5)})).error().reason;
    EXPECT_TRUE(problem.contains(path));
}

TEST(MeasurementReader, Cases) {
    // rows counts the good lines before the stop. badLine counts from 1 over the whole file, with
    // header and blank lines included, and is 0 if no line was bad. An R that cannot be used is
    // empty and does not end the load.
    struct Case {
        const char* name;
        std::string contents;
        int rows;
        ParsedMeasurement::Stop stop;
        int badLine;
        std::optional<double> R;
    };
    const std::string ok = "1 20 19 21 0";
    // R is looked for after "R=" and any blanks, otherwise after the first three characters. With
    // the second rule alone, "R=4.6" would lose its 4 and give 0.6. A byte-order mark has to go
    // first, as its three bytes would pass for those characters. The contents with the NUL byte
    // state their length of 20, since a plain literal would end at the NUL.
    const Case cases[] = {
        {"header only", "R= 4.600\r\n%Time\r\n", 0, ParsedMeasurement::Stop::EndOfFile, 0, 4.6},
        {"no line ends at all", "R= 4.7", 0, ParsedMeasurement::Stop::EndOfFile, 0, 4.7},
        {"LF line ends and tabs", "R= 4.6\n%\n1\t20\t19\t21\t0\n2 20 19 21 0\n", 2,
         ParsedMeasurement::Stop::EndOfFile, 0, 4.6},
        {"CR-only line ends", "R= 4.6\r%\r" + ok + "\r" + ok, 2, ParsedMeasurement::Stop::EndOfFile, 0,
         4.6},
        {"blank lines are skipped", "R= 4.6\r\n%\r\n\r\n" + ok + "\r\n   \r\n" + ok + "\r\n\r\n", 2,
         ParsedMeasurement::Stop::EndOfFile, 0, 4.6},
        {"extra columns are ignored", "R= 4.6\n%\n" + ok + " 7 junk\n", 1,
         ParsedMeasurement::Stop::EndOfFile, 0, 4.6},
        {"four numbers end the load", "R= 4.6\n%\n" + ok + "\n1 2 3 4\n" + ok + "\n", 1,
         ParsedMeasurement::Stop::BadLine, 4, 4.6},
        {"a word ends the load", "R= 4.6\n%\n" + ok + "\n" + ok + "\n1 2 x 4 5\n", 2,
         ParsedMeasurement::Stop::BadLine, 5, 4.6},
        {"comma decimal is not a number", "R= 4.6\n%\n1,5 2 3 4 5\n", 0, ParsedMeasurement::Stop::BadLine,
         3, 4.6},
        {"out-of-range number", "R= 4.6\n%\n1e999 2 3 4 5\n", 0, ParsedMeasurement::Stop::BadLine, 3, 4.6},
        {"NUL byte", std::string("R= 4.6\n%\n1 2 3 4 5\0\n", 20), 0, ParsedMeasurement::Stop::BadLine, 3,
         4.6},
        {"any three characters before R", "xyz4.700\n%\n", 0, ParsedMeasurement::Stop::EndOfFile, 0, 4.7},
        {"R zero is no resistance", "R= 0.000\n%\n", 0, ParsedMeasurement::Stop::EndOfFile, 0, std::nullopt},
        {"R negative", "R= -4.6\n%\n", 0, ParsedMeasurement::Stop::EndOfFile, 0, std::nullopt},
        {"R not a number", "R= abc\n%\n", 0, ParsedMeasurement::Stop::EndOfFile, 0, std::nullopt},
        {"R with unit", "R= 4.6 Ohm\n%\n", 0, ParsedMeasurement::Stop::EndOfFile, 0, std::nullopt},
        {"R= without a blank", "R=4.6\n%\n", 0, ParsedMeasurement::Stop::EndOfFile, 0, 4.6},
        {"R= with many blanks", "R=    12.25\n%\n", 0, ParsedMeasurement::Stop::EndOfFile, 0, 12.25},
        {"R= with a tab", "R=\t4.8\n%\n", 0, ParsedMeasurement::Stop::EndOfFile, 0, 4.8},
        {"R: the rule of three characters", "R: 4.6\n%\n", 0, ParsedMeasurement::Stop::EndOfFile, 0, 4.6},
        {"empty file", "", 0, ParsedMeasurement::Stop::EndOfFile, 0, std::nullopt},
        {"a byte-order mark before R=", "\xEF\xBB\xBFR= 4.6\r\n%\r\n" + ok + "\r\n", 1,
         ParsedMeasurement::Stop::EndOfFile, 0, 4.6},
    };
    for (const Case& c : cases) {
        auto m = std::make_unique<Measurement>();
        const ParsedMeasurement parsed = parseMeasurement(c.contents, *m);
        EXPECT_EQ(parsed.rows, c.rows) << c.name;
        EXPECT_EQ(parsed.stop, c.stop) << c.name;
        EXPECT_EQ(parsed.badLine, c.badLine) << c.name;
        EXPECT_EQ(parsed.R, c.R) << c.name;
    }
}

TEST(MeasurementReader, SignsExponentsAndUntouchedFields) {
    auto m = std::make_unique<Measurement>();
    // Set beforehand to show that parsing fills in the five columns only and does not reset the
    // rest of the sample.
    m->DATA_LIST[1].POWER = 12.0;
    const ParsedMeasurement parsed = parseMeasurement("R= 4.6\n%\n-0 .5 1e2 +2.5 -1e-3\n", *m);
    ASSERT_EQ(parsed.rows, 1);
    const DATA_T& s = m->DATA_LIST[1];
    // -0.0 equals 0.0 in a comparison, so only the sign bit shows that the minus was read.
    EXPECT_TRUE(std::signbit(s.MTIME));
    EXPECT_EQ(s.T, 0.5);
    EXPECT_EQ(s.T_OUT, 100);
    EXPECT_EQ(s.TC, 2.5);
    EXPECT_EQ(s.UOUT, -1e-3);
    EXPECT_EQ(s.POWER, 12.0) << "fields without a column keep what the buffer held";
    EXPECT_EQ(m->DATA_LIST[0].MTIME, 0.0) << "slot 0 is never written";
}

// A file holds finite numbers only: the writer never writes "nan" or "inf", and the
// reader refuses them like any other word.
TEST(MeasurementReader, NonFiniteWordsEndTheLoad) {
    for (const char* word : {"nan", "inf", "-inf", "NaN", "+infinity"}) {
        auto m = std::make_unique<Measurement>();
        const std::string contents = std::string("R= 4.6\n%\n1 20 19 21 0\n2 ") + word + " 19 21 0\n";
        const ParsedMeasurement parsed = parseMeasurement(contents, *m);
        EXPECT_EQ(parsed.rows, 1) << word;
        EXPECT_EQ(parsed.stop, ParsedMeasurement::Stop::BadLine) << word;
        EXPECT_EQ(parsed.badLine, 4) << word;
    }
}

// Pieces of any size give what the whole contents give, also with a CR LF split between
// two pieces.
TEST(MeasurementReader, PiecesGiveWhatTheWholeGives) {
    const std::string contents = "R=4.7\r\n%Time\r\n1 20 19 21 0\r\n\r\n2 21 19 21 0\r3 22 19 21 0\n4 23 1 2";
    // Pieces of one byte split every CR LF. If its LF then counted as a line end of its own,
    // badLine would come out above 7.
    for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, contents.size()}) {
        auto m = std::make_unique<Measurement>();
        MeasurementParser parser(*m);
        for (std::size_t at = 0; at < contents.size(); at += size)
            parser.feed(std::string_view(contents).substr(at, size), false);
        // The last line has no line end, so it can be judged only once the end is announced: until
        // then a fifth number might still follow.
        parser.feed({}, true);
        EXPECT_EQ(parser.result().rows, 3) << size;
        EXPECT_EQ(parser.result().stop, ParsedMeasurement::Stop::BadLine) << size;
        EXPECT_EQ(parser.result().badLine, 7) << size;
        EXPECT_EQ(parser.result().R, 4.7) << size;
        EXPECT_EQ(m->DATA_LIST[3].T, 22) << size;
    }
}

TEST(MeasurementReader, StopsAtTheBufferSize) {
    std::string contents = "R= 4.6\n%\n";
    // Two lines more than fit, so that the parser meets a sample for which no slot is left.
    for (int i = 1; i <= DATASIZE + 2; ++i) contents += std::to_string(i) + " 20 19 21 0\n";
    auto m = std::make_unique<Measurement>();
    const ParsedMeasurement parsed = parseMeasurement(contents, *m);
    EXPECT_EQ(parsed.rows, DATASIZE);
    EXPECT_EQ(parsed.stop, ParsedMeasurement::Stop::BufferFull);
    // The last sample sits at index DATASIZE itself, so DATA_LIST needs one element more than
    // that, for the unused slot 0.
    EXPECT_EQ(m->DATA_LIST[DATASIZE].MTIME, DATASIZE);

    // Exactly DATASIZE lines, followed by blank lines only, is a complete load.
    contents.resize(contents.find(std::to_string(DATASIZE + 1) + " 20"));
    // The cut leaves the line end of sample DATASIZE in place, so these are two blank lines. They
    // need no slot and must not be taken for an overflow.
    contents += "\n\n";
    EXPECT_EQ(parseMeasurement(contents, *m).stop, ParsedMeasurement::Stop::EndOfFile);
}

TEST(MeasurementReader, MessagesNameTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("R= 4.6\r\n%Time\r\n1 2 3 4 5\r\n1 2 3\r\n");
    // Closing writes out what QFile still buffers; without it the reader could find an empty file.
    file.close();

    auto m = std::make_unique<Measurement>();
    // A count left over from an earlier load: the one good row has to replace it, not add to it.
    m->DATANUM = 7;
    const LoadResult partly = readMeasurementFile(path, *m);
    ASSERT_TRUE(partly.ok());
    EXPECT_EQ(m->DATANUM, 1);
    EXPECT_TRUE(partly->shortfall.contains(path));
    EXPECT_TRUE(partly->shortfall.contains("Line 4"));

    const LoadResult missing = readMeasurementFile(dir.filePath("none.txt"), *m);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(m->DATANUM, 1) << "a file that cannot be opened changes nothing";
    EXPECT_TRUE(missing.error().reason.contains("none.txt"));
}

// FIFOs, devices and directories are refused by name at once; a FIFO would block for ever.
TEST(MeasurementReader, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // /dev/zero would never come to an end, and opening the FIFO would wait for a writer. If the
    // check for regular files were lost, this test would hang and not fail.
    for (const QString& path : {fifo, dir.path(), QStringLiteral("/dev/zero")}) {
        auto m = std::make_unique<Measurement>();
        // A marker value, to show that a refusal leaves the old count alone.
        m->DATANUM = 3;
        const LoadResult result = readMeasurementFile(path, *m);
        ASSERT_FALSE(result.ok()) << path.toStdString();
        EXPECT_TRUE(result.error().reason.contains(path)) << result.error().reason.toStdString();
        EXPECT_EQ(m->DATANUM, 3) << "nothing changes";
    }
}

// A file read by its bytes, where its name cannot be said in the locale's encoding, still
// gives the time it was written (the report page's date of the measurement).
TEST(MeasurementReader, GivesTheFilesTimeAlsoByItsBytes) {
    QTemporaryDir dir;
    // The byte 0xff occurs in no valid UTF-8 text, so a QString cannot carry this name there. The
    // escape ends before the "u", which is no hexadecimal digit.
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/r\xffun.txt";
    // The POSIX call takes the bytes as they are, while QFile would encode a QString name first.
    const int descriptor = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(descriptor, 0);
    const QByteArray contents = "R= 4.6\r\n%Time\r\n1 20 19 25 0\r\n";
    ASSERT_EQ(::write(descriptor, contents.constData(), static_cast<std::size_t>(contents.size())), contents.size());
    ::close(descriptor);
    struct stat status;
    ASSERT_EQ(::stat(bytes.constData(), &status), 0);

    auto m = std::make_unique<Measurement>();
    // The first name is only for showing: it spells the byte as a backslash and "xff", and no file
    // of that name exists. The load can succeed only through the bytes in the last argument.
    const LoadResult loaded = readMeasurementFile(dir.filePath(QStringLiteral("r\\xffun.txt")), *m, bytes);
    ASSERT_TRUE(loaded.ok()) << loaded.error().reason.toStdString();
    // Whole seconds are compared, because QDateTime keeps milliseconds and st_mtim nanoseconds.
    EXPECT_EQ(loaded->modified.toSecsSinceEpoch(), status.st_mtim.tv_sec);
    EXPECT_FALSE(loaded->modified.isNull());
}
