#pragma once
// What the Results window writes: the one-page report, saved as a PDF by "Save report…"
// (beside the measurements, named after the measurement) or sent through the desktop's
// print dialog by "Print…" and Ctrl+P, and the table of results as a CSV file by "Export
// CSV…" (in a decimal-comma locale with ";" between the cells and "," decimals), and the
// calibration in use, kept in a file by "Save calibration…" and taken back from one by
// "Load calibration…" (analysis/calibration_file.h). The report's date is that of the
// measurement file loaded, or the start of the run recorded.

#include "analysis/evaluation_session.h"
#include "measurement/settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace plots {
struct ReportDetails;
}

namespace gui {

class DialogService;

class ResultsOutput {
    Q_DECLARE_TR_FUNCTIONS(ResultsOutput)

  public:
    // The session, settings and dialogs outlive the output.
    ResultsOutput(core::EvaluationSession& session, const core::Settings& settings, DialogService& dialogs);

    // The measurement came from a file last written then (invalid: unknown), or is recorded
    // from now on.
    void measurementLoaded(const QDateTime& modified);
    void runStarted();

    // The save dialog, and the report written to the file chosen (said when it cannot be).
    void save(const QString& names);
    // The print dialog, and the report printed where the user chose.
    void print(const QString& names);
    // The save dialog, and the table of results written to the file chosen.
    void exportCsv();
    // The save dialog, and the calibration in use written to the file chosen.
    void saveCalibration();
    // The open dialog, and the calibration of the file chosen made the one in use; what it
    // holds, or none where the dialog was cancelled or the file is none (said).
    std::optional<core::StoredCalibration> loadCalibration();

  private:
    plots::ReportDetails details(const QString& names) const;
    // The save dialog for a file of this kind, and the contents written to the file chosen
    // (said when it cannot be).
    void saveAs(const QString& caption, const QString& extension, const QString& filter, const QByteArray& contents);

    core::EvaluationSession& session_;
    const core::Settings& settings_;
    DialogService& dialogs_;
    QDateTime measured_; // invalid: unknown
};

} // namespace gui
