// Every text the program shows people passes through the translations: under a translator
// that brackets whatever it is asked for, no word may be left outside the brackets, in the
// window, the Results window, the messages, the chart's result text, the report page, the
// class report and the spreadsheet of the results.
#include "analysis/evaluation_session.h"
#include "plots/class_report.h"
#include "plots/report_page.h"
#include "report/chart_text.h"
#include "report/result_sheet.h"
#include "gui/connect_form.h"
#include "main_window_fixture.h"
#include "support/drive_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Answers every text with the text itself in brackets.
class BracketingTranslator : public QTranslator {
  public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("⟦") + QString::fromUtf8(source) + QStringLiteral("⟧");
    }
    bool isEmpty() const override { return false; }
};

// The words of a text that no translation brackets; symbols, units and markup aside.
QStringList untranslatedWords(QString text) {
    static const QRegularExpression bracketed(QStringLiteral("⟦[^⟦⟧]*⟧"));
    for (QString previous; previous != text;) {
        previous = text;
        text.replace(bracketed, QStringLiteral(" "));
    }
    text.replace(QRegularExpression(QStringLiteral("<[^>]*>|&[a-zA-Z]+;?")), QStringLiteral(" "));
    // The symbols of the results (T_out as a PDF's text gives it), file names and port names.
    static const QStringList symbols{"zero", "out", "power", "Tout", "txt", "warmbox", "COM", "dev", "ttyACM", "ttyUSB"};
    QStringList words;
    const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString w = match.next().captured();
        if (!symbols.contains(w)) words << w;
    }
    return words;
}

QString pdfText(const QByteArray& pdf) {
    QTemporaryDir dir;
    QFile file(dir.filePath("page.pdf"));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(pdf);
    file.close();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {file.fileName(), QStringLiteral("-")});
    if (!text.waitForFinished(30000) || text.exitCode() != 0) ADD_FAILURE() << "pdftotext (poppler-utils) is needed";
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// The texts a widget shows or says.
QStringList textsOf(const QWidget& widget) {
    QStringList texts{widget.toolTip(), widget.accessibleName(), widget.accessibleDescription(), widget.windowTitle()};
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) texts << button->text();
    if (auto* label = qobject_cast<const QLabel*>(&widget)) texts << label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(&widget)) texts << group->title();
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        texts << edit->placeholderText();
        if (edit->isReadOnly()) texts << edit->text(); // a read-out
    }
    if (auto* table = qobject_cast<const QTableWidget*>(&widget))
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem* item = table->item(row, column)) texts << item->text() << item->toolTip();
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(column)) texts << header->text();
            }
    return texts;
}

} // namespace

class Catalogue : public MainWindowTest {
  protected:
    BracketingTranslator translator;
    void SetUp() override { QCoreApplication::installTranslator(&translator); }
    void TearDown() override {
        QCoreApplication::removeTranslator(&translator);
        MainWindowTest::TearDown();
    }

    void expectTranslated(const QStringList& texts, const char* where) {
        for (const QString& text : texts) {
            const QStringList words = untranslatedWords(text);
            EXPECT_TRUE(words.isEmpty()) << where << ": \"" << words.join(' ').toStdString() << "\" in "
                                         << text.toStdString();
        }
    }

    // The example calibration run with a gap and a wild reading, evaluated in all four steps.
    QString troubledRun() {
        QFile example(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
        EXPECT_TRUE(example.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = example.readAll().split('\n');
        lines[300].replace(14, 14, QByteArray("     90.000000")); // a wild temperature
        lines.erase(lines.begin() + 1500, lines.begin() + 1600); // a gap
        return writeFile(QStringLiteral("a.txt"), lines.join('\n'));
    }
};

TEST_F(Catalogue, EveryTextForPeoplePassesThroughTheTranslations) {
    start();
    reload(writeFile(QStringLiteral("b.txt"), "no measurement\n")); // refused, with the reason
    reload(dir.filePath(QStringLiteral("c.txt")));                  // not there
    const QString file = troubledRun();
    reload(file);
    runStep("FitlinButton", 620, 880); // refused: no baseline yet
    clickButton(*window, "ResultsButton");
    runStep("FitbaseButton", 50, 550);
    runStep("FitlinButton", 620, 880);
    runStep("FitexpButton", 1000, 6000);
    runStep("IntButton", 550, 6000);
    // What the dialogs asked and said, without the folders they opened in.
    QStringList texts;
    for (const QString& entry : dialogs.log)
        if (!entry.startsWith("open:") && !entry.startsWith("save:") && !entry.startsWith("directory:"))
            texts << entry.section(QStringLiteral(": "), 1);
    for (const QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window.get())) texts << textsOf(*widget);
    texts << window->windowTitle();
    expectTranslated(texts, "the window");

    core::EvaluationSession session;
    ASSERT_TRUE(session.load(file).ok());
    session.evaluate(core::AnalysisStep::Baseline, {50, 550});
    session.evaluate(core::AnalysisStep::HeatingLine, {620, 880});
    session.evaluate(core::AnalysisStep::CoolingCurve, {1000, 6000});
    session.evaluate(core::AnalysisStep::Integral, {550, 6000});
    QStringList chart{controls->state.chart.hiddenSamples()};
    for (const core::ResultLine& line : core::resultText(session.analysis())) chart << line.pieces.join(' ');
    expectTranslated(chart, "the chart's result text");
    expectTranslated({pdfText(plots::reportPdf(session, {QDateTime(), QString(), QStringLiteral("9.9"), 1}))},
                     "the report page");
    const core::EnergyBalanceResult balance = session.energyBalance();
    expectTranslated({core::resultSheet(session, balance ? std::optional(*balance) : std::nullopt, 1, {})},
                     "the spreadsheet");
    const std::vector<plots::ClassFile> files{{QStringLiteral("a.txt"), {1, 2, 3}, {0.1, 0.2, 0.3}, {}},
                                              {QStringLiteral("b.txt"), {1, 2, 3}, {0.1, 0.2, 0.3}, {}},
                                              {QStringLiteral("c.txt"), {9, 2, 3}, {0.1, 0.2, 0.3}, {QStringLiteral("x")}}};
    expectTranslated({pdfText(plots::classReportPdf(files, {&session, QStringLiteral("9.9"), 1}))}, "the class report");
}

TEST_F(Catalogue, TheLaboratoryToo) {
    startLab();
    clickButton(*window, "ManualButton");
    clickButton(*window, "ManualButton");
    clickButton(*window, "StartButton");
    tick(8);
    instrument->answerGetdata = false;
    tick(3 * 2); // lost: its notice
    clickButton(*window, "UoutButton"); // the heater, while the instrument does not answer
    QStringList texts = dialogs.messages;
    for (const QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window.get())) texts << textsOf(*widget);
    gui::Tconnectform connecting;
    connecting.showTrying(QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    for (const QWidget* widget : connecting.findChildren<QWidget*>()) texts << textsOf(*widget);
    texts << connecting.windowTitle();
    expectTranslated(texts, "the laboratory");

    instrument->portExists = false; // a start without the instrument
    startLab();
    tick(3);
    expectTranslated(dialogs.messages + dialogs.details, "a search that found nothing");
}
