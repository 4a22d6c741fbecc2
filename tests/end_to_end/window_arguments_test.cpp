// The window programs' command lines, answered or refused before any window opens.
#include <QProcess>

#include <gtest/gtest.h>

// Each row is one run of a program: exit code 0 with the answer on standard output, or 2 with the
// reason on standard error. The texts are matched as parts of the output, so "warmbox 0." fits any
// version that begins with 0.
TEST(WindowArguments, AnsweredOrRefusedBeforeAnyWindow) {
    const struct {
        const char* program;
        QStringList arguments;
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {WARMBOX_WINDOW, {"--help"}, 0, "Usage: warmbox [options] [FILE]", ""},
        {WARMBOX_WINDOW, {"-v"}, 0, "warmbox 0.", ""},
        {WARMBOX_WINDOW, {"--bogus"}, 2, "", "warmbox: Unknown option 'bogus'."},
        {WARMBOX_WINDOW, {"one.txt", "two.txt"}, 2, "", "warmbox opens one FILE, not 2"},
        {WARMBOX_LAB, {"--version"}, 0, "warmbox-lab 0.", ""},
        {WARMBOX_LAB, {"-h"}, 0, "Usage: warmbox-lab [options] [SETTEMP DEGREES]", ""},
        {WARMBOX_LAB, {"--port", "x"}, 2, "", "warmbox-lab: Unknown option 'port'."},
    };
    for (const auto& c : cases) {
        QProcess process;
        // No display: a program that started its window would fail here, not answer.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is kept. The insert replaces a platform the test run may
        // have set, and must come before start(), which hands the environment to the program.
        environment.insert("QT_QPA_PLATFORM", "none-such");
        process.setProcessEnvironment(environment);
        process.start(c.program, c.arguments);
        // False when the program could not start or still runs after 30 s; the exit code below
        // means something only once it has finished.
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString what = QString(c.program) + ' ' + c.arguments.join(' ');
        EXPECT_EQ(process.exitCode(), c.exitCode) << what.toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().contains(c.out)) << what.toStdString();
        EXPECT_TRUE(process.readAllStandardError().contains(c.err)) << what.toStdString();
    }
}
