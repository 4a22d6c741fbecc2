#pragma once
// Where the measurement is kept safe, as the user meets it: saved through the save dialog,
// asked about before it is discarded, and what becomes of its recovery journal said (the
// experiment keeps the journal's rules): one kept because it holds more than the
// measurement, and one that cannot be written, once per run.

#include "experiment/experiment.h"

#include <QObject>
#include <QString>

namespace gui {

class DialogService;

class MeasurementStore : public QObject {
    Q_OBJECT
public:
    // The experiment and the dialogs outlive the store.
    MeasurementStore(experiment::Experiment& experiment, DialogService& dialogs, QObject* parent = nullptr);

    // The save dialog, and the measurement written to the file chosen; false when the
    // dialog was cancelled or the file could not be written (said; the measurement then
    // stays unsaved).
    bool save();
    // Before an unsaved measurement is discarded: the question whether to save it. No gives
    // it up; false when the user chose to save and the save did not complete, so the caller
    // must not go on.
    bool settleUnsaved();
    // The measurement is saved or given up: its journal goes, or stays where it holds
    // samples the measurement does not, and the user is told where.
    void releaseJournal();
    // A journal kept at the end of a run (Experiment::endRun) is said.
    void journalKept(const std::optional<experiment::KeptJournal>& kept);

    // A run began, its journal open or not (said).
    void runBegun(bool journalOpen);
    // The journal could not take a sample: it is said once per run.
    void journalFailed();

signals:
    // The measurement was saved under this file name.
    void saved(const QString& fileName);

private:
    experiment::Experiment& experiment_;
    core::EvaluationSession& session_;
    const core::Settings& settings_;
    DialogService& dialogs_;
    bool journalFailed_ = false; // said once per run
};

} // namespace gui
