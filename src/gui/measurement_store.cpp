/*
 * Writes the session's measurement to a file the user picks, asks about unsaved data before it is
 * replaced, and reports trouble with the recovery journal. SAVEREQUEST in the shared measurement
 * carries the unsaved state: a successful save or a declined question clears it, while a cancelled
 * or failed save leaves it set. The journal is released through the experiment, and whatever that
 * returns as kept is told to the user.
 */
#include "gui/measurement_store.h"

#include "measurement/measurement_file.h"
#include "widgets/dialog_service.h"

#include <QDir>
#include <QFileInfo>

namespace gui {

MeasurementStore::MeasurementStore(experiment::Experiment& experiment, DialogService& dialogs, QObject* parent)
    : QObject(parent), experiment_(experiment), session_(experiment.session), settings_(experiment.settings),
      dialogs_(dialogs) {}

bool MeasurementStore::save() {
    // Made when first used, so that the dialog opens there and not elsewhere.
    QDir().mkpath(settings_.SAVEDIRECTORY);
    const QString fileName = dialogs_.saveFile(settings_.SAVEDIRECTORY);
    if (fileName.isEmpty()) return false;
    if (const core::Result<void> written = core::writeMeasurementFile(fileName, session_.R(), session_.measurement());
        !written) {
        dialogs_.message(written.error().reason);
        return false;
    }
    session_.measurement().SAVEREQUEST = false;
    // The journal goes with a saved run, unless the run is still recording into it.
    if (!session_.measurement().RUNNING) releaseJournal();
    // Its results now belong to the file of that name.
    session_.nameMeasurement(QFileInfo(fileName).fileName());
    emit saved(fileName);
    return true;
}

// False means the caller must not go on: the user chose to save, but the file dialog was cancelled
// or the write failed. Loading a measurement relies on this to leave the current one in place.
bool MeasurementStore::settleUnsaved() {
    if (!session_.measurement().SAVEREQUEST) return true;
    if (dialogs_.question(tr("Save"), tr("Measurement is not saved! Save?"))) {
        if (!save()) return false;
    } else {
        releaseJournal(); // the user gives the run up
    }
    session_.measurement().SAVEREQUEST = false;
    return true;
}

void MeasurementStore::releaseJournal() { journalKept(experiment_.releaseJournal()); }

void MeasurementStore::journalKept(const std::optional<experiment::KeptJournal>& kept) {
    if (!kept) return;
    dialogs_.message(tr("The recovery journal \"%1\" holds samples that the measurement does not (%2 "
                        "sample lines against %3); it is kept.")
                         .arg(kept->path)
                         .arg(kept->samples)
                         .arg(kept->held));
}

void MeasurementStore::runBegun(bool journalOpen) {
    // Reset before the check below, or a failure in an earlier run would silence this run's
    // message.
    journalFailed_ = false;
    if (!journalOpen) journalFailed();
}

void MeasurementStore::journalFailed() {
    // Recording can report the failure again with later samples; the flag limits the message to
    // one per run.
    if (journalFailed_) return;
    journalFailed_ = true;
    const QString path = experiment_.journal().path();
    dialogs_.message(tr("The recovery journal \"%1\" cannot be written: the run goes on in memory "
                        "only. Save it when it ends.")
                         .arg(path.isEmpty() ? settings_.JOURNALDIRECTORY : path));
}

} // namespace gui
