/*
 * Hands argument lists, without a program name in front, to parseEvalArguments and checks the
 * request or the refusal that comes back. Accepted lists are read back field by field, while a
 * refused one must carry a reason that is not empty. The lists do not depend on each other, so a
 * new rule can be covered by adding one.
 */
#include "cli/eval_arguments.h"

#include <gtest/gtest.h>

using namespace core;

TEST(EvalArguments, AcceptedForms) {
    const ParsedArguments parsed = parseEvalArguments(
        {"run.txt", "--R", "4.7", "--base", "10:550", "--exp", "1000:6e3", "--cp-base", "400",
         "--alpha-base", "0.05", "--json", "--picture", "out.jpg"});
    ASSERT_TRUE(parsed) << parsed.error().reason.toStdString();
    const EvalRequest& r = *parsed;
    EXPECT_EQ(r.files, QStringList{"run.txt"});
    EXPECT_EQ(r.R, 4.7);
    // --base fills slot 0 and --exp slot 2, where "6e3" is read as 6000. Slot 1 stays empty
    // because no option here names it.
    EXPECT_EQ(r.intervals[0]->first, 10);
    EXPECT_EQ(r.intervals[2]->second, 6000);
    EXPECT_FALSE(r.intervals[1]);
    EXPECT_EQ(r.cpBase, 400);
    EXPECT_EQ(r.alphaBase, 0.05);
    EXPECT_TRUE(r.json);
    EXPECT_EQ(r.picture, "out.jpg");
}

TEST(EvalArguments, Refused) {
    // An R must be finite, above zero and written with a dot; an interval is exactly two numbers
    // around one colon; --picture and --csv go with a single file.
    const QStringList bad[] = {
        {},
        {"--json"},
        {"a.txt", "b.txt", "--picture", "out.png"},
        {"a.txt", "b.txt", "--csv", "out.csv"},
        {"a.txt", "--picture", "out.gif"},
        {"a.txt", "--json", "--table"},
        {"a.txt", "--R", "inf"},
        {"a.txt", "--R"},
        {"a.txt", "--R", "0"},
        {"a.txt", "--R", "-1"},
        {"a.txt", "--R", "nan"},
        {"a.txt", "--R", "4,7"},
        {"a.txt", "--base", "10"},
        {"a.txt", "--base", "10:x"},
        {"a.txt", "--base", "1:2:3"},
        {"a.txt", "--cp-base", "400"},
        {"a.txt", "--fit", "1:2"},
    };
    for (const QStringList& arguments : bad) {
        const ParsedArguments parsed = parseEvalArguments(arguments);
        EXPECT_FALSE(parsed) << arguments.join(' ').toStdString();
        EXPECT_FALSE(parsed.error().reason.isEmpty());
    }
}

TEST(EvalArguments, SeveralFilesHelpVersionAndExports) {
    // "--R=4.7" is the joined form of option and value. "-10:5" starts with a minus sign and must
    // still be taken as the value of --base, not as another option.
    ParsedArguments parsed = parseEvalArguments({"a.txt", "b.txt", "--table", "--R=4.7", "--base", "-10:5"});
    ASSERT_TRUE(parsed) << parsed.error().reason.toStdString();
    EXPECT_EQ(parsed->files, (QStringList{"a.txt", "b.txt"}));
    EXPECT_TRUE(parsed->table);
    EXPECT_EQ(parsed->R, 4.7);
    EXPECT_EQ(parsed->intervals[0]->first, -10);

    // The ending of the picture name is matched without regard to case, and the name itself is
    // kept as typed.
    parsed = parseEvalArguments({"a.txt", "--csv", "out.csv", "--decimal-comma", "--picture", "OUT.PDF"});
    ASSERT_TRUE(parsed) << parsed.error().reason.toStdString();
    EXPECT_EQ(parsed->csv, "out.csv");
    EXPECT_TRUE(parsed->decimalComma);
    EXPECT_EQ(parsed->picture, "OUT.PDF");

    // Help and version are answered even where no file is named, which would otherwise be a
    // refusal.
    for (const QStringList& arguments : {QStringList{"-h"}, QStringList{"--help"}, QStringList{"a.txt", "--help"}})
        EXPECT_TRUE(parseEvalArguments(arguments)->help) << arguments.join(' ').toStdString();
    for (const QStringList& arguments : {QStringList{"-v"}, QStringList{"--version"}})
        EXPECT_TRUE(parseEvalArguments(arguments)->version);
    EXPECT_TRUE(evalHelpText().startsWith("Usage: warmbox-eval [options] FILE..."));
}
