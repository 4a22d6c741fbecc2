// The report page: what does not fit on it is counted, never cut off or run over its foot.
#include "analysis/evaluation_session.h"
#include "plots/report_page.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ReportPage, WarningsBeyondThePageAreCounted) {
    core::EvaluationSession session;
    ASSERT_TRUE(session.load(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt")).ok());
    // Gap i runs from 100 + 20i to 110 + 20i seconds, so the last is 2480 to 2490 s; the 10 s
    // between neighbours keep all 120 distinct.
    for (int i = 0; i < 120; ++i) session.noteGap({100.0 + 20 * i, 110.0 + 20 * i});
    QTemporaryDir dir;
    QFile pdf(dir.filePath("report.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    // The null QDateTime is what the "Measurement of unknown" check below relies on; the final 2
    // returns as "2 times".
    pdf.write(plots::reportPdf(session, {QDateTime(), QStringLiteral("Group 7"), QStringLiteral("9.9"), 2}));
    // Closing flushes the buffered bytes, since another process reads the file next.
    pdf.close();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf.fileName(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000) && text.exitCode() == 0) << "pdftotext (poppler-utils) is needed";
    // Line breaks and layout padding collapse to single spaces, so a phrase wrapped on the page
    // still matches.
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(words.contains("• No samples from 100.0 s to 110.0 s")) << words.toStdString();
    const QRegularExpressionMatch more = QRegularExpression("… and ([0-9]+) more").match(words);
    ASSERT_TRUE(more.hasMatch()) << words.toStdString();
    // With 30 bullets shown, for example, the page must say "… and 90 more".
    const int shown = static_cast<int>(words.count(QStringLiteral("• No samples")));
    EXPECT_EQ(shown + more.captured(1).toInt(), 120) << "every warning is shown or counted";
    EXPECT_TRUE(words.endsWith("warmbox 9.9")) << "the foot of the page stays clear";
    EXPECT_TRUE(words.contains("Measurement of unknown")) << words.toStdString();
    EXPECT_TRUE(words.contains("expanded uncertainty, 2 times")) << words.toStdString();
}
