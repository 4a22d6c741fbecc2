// Where the measurement is kept safe, without the window: a run's journal goes once a save
// holds its samples and stays while the run is unsaved, the save question's No gives the
// run up, and a journal that cannot be written is said once per run.
#include "gui/measurement_store.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Store : ::testing::Test {
    QTemporaryDir dir;
    experiment::Experiment experiment;
    core::EvaluationSession& session = experiment.session;
    core::Settings& settings = experiment.settings;
    ScriptedDialogs dialogs;
    gui::MeasurementStore store{experiment, dialogs};

    Store() {
        settings.SAVEDIRECTORY = dir.filePath("measures/");
        settings.JOURNALDIRECTORY = dir.filePath("journal/");
    }
    // A run of three samples, recorded into its journal, and stopped.
    void recordRun() {
        core::Measurement& m = session.measurement();
        store.runBegun(experiment.beginRun(100).journalOpen);
        for (int i = 1; i <= 3; ++i) {
            core::DATA_T& sample = m.DATA_LIST[++m.DATANUM];
            sample.MTIME = i;
            sample.T = 20 + i / 10.0;
            experiment.journal().append(sample);
        }
        store.journalKept(experiment.endRun());
    }
    int journals() const { return static_cast<int>(QDir(settings.JOURNALDIRECTORY).entryList(QDir::Files).size()); }
};

} // namespace

TEST_F(Store, TheJournalStaysUntilTheRunIsSavedOrGivenUp) {
    recordRun();
    EXPECT_EQ(journals(), 1) << "an unsaved run keeps its journal";
    QSignalSpy saved(&store, &gui::MeasurementStore::saved);
    dialogs.questionAnswers = {true};
    dialogs.saveAnswers = {dir.filePath("run.txt")};
    EXPECT_TRUE(store.settleUnsaved());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.front().front().toString(), dir.filePath("run.txt"));
    EXPECT_TRUE(QFile::exists(dir.filePath("run.txt")));
    EXPECT_EQ(session.measurementName(), "run.txt");
    EXPECT_FALSE(session.measurement().SAVEREQUEST);
    EXPECT_EQ(journals(), 0) << "the file holds every sample";

    recordRun();
    dialogs.questionAnswers = {false}; // "No": the run is given up
    EXPECT_TRUE(store.settleUnsaved());
    EXPECT_EQ(journals(), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(Store, AJournalThatCannotBeWrittenIsSaidOncePerRun) {
    QFile blocker(dir.filePath("journal"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    store.runBegun(experiment.beginRun(100).journalOpen);
    store.journalFailed();
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains("cannot be written")) << dialogs.messages.front().toStdString();
    store.runBegun(experiment.beginRun(100).journalOpen);
    EXPECT_EQ(dialogs.messages.size(), 2) << "said again for the next run";
}
