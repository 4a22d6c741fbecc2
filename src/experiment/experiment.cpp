#include "experiment/experiment.h"

#include <QDateTime>

namespace experiment {

Experiment::RunBegun Experiment::beginRun(double timeAxisEnd) {
    const bool journalOpen = journal_.open(settings.JOURNALDIRECTORY, QDateTime::currentDateTime(), session.R());
    const std::uint64_t number = run_.begin();
    session.startRun();
    core::Measurement& m = session.measurement();
    m.RUNNING = true;
    m.SAVEREQUEST = true;
    session.markers().setDefaults(timeAxisEnd);
    return {number, journalOpen};
}

std::optional<KeptJournal> Experiment::endRun() {
    core::Measurement& m = session.measurement();
    m.RUNNING = false;
    if (!m.SAVEREQUEST) return releaseJournal(); // saved during the run, nothing recorded since
    journal_.close();
    return std::nullopt;
}

std::optional<KeptJournal> Experiment::releaseJournal() {
    if (journal_.path().isEmpty()) return std::nullopt;
    const std::int32_t held = session.measurement().DATANUM;
    if (!journal_.holdsMoreThan(held)) {
        journal_.remove();
        return std::nullopt;
    }
    journal_.close();
    return KeptJournal{journal_.path(), journal_.samples(), held};
}

void Experiment::adoptJournal(const core::UnsavedRun& run, std::int32_t samples) {
    journal_.adopt(run.path, samples, run.complete);
}

} // namespace experiment
