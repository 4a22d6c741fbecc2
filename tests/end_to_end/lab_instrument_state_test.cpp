// What the window says about the instrument beyond its readings, against warmbox-sim: a
// set-point that an instrument reading only "." did not take, and controls that refuse to
// act while the instrument does not answer.
#include "widgets/float_spin_edit.h"
#include "lab_session.h"
#include "support/drive_window.h"
#include "support/window_controls.h"

#include <QLocale>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

// The set-points go out with the user's decimal separator. A strict instrument takes
// "1.500" and heats; it ignores "1,500", so that after three blocks the set-point goes
// again with ".", which it takes: set-points go with "." from then on, said once without
// blocking. Run in C.UTF-8 and in de_DE.UTF-8.
TEST(LabSetPoint, ASetPointNotTakenWithACommaGoesAgainWithAPoint) {
    const bool comma = QLocale::system().decimalPoint() == ",";
    LabSession lab({"--step", "2", "--numbers", "strict"});
    ASSERT_TRUE(lab.state.device.CONNECTED);
    gui::Tmain& window = *lab.window;
    const WindowControls controls(window, lab.state);
    clickButton(window, "StartButton");
    for (int tick = 0; tick < 8; ++tick) fireTimer(window, "TimerTimer");
    controls.UEdit->setValue(1.5);
    clickButton(window, "UoutButton");
    for (int tick = 0; tick < 4 * 8; ++tick) fireTimer(window, "TimerTimer");

    EXPECT_GT(lab.measurement().CURDATA.UOUT, 1.0) << "the instrument heats in either locale";
    auto* decimal = window.findChild<QMessageBox*>("DecimalPointNotice");
    ASSERT_EQ(decimal != nullptr && decimal->isVisible(), comma);
    if (comma) {
        EXPECT_EQ(decimal->text(), "The instrument did not take \"UOUT 1,500\" but took \"UOUT 1.500\": set-points "
                                   "go to it with the decimal point \".\" for the rest of the session.");
    }
    auto* notTaken = window.findChild<QMessageBox*>("SetPointNotice");
    EXPECT_TRUE(notTaken == nullptr || !notTaken->isVisible()) << notTaken->text().toStdString();

    controls.TempheaterEdit->setValue(25.5);
    QTest::keyClick(controls.TempheaterEdit, Qt::Key_Return);
    for (int tick = 0; tick < 4 * 2; ++tick) fireTimer(window, "TimerTimer");
    EXPECT_EQ(lab.measurement().CURDATA.T_TARGET, 25.5) << "taken at once: the point is kept for the session";
    EXPECT_TRUE(lab.dialogs.messages.isEmpty()) << "said without blocking";
    EXPECT_EQ(lab.measurement().DATANUM, (8 + 4 * 8 + 4 * 2) / 4) << "the run goes on, a block every four ticks";
}

// An instrument that hangs up: the notice comes, the run can be stopped and saved, and
// the controls that would talk to it say so instead of acting (Start begins no run on a
// dead port).
TEST(LabLoss, ControlsRefuseToActOnALostInstrument) {
    LabSession lab({"--step", "2", "--close-after", "4"});
    ASSERT_TRUE(lab.state.device.CONNECTED);
    gui::Tmain& window = *lab.window;
    clickButton(window, "StartButton");
    for (int tick = 0; tick < 4 * 6; ++tick) fireTimer(window, "TimerTimer");
    auto* notice = window.findChild<QWidget*>("LostInstrumentNotice");
    ASSERT_TRUE(notice && notice->isVisible());
    const std::int32_t recorded = lab.measurement().DATANUM;
    EXPECT_GE(recorded, 3) << "the blocks before the hang-up";

    clickButton(window, "StartButton"); // Stop works
    EXPECT_FALSE(lab.measurement().RUNNING);
    clickButton(window, "StartButton"); // a new run does not start
    EXPECT_FALSE(lab.measurement().RUNNING);
    EXPECT_EQ(lab.measurement().DATANUM, recorded) << "the measurement is kept";
    EXPECT_EQ(lab.dialogs.messages, QStringList{"The instrument does not answer"});
    EXPECT_TRUE(lab.dialogs.log.filter("question: Save").isEmpty()) << "refused before the save question";
    EXPECT_EQ(savedTimes(lab.save("kept.txt")).size(), recorded);
}
