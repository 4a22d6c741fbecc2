// The table of results as a spreadsheet reads it: Python's csv module over Copy's text and
// the exported CSV, in both decimal conventions.
#include "analysis/evaluation_session.h"
#include "report/result_sheet.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads the table with Python's csv module: every cell of the numeric columns is empty or a
// number in the given decimal convention; prints the rows and the file row's note.
const char* READER = R"(
import csv, sys
separator, point = sys.argv[2], sys.argv[3]
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8'), delimiter=separator))
header = rows[0]
numeric = [i for i, name in enumerate(header) if name in ('Value', 'Uncertainty', 'Coverage') or name.startswith('u from ')]
for row in rows[1:]:
    assert len(row) == len(header), row
    for i in numeric:
        if row[i]:
            float(row[i].replace(point, '.'))
names = {row[0]: row for row in rows[1:]}
print(len(rows) - 1, names['File'][-1], float(names['C_p'][1].replace(point, '.')), names['C_p'][header.index('u from R')])
)";

} // namespace

TEST(ResultSheet, ASpreadsheetReadsItsNumbersAsNumbers) {
    QTemporaryDir dir;
    const QString formula = dir.filePath("=1+2.txt"); // a name a spreadsheet would run as a formula
    ASSERT_TRUE(QFile::copy(WARMBOX_SOURCE_DIR "/examples/calibration.txt", formula));
    core::EvaluationSession session;
    ASSERT_TRUE(session.load(formula).ok());
    session.setInstruments({0.046, 0.005, 0, 0, 0});
    session.evaluate(core::AnalysisStep::Baseline, {50, 550});
    session.evaluate(core::AnalysisStep::HeatingLine, {620, 880});
    session.evaluate(core::AnalysisStep::CoolingCurve, {1000, 6000});
    const core::EnergyBalanceResult balance = session.energyBalance();
    ASSERT_TRUE(balance);
    const struct {
        core::SheetStyle style;
        const char* separator;
        const char* point;
    } conventions[] = {{{'\t', '.', "\n"}, "\t", "."}, {{';', ',', "\r\n"}, ";", ","}, {{',', '.', "\r\n"}, ",", "."}};
    for (const auto& c : conventions) {
        QFile sheet(dir.filePath("sheet.csv"));
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        sheet.write(core::resultSheet(session, *balance, 2, c.style).toUtf8());
        sheet.close();
        QProcess python;
        python.start("python3", {"-c", READER, sheet.fileName(), c.separator, c.point});
        ASSERT_TRUE(python.waitForFinished(30000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        const QStringList read = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(' ');
        ASSERT_EQ(read.size(), 4) << read.join(' ').toStdString();
        EXPECT_GT(read[0].toInt(), 30) << "every result, input, interval and fit in a row of its own";
        EXPECT_EQ(read[1], "'=1+2.txt") << "the file's name stays text";
        EXPECT_NEAR(read[2].toDouble(), session.analysis().C_P, 1e-9) << "every digit, as a number";
        EXPECT_NEAR(QString(read[3]).replace(',', '.').toDouble(), 2 * 0.01 * session.analysis().C_P, 0.001)
            << "R's part of u(C_p), times the coverage factor";
    }
}
