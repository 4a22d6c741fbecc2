#include "gui/results_output.h"

#include "measurement/atomic_write.h"
#include "plots/report_page.h"
#include "report/result_sheet.h"
#include "widgets/dialog_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace gui {

ResultsOutput::ResultsOutput(const core::EvaluationSession& session, const core::Settings& settings,
                           DialogService& dialogs)
    : session_(session), settings_(settings), dialogs_(dialogs) {}

void ResultsOutput::measurementLoaded(const QString& path) { measured_ = QFileInfo(path).lastModified(); }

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
    if (QFileInfo(path).suffix().isEmpty()) path += '.' + extension;
    const core::Result<void> written = core::writeFileAtomically(path, contents);
    if (!written) dialogs_.message(QStringLiteral("Cannot write \"%1\"! (%2)").arg(path, written.error().reason));
}

void ResultsOutput::save(const QString& names) {
    saveAs(QStringLiteral("Save report"), QStringLiteral("pdf"), QStringLiteral("PDF files (*.pdf)"),
           plots::reportPdf(session_, details(names)));
}

void ResultsOutput::exportCsv() {
    const QString point = QLocale::system().decimalPoint();
    const bool comma = point == QStringLiteral(",");
    const core::EnergyBalanceResult balance = session_.energyBalance();
    const QString sheet = core::resultSheet(session_, balance ? std::optional(*balance) : std::nullopt, 1,
                                            {comma ? ';' : ',', comma ? ',' : '.', QStringLiteral("\r\n")});
    saveAs(QStringLiteral("Export CSV"), QStringLiteral("csv"), QStringLiteral("CSV files (*.csv)"), sheet.toUtf8());
}

void ResultsOutput::print(const QString& names) {
    const plots::ReportDetails report = details(names);
    dialogs_.print(QStringLiteral("Calorimetry: ") + session_.measurementName(),
                   [this, &report](QPagedPaintDevice& printer) { plots::paintReport(printer, session_, report); });
}

} // namespace gui
