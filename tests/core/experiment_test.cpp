// The experiment without widgets: the settings and stated uncertainties read once from the
// program's directory, and a chart picture saved under the next free name of its minute.
#include "experiment/experiment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// ASSERT_* cannot be used in a function that returns a value, so a failed open is recorded with
// ADD_FAILURE. The QFile closes when it goes out of scope, so the bytes are in the file before the
// caller reads it.
QString written(const QString& path, const QByteArray& contents) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write " << path.toStdString();
    file.write(contents);
    return path;
}

} // namespace

TEST(Experiment, ReadsTheParameterFileOnce) {
    // An uncertainty that is not stated counts as 0 and is no problem. An empty "R=" is one: it is
    // reported, and the session works with DEFAULT_R.
    const struct {
        const char* name;
        QByteArray contents;
        double R, uR, uU;
        bool problems;
    } cases[] = {
        {"stated", "4.7\nu(R)= 0.046\nu(U)= 0.005\n", 4.7, 0.046, 0.005, false},
        {"unstated", "4.7\n", 4.7, 0, 0, false},
        {"no resistance", "R=\n", core::DEFAULT_R, 0, 0, true},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        written(dir.filePath("param.dat"), c.contents);
        experiment::Experiment experiment;
        // No file "warmbox" is ever made: only its directory matters, and param.dat is looked for
        // there.
        const QStringList problems = experiment.readSettings(dir.filePath("warmbox"));
        EXPECT_EQ(experiment.settings.PARAMFILE, dir.filePath("param.dat")) << c.name;
        EXPECT_DOUBLE_EQ(experiment.session.R(), c.R) << c.name;
        EXPECT_DOUBLE_EQ(experiment.session.instruments().R, c.uR) << c.name;
        EXPECT_DOUBLE_EQ(experiment.session.instruments().U, c.uU) << c.name;
        EXPECT_EQ(!problems.isEmpty(), c.problems) << c.name << ": " << problems.join(' ').toStdString();
    }
}

TEST(Experiment, SavesAPictureUnderTheNextFreeName) {
    QTemporaryDir dir;
    experiment::Experiment experiment;
    // The folder does not exist yet, so the first save has to make it.
    experiment.settings.IMAGEDIRECTORY = dir.filePath("prints/");
    const experiment::Experiment::SavedPicture first = experiment.savePicture("JPEG");
    ASSERT_TRUE(first.written) << first.written.error().reason.toStdString();
    // Saved right after the first, this picture nearly always falls into the same minute, so the
    // time alone cannot tell the two names apart. Counting two files below shows that the first
    // was not overwritten.
    const experiment::Experiment::SavedPicture second = experiment.savePicture("JPEG");
    ASSERT_TRUE(second.written);
    EXPECT_NE(first.name, second.name);
    EXPECT_EQ(QDir(dir.filePath("prints")).entryList(QDir::Files).size(), 2);

    // A regular file in the middle of the path stops the folder from being made whatever rights
    // the test runs with, which a write-protected folder would not do for root.
    written(dir.filePath("blocked"), "a file where the folder should be");
    experiment.settings.IMAGEDIRECTORY = dir.filePath("blocked/prints/");
    const experiment::Experiment::SavedPicture refused = experiment.savePicture("JPEG");
    ASSERT_FALSE(refused.written);
    EXPECT_TRUE(refused.written.error().reason.contains("cannot be made")) << refused.written.error().reason.toStdString();
}
