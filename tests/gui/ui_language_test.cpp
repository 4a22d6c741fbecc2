// The language of the window: which UI languages the environment asks for, and the German
// window with its captions whole on their buttons.
#include "base/ui_language.h"
#include "widgets/color_button.h"
#include "main_window_fixture.h"
#include "support/drive_window.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(UiLanguage, AsTheEnvironmentAsks) {
    using Environment = QMap<QString, QString>;
    const struct {
        Environment environment;
        QStringList languages;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        {{{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, {"de", "en", "en_US"}},
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, {}},                                  // C keeps English
        {{{"LANGUAGE", "de"}, {"LC_MESSAGES", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {}},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "C"}}, {"de_DE"}},               // LC_ALL first
        {{{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, {"en", "de_DE"}},             // English on a German desktop
        {{}, {}},
    };
    for (const auto& c : cases) {
        const QStringList languages = core::uiLanguages([&c](const char* name) { return c.environment.value(name); });
        EXPECT_EQ(languages, c.languages) << QStringList(c.environment.keys()).join(' ').toStdString();
    }
}

// Run with LANGUAGE=de and a German locale: every caption in German, none cut off at the
// buttons' fixed sizes.
class GermanWindow : public MainWindowTest {
protected:
    void TearDown() override {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) QCoreApplication::removeTranslator(translator);
        MainWindowTest::TearDown();
    }
};

TEST_F(GermanWindow, CaptionsInGermanFitTheirButtons) {
    core::installUiLanguage(*qApp);
    WindowControls& w = start();
    EXPECT_EQ(w.FitbaseButton->text(), "Basislinie");
    EXPECT_EQ(w.RedrawButton->text(), "Laden");
    EXPECT_EQ(w.window.windowTitle(), "Kalorimetrie");
    EXPECT_TRUE(w.SaveimageButton->toolTip().contains("Strg+E"));
    for (gui::ColorButton* button : w.window.findChildren<gui::ColorButton*>()) {
        const int room = button->width() - 8; // within the face's border and padding
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room) << button->text().toStdString();
    }
    // The captions of the stated uncertainties, line by line, within their places.
    for (QLabel* caption : w.window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!caption->text().startsWith("u(")) continue;
        for (const QString& line : caption->text().split('\n'))
            EXPECT_LE(caption->fontMetrics().horizontalAdvance(line), caption->width()) << line.toStdString();
    }
    // The read-outs of a loaded sample, whole in their edits.
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    for (QLineEdit* readout : w.window.findChildren<QLineEdit*>()) {
        if (!readout->isReadOnly() || !readout->isVisibleTo(&w.window)) continue;
        EXPECT_LE(readout->fontMetrics().horizontalAdvance(readout->text()), readout->width() - 8)
            << readout->text().toStdString();
    }
    // The caption of a step being selected, too.
    reload(measurementFile(100));
    QTest::mouseClick(w.FitlinButton, Qt::LeftButton);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().startsWith("Zuerst „Basislinie“ ausführen!")) << "a refusal in German too";
    QTest::mouseClick(w.FitbaseButton, Qt::LeftButton);
    EXPECT_EQ(w.FitbaseButton->text(), "Intervall wählen");
    // The Results window's line of what the ± holds.
    QTest::mouseClick(w.ResultsButton, Qt::LeftButton);
    auto* scope = w.window.findChild<QLabel*>("UncertaintyScope");
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(scope->text().startsWith("± ist die kombinierte Standardunsicherheit")) << scope->text().toStdString();
}

// The captions a button takes on the way (a run, manual mode, a step being selected), in
// German, each whole on its button.
TEST_F(GermanWindow, EveryCaptionAButtonTakesFitsIt) {
    core::installUiLanguage(*qApp);
    WindowControls& w = start(false);
    const struct {
        gui::ColorButton* button;
        const char* context;
        const char* caption;
    } cases[] = {
        {w.StartButton, "gui::Tmain", "Stop"},
        {w.ManualButton, "gui::InstrumentControls", "Manual"},
        {w.ManualButton, "gui::InstrumentControls", "Remote"},
        {w.FitbaseButton, "Steps", "Select interval"},
        {w.IntButton, "Steps", "Select interval"},
    };
    for (const auto& c : cases) {
        const QString german = QCoreApplication::translate(c.context, c.caption);
        EXPECT_NE(german, QString::fromUtf8(c.caption)) << c.caption << " has its German";
        EXPECT_LE(c.button->fontMetrics().horizontalAdvance(german), c.button->width() - 8) << german.toStdString();
    }
}

// Qt's own dialogs in German too; with WARMBOX_SCREENSHOTS naming a folder, the window and a
// file dialog are saved there as pictures to look at.
TEST_F(GermanWindow, QtsOwnDialogsSpeakGerman) {
    core::installUiLanguage(*qApp);
    WindowControls& w = start();
    reload(QStringLiteral(WARMBOX_EXAMPLES_DIR "/calibration.txt"));
    QFileDialog dialog(&w.window, QStringLiteral("Laden"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
    QStringList captions;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) captions << label->text();
    EXPECT_TRUE(captions.contains("Suchen in:")) << captions.join('|').toStdString();
    dialog.hide();
    // The Results window of the whole evaluation: its table's names and reasons in German.
    runStep("FitbaseButton", 50, 550);
    runStep("FitlinButton", 620, 880);
    runStep("FitexpButton", 1000, 6000);
    runStep("IntButton", 550, 6000);
    QTest::mouseClick(w.ResultsButton, Qt::LeftButton);
    auto* results = w.window.findChild<QWidget*>("ResultsWindow");
    ASSERT_NE(results, nullptr);
    auto* table = results->findChild<QTableWidget*>("ResultsTable");
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row) names << table->item(row, 0)->text();
    EXPECT_TRUE(names.contains("C_p (Kalibrierung)")) << names.join('|').toStdString();
    if (const QString folder = qEnvironmentVariable("WARMBOX_SCREENSHOTS"); !folder.isEmpty()) {
        w.window.grab().save(folder + "/german_window.png");
        dialog.grab().save(folder + "/german_file_dialog.png");
        results->grab().save(folder + "/german_results.png");
    }
}
