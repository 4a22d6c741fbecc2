// When a journal may go: only when the measurement it is saved or given up with holds
// every sample the journal holds.
#include "measurement/run_journal.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace core;

TEST(RunJournal, HoldsMoreThanAMeasurementThatLacksSome) {
    QTemporaryDir dir;
    RunJournal journal;
    ASSERT_TRUE(journal.open(dir.path(), QDateTime::currentDateTime(), 4.6));
    DATA_T sample;
    for (int i = 1; i <= 5; ++i) {
        sample.MTIME = i;
        ASSERT_TRUE(journal.append(sample));
    }
    EXPECT_TRUE(journal.holdsMoreThan(4)) << "a full buffer kept 4 of 5";
    EXPECT_FALSE(journal.holdsMoreThan(5));
    journal.adopt(journal.path(), 5, false);
    EXPECT_TRUE(journal.holdsMoreThan(5000)) << "samples beyond a full buffer live only there";
    journal.adopt(journal.path(), 5, true);
    EXPECT_FALSE(journal.holdsMoreThan(5));
}
