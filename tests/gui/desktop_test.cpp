// Desktop habits of the main window: a window that fits a small screen, shortcuts,
// tooltips, the file name in the title, and where a picture went.
#include "widgets/color_button.h"
#include "widgets/fitting_window.h"
#include "widgets/float_spin_edit.h"
#include "main_window_fixture.h"
#include "support/drive_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QScrollBar>
#include <QTest>

// The window tests of this file, under a suite name of their own.
class DesktopWindow : public MainWindowTest {};

TEST(FittingWindow, ScrollsOnlyWhenTheScreenIsTooSmall) {
    const QSize window(1028, 732);
    const struct {
        QRect available;
        bool scrolls;
    } cases[] = {
        {{0, 0, 1920, 1050}, false},
        {{0, 0, 1366, 740}, true},  // a lab laptop with a panel
        {{0, 0, 1280, 1024}, false},
        {{0, 0, 1024, 1000}, true}, // too narrow
        {{0, 0, 1092, 610}, true},  // 1366 × 768 at 125 %
    };
    for (const auto& c : cases) EXPECT_EQ(gui::needsScrolling(window, c.available), c.scrolls) << c.available.width();
}

// In the scroll area every control keeps its place; the title follows the window's, and
// closing the scroll area is closing the window (with its save question).
TEST_F(DesktopWindow, FittingWindowKeepsTheLayoutAndTheQuestion) {
    WindowControls& w = start();
    gui::FittingWindow fitted(&w.window);
    // Without a window manager (as here) it fills the area given, with every control in reach.
    fitted.showFilling({0, 0, 1366, 768});
    EXPECT_EQ(fitted.size(), QSize(1366, 768));
    EXPECT_EQ(fitted.verticalScrollBar()->maximum(), 0) << "the whole window in sight";
    fitted.showFilling({0, 0, 1024, 600});
    EXPECT_EQ(fitted.size(), QSize(1024, 600));
    EXPECT_GT(fitted.verticalScrollBar()->maximum(), 0) << "the window's foot scrolls into view";
    EXPECT_GT(fitted.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(w.window.size(), QSize(1028, 732));
    EXPECT_EQ(w.QuitButton->geometry(), QRect(928, 16, 81, 43));
    reload(measurementFile(10));
    EXPECT_EQ(fitted.windowTitle(), "Calorimetry — run.txt");
    w.session().measurement().SAVEREQUEST = true;
    fitted.close();
    EXPECT_TRUE(dialogs.log.last().startsWith("question: Save"));
    EXPECT_EQ(exitCode, 0);
}

TEST_F(DesktopWindow, KeyboardShortcuts) {
    WindowControls& w = start();
    QApplication::setActiveWindow(&w.window);
    const QString measures = dir.path() + "/measures/";
    QTest::keyClick(&w.window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.log.last(), "open: " + measures);
    QTest::keyClick(&w.window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.log.last(), "save: " + measures);
    dialogs.directoryAnswers.push_back(dir.path());
    fireTimer(w, "Timer1Timer");
    QTest::keyClick(&w.window, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(QDir(dir.path()).entryList({"*_image.jpg"}, QDir::Files).size(), 1);
    QTest::keyClick(&w.window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.log.last().startsWith("print: Calorimetry")) << dialogs.log.last().toStdString();
    QTest::keyClick(&w.window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exitCode, 0);
}

TEST_F(DesktopWindow, EveryControlSaysWhatItDoes) {
    WindowControls& w = start();
    QList<QWidget*> controls;
    for (QAbstractButton* b : w.window.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) controls << b;
    for (QLineEdit* e : w.window.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) controls << e;
    for (gui::FloatSpinEdit* e : w.window.findChildren<gui::FloatSpinEdit*>(Qt::FindDirectChildrenOnly)) controls << e;
    EXPECT_EQ(controls.size(), 32) << "with the five edits of the stated uncertainties";
    for (QWidget* control : controls) EXPECT_FALSE(control->toolTip().isEmpty()) << control->metaObject()->className();
    EXPECT_TRUE(w.TempmaxEdit->toolTip().contains("Highest temperature"));
    EXPECT_TRUE(w.REdit->toolTip().contains("resistance"));
}

TEST_F(DesktopWindow, TitleNamesTheFileAndTheStatusLineThePicture) {
    dialogs.directoryAnswers.push_back(dir.path());
    WindowControls& w = start();
    fireTimer(w, "Timer1Timer");
    EXPECT_EQ(w.window.windowTitle(), "Calorimetry") << "nothing loaded yet";
    reload(measurementFile(10, "first.txt"));
    EXPECT_EQ(w.window.windowTitle(), "Calorimetry — first.txt");
    dialogs.saveAnswers.push_back(dir.filePath("copy.txt"));
    clickButton(w, "SaveButton");
    EXPECT_EQ(w.window.windowTitle(), "Calorimetry — copy.txt");
    clickButton(w, "SaveimageButton");
    const QStringList pictures = QDir(dir.path()).entryList({"*_image.jpg"}, QDir::Files);
    ASSERT_EQ(pictures.size(), 1);
    // The whole file name on the line; the folder elided in its middle where it is long.
    const QString notice = w.StatusLine->text();
    EXPECT_TRUE(notice.startsWith("Picture saved: ")) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith("/" + pictures[0])) << notice.toStdString();
    EXPECT_LE(QFontMetrics(w.StatusLine->font()).horizontalAdvance(notice), w.StatusLine->width());
    if (notice != "Picture saved: " + dir.filePath(pictures[0])) {
        EXPECT_TRUE(notice.contains(QChar(0x2026)));
    }
}

// Where the window does not fit the screen at its place it moves left and up as far as
// needed; a screen smaller than the window keeps the scroll area.
TEST(FittingWindow, PlacedWhereItFits) {
    const QSize window(1028, 732);
    const QPoint preferred(537, 113);
    const struct {
        QRect available;
        QPoint place;
    } cases[] = {
        {{0, 0, 1920, 1050}, {537, 113}}, // 1920 × 1080 with a panel: where it always was
        {{0, 0, 1280, 994}, {236, 113}},  // 1280 × 1024
        {{0, 0, 1440, 870}, {396, 98}},   // 1440 × 900
        {{0, 27, 1366, 741}, {322, 27}},  // 1366 × 768 with a top panel (scrolls, placed all the same)
    };
    for (const auto& c : cases) {
        const QPoint place = gui::placeOnScreen(window, preferred, c.available);
        EXPECT_EQ(place, c.place) << c.available.width() << "×" << c.available.height();
        EXPECT_GE(place.x(), c.available.left());
        EXPECT_GE(place.y(), c.available.top());
    }
}

// The window titled "Results" never covers the main window's content: beside it, on the
// side with more room and at least 480 px wide, where a side has that room; on a smaller
// screen as a narrower panel on its right, or a lower one below it, with the main window
// moved to the screen's edge; within the screen's work area, with room for its title bar.
TEST(FittingWindow, ResultsNeverCoverTheMainWindow) {
    const QSize window(1028, 732), wanted(560, 860);
    const struct {
        QRect available;
        bool moved; // the main window goes to the edge to give it room
    } screens[] = {
        {{0, 0, 1920, 1050}, false}, // 1920 × 1080 with a panel
        {{0, 0, 1280, 994}, true},   // 1280 × 1024: below it
        {{0, 0, 1440, 870}, true},   // 1440 × 900: on its right, narrower
        {{0, 27, 1366, 741}, false}, // 1366 × 768 with a top panel: the window scrolls, filling the screen
        {{0, 0, 2560, 1400}, false}, // a wide screen
    };
    for (const auto& screen : screens) {
        const bool scrolls = gui::needsScrolling(window, screen.available);
        const QRect main = scrolls ? screen.available.adjusted(8, 32, -8, -8)
                                   : QRect(gui::placeOnScreen(window, {537, 113}, screen.available), window);
        const QRect content(main.topLeft(), window);
        const gui::SidePlacement placed = gui::placeClearOf(main, content, wanted, screen.available, 480, 300, 160);
        const QRect shownContent = content.translated(placed.mainAt - main.topLeft());
        const std::string name = std::to_string(screen.available.width()) + "×" + std::to_string(screen.available.height());
        EXPECT_TRUE(screen.available.contains(placed.side)) << name;
        EXPECT_TRUE(scrolls || screen.available.contains(shownContent)) << name; // where it scrolls, it may
        EXPECT_LE(placed.side.height(), screen.available.height() - 40) << name << ": room for the title bar";
        EXPECT_FALSE(placed.side.intersects(shownContent)) << name << ": the step buttons and the chart stay in sight";
        EXPECT_EQ(placed.mainAt != main.topLeft(), screen.moved) << name;
        EXPECT_GE(std::min(placed.side.width(), placed.side.height()), 160) << name;
    }
    // A main window at the left of a wide screen gets the window on its right.
    const QRect left(0, 40, 1028, 732);
    EXPECT_GT(gui::placeBeside(left, wanted, {0, 0, 1920, 1050}, 480).left(), left.right());
}

// warmbox FILE opens FILE as "ReLoad" would, asking first when a measurement is unsaved.
TEST_F(DesktopWindow, OpensAFileGivenToTheProgram) {
    WindowControls& w = startWithUnsavedRun();
    dialogs.questionAnswers.push_back(false);
    w.window.openMeasurement(measurementFile(10, "given.txt"));
    EXPECT_TRUE(dialogs.log.last().startsWith("question: Save"));
    EXPECT_EQ(w.session().measurement().DATANUM, 10);
    EXPECT_EQ(w.window.windowTitle(), "Calorimetry — given.txt");
    w.window.openMeasurement(measurementFile(20, "next.txt"));
    EXPECT_EQ(dialogs.log.filter("question: Save").size(), 1) << "a saved measurement is not asked about";
    EXPECT_EQ(w.session().measurement().DATANUM, 20);
}

// A file dropped onto the window loads as "ReLoad" loads it, after the question about an
// unsaved measurement; a drop of two files, or of something that is no local file, is not
// taken.
TEST_F(DesktopWindow, ADroppedFileIsLoaded) {
    WindowControls& w = start();
    auto drop = [&w](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w.window, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w.window, &dropped);
        return true;
    };
    const QString first = measurementFile(3, "first.txt"), second = measurementFile(5, "second.txt");
    EXPECT_FALSE(drop({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)})) << "two files";
    EXPECT_FALSE(drop({QUrl("https://example.invalid/run.txt")})) << "no local file";
    EXPECT_TRUE(drop({QUrl::fromLocalFile(first)}));
    EXPECT_EQ(w.session().measurement().DATANUM, 3);
    EXPECT_EQ(w.window.windowTitle(), "Calorimetry — first.txt");
    w.session().measurement().SAVEREQUEST = true; // as after a run
    EXPECT_TRUE(drop({QUrl::fromLocalFile(second)}));
    EXPECT_TRUE(dialogs.log.last().startsWith("question: ")) << "asked first: " << dialogs.log.last().toStdString();
}

// What a screen reader reads: every control has a name, the labels that look like buttons
// read as labels, and the chart says what it shows and the results drawn on it.
TEST_F(DesktopWindow, EveryControlReadsOutSensibly) {
    WindowControls& w = start();
    for (QWidget* control : w.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisibleTo(&w.window) || control->objectName().isEmpty()) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << control->objectName().toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << control->objectName().toStdString();
    }
    for (QWidget* label : {static_cast<QWidget*>(w.RButton), static_cast<QWidget*>(w.TempheaterButton),
                           static_cast<QWidget*>(w.UoutButton)}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::StaticText)
            << label->objectName().toStdString();
        EXPECT_TRUE(label->toolTip().startsWith("Labels ")) << label->toolTip().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.uREdit)->text(QAccessible::Name), "Standard uncertainty of R, ohms");
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    QTest::mouseClick(w.FitbaseButton, Qt::LeftButton);
    w.ChartConstantLine1.setPosition(50);
    w.ChartConstantLine2.setPosition(550);
    QTest::mouseClick(w.FitbaseButton, Qt::LeftButton);
    QTest::mouseClick(w.FitlinButton, Qt::LeftButton);
    w.ChartConstantLine1.setPosition(620);
    w.ChartConstantLine2.setPosition(880);
    QTest::mouseClick(w.FitlinButton, Qt::LeftButton);
    const QString chart = QAccessible::queryAccessibleInterface(w.TempChart)->text(QAccessible::Description);
    EXPECT_TRUE(chart.contains("6000 samples")) << chart.toStdString();
    EXPECT_TRUE(chart.contains("C_p = 407.57 ± 0.39 J/°C")) << chart.toStdString();
}

// By Tab the evaluation goes in the order of the work, the chart among the steps' controls;
// the read-outs and the labels are left out.
TEST_F(DesktopWindow, TabFollowsTheWork) {
    WindowControls& w = start();
    w.window.show();
    QApplication::setActiveWindow(&w.window);
    w.RedrawButton->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 18; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, QStringList({"RedrawButton", "REdit", "uREdit", "uUEdit", "uTEdit", "uTscaleEdit", "uToffsetEdit",
                                  "FitbaseButton", "FitlinButton", "FitexpButton", "IntButton", "TempChart",
                                  "TempmaxEdit", "TempminEdit", "TimeEdit", "ResultsButton", "SaveimageButton",
                                  "SaveButton", "QuitButton"}))
        << order.join(' ').toStdString();
}

// Every button's text reads on its face, 4.5:1 at least, in a light and in a dark palette:
// the text takes the colour that contrasts with the face, whatever the palette's.
TEST_F(DesktopWindow, ButtonTextsContrastWithTheirFaces) {
    WindowControls& w = start();
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    for (const QPalette& palette : {light, dark}) {
        QApplication::setPalette(palette);
        for (gui::ColorButton* button : w.window.findChildren<gui::ColorButton*>()) {
            for (const QColor& face : {button->faceColor(), QColor(gui::clRed), QColor(gui::clLime), QColor(gui::clOlive)}) {
                button->setFaceColor(face);
                const QImage image = button->grab().toImage();
                EXPECT_GE(gui::contrastRatio(button->textColor(), face), 4.5) << button->text().toStdString();
                EXPECT_TRUE(button->styleSheet().contains("color: " + button->textColor().name()));
                EXPECT_FALSE(image.isNull());
            }
        }
    }
    QApplication::setPalette(light);
}

// The whole lab by keyboard only: the file by Ctrl+O, each step by Tab to its button and
// Enter, its interval typed into the dialog that opens, Enter again to run it; the results
// by Ctrl+R and Ctrl+C.
TEST_F(DesktopWindow, TheLabByKeyboardOnly) {
    WindowControls& w = start();
    w.window.show();
    QApplication::setActiveWindow(&w.window);
    dialogs.openAnswers.push_back(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    QTest::keyClick(&w.window, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(w.session().measurement().DATANUM, 6000);
    w.RedrawButton->setFocus();
    auto tabTo = [&](QWidget* target) {
        for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), target);
    };
    const struct {
        QWidget* button;
        const char* from;
        const char* to;
    } steps[] = {{w.FitbaseButton, "50", "550"}, {w.FitlinButton, "620", "880"},
                 {w.FitexpButton, "1000", "6000"}, {w.IntButton, "550", "6000"}};
    for (const auto& step : steps) {
        tabTo(step.button);
        dialogs.twoNumberAnswers.push_back(std::pair{QString(step.from), QString(step.to)});
        QTest::keyClick(step.button, Qt::Key_Return);
        EXPECT_TRUE(dialogs.log.last().startsWith("two numbers: Interval of ")) << dialogs.log.last().toStdString();
        EXPECT_EQ(w.ChartConstantLine1.position(), QString(step.from).toDouble());
        QTest::keyClick(step.button, Qt::Key_Return);
    }
    EXPECT_TRUE(w.session().analysis().ran[3]) << "the integral ran";
    EXPECT_NEAR(w.session().analysis().C_P, 407.57, 0.01);
    QTest::keyClick(&w.window, Qt::Key_R, Qt::ControlModifier);
    auto* results = w.window.findChild<QWidget*>("ResultsWindow");
    ASSERT_NE(results, nullptr);
    QApplication::setActiveWindow(results);
    QTest::keyClick(results, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\nQ\t")) << QGuiApplication::clipboard()->text().toStdString();
}
