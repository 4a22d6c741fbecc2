#pragma once
// A real full disk for a test: the test program runs again, with a filter, inside a
// private mount namespace where a tmpfs of a few kilobytes is mounted over a fresh
// directory, which the inner run finds in WARMBOX_FULL_DISK. Making the namespace takes
// root (continuous integration runs as root); elsewhere there is none.

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

// The exit code of this program run with `--gtest_filter=filter` on a tmpfs of `kibibytes`
// mounted at `directory`, with its output in `output`; none when no private mount
// namespace can be made here.
inline std::optional<int> runOnSmallTmpfs(const QString& directory, int kibibytes, const QString& filter,
                                          QString& output) {
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {"--mount", "--propagation", "private", "true"});
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return std::nullopt;
    QProcess inner;
    inner.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WARMBOX_FULL_DISK"), directory);
    inner.setProcessEnvironment(environment);
    inner.start(QStringLiteral("unshare"),
                {"--mount", "--propagation", "private", "sh", "-c",
                 "mount -t tmpfs -o size=\"$1\"k tmpfs \"$2\" && exec \"$3\" \"--gtest_filter=$4\"", "sh",
                 QString::number(kibibytes), directory, QCoreApplication::applicationFilePath(), filter});
    inner.waitForFinished(120000);
    output = QString::fromLocal8Bit(inner.readAll());
    return inner.exitStatus() == QProcess::NormalExit ? inner.exitCode() : -1;
}

// The directory of the tmpfs in the inner run; empty outside it.
inline QString smallTmpfs() { return qEnvironmentVariable("WARMBOX_FULL_DISK"); }
