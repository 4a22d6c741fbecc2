#pragma once
// The evaluation's one-page report from the window: "Save report…" writes it as a PDF
// (beside the measurements, named after the measurement), "Print…" and Ctrl+P send it
// through the desktop's print dialog. The report's date is that of the measurement file
// loaded, or the start of the run recorded.

#include "analysis/evaluation_session.h"
#include "measurement/settings.h"

#include <QDateTime>
#include <QString>

namespace plots {
struct ReportDetails;
}

namespace gui {

class DialogService;

class ReportOutput {
  public:
    // The session, settings and dialogs outlive the output.
    ReportOutput(const core::EvaluationSession& session, const core::Settings& settings, DialogService& dialogs);

    // The measurement came from this file, or was recorded from now on.
    void measurementLoaded(const QString& path);
    void runStarted();

    // The save dialog, and the report written to the file chosen (said when it cannot be).
    void save(const QString& names);
    // The print dialog, and the report printed where the user chose.
    void print(const QString& names);

  private:
    plots::ReportDetails details(const QString& names) const;

    const core::EvaluationSession& session_;
    const core::Settings& settings_;
    DialogService& dialogs_;
    QDateTime measured_; // invalid: unknown
};

} // namespace gui
