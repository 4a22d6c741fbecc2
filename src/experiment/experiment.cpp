#include "experiment/experiment.h"

#include "measurement/atomic_write.h"
#include "measurement/parameter_file.h"
#include "measurement/picture_name.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace experiment {

namespace {

// The texts of this file, for the translations.
struct ExperimentTexts {
    Q_DECLARE_TR_FUNCTIONS(Experiment)
};

} // namespace

QStringList Experiment::readSettings(const QString& executablePath) {
    settings.MAINPATH = core::GET_INSTDIR(executablePath);
    const core::FileLocations places = core::fileLocations(settings.MAINPATH);
    settings.PARAMFILE = places.PARAMFILE;
    settings.IMAGEDIRECTORY = places.IMAGEDIRECTORY;
    settings.SAVEDIRECTORY = places.SAVEDIRECTORY;
    settings.OFFEREDDIRECTORY = places.OFFEREDDIRECTORY;
    settings.JOURNALDIRECTORY = core::journalDirectory();
    // An installed copy works in a directory of the user's, made when it is first needed.
    if (places.installed) QDir().mkpath(places.OFFEREDDIRECTORY);
    // R must stay a positive number: without a readable parameter file it is the default.
    const core::ParameterFile parameters = core::readParameterFile(settings.PARAMFILE);
    session.setR(core::resistanceOf(parameters));
    const core::StatedUncertainties& stated = parameters.stated;
    core::InstrumentUncertainties instruments{stated.R.value_or(0), stated.U.value_or(0), stated.T.value_or(0)};
    instruments.Tscale = stated.Tscale.value_or(0);
    instruments.Toffset = stated.Toffset.value_or(0);
    session.setInstruments(instruments);
    return parameters.problems;
}

Experiment::SavedPicture Experiment::savePicture(const QByteArray& bytes) {
    // The running number starts again with each start of the program: it advances past
    // the names that pictures of an earlier start took in the same minute.
    const QDateTime now = QDateTime::currentDateTime();
    QString name;
    do name = core::pictureName(settings.IMAGEDIRECTORY, now, ++IMAGENUM);
    while (QFileInfo::exists(name));
    if (!QDir().mkpath(settings.IMAGEDIRECTORY))
        return {name, core::Failure{ExperimentTexts::tr("the folder \"%1\" cannot be made").arg(settings.IMAGEDIRECTORY)}};
    return {name, core::writeFileAtomically(name, bytes)};
}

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
