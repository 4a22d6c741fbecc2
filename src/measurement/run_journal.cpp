/*
 * Keeps a recording run on disk line by line and finds such files again later. open creates a new
 * file and writes its header, append adds sample lines through write, and sync forces them to disk
 * at intervals. unsavedRuns reads back the files whose names open could have made, and adopt lets
 * a RunJournal take charge of one of them. A failed write closes the file, so the open state also
 * tells whether the journal still works.
 */
#include "measurement/run_journal.h"

#include "measurement/measurement_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace core {

namespace {

// Why a journal cannot be set aside, in the UI language.
struct JournalTexts {
    Q_DECLARE_TR_FUNCTIONS(Journal)
};

} // namespace

namespace {

// Used both to name a journal and to read its start time back, so a change here also affects which
// existing files unsavedRuns finds.
const QString NAME_FORMAT = QStringLiteral("'run-'yyyyMMdd-HHmmss");

} // namespace

QString journalDirectory() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty()) state = QDir::homePath() + "/.local/state";
    return state + "/warmbox/journal/";
}

bool RunJournal::open(const QString& directory, const QDateTime& start, double R) {
    close();
    samples_ = 0;
    complete_ = true;
    if (!QDir().mkpath(directory)) return false;
    // Two runs begun in the same second get a number after the time.
    const QString base = directory + (directory.endsWith('/') ? "" : "/") + start.toString(NAME_FORMAT);
    path_ = base + ".txt";
    for (int n = 2; QFileInfo::exists(path_); ++n) path_ = base + '-' + QString::number(n) + ".txt";
    // NewOnly makes the open fail if the file has appeared since the check above, so another run's
    // journal is not overwritten.
    file_.setFileName(path_);
    // Unbuffered: every write goes to the operating system at once, and survives a kill.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) return false;
    std::string header;
    appendHeaderLines(header, R);
    if (!write(header)) return false;
    sync();
    return true;
}

bool RunJournal::append(const DATA_T& sample) {
    if (!file_.isOpen()) return false;
    std::string line;
    appendSampleLine(line, sample);
    if (!write(line)) return false;
    ++samples_;
    // The timer is started by the sync in open and restarted by each later one.
    if (sinceSync_.elapsed() >= SYNC_INTERVAL_MS) sync();
    return true;
}

bool RunJournal::write(const std::string& text) {
    const auto size = static_cast<qint64>(text.size());
    // After a short write the file is closed, so later appends return false at once and nothing
    // follows a line that was cut.
    if (file_.write(text.data(), size) == size) return true;
    file_.close();
    return false;
}

void RunJournal::sync() {
#ifdef Q_OS_UNIX
    ::fdatasync(file_.handle());
#else
    file_.flush();
#endif
    sinceSync_.start();
}

void RunJournal::close() {
    if (!file_.isOpen()) return;
    sync();
    file_.close();
}

// Closes the file directly, without the sync that close() does, as its contents are about to go.
// With the path cleared, a second call deletes nothing.
void RunJournal::remove() {
    file_.close();
    if (!path_.isEmpty()) QFile::remove(path_);
    path_.clear();
}

// The file is not opened, so append returns false until the next open.
void RunJournal::adopt(const QString& path, std::int32_t samples, bool complete) {
    close();
    path_ = path;
    samples_ = samples;
    complete_ = complete;
}

std::vector<UnsavedRun> unsavedRuns(const QString& directory) {
    std::vector<UnsavedRun> runs;
    // On the heap because the buffer is over a megabyte; it is reused for each file.
    auto m = std::make_unique<Measurement>();
    const QFileInfoList files = QDir(directory).entryInfoList({"run-*.txt"}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        // The 19 characters are "run-" plus 8 date digits, "-" and 6 time digits; this cuts off
        // the "-2" of a second run in the same second.
        const QDateTime start = QDateTime::fromString(file.completeBaseName().left(19), NAME_FORMAT);
        if (!start.isValid()) continue;
        if (file.size() > MAX_JOURNAL_BYTES) {
            runs.push_back({file.filePath(), start, 0, {}, false, true});
            continue;
        }
        const LoadResult loaded = readMeasurementFile(file.filePath(), *m, {}, BadLines::Skip);
        if (!loaded) continue;
        runs.push_back({file.filePath(), start, m->DATANUM, loaded->parsed.skippedLines,
                        loaded->parsed.stop == ParsedMeasurement::Stop::EndOfFile});
    }
    return runs;
}

Result<QString> setAsideJournal(const QString& path) {
    constexpr int NAMES_TRIED = 100;
    const QString aside = path + QStringLiteral(".unreadable");
    QFile journal(path);
    // Tries the plain name, then ".2" up to ".100". Only a taken name leads to the next one; a
    // failed rename ends the search with its reason. The new ending also takes the file out of
    // unsavedRuns' "run-*.txt" filter.
    for (int n = 1; n <= NAMES_TRIED; ++n) {
        const QString name = n == 1 ? aside : aside + '.' + QString::number(n);
        if (QFileInfo::exists(name)) continue;
        if (journal.rename(name)) return name;
        return Failure{journal.errorString()};
    }
    return Failure{JournalTexts::tr("every name up to %1.%2 is taken").arg(aside).arg(NAMES_TRIED)};
}

} // namespace core
