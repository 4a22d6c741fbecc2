// A text worded where it is shown: its arguments in one pass, its numbers with the decimal
// separator of what shows it.
#include "base/deferred_text.h"

#include <gtest/gtest.h>

TEST(DeferredText, WordsItsArgumentsWhereItIsShown) {
    const core::DeferredText source{"Session", "the method's, from %1 (heating line %2)",
                                    {QStringLiteral("run %2.txt"), core::numberArgument(QStringLiteral("620–870.1 s"))}};
    EXPECT_EQ(source.text(), "the method's, from run %2.txt (heating line 620–870.1 s)")
        << "an argument's own %2 stays as it is";
    EXPECT_EQ(source.text(QChar(',')), "the method's, from run %2.txt (heating line 620–870,1 s)")
        << "a file name keeps its dot, a number takes the comma";
    EXPECT_EQ(core::DeferredText{}.text(), QString()) << "no source: no text";
}
