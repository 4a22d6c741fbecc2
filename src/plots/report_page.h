#pragma once
// The report of one evaluation on one A4 page, as a student hands it in: the file and its
// date, the names line, R and the stated uncertainties, the calibration in use, the chart
// with every step that ran, each step's interval and sample count, the results with their
// ± and budget shares, the energy balance, every warning (as many as fit, then how many
// more) and the program's version. Painted onto any paged device: a PDF or a printer.

#include "analysis/evaluation_session.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QPagedPaintDevice;

namespace plots {

struct ReportDetails {
    QDateTime measured;  // when the measurement was taken (its file's time); invalid: unknown
    QString names;       // the students' names or group; empty: no such line
    QString version;     // the program's
    double coverage = 1; // the ± are this many standard uncertainties
};

// Paints the report onto the device, which is set to A4 first.
void paintReport(QPagedPaintDevice& device, const core::EvaluationSession& session, const ReportDetails& details);

// The report as a PDF file's bytes.
QByteArray reportPdf(const core::EvaluationSession& session, const ReportDetails& details);

} // namespace plots
