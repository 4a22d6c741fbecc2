/*
 * Turns the evaluation into a one-page report, as a PDF or on a printer. save() and print() both
 * take the header data from details(), whose date is whatever measurementLoaded() or runStarted()
 * stored last. Until one of them has run, the report has no valid date.
 */
#include "gui/report_output.h"

#include "measurement/atomic_write.h"
#include "plots/report_page.h"
#include "widgets/dialog_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace gui {

ReportOutput::ReportOutput(const core::EvaluationSession& session, const core::Settings& settings,
                           DialogService& dialogs)
    : session_(session), settings_(settings), dialogs_(dialogs) {}

void ReportOutput::measurementLoaded(const QString& path) { measured_ = QFileInfo(path).lastModified(); }

void ReportOutput::runStarted() { measured_ = QDateTime::currentDateTime(); }

plots::ReportDetails ReportOutput::details(const QString& names) const {
    return {measured_, names.trimmed(), QCoreApplication::applicationVersion(), 1};
}

void ReportOutput::save(const QString& names) {
    const QString suggested =
        QDir(settings_.SAVEDIRECTORY).filePath(QFileInfo(session_.measurementName()).completeBaseName() + ".pdf");
    QString path = dialogs_.saveFileAs(QStringLiteral("Save report"), suggested, QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    // A name typed without a suffix gets one: "run" becomes "run.pdf", while "run.txt" is written
    // as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    const core::Result<void> written = core::writeFileAtomically(path, plots::reportPdf(session_, details(names)));
    if (!written)
        dialogs_.message(QStringLiteral("Cannot write the report \"%1\"! (%2)").arg(path, written.error().reason));
}

void ReportOutput::print(const QString& names) {
    const plots::ReportDetails report = details(names);
    // The callback borrows the local `report`, so it may run only before print() returns.
    dialogs_.print(QStringLiteral("Calorimetry: ") + session_.measurementName(),
                   [this, &report](QPagedPaintDevice& printer) { plots::paintReport(printer, session_, report); });
}

} // namespace gui
