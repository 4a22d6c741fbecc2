// The window's side of the device thread, without the window: requests that wait on the
// instrument are asked once and not again before they have answered.
#include "device/instrument_channel.h"
#include "support/fake_instrument_port.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct Channel : ::testing::Test {
    std::shared_ptr<FakeInstrument> instrument = std::make_shared<FakeInstrument>();
    std::unique_ptr<device::UsbLink> link = fakeInstrumentLink(instrument);
    device::InstrumentChannel channel{*link, /*deviceThread=*/true};

    void SetUp() override {
        QSignalSpy searched(&channel, &device::InstrumentChannel::searched);
        channel.search();
        EXPECT_TRUE(channel.searching());
        ASSERT_TRUE(searched.wait(5000));
        EXPECT_TRUE(searched.front().front().toBool()) << "found";
        EXPECT_FALSE(channel.searching());
    }
};

} // namespace

TEST_F(Channel, AskEachRequestOnceUntilItAnswers) {
    QSignalSpy polled(&channel, &device::InstrumentChannel::polled);
    EXPECT_TRUE(channel.poll());
    EXPECT_FALSE(channel.poll()) << "the step asked is still pending";
    ASSERT_TRUE(polled.wait(5000));
    EXPECT_TRUE(channel.poll()) << "answered: the next step may go";
    ASSERT_TRUE(polled.wait(5000));

    QSignalSpy returned(&channel, &device::InstrumentChannel::returned);
    EXPECT_TRUE(channel.findAgain(false));
    EXPECT_FALSE(channel.findAgain(false)) << "one look at a time";
    ASSERT_TRUE(returned.wait(5000));
    EXPECT_TRUE(channel.findAgain(false)) << "answered: the next look may go";
    ASSERT_TRUE(returned.wait(5000));
    channel.flush();
    QCoreApplication::processEvents();
    ASSERT_EQ(polled.size(), 2) << "the refused requests never went out";
    const auto last = polled.back().front().value<device::PollReport>();
    EXPECT_EQ(last.step, device::PollStep::Accepted) << "asked, then read";
}
