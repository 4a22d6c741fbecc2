/*
 * Checks how the program derives its installation directory, picks the places of its files and
 * reads the parameter file that holds R and the stated uncertainties. That file is read in two
 * ways: READPARAM returns a status code and hands R back through its argument, while
 * parseParameterFile (from text) and readParameterFile (from a path) return optional values
 * together with messages for the user. Most tests run a table of cases whose name is printed on
 * failure. Each test that needs the disk makes its own temporary directory, so the tests share no
 * state and may run in any order.
 */
#include "measurement/parameter_file.h"
#include "measurement/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>


using namespace core;

TEST(Settings, InstallationDirectory) {
    EXPECT_EQ(GET_INSTDIR("/opt/lab/bin/warmbox"), "/opt/lab/bin/");
    EXPECT_EQ(GET_INSTDIR("/opt/lab/bin/warmbox-lab"), "/opt/lab/bin/");
    EXPECT_EQ(GET_INSTDIR("/opt/lab/bin/calorimetry"), "");
    // A directory called warmbox earlier in the path does not help: the program's own name
    // decides, and "Warmbox" does not match.
    EXPECT_EQ(GET_INSTDIR("/opt/warmbox/bin/Warmbox"), "") << "the name test is case-sensitive";
}

// Code 0 means R was read, 106 that the text does not start with a positive number, -1 that the
// file is missing. R is written only on 0, so a caller's default survives every failure.
TEST(Settings, ReadParam) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* contents;
        int result;
        // What R holds after the call; 1.0 in the failing cases is the value set before it, left
        // untouched.
        double R;
    };
    // The first token must be a number as a whole: "4,7" is refused with 106, not cut down to 4,
    // whereas " ohm" after a blank is ignored.
    const Case cases[] = {
        {"number then more lines", "4.7\n9.9\n", 0, 4.7},
        {"leading blanks and trailing text", "  3.25 ohm\n", 0, 3.25},
        {"letters", "abc\n", 106, 1.0},
        {"zero", "0\n", 106, 1.0},
        {"negative", "-4.6\n", 106, 1.0},
        {"empty", "", 106, 1.0},
        {"comma decimal", "4,7\n", 106, 1.0},
        {"stated uncertainties after R", "4.6\nu(R)= 0.046\nu(U)= 0.005\nu(T)= 0.01\n", 0, 4.6},
    };
    for (const Case& c : cases) {
        // All cases reuse one path, so Truncate has to clear the previous contents; closing
        // flushes the text before READPARAM opens the file.
        const QString path = dir.filePath("param.dat");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.contents);
        file.close();
        double R = 1.0;
        EXPECT_EQ(READPARAM(path, R), c.result) << c.name;
        EXPECT_EQ(R, c.R) << c.name;
    }
    double R = 1.0;
    EXPECT_EQ(READPARAM(dir.filePath("missing.dat"), R), -1);
    EXPECT_EQ(R, 1.0);
}

// A copy in a writable directory keeps everything beside it; an installed copy reads the
// first parameter file that exists and works in the user's home.
TEST(Settings, FileLocations) {
    QTemporaryDir dir;
    // The program and system directories end in a slash, home and config do not; the expected
    // paths below are joined accordingly.
    const QString program = dir.filePath("bin/"), home = dir.filePath("home"), config = dir.filePath("config"),
                  system = dir.filePath("etc/");
    FileLocations portable = fileLocations(program, true, home, config, system);
    EXPECT_FALSE(portable.installed);
    EXPECT_EQ(portable.PARAMFILE, program + "param.dat");
    EXPECT_EQ(portable.SAVEDIRECTORY, program + "measures/");
    EXPECT_EQ(portable.IMAGEDIRECTORY, program + "prints/");
    EXPECT_EQ(portable.OFFEREDDIRECTORY, program + "measures/");

    // QFile creates no directories, hence mkpath first. The files stay empty, since only their
    // existence matters to the choice. A failed ASSERT leaves just the lambda, not the test.
    auto touch = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    const QString work = home + "/warmbox/measures/";
    FileLocations installed = fileLocations(program, false, home, config, system);
    EXPECT_TRUE(installed.installed);
    EXPECT_EQ(installed.PARAMFILE, program + "param.dat") << "none exists: the program's own, which gives 4.6";
    EXPECT_EQ(installed.SAVEDIRECTORY, work);
    EXPECT_EQ(installed.IMAGEDIRECTORY, work);
    EXPECT_EQ(installed.OFFEREDDIRECTORY, work);
    // Files are added from the lowest rank to the highest (system, config, program) and none is
    // removed, so each check shows the newcomer winning over those already there. In the reverse
    // order the later checks would prove nothing.
    touch(system + "param.dat");
    EXPECT_EQ(fileLocations(program, false, home, config, system).PARAMFILE, system + "param.dat");
    touch(config + "/warmbox/param.dat");
    EXPECT_EQ(fileLocations(program, false, home, config, system).PARAMFILE, config + "/warmbox/param.dat");
    touch(program + "param.dat");
    EXPECT_EQ(fileLocations(program, false, home, config, system).PARAMFILE, program + "param.dat");
}

// The uncertainties a lab states after R: each on its own line, a bad one left out (taken
// as exact), and R still the first token for a reader of R alone (above).
TEST(Settings, StatedUncertainties) {
    struct Case {
        const char* name;
        const char* contents;
        // Empty means not stated or not accepted, which differs from a stated 0.0.
        std::optional<double> R, U, T;
    };
    // In the third case u(T) comes before u(R), after leading blanks: the order of the lines is
    // free, and the number ends at the blank, so "0.02 K, data sheet" gives 0.02.
    const Case cases[] = {
        {"all three", "4.6\nu(R)= 0.046\nu(U)= 0.005\nu(T)= 0.01\n", 0.046, 0.005, 0.01},
        {"R only, as shipped", "4.6\n", {}, {}, {}},
        {"blanks, no space after =, comment", "4.6\n  u(T)=0.02 K, data sheet\r\nu(R)=\t0.1\n", 0.1, {}, 0.02},
        {"negative, letters, u(U) of 1 or more", "4.6\nu(R)= -1\nu(T)= abc\nu(U)= 1\n", {}, {}, {}},
        {"not at a line's start", "4.6 u(R)= 0.05\nx u(T)= 0.01\n", {}, {}, {}},
        {"zero is stated: exact", "4.6\nu(U)= 0\n", {}, 0.0, {}},
    };
    for (const Case& c : cases) {
        // The file name passed here only labels messages; the text comes from memory.
        const StatedUncertainties stated = parseParameterFile(c.contents, "param.dat").stated;
        EXPECT_EQ(stated.R, c.R) << c.name;
        EXPECT_EQ(stated.U, c.U) << c.name;
        EXPECT_EQ(stated.T, c.T) << c.name;
    }
    QTemporaryDir dir;
    QFile file(dir.filePath("param.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("4.6\nu(U)= 0.005\n");
    file.close();
    EXPECT_EQ(readParameterFile(file.fileName()).stated.U, 0.005);
    EXPECT_FALSE(readParameterFile(dir.filePath("missing.dat")).stated.U);
}

// What the reader does not take as written is said once, with what it takes instead: the
// measurement file's "R=" form and a byte-order mark are read, every u line is read or said.
TEST(ParameterFile, SaysWhatItDoesNotTake) {
    struct Case {
        const char* name;
        const char* contents;
        // An empty R means none was accepted; the default of 4.600 Ω then appears in the message,
        // not in this field.
        std::optional<double> R, uR, uU, uT;
        QStringList problems; // a part of each message, in order
    };
    const Case cases[] = {
        {"the measurement file's form", "R= 5.5\n", 5.5, {}, {}, {}, {}},
        {"without the blank", "R=5.5\r\n", 5.5, {}, {}, {}, {}},
        {"a byte-order mark", "\xEF\xBB\xBF" "4.6\nu(T)= 0.01\n", 4.6, {}, {}, 0.01, {}},
        {"letters", "abc\nu(R)= 0.046\n", {}, 0.046, {}, {},
         {"The parameter file param.dat does not start with a positive resistance (\"abc\"); R = 4.600 Ω is used."}},
        {"a blank before = and CR-only line ends", "4.6\ru(R) = 0.046\ru(T) =0.02\r", 4.6, 0.046, {}, 0.02, {}},
        {"a decimal comma", "4.6\nu(R)= 0,046\n", 4.6, {}, {}, {},
         {"u(R) on line 2 of param.dat is not a number of at least 0 (\"0,046\": the decimal point is \".\"); u(R) "
          "is taken as exact."}},
        {"twice", "4.6\nu(U)= 0.005\nu(U)= 0.01\n", 4.6, {}, 0.01, {},
         {"u(U) is stated twice in param.dat (lines 2 and 3); line 3 is taken."}},
        {"beyond the bounds", "4.6\nu(R)= 4600\nu(U)= 1\nu(T)= 101\n", 4.6, {}, {}, {},
         {"u(R) on line 2 of param.dat is 4600, above 1000 Ω", "u(U) on line 3 of param.dat is 1, not below 1",
          "u(T) on line 4 of param.dat is 101, above 100 K"}},
        {"within them, however large or fine", "4.6\nu(R)= 46\nu(U)= 0.00004\n", 4.6, 46.0, 0.00004, {}, {}},
    };
    for (const Case& c : cases) {
        const ParameterFile file = parseParameterFile(c.contents, "param.dat");
        EXPECT_EQ(file.R, c.R) << c.name;
        EXPECT_EQ(file.stated.R, c.uR) << c.name;
        EXPECT_EQ(file.stated.U, c.uU) << c.name;
        EXPECT_EQ(file.stated.T, c.uT) << c.name;
        // Stops before the loop indexes both lists, and catches a surplus message as well as a
        // lacking one.
        ASSERT_EQ(file.problems.size(), c.problems.size()) << c.name << ": " << file.problems.join(" | ").toStdString();
        for (qsizetype i = 0; i < c.problems.size(); ++i)
            EXPECT_TRUE(file.problems[i].contains(c.problems[i])) << c.name << ": " << file.problems[i].toStdString();
    }
}

// A FIFO or a directory under the name is no parameter file: said at once, never waited on.
TEST(ParameterFile, NodesThatAreNoFileAreSaidAtOnce) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.dat"), folder = dir.filePath("folder.dat");
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here:
    // a reader that opened the path before checking its kind could hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& path : {fifo, folder}) {
        const ParameterFile file = readParameterFile(path);
        EXPECT_EQ(file.state, ParameterFile::State::Unreadable);
        EXPECT_FALSE(file.R);
        ASSERT_EQ(file.problems.size(), 1);
        EXPECT_EQ(file.problems[0], "The parameter file " + path +
                                        " cannot be read (it is not a regular file); R = 4.600 Ω is used.");
        double R = 1;
        // READPARAM has a separate code, 2, for a path that exists but cannot be read as a file,
        // and again leaves R alone.
        EXPECT_EQ(READPARAM(path, R), 2);
        EXPECT_EQ(R, 1);
    }
}
