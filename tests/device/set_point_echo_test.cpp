// Whether the instrument took a set-point, as its data blocks report it: a comma form not
// taken goes again with ".", which is kept when taken; neither form taken is said.
#include "device/set_point_echo.h"

#include <gtest/gtest.h>

#include <vector>

using device::SetPointEcho;
using What = SetPointEcho::Outcome::What;

TEST(SetPointEcho, FollowsWhatTheBlocksReport) {
    struct Case {
        const char* name;
        const char* command;
        std::vector<double> reported;          // the target each block reports
        std::vector<std::pair<int, What>> said; // at which block (from 1), what
        bool pointDecimal;
    };
    const Case cases[] = {
        {"taken at once", "TTARGET 25.500", {18, 25.5, 25.5, 25.5, 25.5}, {}, false},
        {"a comma not taken, the point taken", "TTARGET 25,500", {18, 18, 18, 25.5, 25.5},
         {{3, What::Resend}, {4, What::Adopted}}, true},
        {"neither taken", "TTARGET 25,500", {18, 18, 18, 18, 18, 18, 18},
         {{3, What::Resend}, {6, What::NotTaken}}, false},
        {"a point not taken is not sent again", "TTARGET 25.500", {18, 18, 18, 18}, {{3, What::NotTaken}}, false},
    };
    for (const Case& c : cases) {
        SetPointEcho echo;
        echo.sent(SetPointEcho::Kind::Target, 25.5, c.command);
        std::vector<std::pair<int, What>> said;
        for (std::size_t i = 0; i < c.reported.size(); ++i) {
            core::DATA_T block;
            block.T_TARGET = c.reported[i];
            if (const auto outcome = echo.observe(block)) {
                said.emplace_back(static_cast<int>(i + 1), outcome->what);
                if (outcome->what == What::Resend) {
                    EXPECT_EQ(outcome->command, "TTARGET 25.500") << c.name;
                }
                EXPECT_EQ(outcome->firstCommand, c.command) << c.name;
            }
        }
        EXPECT_EQ(said, c.said) << c.name;
        EXPECT_EQ(echo.pointDecimal(), c.pointDecimal) << c.name;
        EXPECT_FALSE(echo.awaiting(SetPointEcho::Kind::Target)) << c.name;
    }
}

// Each kind is watched on its own field; manual mode forgets what was in flight.
TEST(SetPointEcho, KindsAndManualMode) {
    SetPointEcho echo;
    echo.sent(SetPointEcho::Kind::Voltage, 1.5, "UOUT 1,500");
    echo.sent(SetPointEcho::Kind::Target, 30, "TTARGET 30,000");
    core::DATA_T block;
    block.UOUT_SET = 1.5; // the voltage is taken, the target not
    block.T_TARGET = 18;
    EXPECT_FALSE(echo.observe(block));
    EXPECT_FALSE(echo.awaiting(SetPointEcho::Kind::Voltage));
    EXPECT_TRUE(echo.awaiting(SetPointEcho::Kind::Target));
    echo.forget();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(echo.observe(block));
}
