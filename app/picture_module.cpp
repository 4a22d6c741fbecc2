// The pictures and reports of warmbox-eval, in a module of their own: Qt GUI and its
// libraries take a third of a process start, and only --picture and --report need them, so
// warmbox-eval loads this module (and with it Qt GUI) only then. What they draw is for
// people and speaks the user's UI language; warmbox-eval's messages stay English.
#include "base/ui_language.h"
#include "plots/class_report.h"
#include "plots/evaluation_picture.h"
#include "plots/report_page.h"

#include <QGuiApplication>

// The application object that painting needs, in place of a QCoreApplication.
extern "C" Q_DECL_EXPORT QCoreApplication* warmboxPictureApplication(int& argc, char** argv) {
    return new QGuiApplication(argc, argv);
}

// The chart of the evaluation, in the format that the file name's extension names.
extern "C" Q_DECL_EXPORT void warmboxPictureBytes(const core::EvaluationSession& session,
                                                  const plots::EvaluationView& view, const QString& fileName,
                                                  QByteArray& bytes) {
    const core::ScopedUiLanguage language;
    bytes = plots::evaluationPicture(session, view, fileName);
}

// The evaluation's one-page report as a PDF.
extern "C" Q_DECL_EXPORT void warmboxReportBytes(const core::EvaluationSession& session,
                                                 const plots::ReportDetails& details, QByteArray& bytes) {
    const core::ScopedUiLanguage language;
    bytes = plots::reportPdf(session, details);
}

// The class report over the files evaluated, as a PDF.
extern "C" Q_DECL_EXPORT void warmboxClassReportBytes(const std::vector<plots::ClassFile>& files,
                                                      const plots::ClassDetails& details, QByteArray& bytes) {
    const core::ScopedUiLanguage language;
    bytes = plots::classReportPdf(files, details);
}
