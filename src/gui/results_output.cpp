/*
 * Writes the evaluation out as a report, a table or a calibration file, and reads a calibration
 * back into the session. The three kinds of file go through saveAs(), which asks for the path,
 * writes atomically and tells the user of a failure; printing goes to the print dialog instead.
 * The report's date is the one last set by measurementLoaded() or runStarted(), so these must be
 * called as measurements change. loadCalibration() is the one method that alters the session.
 */
#include "gui/results_output.h"

#include "base/number_format.h"
#include "measurement/atomic_write.h"
#include "measurement/bounded_input.h"
#include "plots/report_page.h"
#include "report/result_sheet.h"
#include "widgets/dialog_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gui {

ResultsOutput::ResultsOutput(core::EvaluationSession& session, const core::Settings& settings,
                             DialogService& dialogs)
    : session_(session), settings_(settings), dialogs_(dialogs) {}

void ResultsOutput::measurementLoaded(const QDateTime& modified) { measured_ = modified; }

void ResultsOutput::runStarted() { measured_ = QDateTime::currentDateTime(); }

plots::ReportDetails ResultsOutput::details(const QString& names) const {
    return {measured_, names.trimmed(), QCoreApplication::applicationVersion(), 1};
}

void ResultsOutput::saveAs(const QString& caption, const QString& extension, const QString& filter,
                           const QByteArray& contents) {
    const QString suggested =
        QDir(settings_.SAVEDIRECTORY).filePath(QFileInfo(session_.measurementName()).completeBaseName() + '.' + extension);
    QString path = dialogs_.saveFileAs(caption, suggested, filter);
    if (path.isEmpty()) return;
    // The extension comes without its dot, so "run" with "csv" becomes "run.csv"; a name that
    // already has a suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += '.' + extension;
    const core::Result<void> written = core::writeFileAtomically(path, contents);
    if (!written) dialogs_.message(tr("Cannot write \"%1\"! (%2)").arg(path, written.error().reason));
}

void ResultsOutput::save(const QString& names) {
    // The PDF is built before the dialog opens, so the file holds the session as it was when
    // saving was asked for, and a cancelled dialog throws the bytes away.
    saveAs(tr("Save report"), QStringLiteral("pdf"), tr("PDF files (*.pdf)"),
           plots::reportPdf(session_, details(names)));
}

void ResultsOutput::exportCsv() {
    // The cell separator must differ from the decimal sign, or 1,5 would split into two cells. A
    // refused energy balance goes to the sheet as nullopt, and the export still goes ahead.
    const bool comma = core::userDecimalPoint() == QLatin1Char(',');
    const core::EnergyBalanceResult balance = session_.energyBalance();
    const QString sheet = core::resultSheet(session_, balance ? std::optional(*balance) : std::nullopt, 1,
                                            {comma ? ';' : ',', comma ? ',' : '.', QStringLiteral("\r\n")});
    saveAs(tr("Export CSV"), QStringLiteral("csv"), tr("CSV files (*.csv)"), sheet.toUtf8());
}

void ResultsOutput::saveCalibration() {
    const core::AnalysisState& state = session_.analysis();
    // Both halves are required: a heating line without a cooling curve, or the reverse, stops here
    // before any dialog opens.
    if (!state.LINEDONE || !state.EXPDONE) {
        dialogs_.message(tr("There is no calibration to save yet: fit a heating line and a cooling curve "
                                        "of a calibration run, or take its energy balance."));
        return;
    }
    saveAs(tr("Save calibration"), QStringLiteral("cal"), tr("Calibration files (*.cal)"),
           core::calibrationFileText(session_.storedCalibration()));
}

std::optional<core::StoredCalibration> ResultsOutput::loadCalibration() {
    const QString path = dialogs_.openFile(settings_.SAVEDIRECTORY);
    if (path.isEmpty()) return std::nullopt;
    const core::BoundedRead contents =
        core::readBounded(QFile::encodeName(path), core::CALIBRATION_FILE_LARGEST, std::chrono::milliseconds{0});
    if (!contents) {
        dialogs_.message(tr("Cannot open \"%1\"! (%2)").arg(path, contents.error().reason));
        return std::nullopt;
    }
    const core::Result<core::StoredCalibration> stored = core::readCalibrationFile(*contents);
    if (!stored) {
        dialogs_.message(tr("\"%1\" holds no calibration: %2.").arg(path, stored.error().reason));
        return std::nullopt;
    }
    // The session is touched only after reading and parsing have both succeeded, so a cancelled
    // dialog or a bad file leaves the calibration in use as it was.
    session_.useStoredCalibration(*stored, QFileInfo(path).fileName());
    return *stored;
}

void ResultsOutput::print(const QString& names) {
    const plots::ReportDetails report = details(names);
    dialogs_.print(tr("Calorimetry: ") + session_.measurementName(),
                   [this, &report](QPagedPaintDevice& printer) { plots::paintReport(printer, session_, report); });
}

} // namespace gui
