// What the window says about the instrument beyond its readings, against warmbox-sim: a
// set-point that an instrument reading only "." did not take, and controls that refuse to
// act while the instrument does not answer.
#include "widgets/float_spin_edit.h"
#include "lab_session.h"
#include "support/drive_window.h"
#include "support/window_controls.h"

#include <QLocale>
#include <QMessageBox>

#include <gtest/gtest.h>

// The set-points go out with the user's decimal separator. A strict instrument takes
// "1.500" and heats; it ignores "1,500" and keeps 0 V, which the window says without
// blocking. Run in C.UTF-8 and in de_DE.UTF-8.
TEST(LabSetPoint, AnIgnoredSetPointIsSaid) {
    const bool comma = QLocale::system().decimalPoint() == ",";
    LabSession lab({"--step", "2", "--numbers", "strict"});
    ASSERT_TRUE(lab.state.device.CONNECTED);
    gui::Tmain& window = *lab.window;
    const WindowControls controls(window, lab.state);
    clickButton(window, "StartButton");
    for (int tick = 0; tick < 8; ++tick) fireTimer(window, "TimerTimer");
    controls.UEdit->setValue(1.5);
    clickButton(window, "UoutButton");
    for (int tick = 0; tick < 4 * 5; ++tick) fireTimer(window, "TimerTimer");

    auto* notice = window.findChild<QMessageBox*>("SetPointNotice");
    EXPECT_EQ(lab.measurement().CURDATA.UOUT > 1.0, !comma) << "the instrument heats only with \".\"";
    ASSERT_EQ(notice != nullptr && notice->isVisible(), comma);
    if (comma) {
        EXPECT_EQ(notice->text(), "The instrument reports U = 0,000 V although 1,500 V is set: it has not taken "
                                  "the set-point.");
    }
    EXPECT_TRUE(lab.dialogs.messages.isEmpty()) << "said without blocking";
    EXPECT_EQ(lab.measurement().DATANUM, 7) << "the run goes on";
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
