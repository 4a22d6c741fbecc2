#pragma once
// Where the measurement is kept safe: saved through the save dialog, asked about before it
// is discarded, and journalled while it is not saved. The journal opens with a run, is
// taken over from an unsaved run at start-up, and goes once a save holds all its samples;
// one that holds more is kept and said. A journal that cannot be written is said once per
// run.

#include "analysis/evaluation_session.h"
#include "measurement/run_journal.h"
#include "measurement/settings.h"

#include <QObject>
#include <QString>

namespace gui {

class DialogService;

class MeasurementStore : public QObject {
    Q_OBJECT
public:
    // The session, settings and dialogs outlive the store.
    MeasurementStore(core::EvaluationSession& session, const core::Settings& settings, DialogService& dialogs,
                     QObject* parent = nullptr);

    // The recovery journal of the measurement, which the recording run writes.
    core::RunJournal& journal() { return journal_; }

    // The save dialog, and the measurement written to the file chosen; false when the
    // dialog was cancelled or the file could not be written (said; the measurement then
    // stays unsaved).
    bool save();
    // Before an unsaved measurement is discarded: the question whether to save it. No gives
    // it up; false when the user chose to save and the save did not complete, so the caller
    // must not go on.
    bool settleUnsaved();
    // The measurement is saved or given up: its journal goes, unless it holds samples the
    // measurement does not (recorded after the buffer was full, or lines of a recovered
    // journal that could not be read); then it stays, and the user is told where.
    void releaseJournal();

    // A run begins: its journal opens.
    void runStarted();
    // The run ends: an unsaved run's journal is closed and kept, a saved one's goes.
    void runStopped();
    // The journal could not take a sample: it is said once per run.
    void journalFailed();
    // A recovered run's journal becomes the measurement's, holding `samples` of its samples.
    void adopt(const core::UnsavedRun& run, std::int32_t samples);

signals:
    // The measurement was saved under this file name.
    void saved(const QString& fileName);

private:
    core::EvaluationSession& session_;
    const core::Settings& settings_;
    DialogService& dialogs_;
    core::RunJournal journal_; // of the current measurement, while it is not saved
    bool journalFailed_ = false; // said once per run
};

} // namespace gui
