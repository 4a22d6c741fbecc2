#pragma once
// The class report, what an instructor looks at first: at its head the calibration used
// and the files far from the class, each with why; a strip of each result (C_p, α, Q)
// across the class with every file's ±, the median and the band of three robust spreads;
// then one table of every file's results with their ± and warnings. A4 pages as a PDF.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace core {
class EvaluationSession;
} // namespace core

namespace plots {

// One file of the class: C_p, α and Q (in this order) with their uncertainties, where it
// has them, and its warnings.
struct ClassFile {
    QString file;
    std::array<std::optional<double>, 3> values, uncertainties;
    QStringList warnings;
};

struct ClassDetails {
    // The session whose calibration the files' Q took in (its calibration line is drawn, in
    // the UI language); none: "Calibration: none".
    const core::EvaluationSession* calibration = nullptr;
    QString version;     // the program's
    double coverage = 1; // the ± are this many standard uncertainties
};

QByteArray classReportPdf(const std::vector<ClassFile>& files, const ClassDetails& details);

} // namespace plots
