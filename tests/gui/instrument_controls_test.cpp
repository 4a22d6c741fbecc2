// The instrument controls without the main window, on a fake instrument: what each control
// sends in remote and manual mode, the heater switched on only during a run, and a missing
// instrument said instead of acted on.
#include "gui/instrument_controls.h"
#include "support/fake_instrument_port.h"
#include "support/scripted_dialogs.h"
#include "widgets/color_button.h"
#include "widgets/float_spin_edit.h"
#include "widgets/notices.h"

#include <QMessageBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct Controls : ::testing::Test {
    std::shared_ptr<FakeInstrument> instrument = std::make_shared<FakeInstrument>();
    std::unique_ptr<device::UsbLink> link = fakeInstrumentLink(instrument);
    device::InstrumentChannel channel{*link, /*deviceThread=*/false};
    QWidget window;
    gui::ColorButton manual{"Remote", gui::clSilver, &window},
        heater{"U [V]", gui::clSilver, &window};
    gui::FloatSpinEdit target{18, 38, 0.01, 20, &window}, voltage{0, 3.2, 0.01, 1.5, &window};
    gui::Notices notices{window};
    ScriptedDialogs dialogs;
    QStringList status;
    device::DeviceState device;
    gui::WidgetInstrumentView view{{manual, heater, target, voltage}, notices, dialogs,
                                   [this](const QString& text) { status << text; }};
    gui::InstrumentControls controls{false, view, device, &channel};

    // The commands sent since the last call.
    QStringList sent() {
        QStringList commands = instrument->commands.filter(QRegularExpression("^(?!RESET)"));
        instrument->commands.clear();
        return commands;
    }
};

} // namespace

TEST_F(Controls, SendWhatTheModeAllows) {
    EXPECT_TRUE(controls.missing()) << "not found yet";
    EXPECT_EQ(dialogs.messages, QStringList{"Cannot connect to USB"});
    channel.search();
    device.CONNECTED = true;
    controls.connected();
    EXPECT_EQ(sent(), (QStringList{"MANUAL 0", "UOUT 0", "TTARGET 18"}));

    controls.sendOutputVoltage();
    controls.toggleManual();
    EXPECT_EQ(manual.text(), "Manual");
    controls.sendOutputVoltage();
    controls.sendTargetTemperature();
    controls.sendOutputVoltage(/*evenManual=*/true);
    EXPECT_EQ(sent(), (QStringList{"UOUT 1.500", "MANUAL 1", "UOUT 1.500"}))
        << "manual mode: a mouse release only";

    controls.toggleManual();
    controls.toggleHeater(/*running=*/false, 0);
    EXPECT_FALSE(device.UOUTRUNNING) << "no heating outside a run";
    controls.toggleHeater(/*running=*/true, 42);
    EXPECT_TRUE(device.UOUTRUNNING);
    EXPECT_EQ(device.MTIME_0, 42);
    controls.toggleHeater(/*running=*/true, 43);
    EXPECT_FALSE(device.UOUTRUNNING);
    EXPECT_EQ(sent(),
              (QStringList{"MANUAL 0", "UOUTSTART 0", "UOUT 1.500", "UOUTSTART 1", "UOUTSTART 0"}));
}

// A set-point that the blocks never report as taken is said with what was sent and what
// the instrument reports, after three blocks.
TEST_F(Controls, ASetPointNotTakenIsSaid) {
    channel.search();
    device.CONNECTED = true;
    controls.connected();
    sent();
    target.setValue(25.5);
    controls.sendTargetTemperature();
    EXPECT_EQ(sent(), QStringList{"TTARGET 25.500"});
    device::PollReport report;
    report.step = device::PollStep::Accepted;
    report.CURDATA.T_TARGET = 18;
    for (int block = 0; block < device::SetPointEcho::BLOCKS; ++block) controls.observe(report);
    auto* notice = window.findChild<QMessageBox*>("SetPointNotice");
    ASSERT_TRUE(notice && notice->isVisible());
    EXPECT_EQ(notice->text(), "The instrument has not taken the heater's target temperature: it reports 18.000 °C after "
                              "\"TTARGET 25.500\" was sent. Switch it to remote control, or set the value on the "
                              "instrument itself.");
    EXPECT_TRUE(sent().isEmpty()) << "a point is not sent again";
}

namespace {

class FakeInstrumentView : public gui::InstrumentView {
  public:
    MOCK_METHOD(void, showManual, (bool manual), (override));
    MOCK_METHOD(void, showHeaterOn, (bool on), (override));
    MOCK_METHOD(double, targetTemperature, (), (override));
    MOCK_METHOD(double, outputVoltage, (), (const, override));
    MOCK_METHOD(void, say, (const QString& text), (override));
    MOCK_METHOD(void, warn, (const QString& name, const QString& text), (override));
    MOCK_METHOD(void, hideNotice, (const QString& name), (override));
    MOCK_METHOD(void, status, (const QString& text), (override));
};

// A poll step that found a data block with the heater at `volts` and the 1.5 V set-point
// taken, or a read that found none.
device::PollReport pollStep(bool block, double volts = 0) {
    device::PollReport report;
    report.step = block ? device::PollStep::Accepted : device::PollStep::Rejected;
    report.CURDATA.UOUT_SET = 1.5;
    report.CURDATA.UOUT = volts;
    return report;
}

} // namespace

// The controls against a fake view: the heater shown as it is switched, a silent instrument
// warned once and the warning hidden when blocks come again, and an output voltage the
// instrument does not follow switched off and said.
TEST(InstrumentControlsView, ShowWhatTheInstrumentDoes) {
    using ::testing::_;
    using ::testing::HasSubstr;
    using ::testing::Property;
    using ::testing::Return;
    ::testing::StrictMock<FakeInstrumentView> view;
    device::DeviceState device;
    device.CONNECTED = true;
    device.MANUALB = false;
    gui::InstrumentControls controls{false, view, device, nullptr};
    ON_CALL(view, outputVoltage()).WillByDefault(Return(1.5));
    EXPECT_CALL(view, outputVoltage()).Times(::testing::AnyNumber());

    EXPECT_CALL(view, showHeaterOn(true));
    controls.toggleHeater(/*running=*/true, 42);
    for (int read = 0; read < device::InstrumentWatch::MISSED_READS - 1; ++read) controls.observe(pollStep(false));
    EXPECT_CALL(view, warn(QString("LostInstrumentNotice"), _));
    controls.observe(pollStep(false));
    controls.observe(pollStep(false)); // said once
    EXPECT_CALL(view, hideNotice(QString("LostInstrumentNotice")));
    controls.observe(pollStep(true, 1.5));
    ::testing::Mock::VerifyAndClearExpectations(&view);

    EXPECT_CALL(view, outputVoltage()).Times(::testing::AnyNumber());
    EXPECT_CALL(view, warn(QString("SetPointNotice"), Property(&QString::toStdString, HasSubstr("U = 0.000 V although 1.500 V"))));
    EXPECT_CALL(view, showHeaterOn(false));
    for (int block = 0; block < device::InstrumentWatch::IGNORED_BLOCKS; ++block) controls.observe(pollStep(true, 0));
    EXPECT_FALSE(device.UOUTRUNNING) << "the heater output is switched off";
}
