// Saving and reloading measurements.
#include "gui/main_window.h"

#include "base/number_format.h"
#include "report/step_text.h"
#include "widgets/dialog_service.h"
#include "widgets/float_spin_edit.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace gui {

bool Tmain::SAVEFILEP() { return store_->save(); }

bool Tmain::SAVEQUESTION() { return store_->settleUnsaved(); }

// The window title names the measurement's file; the plain title stays until one is loaded.
void Tmain::showFileName(const QString& fileName) {
    setWindowTitle(tr("Calorimetry — ") + QFileInfo(fileName).fileName());
}

// Journals of runs that were neither saved nor given up (a crash, a kill, a power cut)
// are offered one by one; the first one taken becomes the measurement, unsaved. A journal
// without a readable sample is set aside (renamed), never offered as "0 samples".
void Tmain::offerRecovery() {
    for (const core::UnsavedRun& run : core::unsavedRuns(settings.JOURNALDIRECTORY)) {
        if (run.samples == 0) {
            const QString what = run.oversized
                                     ? tr("The recovery journal \"%1\" is larger than a run of %2 samples "
                                                      "can make it, and is not read")
                                           .arg(run.path)
                                           .arg(core::DATASIZE)
                                     : tr("The recovery journal \"%1\" holds no sample that can be read")
                                           .arg(run.path);
            const core::Result<QString> aside = core::setAsideJournal(run.path);
            dialogs_.message(aside ? what + tr("; it is set aside as \"%1\".").arg(*aside)
                                   : what + tr("; it could not be set aside (%1): move it away by hand.")
                                                .arg(aside.error().reason));
            continue;
        }
        const int answer = dialogs_.choice(
            tr("Recover"),
            tr("A measurement recorded on %1 with %2 samples was not saved. Recover it?")
                .arg(run.start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                .arg(run.samples),
            {tr("&Yes"), tr("&No"), tr("&Discard")});
        if (answer == 2) QFile::remove(run.path);
        if (quitKey_.quitAsked()) return;
        if (answer != 0) continue;
        LOADDRAW(run.path, core::BadLines::Skip);
        setWindowTitle(tr("Calorimetry"));
        session_.measurement().SAVEREQUEST = true;
        experiment_.adoptJournal(run, session_.measurement().DATANUM);
        if (!run.skippedLines.empty())
            dialogs_.message(tr("%1 of the recovery journal \"%2\" cannot be read and %3 left out; the "
                                            "%4 samples around %5 are recovered.")
                                 .arg(run.skippedLines.size() == 1 ? tr("Line ") + core::lineList(run.skippedLines)
                                                                   : tr("Lines ") + core::lineList(run.skippedLines),
                                      run.path, run.skippedLines.size() == 1 ? tr("is") : tr("are"))
                                 .arg(session_.measurement().DATANUM)
                                 .arg(run.skippedLines.size() == 1 ? tr("it") : tr("them")));
        return;
    }
}

void Tmain::SaveButtonClick() { SAVEFILEP(); }

// Ctrl+P: the report through the print dialog, with the names typed in the Results window.
void Tmain::printReport() { report_.print(results_->reportNames()); }

void Tmain::RedrawButtonClick() {
    if (session_.measurement().RUNNING) return;
    if (!SAVEQUESTION()) return;
    QDir().mkpath(settings.SAVEDIRECTORY);
    const QString fileName = dialogs_.openFile(settings.SAVEDIRECTORY);
    if (fileName.isEmpty()) return;
    LOADDRAW(fileName);
}

void Tmain::openMeasurement(const QString& path, const QByteArray& systemPath) {
    if (session_.measurement().RUNNING || !SAVEQUESTION()) return;
    LOADDRAW(path, core::BadLines::EndTheLoad, systemPath);
}

// A file that cannot be read changes nothing on screen; one that loads, even without a
// sample, replaces the title, the results, the chart's window and the read-outs.
void Tmain::LOADDRAW(const QString& fileName, core::BadLines badLines, const QByteArray& systemPath) {
    const core::LoadResult loaded = session_.load(fileName, systemPath, badLines);
    if (!loaded) {
        dialogs_.message(loaded.error().reason);
        return;
    }
    steps_->endSelections();
    steps_->hideCurves();
    report_.measurementLoaded(loaded->modified);
    if (loaded->R) REdit->setValue(session_.R());
    showFileName(fileName);
    showResults(); // the results of the measurement before go with it

    // A measurement without a sample has no ranges of its own: the chart shows the
    // program's start window, and the read-outs a sample of zeros.
    const bool empty = session_.measurement().DATANUM == 0;
    if (empty) {
        ranges_->showStartWindow();
    } else {
        MINMAX();
        TimeEdit->setValue(core::TIMEMAX(session_.measurement()));
        TempChart->setAxisMax(ChartWidget::BOTTOM_AXIS, TimeEdit->value());
    }
    session_.markers().setDefaults(TempChart->axis(ChartWidget::BOTTOM_AXIS).max);
    TempChartLineSeries.clear();
    REDRAW();

    if (EVALUEB) {
        session_.measurement().CURDATA = empty ? core::DATA_T{} : session_.measurement().last();
        showReadouts(session_.measurement().CURDATA);
        mtimeedit->setText("t=" + core::formatFixed(session_.measurement().CURDATA.MTIME, 1) + " s");
    }
    if (!loaded->shortfall.isEmpty()) dialogs_.message(loaded->shortfall);
    else if (empty) dialogs_.message(core::noSamplesText());
    // A wild reading or a break in the times is said at once; the Results window lists
    // every one.
    const QStringList said =
        session_.readingWarnings(core::userDecimalPoint()) + session_.timeWarnings(core::userDecimalPoint());
    if (!said.isEmpty()) showStatus(said.front());
}

namespace {

// The one local file that a drag carries; none for anything else.
std::optional<QString> droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return std::nullopt;
    return data->urls().front().toLocalFile();
}

} // namespace

void Tmain::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedFile(event->mimeData()) && !session_.measurement().RUNNING) event->acceptProposedAction();
}

void Tmain::dropEvent(QDropEvent* event) {
    const std::optional<QString> file = droppedFile(event->mimeData());
    if (!file) return;
    event->acceptProposedAction();
    openMeasurement(*file);
}

void Tmain::showReadouts(const core::DATA_T& sample) {
    Tempheater->setText(tr("T heater=") + core::formatFixed(sample.TC, 3) + " °C");
    Uout->setText("U=" + core::formatFixed(sample.UOUT, 3) + " V");
    T->setText("T=" + core::formatFixed(sample.T, 3) + " °C");
    T0Edit->setText("T_out=" + core::formatFixed(sample.T_OUT, 3) + " °C");
    poweredit->setText("U_power=" + core::formatFixed(sample.POWER, 3) + " V");
    TimeEditbox->setText("t=" + core::formatFixed(sample.MTIME, 1) + " s");
}

} // namespace gui
