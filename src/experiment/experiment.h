#pragma once
// What the program knows of the experiment, without widgets: the evaluation (the
// measurement with its latest sample, R, the analysis, the markers and the calibration),
// the recording run with the measurement's recovery journal, the instrument as the window
// sees it, the settings read at start-up and the pictures saved since. The program makes
// it before the window and lends it to it; a test holds its own. The rules of a run are
// kept here: what begins and ends one, what it records, and when its journal goes.

#include "analysis/evaluation_session.h"
#include "device/device_state.h"
#include "measurement/recording_run.h"
#include "measurement/run_journal.h"
#include "measurement/settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace experiment {

// A journal that stays after its measurement was saved or given up, because it holds
// samples the measurement does not (recorded after the buffer was full, or lines of a
// recovered journal that could not be read).
struct KeptJournal {
    QString path;
    std::int32_t samples; // sample lines in the journal
    std::int32_t held;    // samples in the measurement
};

class Experiment {
  public:
    Experiment() = default;
    Experiment(const Experiment&) = delete;
    Experiment& operator=(const Experiment&) = delete;

    core::EvaluationSession session;
    core::Settings settings;
    device::DeviceState device;
    std::int32_t IMAGENUM = 0; // pictures saved since start-up

    // Reads, once at start-up, where the program works (found from the executable's path)
    // and the parameter file there: R, and the uncertainties the lab states (unstated ones
    // are exact); an installed copy's folder of the user's is made. What the file holds that
    // is not taken as written comes back, in words.
    QStringList readSettings(const QString& executablePath);

    // A picture of the chart saved into the pictures' folder (made when first used) under
    // the next free name of this minute (pictureName): the name, and whether it was written
    // or why not.
    struct SavedPicture {
        QString name;
        core::Result<void> written;
    };
    SavedPicture savePicture(const QByteArray& bytes);

    // A run begins: its journal opens in the settings' folder, the measurement empties and
    // records, unsaved, and the markers go to their start positions on a time axis that ends
    // at `timeAxisEnd`. The run's number goes out with its "START 1"; `journalOpen` is false
    // when the journal could not be opened (the run goes on in memory only).
    struct RunBegun {
        std::uint64_t number;
        bool journalOpen;
    };
    RunBegun beginRun(double timeAxisEnd);
    // The run ends: an unsaved run's journal is closed and kept, a saved one's goes (see
    // releaseJournal).
    std::optional<KeptJournal> endRun();
    // Takes the block the poll just accepted (RecordingRun::record).
    core::RecordingStep record(const core::DATA_T& block, const core::PollPosition& at) { return run_.record(block, at); }
    // The instrument came back during the run, `secondsAway` after the newest sample.
    void instrumentReturned(double secondsAway) { run_.instrumentReturned(secondsAway); }

    // The measurement is saved or given up: its journal goes, unless it holds samples the
    // measurement does not; then it stays closed, and what it holds is returned.
    std::optional<KeptJournal> releaseJournal();
    // A recovered run's journal becomes the measurement's, holding `samples` of its samples.
    void adoptJournal(const core::UnsavedRun& run, std::int32_t samples);
    // The journal that the run writes (its path, for what is said about it).
    core::RunJournal& journal() { return journal_; }

  private:
    core::RunJournal journal_; // of the current measurement, while it is not saved
    core::RecordingRun run_{session.measurement(), journal_};
};

} // namespace experiment
