// Writes that fail part-way, as on a full disk, leave the old file as it was and say so.
#include "measurement/atomic_write.h"
#include "measurement/measurement_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace core;

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    // The marker keeps a file that cannot be opened distinct from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Lets every write through again when a test ends.
struct WriteFailure {
    explicit WriteFailure(qint64 after) { setWriteFailureAfterBytes(after); }
    // The limit outlives the object that set it, so the destructor lifts it with -1, even when a
    // failed ASSERT leaves the test early.
    ~WriteFailure() { setWriteFailureAfterBytes(-1); }
};

} // namespace

TEST(AtomicWrite, FailureAfterAnyByteCountKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("run.txt");
    ASSERT_TRUE(writeFileAtomically(path, "old contents\n"));
    const QByteArray large(300 * 1024, 'x');
    // Each limit lies below the 300 KiB to be written, so every attempt has to fail, from before
    // the first byte to two thirds through.
    for (qint64 after : {qint64{0}, qint64{1}, qint64{4096}, qint64{64 * 1024}, qint64{200 * 1024}}) {
        // Made anew in each round and gone at its end, so the write after the loop runs without a
        // limit.
        WriteFailure failure(after);
        EXPECT_FALSE(writeFileAtomically(path, large)) << after;
        EXPECT_EQ(contentsOf(path), "old contents\n") << after;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"run.txt"}) << "no temporary file is left";
    EXPECT_TRUE(writeFileAtomically(path, large));
    EXPECT_EQ(contentsOf(path), large);
}

TEST(AtomicWrite, MeasurementOnAFullDiskIsReportedByName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("run.txt");
    auto m = std::make_unique<Measurement>();
    m->DATANUM = 130;
    ASSERT_TRUE(writeMeasurementFile(path, 4.6, *m));
    const QByteArray before = contentsOf(path);
    // A different sample count from the 130 in the saved file, so that a replaced file would not
    // pass for the old one.
    m->DATANUM = 200;
    // Set only after the first write, which has to succeed to leave a file worth keeping.
    WriteFailure failure(4096);
    const QString problem = writeMeasurementFile(path, 4.6, *m).error().reason;
    EXPECT_TRUE(problem.contains(path)) << problem.toStdString();
    EXPECT_EQ(contentsOf(path), before);
}
