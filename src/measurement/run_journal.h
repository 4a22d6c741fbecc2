#pragma once
// The recovery journal of a recording run: every recorded sample is appended at once, in
// the measurement-file format (line 1 "R= …", the column header, then the sample lines
// exactly as "Save" writes them), so that a crash, a kill or a power cut loses no sample.
// Each line goes to the operating system as it is written; the file is synced to disk at
// least every 10 s. A saved or discarded run removes its journal, but only when the saved
// file (or the discard) covers every sample the journal holds; at start-up the journals
// left behind are offered for recovery.

#include "base/result.h"
#include "measurement/sample.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <vector>

namespace core {

// $XDG_STATE_HOME/warmbox/journal/ (default ~/.local/state/warmbox/journal/).
QString journalDirectory();

class RunJournal {
public:
    // Longest time between two syncs to disk, ms.
    static constexpr qint64 SYNC_INTERVAL_MS = 10000;

    // Starts the journal of a run begun at `start` in `directory` (made when missing),
    // named run-YYYYMMDD-HHMMSS.txt. False when it cannot be written.
    bool open(const QString& directory, const QDateTime& start, double R);
    // Appends one sample line. False when it could not be written whole: the journal is
    // then closed, and the run goes on in memory.
    bool append(const DATA_T& sample);
    // Stops writing; the file stays.
    void close();
    // Deletes the file: the run was saved or given up.
    void remove();
    // Takes over the file of an earlier run (recovered) that holds `samples` readable
    // samples, and more that the buffer could not take unless `complete`.
    void adopt(const QString& path, std::int32_t samples, bool complete);

    // True when the journal holds more than `samples` readable samples: then it is the
    // only copy of some of the run, and must stay.
    bool holdsMoreThan(std::int32_t samples) const { return !complete_ || samples_ > samples; }
    std::int32_t samples() const { return samples_; }

    bool isOpen() const { return file_.isOpen(); }
    // The file of the latest run, open or closed; empty once removed.
    QString path() const { return path_; }

private:
    bool write(const std::string& text);
    void sync();

    QFile file_;
    QString path_;
    QElapsedTimer sinceSync_;
    std::int32_t samples_ = 0; // sample lines written or read
    bool complete_ = true;     // every line of the file could be read
};

// A journal of a run that was neither saved nor given up. It is read past lines that
// cannot be read (a line cut by a crash, a damaged sector): every good sample counts.
struct UnsavedRun {
    QString path;
    QDateTime start;
    std::int32_t samples;          // the good sample lines, all of which a recovery brings back
    std::vector<int> skippedLines; // line numbers of the lines that cannot be read
    bool complete;                 // false when more samples than the buffer holds follow
    bool oversized = false;        // larger than any run can make it: not read
};
// The largest journal that is read: what a run of the buffer's full 20000 samples writes,
// with room for numbers wider than their columns. A larger file is no journal of a run.
inline constexpr qint64 MAX_JOURNAL_BYTES = (DATASIZE + 2) * qint64{256};
// The journals in `directory`, oldest first.
std::vector<UnsavedRun> unsavedRuns(const QString& directory);

// Renames a journal that cannot be recovered out of the way, to "….unreadable" or, where
// that name is taken, the first free "….unreadable.N"; the new name, or the system's
// reason why it could not be renamed.
Result<QString> setAsideJournal(const QString& path);

} // namespace core
