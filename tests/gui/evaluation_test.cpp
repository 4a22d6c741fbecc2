// The analysis buttons, the result text and chart pictures through the window.
#include "widgets/color_button.h"
#include "widgets/float_spin_edit.h"
#include "gui/results_window.h"
#include "measurement/atomic_write.h"
#include "measurement/picture_name.h"
#include "measurement/measurement_file.h"
#include "report/chart_text.h"
#include "sim/example_runs.h"
#include "main_window_fixture.h"
#include "support/drive_window.h"
#include "support/results_controls.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

// The window tests of this file, under a suite name of their own.
class EvaluationWindow : public MainWindowTest {
protected:

    // "Results", and the window it opens.
    gui::ResultsWindow* openResults() {
        clickButton(*window, "ResultsButton");
        return window->findChild<gui::ResultsWindow*>("ResultsWindow");
    }

    // The example calibration run evaluated with the Results window open, integrated over
    // 550–6000 s with the method's calibration; the Results window.
    gui::ResultsWindow* calibratedAndIntegrated() {
        start();
        reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
        gui::ResultsWindow* results = openResults();
        runStep("FitbaseButton", 50, 550);
        runStep("FitlinButton", 620, 880);
        runStep("FitexpButton", 1000, 6000);
        runStep("IntButton", 550, 6000);
        return results;
    }
};

using Chart = gui::ChartWidget;

namespace {

// Blue result-text pixels in a rectangle of the image.
int bluePixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.blue() > 150 && c.red() < 100 && c.green() < 100;
        }
    return count;
}

} // namespace

TEST_F(EvaluationWindow, TwoPressProtocolOfFitBase) {
    WindowControls& w = start();
    clickButton(w, "FitbaseButton");
    EXPECT_EQ(dialogs.messages, QStringList{"The measurement holds no samples!"}) << "no samples: said, nothing else";
    EXPECT_FALSE(w.ChartConstantLine1.isVisible());
    dialogs.messages.clear();

    reload(measurementFile(100)); // samples at 10 s .. 1000 s, time axis up to 1050 s
    clickButton(w, "FitbaseButton");
    EXPECT_EQ(w.FitbaseButton->text(), "Select interval");
    EXPECT_EQ(w.FitbaseButton->faceColor(), gui::clRed);
    EXPECT_TRUE(w.ChartConstantLine1.isVisible() && w.ChartConstantLine2.isVisible());
    EXPECT_DOUBLE_EQ(w.ChartConstantLine1.position(), 10.5);
    EXPECT_DOUBLE_EQ(w.ChartConstantLine2.position(), 105);
    EXPECT_EQ(w.ChartConstantLine1.color(), gui::clLime);
    EXPECT_EQ(w.ChartConstantLine2.color(), gui::clRed);

    clickButton(w, "FitbaseButton");
    EXPECT_EQ(w.FitbaseButton->text(), "Fit base");
    EXPECT_EQ(w.FitbaseButton->faceColor(), gui::clSilver);
    EXPECT_EQ(w.session().analysis().N0, 2);
    EXPECT_EQ(w.session().analysis().N1, 11);
    EXPECT_NEAR(w.session().analysis().A0, 0.01, 1e-9);
    EXPECT_TRUE(w.BaseFuncSeries.isVisible());
    EXPECT_TRUE(w.ChartConstantLine1.isVisible()) << "the markers stay";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(EvaluationWindow, RefusalsShowTheirMessageAndChangeNothing) {
    WindowControls& w = start();
    reload(measurementFile(20));
    clickButton(w, "FitlinButton");
    clickButton(w, "FitexpButton");
    clickButton(w, "IntButton");
    ASSERT_EQ(dialogs.messages.size(), 3);
    EXPECT_EQ(dialogs.messages.mid(0, 2), (QStringList{"Run \"Fit base\" first!", "Run \"Fit linear\" first!"}));
    EXPECT_TRUE(dialogs.messages[2].startsWith("The parameters of the calorimeter are not determined!\nEvaluate a "
                                               "calibration run first"))
        << "and how to get one";
    EXPECT_EQ(w.FitlinButton->text(), "Fit linear");
    EXPECT_FALSE(w.ChartConstantLine1.isVisible());
}

TEST_F(EvaluationWindow, MarkersAreDraggedWithTheLeftButton) {
    WindowControls& w = start();
    reload(measurementFile(100));
    clickButton(w, "FitbaseButton");
    const QRectF area = w.TempChart->plotArea();
    auto pixelOf = [&](double time) {
        return QPoint(qRound(area.left() + time / 1050.0 * area.width()), qRound(area.center().y()));
    };
    QTest::mousePress(w.TempChart, Qt::LeftButton, {}, pixelOf(105) + QPoint(3, 0));
    QTest::mouseMove(w.TempChart, pixelOf(400));
    QTest::mouseRelease(w.TempChart, Qt::LeftButton, {}, pixelOf(400));
    EXPECT_NEAR(w.ChartConstantLine2.position(), 400, 3);
    EXPECT_DOUBLE_EQ(w.ChartConstantLine1.position(), 10.5);

    QTest::mousePress(w.TempChart, Qt::LeftButton, {}, pixelOf(700)); // far from both lines
    QTest::mouseMove(w.TempChart, pixelOf(800));
    QTest::mouseRelease(w.TempChart, Qt::LeftButton, {}, pixelOf(800));
    EXPECT_NEAR(w.ChartConstantLine2.position(), 400, 3);
}

TEST_F(EvaluationWindow, FailedFitShowsAMessageAndKeepsTheResults) {
    WindowControls& w = start();
    reload(measurementFile(20));
    clickButton(w, "FitbaseButton");
    w.ChartConstantLine1.setPosition(50);
    w.ChartConstantLine2.setPosition(60); // two samples: one for the line
    clickButton(w, "FitbaseButton");
    EXPECT_EQ(dialogs.messages, QStringList{"The interval holds too few samples for this fit!"});
    EXPECT_FALSE(w.BaseFuncSeries.isVisible());
    EXPECT_FALSE(w.session().analysis().BASEDONE);
    EXPECT_EQ(w.FitbaseButton->text(), "Fit base");
}

TEST_F(EvaluationWindow, CalibrationAndIntegralOfTheExamples) {
    WindowControls& w = start();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    const struct {
        const char* button;
        double first, second;
    } steps[] = {{"FitbaseButton", 50, 550},
                 {"FitlinButton", 620, 880},
                 {"FitexpButton", 1000, 6000}};
    for (const auto& step : steps) {
        clickButton(w, step.button);
        w.ChartConstantLine1.setPosition(step.first);
        w.ChartConstantLine2.setPosition(step.second);
        clickButton(w, step.button);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(w.ExpFuncSeries.isVisible());
    EXPECT_FALSE(w.BaseFuncSeries.isVisible()) << "each first press hides the curves";

    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/sample.txt"));
    const double axisMax = w.TempChart->axis(Chart::LEFT_AXIS).max;
    clickButton(w, "IntButton");
    EXPECT_DOUBLE_EQ(w.ChartConstantLine1.position(), w.session().markers().TINT1);
    w.ChartConstantLine1.setPosition(550);
    w.ChartConstantLine2.setPosition(4000);
    clickButton(w, "IntButton");
    EXPECT_NEAR(w.session().analysis().Q, 600, 0.05 * 600);
    EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::LEFT_AXIS).max, axisMax + 0.001);
    clickButton(w, "IntButton");
    clickButton(w, "IntButton");
    EXPECT_DOUBLE_EQ(w.TempChart->axis(Chart::LEFT_AXIS).max, axisMax + 0.002);
    EXPECT_EQ(w.session().markers().TINT1, 550);
}

TEST_F(EvaluationWindow, ResultTextIsDrawnAtItsPlace) {
    WindowControls& w = start();
    reload(measurementFile(100));
    const QImage empty = w.TempChart->renderImage();
    EXPECT_EQ(bluePixels(empty, {0, 0, 655, 448}), 0);

    w.session().analysis().LINFITB = true;
    const QImage text = w.TempChart->renderImage();
    EXPECT_GT(bluePixels(text, {100, 20, 200, 15}), 20) << "left column from (100, 20)";
    EXPECT_GT(bluePixels(text, {437, 20, 150, 15}), 20) << "right column from x = 100 + 655 / 2 + 10";
    EXPECT_EQ(bluePixels(text, {0, 0, 99, 448}), 0);
    EXPECT_EQ(bluePixels(text, {0, 0, 655, 19}), 0);
}

TEST_F(EvaluationWindow, SaveImageWritesNumberedPicturesOfTheChart) {
    const QString pictureDirectory = dir.filePath("pictures");
    ASSERT_TRUE(QDir().mkpath(pictureDirectory));
    dialogs.directoryAnswers.push_back(pictureDirectory);
    WindowControls& w = start();
    fireTimer(w, "Timer1Timer");
    reload(measurementFile(100));
    clickButton(w, "FitbaseButton");
    clickButton(w, "FitbaseButton"); // the baseline's result text
    clickButton(w, "SaveimageButton");
    clickButton(w, "SaveimageButton");
    EXPECT_EQ(w.state.IMAGENUM, 2);
    const QStringList pictures = QDir(pictureDirectory).entryList({"*_image.jpg"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_TRUE(pictures[0].endsWith("_1_image.jpg"));
    EXPECT_TRUE(pictures[1].endsWith("_2_image.jpg"));
    EXPECT_TRUE(pictures[0].contains('-'));
    const QImage picture(QDir(pictureDirectory).filePath(pictures[0]));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(655, 448));
    EXPECT_GT(bluePixels(picture, {100, 20, 200, 15}), 10) << "the result text is in the picture";
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The directory is gone: it is made again when it is used.
    ASSERT_TRUE(QDir(pictureDirectory).removeRecursively());
    clickButton(w, "SaveimageButton");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(QDir(pictureDirectory).entryList({"*_image.jpg"}, QDir::Files).size(), 1);
    // A file stands where the directory should be: the message says where and why.
    ASSERT_TRUE(QDir(pictureDirectory).removeRecursively());
    QFile blocker(QDir::cleanPath(pictureDirectory));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    clickButton(w, "SaveimageButton");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(pictureDirectory) && dialogs.messages[0].contains("cannot be made"))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(w.state.IMAGENUM, 4);
}

TEST_F(EvaluationWindow, CommaLocaleResultText) {
    if (QLocale::system().decimalPoint() != ",") GTEST_SKIP() << "needs a decimal-comma locale";
    WindowControls& w = start();
    w.session().analysis().A0 = 0.0012346;
    EXPECT_EQ(core::resultText(w.session().analysis()).size(), 0u);
    w.session().analysis().BASEFITB = true;
    EXPECT_EQ(core::resultText(w.session().analysis())[0].pieces[2], "0,001235 °C/s");
}

// The running number starts again with each start; names that a picture of an earlier
// start took in the same minute are passed over, never overwritten.
TEST_F(EvaluationWindow, PicturesNeverOverwritePictures) {
    dialogs.directoryAnswers.push_back(dir.path());
    WindowControls& w = start();
    fireTimer(w, "Timer1Timer");
    reload(measurementFile(10));
    const QString taken = core::pictureName(w.settings.IMAGEDIRECTORY, QDateTime::currentDateTime(), 1);
    writeFile(QFileInfo(taken).fileName(), "an earlier picture");
    clickButton(w, "SaveimageButton");
    EXPECT_EQ(readFile(taken), "an earlier picture");
    EXPECT_EQ(QDir(dir.path()).entryList({"*_image.jpg"}, QDir::Files).size(), 2);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A picture that cannot be written whole (a full disk) is said by name and leaves no file.
TEST_F(EvaluationWindow, PictureOnAFullDiskIsReported) {
    dialogs.directoryAnswers.push_back(dir.path());
    WindowControls& w = start();
    fireTimer(w, "Timer1Timer");
    reload(measurementFile(10));
    core::setWriteFailureAfterBytes(4096);
    clickButton(w, "SaveimageButton");
    core::setWriteFailureAfterBytes(-1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(dir.path()));
    EXPECT_TRUE(QDir(dir.path()).entryList({"*_image.jpg"}, QDir::Files).isEmpty());
}

// A reload ends a pending selection: the caption goes back, the markers hide, and the
// next press starts a new selection instead of fitting on markers left from before.
TEST_F(EvaluationWindow, ReloadEndsAPendingSelection) {
    WindowControls& w = start();
    reload(measurementFile(100));
    clickButton(w, "FitbaseButton");
    ASSERT_EQ(w.FitbaseButton->text(), "Select interval");
    reload(measurementFile(50, "other.txt"));
    EXPECT_EQ(w.FitbaseButton->text(), "Fit base");
    EXPECT_EQ(w.FitbaseButton->faceColor(), gui::clSilver);
    EXPECT_FALSE(w.ChartConstantLine1.isVisible());
    EXPECT_FALSE(w.ChartConstantLine2.isVisible());
    clickButton(w, "FitbaseButton");
    EXPECT_EQ(w.FitbaseButton->text(), "Select interval") << "a first press again";
    EXPECT_FALSE(w.session().analysis().BASEDONE);
}

// The results window follows each completed step: the table with uncertainties, the fits'
// residual standard deviations, the residuals of the latest fit, and the copied table.
TEST_F(EvaluationWindow, ResultsWindowFollowsTheSteps) {
    start();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    gui::ResultsWindow* results = openResults();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_FALSE(results->isModal());
    EXPECT_EQ(resultsTable(results)->rowCount(), 0) << "no step yet";

    runStep("FitbaseButton", 50, 550);
    EXPECT_EQ(residualPoints(results), 500);
    runStep("FitlinButton", 620, 880);
    EXPECT_EQ(residualPoints(results), 260) << "the latest fit's residuals";
    QStringList shown;
    for (int row = 0; row < resultsTable(results)->rowCount(); ++row)
        shown << resultsTable(results)->item(row, 0)->text() + " = " + resultsTable(results)->item(row, 1)->text() + " " +
                     resultsTable(results)->item(row, 2)->text();
    EXPECT_TRUE(shown.contains("C_p = 407.57 ± 0.39 J/°C")) << shown.join('\n').toStdString();
    EXPECT_TRUE(resultsLabel(results, "FitFigures")->text().contains("Heating line: n = 260, s = 0.00525 °C, r₁ = "))
        << resultsLabel(results, "FitFigures")->text().toStdString();
    EXPECT_TRUE(shown.contains("U_H = 3 ± — V")) << "no uncertainty, and why";
    runStep("FitexpButton", 1000, 6000);
    EXPECT_EQ(residualPoints(results), 5000);

    // One header row, then one row per quantity with its numbers in columns of their own.
    const QStringList copied = copiedResults(results).split('\n');
    EXPECT_EQ(copied[0], "Result\tValue\tUncertainty\tUnit\tCoverage\tu from samples\tu from switching\tu from "
                         "calibration\tu from R\tu from U\tu from T\tNote");
    EXPECT_TRUE(copied.filter(QRegularExpression("^C_p\t407\\.57[0-9]*\t0\\.390[0-9]*\tJ/°C\t1\t0\\.390[0-9]*\t0\t0\t0\t0\t0\t$"))
                    .size() == 1)
        << copiedResults(results).toStdString();
    EXPECT_TRUE(copied.contains("File\t\t\t\t\t\t\t\t\t\t\tcalibration.txt")) << "whose numbers they are";
    EXPECT_TRUE(copied.contains("Calibration\t\t\t\t\t\t\t\t\t\t\tthe method's, from calibration.txt (heating line "
                                "620–880 s, cooling curve 1000–6000 s)"));
    EXPECT_TRUE(copied.contains("linear fit n\t260\t\t1\t\t\t\t\t\t\t\t"));
    EXPECT_TRUE(copied.contains("linear from\t620\t\ts\t\t\t\t\t\t\t\t"));
}

// A sample measurement integrated with the calibration of the run before has its u(Q) with
// no "Fit base" of its own: the sensor noise comes from the sample's samples.
TEST_F(EvaluationWindow, SampleHeatHasItsUncertaintyWithoutABaselineFit) {
    start();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    runStep("FitbaseButton", 50, 550);
    runStep("FitlinButton", 620, 880);
    runStep("FitexpButton", 1000, 6000);
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/sample.txt"));
    runStep("IntButton", 550, 4000);
    gui::ResultsWindow* results = openResults();
    ASSERT_NE(results, nullptr);
    QStringList shown;
    for (int row = 0; row < resultsTable(results)->rowCount(); ++row)
        shown << resultsTable(results)->item(row, 0)->text() + " = " + resultsTable(results)->item(row, 1)->text();
    EXPECT_TRUE(shown.filter(QRegularExpression("^Q = 61[0-9]\\.[0-9] ± [0-9.]+$")).size() == 1)
        << shown.join('\n').toStdString();
    EXPECT_FALSE(resultsLabel(results, "ResultsWarning")->isVisibleTo(results)) << "steady surroundings";
    // "Copy" puts the table on the clipboard, with the file and the calibration's source.
    clickButton(*results, "CopyResultsButton");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains("\nFile\t\t\t\t\t\t\t\t\t\t\tsample.txt\n")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("\nCalibration\t\t\t\t\t\t\t\t\t\t\tthe method's, from calibration.txt"));
    EXPECT_TRUE(copied.contains(QRegularExpression("\nQ\t61[0-9]"))) << copied.toStdString();
    EXPECT_FALSE(copied.contains(" fit ")) << "no rows of fits that did not run";
    EXPECT_FALSE(copied.contains("(energy balance)")) << "a sample holds no heating";

    // On the calibration run Copy adds its energy balance; saved under a new name, the
    // results are that file's.
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    clickButton(*results, "CopyResultsButton");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(
        QRegularExpression("\nC_p \\(energy balance\\)\t400\\.0[0-9]*\t0\\.51")))
        << QGuiApplication::clipboard()->text().toStdString();
    dialogs.saveAnswers.push_back(dir.filePath("renamed.txt"));
    clickButton(*window, "SaveButton");
    clickButton(*results, "CopyResultsButton");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\nFile\t\t\t\t\t\t\t\t\t\t\trenamed.txt\n"));
    EXPECT_EQ(results->findChild<QLabel*>("ResultsHeading")->text(), "Results of renamed.txt");
}

// Surroundings that warm during the cooling: the cooling fit stands, and the doubt is said
// without a dialog, on the status line and in the results window.
TEST_F(EvaluationWindow, DriftingSurroundingsAreSaidWithoutBlocking) {
    sim::CalorimeterParameters warming;
    warming.outsideDrift = 0.2 / 3600;
    auto m = std::make_unique<core::Measurement>();
    sim::calibrationRun(warming, *m);
    const QString file = dir.filePath("warming.txt");
    ASSERT_TRUE(core::writeMeasurementFile(file, warming.resistance, *m));

    WindowControls& w = start();
    reload(file);
    gui::ResultsWindow* results = openResults();
    ASSERT_NE(results, nullptr);
    runStep("FitbaseButton", 50, 550);
    runStep("FitlinButton", 620, 880);
    runStep("FitexpButton", 1000, 6000);
    const QString warning = "The temperature of the surroundings changes by 0.28 °C in this interval; α may be off!";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "no dialog";
    EXPECT_TRUE(w.session().analysis().EXPDONE) << "the result stands";
    EXPECT_EQ(w.StatusLine->text(), warning);
    EXPECT_EQ(resultsLabel(results, "ResultsWarning")->text(), warning);
    EXPECT_TRUE(resultsLabel(results, "ResultsWarning")->isVisibleTo(results));
}

// The Results window shows the energy balance of a measurement that holds a heating, with
// how the method's C_p differs; "Use as calibration" makes it the calibration of the next
// integral, which then lands on the released heat.
TEST_F(EvaluationWindow, EnergyBalanceCanBecomeTheCalibration) {
    WindowControls& w = start();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    gui::ResultsWindow* results = openResults();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(resultsLabel(results, "EnergyBalance")->text().startsWith("Energy balance: C_p = 400.03 ± 0.52 J/°C, α = 0.05048 ± "
                                                            "0.00033 W/°C, P₀ = "))
        << resultsLabel(results, "EnergyBalance")->text().toStdString();
    clickButton(w, "FitbaseButton");
    w.ChartConstantLine1.setPosition(50);
    w.ChartConstantLine2.setPosition(550);
    clickButton(w, "FitbaseButton");
    clickButton(w, "FitlinButton");
    w.ChartConstantLine1.setPosition(620);
    w.ChartConstantLine2.setPosition(880);
    clickButton(w, "FitlinButton");
    EXPECT_TRUE(resultsLabel(results, "EnergyBalance")->text().contains(
        "The method's C_p is 1.9 % higher: its heating line ignores the heat lost meanwhile."));

    auto* use = results->findChild<QPushButton*>("UseEnergyBalanceButton");
    ASSERT_NE(use, nullptr);
    EXPECT_TRUE(use->isEnabled());
    QTest::mouseClick(use, Qt::LeftButton);
    EXPECT_NEAR(w.session().analysis().C_P_BASE, 400.03, 0.01);
    EXPECT_FALSE(use->isEnabled()) << "taken already";
    EXPECT_LE(QFontMetrics(w.StatusLine->font()).horizontalAdvance(w.StatusLine->text()), w.StatusLine->width())
        << "the status line says it whole";
    EXPECT_EQ(use->toolTip(), "The energy balance's C_p, α and P₀ are the calibration in use");
    EXPECT_TRUE(w.session().analysis().EXPDONE);

    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/sample.txt"));
    clickButton(w, "IntButton");
    w.ChartConstantLine1.setPosition(550);
    w.ChartConstantLine2.setPosition(4000);
    clickButton(w, "IntButton");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    const core::AnalysisState& s = w.session().analysis();
    ASSERT_TRUE(s.u.Q);
    EXPECT_NEAR(s.Q, 600, 2 * *s.u.Q) << "the released heat, where the method's calibration gives 610 J";
    EXPECT_FALSE(resultsLabel(results, "EnergyBalance")->isVisibleTo(results)) << "a sample holds no heating";
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    EXPECT_TRUE(use->isEnabled()) << "another run's balance can be taken";
}

// "Suggest intervals" (its button in the Results window, or Ctrl+I) puts the markers of the
// step being selected where warmbox-eval --auto would place them.
TEST_F(EvaluationWindow, SuggestIntervalsPlacesTheMarkersOfTheSelectedStep) {
    WindowControls& w = start();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    gui::ResultsWindow* results = openResults();
    ASSERT_NE(results, nullptr);
    auto* suggest = results->findChild<QPushButton*>("SuggestIntervalsButton");
    ASSERT_NE(suggest, nullptr);

    QTest::mouseClick(suggest, Qt::LeftButton);
    auto* note = results->findChild<QLabel*>("SuggestionNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().startsWith("Press a step's button first")) << "said where it was pressed";
    EXPECT_TRUE(note->isVisibleTo(results));

    QTest::mouseClick(w.window.findChild<QPushButton*>("FitbaseButton"), Qt::LeftButton);
    QTest::mouseClick(suggest, Qt::LeftButton);
    EXPECT_FALSE(note->isVisibleTo(results));
    EXPECT_NEAR(w.ChartConstantLine1.position(), 61, 1);
    EXPECT_NEAR(w.ChartConstantLine2.position(), 541, 1);
    QTest::mouseClick(w.window.findChild<QPushButton*>("FitbaseButton"), Qt::LeftButton);
    EXPECT_TRUE(w.session().analysis().BASEDONE);

    QTest::mouseClick(w.window.findChild<QPushButton*>("FitlinButton"), Qt::LeftButton);
    QApplication::setActiveWindow(&w.window);
    QTest::keyClick(&w.window, Qt::Key_I, Qt::ControlModifier);
    EXPECT_NEAR(w.ChartConstantLine1.position(), 630.9, 1);
    EXPECT_NEAR(w.ChartConstantLine2.position(), 870.1, 1);
}

// The calibration in sight: the Results window says at its top what "Integral" will use
// and from where; a first "Fit base" that starts a new calibration says so without a
// dialog; the rows are the loaded measurement's only; latest fits that differ from the
// calibration in use can be taken on purpose, and the energy balance's can be left again.
TEST_F(EvaluationWindow, TheCalibrationInUseIsInSight) {
    WindowControls& w = start();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    gui::ResultsWindow* results = openResults();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(resultsLabel(results, "CalibrationInUse")->text().startsWith("No calibration for the integral yet"));
    runStep("FitbaseButton", 50, 550);
    runStep("FitlinButton", 620, 880);
    runStep("FitexpButton", 1000, 6000);
    EXPECT_EQ(resultsLabel(results, "CalibrationInUse")->text(),
              "Calibration for the integral: C_p = 407.57 ± 0.39 J/°C, α = 0.05053 ± 0.00025 W/°C — the method's, "
              "from calibration.txt (heating line 620–880 s, cooling curve 1000–6000 s)");

    // A heating line fitted again elsewhere changes C_p, not the calibration: said, and offered.
    runStep("FitlinButton", 700, 890);
    runStep("FitexpButton", 1000, 6000);
    auto* useLatest = results->findChild<QPushButton*>("UseLatestFitsButton");
    ASSERT_NE(useLatest, nullptr);
    ASSERT_TRUE(useLatest->isVisibleTo(results));
    const double before = w.session().analysis().C_P_BASE;
    QTest::mouseClick(useLatest, Qt::LeftButton);
    EXPECT_NE(w.session().analysis().C_P_BASE, before);
    EXPECT_EQ(w.session().analysis().C_P_BASE, w.session().analysis().C_P);
    EXPECT_TRUE(resultsLabel(results, "CalibrationInUse")->text().contains("the latest fits of calibration.txt (heating line 700–890 s"));
    EXPECT_FALSE(useLatest->isVisibleTo(results));

    // The energy balance's, and back.
    QTest::mouseClick(results->findChild<QPushButton*>("UseEnergyBalanceButton"), Qt::LeftButton);
    EXPECT_TRUE(resultsLabel(results, "CalibrationInUse")->text().contains("the energy balance's, from calibration.txt"));
    auto* back = results->findChild<QPushButton*>("UseMethodCalibrationButton");
    ASSERT_TRUE(back->isVisibleTo(results));
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(w.session().analysis().C_P_BASE, w.session().analysis().C_P);
    EXPECT_TRUE(resultsLabel(results, "CalibrationInUse")->text().contains("the latest fits of calibration.txt"));

    // A sample: the table holds its rows only, the calibration stays and says its file.
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/sample.txt"));
    EXPECT_EQ(resultsTable(results)->rowCount(), 2) << "the calibration's two rows, no fit of another file";
    EXPECT_TRUE(copiedResults(results).contains("\nFile\t\t\t\t\t\t\t\t\t\t\tsample.txt\nCalibration\t\t\t\t\t\t\t\t\t\t\tthe latest fits of calibration.txt"));
    runStep("IntButton", 550, 4000);
    EXPECT_EQ(residualPoints(results), 3450) << "the plot shows what the integral summed";

    // A first "Fit base" on the sample starts a new calibration: said without blocking, in
    // a notice that names the calibration set aside and brings it back in one click.
    const double calibrated = w.session().analysis().C_P_BASE;
    clickButton(w, "FitbaseButton");
    auto* notice = w.window.findChild<QMessageBox*>("NewCalibrationNotice");
    ASSERT_TRUE(notice && notice->isVisible());
    EXPECT_TRUE(notice->text().startsWith("A new calibration starts: the calibration in use (C_p = ")) << notice->text().toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(resultsLabel(results, "CalibrationInUse")->text().startsWith("No calibration for the integral yet"));
    clickButton(w, "FitbaseButton"); // the sample's baseline
    QTest::mouseClick(notice->findChild<QPushButton*>("UsePreviousCalibrationButton"), Qt::LeftButton);
    EXPECT_EQ(w.session().analysis().C_P_BASE, calibrated);
    EXPECT_TRUE(resultsLabel(results, "CalibrationInUse")->text().contains("the latest fits of calibration.txt"));
    dialogs.messages.clear();
    runStep("IntButton", 550, 4000);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "Integral runs with the calibration brought back";
    EXPECT_TRUE(w.session().analysis().ran[static_cast<int>(core::AnalysisStep::Integral)]);
}

// A Q is always the one of the calibration named above it: changing the calibration
// computes it again on the same interval, exactly as another press of "Integral" would.
TEST_F(EvaluationWindow, QFollowsTheCalibrationInUse) {
    gui::ResultsWindow* results = calibratedAndIntegrated();
    const core::AnalysisState& s = controls->session().analysis();
    const double method = s.Q;
    QTest::mouseClick(results->findChild<QPushButton*>("UseEnergyBalanceButton"), Qt::LeftButton);
    const double balance = s.Q;
    EXPECT_NE(balance, method);
    EXPECT_TRUE(copiedResults(results).contains(QString::number(balance, 'g', 17).left(6))) << "Copy pairs the new Q";
    runStep("IntButton", 550, 6000);
    EXPECT_EQ(s.Q, balance) << "as another Integral gives";
    QTest::mouseClick(results->findChild<QPushButton*>("UseMethodCalibrationButton"), Qt::LeftButton);
    EXPECT_EQ(s.Q, method);
}

// The uncertainties a lab states in the parameter file fill the edits beside R; C_p's
// budget then shows in the Results window and goes with Copy, the line under the results
// says what was taken as exact, and a typed u(T) reaches the next step.
TEST_F(EvaluationWindow, StatedUncertaintiesGiveTheBudget) {
    QFile parameters(dir.filePath("param.dat"));
    ASSERT_TRUE(parameters.open(QIODevice::WriteOnly));
    parameters.write("4.6\nu(R)= 0.046\nu(U)= 0.005\n");
    parameters.close();
    WindowControls& w = start();
    auto* uR = w.window.findChild<gui::FloatSpinEdit*>("uREdit");
    auto* uT = w.window.findChild<gui::FloatSpinEdit*>("uTEdit");
    ASSERT_TRUE(uR && uT);
    EXPECT_EQ(uR->value(), 0.046);
    EXPECT_EQ(uT->value(), 0.0);
    EXPECT_TRUE(uR->isVisible());
    EXPECT_EQ(w.session().R(), 4.6) << "R is still the file's first number";

    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    gui::ResultsWindow* results = openResults();
    ASSERT_NE(results, nullptr);
    runStep("FitbaseButton", 50, 550);
    runStep("FitlinButton", 620, 880);
    EXPECT_EQ(resultsLabel(results, "UncertaintyBudget")->text(), "u(C_p) = 5.8 J/°C: R 50 %, U 50 %");
    EXPECT_TRUE(resultsLabel(results, "UncertaintyScope")->text().contains("the stated uncertainties of R (0.046 Ω) and U (0.5 %); taken as exact: T."))
        << resultsLabel(results, "UncertaintyScope")->text().toStdString();
    // The budget as numbers: C_p's uncertainty from R and from U, each in J/°C.
    EXPECT_TRUE(copiedResults(results).contains(
        QRegularExpression("\nC_p\t407\\.57[0-9]*\t5\\.77[0-9]*\tJ/°C\t1\t0\\.39[0-9]*\t0\t0\t4\\.07[0-9]*\t4\\.07[0-9]*\t0\t\n")))
        << copiedResults(results).toStdString();
    EXPECT_TRUE(copiedResults(results).contains("\nu(R)\t0.046\t\tΩ\t"));

    uT->lineEdit()->clear();
    QTest::keyClicks(uT, "0.01");
    EXPECT_EQ(w.session().instruments().T, 0.01);
    // Nothing is recomputed by a typed input: the results that hold another one say so.
    EXPECT_EQ(resultsLabel(results, "UncertaintyBudget")->text(), "u(C_p) = 5.8 J/°C: R 50 %, U 50 %");
    EXPECT_TRUE(resultsLabel(results, "UncertaintyScope")->text().contains("taken as exact: T."));
    EXPECT_TRUE(resultsLabel(results, "UncertaintyScope")->text().contains(
        "C_p holds u(T) = 0 K, now 0.01 K: press \"Fit linear\" again to take it in."))
        << resultsLabel(results, "UncertaintyScope")->text().toStdString();
    runStep("FitlinButton", 620, 880);
    EXPECT_TRUE(resultsLabel(results, "UncertaintyBudget")->text().contains(", T ")) << resultsLabel(results, "UncertaintyBudget")->text().toStdString();
    EXPECT_FALSE(resultsLabel(results, "UncertaintyScope")->text().contains("holds")) << "every result holds today's inputs";
    w.REdit->setValue(4.7);
    QTest::keyClick(w.REdit, Qt::Key_Return);
    EXPECT_TRUE(resultsLabel(results, "UncertaintyScope")->text().contains(
        "C_p holds R = 4.6 Ω, now 4.7 Ω: press \"Fit linear\" again to take it in."))
        << resultsLabel(results, "UncertaintyScope")->text().toStdString();
    EXPECT_NEAR(w.session().analysis().C_P, 407.57, 0.01) << "C_p keeps the R of its fit";
}

// The thermometer as its two errors, stated in the parameter file: the two edits after R
// show them, every step takes them in, and the line under the results names them.
TEST_F(EvaluationWindow, StatedThermometerScaleAndOffset) {
    writeFile("param.dat", "4.6\nu(Tscale)= 0.002\nu(Toffset) = 0.05\n");
    WindowControls& w = start();
    EXPECT_TRUE(w.uTscaleEdit->isVisible() && w.uToffsetEdit->isVisible());
    EXPECT_EQ(w.uTscaleEdit->value(), 0.002);
    EXPECT_EQ(w.uToffsetEdit->value(), 0.05);
    EXPECT_EQ(w.session().instruments().Tscale, 0.002);
    EXPECT_EQ(w.session().instruments().Toffset, 0.05);
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    gui::ResultsWindow* results = openResults();
    ASSERT_NE(results, nullptr);
    runStep("FitbaseButton", 50, 550);
    runStep("FitlinButton", 620, 880);
    EXPECT_TRUE(resultsLabel(results, "UncertaintyBudget")->text().startsWith("u(C_p) = 0.90 J/°C: T ")) << resultsLabel(results, "UncertaintyBudget")->text().toStdString();
    EXPECT_TRUE(resultsLabel(results, "UncertaintyScope")->text().contains("the stated uncertainties of the thermometer's scale (0.2 %) and the sensors' "
                                                  "offset (0.05 K); taken as exact: R, U and T."))
        << resultsLabel(results, "UncertaintyScope")->text().toStdString();
}

// "Save report…" writes the evaluation's page, named after the measurement, with the names
// typed beside it; "Print…" sends the same page through the print dialog; a cancelled
// dialog writes and prints nothing; "Export CSV…" writes the table.
TEST_F(EvaluationWindow, ReportIsSavedAndPrintedFromTheResultsWindow) {
    gui::ResultsWindow* results = calibratedAndIntegrated();
    ASSERT_NE(results, nullptr);
    auto* names = results->findChild<QLineEdit*>("ReportNamesEdit");
    ASSERT_NE(names, nullptr);
    QTest::keyClicks(names, "Group 3");
    clickButton(*results, "SaveReportButton");
    EXPECT_TRUE(dialogs.log.last().startsWith("save as: Save report: ")) << dialogs.log.last().toStdString();
    EXPECT_TRUE(dialogs.log.last().contains("calibration.pdf [PDF files (*.pdf)]")) << dialogs.log.last().toStdString();
    const QString pdf = dir.filePath("report");
    dialogs.saveAsAnswers.push_back(pdf);
    clickButton(*results, "SaveReportButton");
    QFile saved(pdf + ".pdf");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "the extension is added where none is typed";
    EXPECT_TRUE(saved.readAll().startsWith("%PDF"));
    QProcess text;
    text.start("pdftotext", {"-layout", saved.fileName(), "-"});
    ASSERT_TRUE(text.waitForFinished(30000) && text.exitCode() == 0) << "pdftotext (poppler-utils) is needed";
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(words.contains("Names: Group 3")) << words.toStdString();
    EXPECT_TRUE(words.contains("Integral 550.0 s to 6000.0 s")) << words.toStdString();

    clickButton(*results, "PrintReportButton");
    EXPECT_TRUE(dialogs.printed.isEmpty()) << "cancelled";
    dialogs.printAnswers.push_back(true);
    clickButton(*results, "PrintReportButton");
    EXPECT_TRUE(dialogs.printed.startsWith("%PDF"));
    EXPECT_EQ(dialogs.log.last(), "print: Calorimetry: calibration.txt");

    // "Export CSV…": the table as Copy gives it, as a CSV file.
    dialogs.saveAsAnswers.push_back(dir.filePath("results"));
    clickButton(*results, "ExportCsvButton");
    EXPECT_TRUE(dialogs.log.last().contains("calibration.csv [CSV files (*.csv)]")) << dialogs.log.last().toStdString();
    QFile csv(dir.filePath("results.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray table = csv.readAll();
    EXPECT_TRUE(table.startsWith("Result,Value,Uncertainty,Unit,Coverage,")) << table.left(80).toStdString();
    EXPECT_TRUE(table.contains("\r\nQ,")) << "one row per quantity, CR LF after each";
}

// In the Results window Tab leaves the table for the window's next control, and Ctrl+C
// copies the whole table as "Copy" does, not one cell.
TEST_F(EvaluationWindow, ResultsTableLeavesTabToTheWindow) {
    gui::ResultsWindow* results = calibratedAndIntegrated();
    ASSERT_NE(results, nullptr);
    QApplication::setActiveWindow(results);
    resultsTable(results)->setFocus();
    resultsTable(results)->setCurrentCell(0, 0);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(resultsTable(results), Qt::Key_C, Qt::ControlModifier);
    const QString byKeys = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(byKeys.startsWith("Result\tValue\t")) << "the whole table, not one cell: " << byKeys.toStdString();
    EXPECT_EQ(byKeys, copiedResults(results));
    QTest::keyClick(resultsTable(results), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), resultsTable(results)) << "Tab goes on";
}

// A lab of two sessions: the calibration and the stated uncertainties saved on the first
// day, the program started anew, the calibration loaded on the second, and the sample's Q
// and its ± are those of the first day, to the bit.
TEST_F(EvaluationWindow, ACalibrationSurvivesARestart) {
    writeFile("param.dat", "4.6\nu(R)= 0.046\nu(U)= 0.005\n");
    gui::ResultsWindow* results = calibratedAndIntegrated();
    ASSERT_NE(results, nullptr);
    const QString kept = dir.filePath("calibration.cal");
    dialogs.saveAsAnswers.push_back(kept);
    clickButton(*results, "SaveCalibrationButton");
    ASSERT_TRUE(QFile::exists(kept)) << dialogs.messages.join('\n').toStdString();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/sample.txt"));
    runStep("IntButton", 550, 4000);
    const double Q = controls->session().analysis().Q;
    const std::optional<double> uQ = controls->session().analysis().u.Q;
    ASSERT_TRUE(uQ);

    writeFile("param.dat", "4.6\n"); // the second day's program states no uncertainty
    WindowControls& w = start();
    EXPECT_EQ(w.uREdit->value(), 0);
    results = openResults();
    dialogs.openAnswers.push_back(kept);
    clickButton(*results, "LoadCalibrationButton");
    EXPECT_EQ(w.uREdit->value(), 0.046) << "the stated uncertainties come back with it";
    EXPECT_TRUE(resultsLabel(results, "CalibrationInUse")->text().contains("from calibration.cal: the method's, from calibration.txt"))
        << resultsLabel(results, "CalibrationInUse")->text().toStdString();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/sample.txt"));
    runStep("IntButton", 550, 4000);
    EXPECT_EQ(w.session().analysis().Q, Q);
    EXPECT_EQ(w.session().analysis().u.Q, uQ);

    const QString notOne = writeFile("notes.cal", "C_p is about 400\n");
    dialogs.openAnswers.push_back(notOne);
    clickButton(*results, "LoadCalibrationButton");
    EXPECT_TRUE(dialogs.messages.last().contains("holds no calibration: it does not begin with")) << dialogs.messages.last().toStdString();
}

// The Results window comes back where the student left it on a screen of this size.
TEST_F(EvaluationWindow, ResultsWindowKeepsItsPlace) {
    start();
    gui::ResultsWindow* results = openResults();
    ASSERT_NE(results, nullptr);
    const QRect left(40, 60, 500, 400);
    results->setGeometry(left);
    results->close();
    EXPECT_FALSE(results->isVisible());
    clickButton(*window, "ResultsButton");
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(results->geometry(), left);
}

// A marker's label and the calibration's header name a time alike: 870.1 s is "870.1 s" in
// both, not "870 s" on the line and the next sample's "871 s" above the results.
TEST_F(EvaluationWindow, MarkerLabelAndHeaderRoundAlike) {
    WindowControls& w = start();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    runStep("FitbaseButton", 50, 550);
    runStep("FitlinButton", 620, 870.1);
    EXPECT_EQ(w.ChartConstantLine2.label(), "870.1 s");
    runStep("FitexpButton", 1000, 6000);
    EXPECT_TRUE(w.session().calibrationSource().contains("heating line 620–870.1 s"))
        << w.session().calibrationSource().toStdString();
}

// A fit that fails leaves the markers where the student placed them, and the next press of
// that step shows them there again, to be moved a little; a failed cooling fit says what to
// mark instead.
TEST_F(EvaluationWindow, AFailedStepKeepsTheMarkers) {
    WindowControls& w = start();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    runStep("FitbaseButton", 50, 550);
    runStep("FitlinButton", 1000, 1200);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.front(), "The heater is off in this interval!");
    clickButton(w, "FitlinButton");
    EXPECT_EQ(w.ChartConstantLine1.position(), 1000);
    EXPECT_EQ(w.ChartConstantLine2.position(), 1200);
    w.ChartConstantLine1.setPosition(620);
    w.ChartConstantLine2.setPosition(880);
    clickButton(w, "FitlinButton");
    // A cooling curve marked on the flat baseline: the message says where to mark it.
    runStep("FitexpButton", 50, 550);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages.back(), "The fit did not converge on this interval!\nMark the cooling curve after its "
                                       "peak, where the temperature falls steadily, up to the end of the measurement.");
}

// Runs under LC_ALL=de_DE.UTF-8 (a ctest entry of its own): the calibration switch with
// decimal commas, in the calibration line, the table and what Copy puts on the clipboard.
TEST_F(EvaluationWindow, CommaLocaleCalibrationSwitch) {
    if (QLocale::system().decimalPoint() != ",") GTEST_SKIP() << "needs a decimal-comma locale";
    gui::ResultsWindow* results = calibratedAndIntegrated();
    const core::AnalysisState& s = controls->session().analysis();
    const double method = s.Q;
    QTest::mouseClick(results->findChild<QPushButton*>("UseEnergyBalanceButton"), Qt::LeftButton);
    EXPECT_TRUE(resultsLabel(results, "CalibrationInUse")->text().startsWith("Calibration for the integral: C_p = 400,03 ± 0,52 J/°C"))
        << resultsLabel(results, "CalibrationInUse")->text().toStdString();
    const QString balanceQ = QString::number(s.Q, 'f', 3).replace('.', ',');
    EXPECT_TRUE(copiedResults(results).contains("\nQ\t" + balanceQ.left(5))) << copiedResults(results).toStdString();
    QTest::mouseClick(results->findChild<QPushButton*>("UseMethodCalibrationButton"), Qt::LeftButton);
    EXPECT_EQ(s.Q, method);
    EXPECT_TRUE(resultsLabel(results, "CalibrationInUse")->text().contains("C_p = 407,57 ± 0,39 J/°C"));
}
