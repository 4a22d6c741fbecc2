#include "measurement/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>


using namespace core;

TEST(Settings, InstallationDirectory) {
    EXPECT_EQ(GET_INSTDIR("/opt/lab/bin/warmbox"), "/opt/lab/bin/");
    EXPECT_EQ(GET_INSTDIR("/opt/lab/bin/warmbox-lab"), "/opt/lab/bin/");
    EXPECT_EQ(GET_INSTDIR("/opt/lab/bin/calorimetry"), "");
    EXPECT_EQ(GET_INSTDIR("/opt/warmbox/bin/Warmbox"), "") << "the name test is case-sensitive";
}

TEST(Settings, ReadParam) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* contents;
        int result;
        double R;
    };
    const Case cases[] = {
        {"number then more lines", "4.7\n9.9\n", 0, 4.7},
        {"leading blanks and trailing text", "  3.25 ohm\n", 0, 3.25},
        {"letters", "abc\n", 106, 1.0},
        {"zero", "0\n", 106, 1.0},
        {"negative", "-4.6\n", 106, 1.0},
        {"empty", "", 106, 1.0},
        {"comma decimal", "4,7\n", 106, 1.0},
    };
    for (const Case& c : cases) {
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
    const QString program = dir.filePath("bin/"), home = dir.filePath("home"), config = dir.filePath("config"),
                  system = dir.filePath("etc/");
    FileLocations portable = fileLocations(program, true, home, config, system);
    EXPECT_FALSE(portable.installed);
    EXPECT_EQ(portable.PARAMFILE, program + "param.dat");
    EXPECT_EQ(portable.SAVEDIRECTORY, program + "measures/");
    EXPECT_EQ(portable.IMAGEDIRECTORY, program + "prints/");
    EXPECT_EQ(portable.OFFEREDDIRECTORY, program + "measures/");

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
    touch(system + "param.dat");
    EXPECT_EQ(fileLocations(program, false, home, config, system).PARAMFILE, system + "param.dat");
    touch(config + "/warmbox/param.dat");
    EXPECT_EQ(fileLocations(program, false, home, config, system).PARAMFILE, config + "/warmbox/param.dat");
    touch(program + "param.dat");
    EXPECT_EQ(fileLocations(program, false, home, config, system).PARAMFILE, program + "param.dat");
}
