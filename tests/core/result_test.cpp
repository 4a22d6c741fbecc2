#include "base/result.h"

#include <gtest/gtest.h>

// Taking a value from a failure, or a failure from a value, stops the program with a
// message in every build, instead of reading storage that holds something else.
TEST(ResultDeathTest, MisuseStopsWithAMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const core::Result<int> failed = core::Failure{QStringLiteral("no file")};
    const core::Result<int> value = 3;
    const core::Result<void> success;
    EXPECT_EQ(failed.error().reason, QStringLiteral("no file"));
    EXPECT_EQ(*value, 3);
    EXPECT_DEATH((void)failed.value(), "value\\(\\) of a failure");
    EXPECT_DEATH((void)core::Result<int>(core::Failure{}).value(), "value\\(\\) of a failure");
    EXPECT_DEATH((void)value.error(), "error\\(\\) of a value");
    EXPECT_DEATH((void)success.error(), "error\\(\\) of a success");
}
