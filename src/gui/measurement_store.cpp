#include "gui/measurement_store.h"

#include "measurement/measurement_file.h"
#include "widgets/dialog_service.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace gui {

MeasurementStore::MeasurementStore(core::EvaluationSession& session, const core::Settings& settings,
                                   DialogService& dialogs, QObject* parent)
    : QObject(parent), session_(session), settings_(settings), dialogs_(dialogs) {}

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

void MeasurementStore::releaseJournal() {
    if (journal_.path().isEmpty()) return;
    const std::int32_t held = session_.measurement().DATANUM;
    if (!journal_.holdsMoreThan(held)) {
        journal_.remove();
        return;
    }
    journal_.close();
    dialogs_.message(tr("The recovery journal \"%1\" holds samples that the measurement does not (%2 "
                                    "sample lines against %3); it is kept.")
                         .arg(journal_.path())
                         .arg(journal_.samples())
                         .arg(held));
}

void MeasurementStore::runStarted() {
    journalFailed_ = false;
    if (!journal_.open(settings_.JOURNALDIRECTORY, QDateTime::currentDateTime(), session_.R())) journalFailed();
}

void MeasurementStore::runStopped() {
    if (session_.measurement().SAVEREQUEST)
        journal_.close();
    else
        releaseJournal(); // saved during the run, nothing recorded since
}

void MeasurementStore::journalFailed() {
    if (journalFailed_) return;
    journalFailed_ = true;
    dialogs_.message(tr("The recovery journal \"%1\" cannot be written: the run goes on in memory "
                                    "only. Save it when it ends.")
                         .arg(journal_.path().isEmpty() ? settings_.JOURNALDIRECTORY : journal_.path()));
}

void MeasurementStore::adopt(const core::UnsavedRun& run, std::int32_t samples) {
    journal_.adopt(run.path, samples, run.complete);
}

} // namespace gui
