#pragma once
// warmbox-eval run as a user runs it, from the source directory (where examples/ is).

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The example measurements, relative to the source directory.
inline const QString calibration = QStringLiteral("examples/calibration.txt");
inline const QString sample = QStringLiteral("examples/sample.txt");
// The steps that evaluate the calibration example.
inline const QStringList calibrationSteps = {"--base", "50:550", "--linear", "620:880", "--exp", "1000:6000"};

// A file of the scratch directory with these contents; its path.
inline QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& contents) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write " << name.toStdString();
    file.write(contents);
    return file.fileName();
}

struct EvalRun {
    int exitCode;
    QByteArray out, err;
};

// Runs warmbox-eval with `arguments`, `input` on its standard input, and its standard
// output into `outputFile` where one is given; a crash gives exit code −1.
inline EvalRun runEval(const QStringList& arguments, const QByteArray& input = {}, const QString& outputFile = {}) {
    QProcess process;
    process.setWorkingDirectory(WARMBOX_SOURCE_DIR);
    if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
    process.start(WARMBOX_EVAL, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

inline QJsonObject json(const EvalRun& run) { return QJsonDocument::fromJson(run.out).object(); }

struct ShellRun {
    int exitCode;
    QByteArray out, err;
};

// Runs a shell script in `directory` with $EVAL naming warmbox-eval and $EXAMPLES the
// examples' folder, for what only a shell says: redirections, closed streams and names by
// their bytes (printf '\377').
inline ShellRun runShell(const QString& directory, const QString& script) {
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("EVAL", WARMBOX_EVAL);
    environment.insert("EXAMPLES", WARMBOX_SOURCE_DIR "/examples");
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(directory);
    shell.start("/bin/sh", {"-c", script});
    shell.closeWriteChannel();
    shell.waitForFinished(120000);
    return {shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1, shell.readAllStandardOutput(),
            shell.readAllStandardError()};
}
