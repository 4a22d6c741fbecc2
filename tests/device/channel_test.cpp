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

// A search's cancel goes with its number: one that comes before the search has begun (as a
// Cancel queued behind a slow command does) still ends it, and never a later search.
TEST(SearchCancel, GoesWithTheSearchItsNumberNames) {
    auto instrument = std::make_shared<FakeInstrument>();
    const std::unique_ptr<device::UsbLink> link = fakeInstrumentLink(instrument);
    link->numberNextSearch(1);
    link->cancelSearchesThrough(1);
    EXPECT_EQ(link->STARTUSB(), -1);
    EXPECT_EQ(link->searchReport().filter("not tried, the search was cancelled").size(), 4)
        << link->searchReport().join('\n').toStdString();
    EXPECT_TRUE(instrument->commands.isEmpty()) << "no port was probed";

    link->numberNextSearch(2);
    EXPECT_EQ(link->STARTUSB(), 0) << "the next search is not cancelled";
    link->cancelSearchesThrough(1); // late: for the search that has ended
    EXPECT_EQ(link->STARTUSB(), 0) << "a search without a number is one no cancel has reached";
}
