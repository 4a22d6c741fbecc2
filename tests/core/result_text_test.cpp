/*
 * Fixes the exact text in which results are shown: numbers, result blocks, picture names and
 * values with their uncertainty. Flags in AnalysisState select the blocks, and resultText returns
 * entries that carry marked-up pieces, a line number and a column, so several entries can share
 * one line.
 */
#include "base/number_format.h"
#include "measurement/picture_name.h"
#include "report/chart_text.h"
#include "report/uncertainty_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace core;

TEST(NumberFormat, GeneralWithFourDigits) {
    // Four significant digits, without trailing zeros. The exponent is chosen after rounding:
    // 9999.6 becomes 10000, which has five digits before the point and so reads 1E4, while 1234.56
    // stays 1235. Small values keep the plain form down to the fifth decimal place, so 0.000012346
    // is written out and 0.00000123 is not.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.34567, "2.346"}, {1234.56, "1235"},       {0.012345678, "0.01235"}, {0, "0"},
        {-2.5, "-2.5"},     {123456, "1.235E5"},      {0.00000123, "1.23E-6"},  {20000000000, "2E10"},
        {12345.6, "1.235E4"}, {0.0012346, "0.001235"}, {0.000001234, "1.234E-6"}, {9999.6, "1E4"},
        {0.000012346, "0.00001235"}, {-1e-7, "-1E-7"}, {NAN, "Nan"}, {INFINITY, "+Inf"},
        {-INFINITY, "-Inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatGeneral(c.value), c.text) << c.value;
}

TEST(ResultText, BlocksPiecesAndLines) {
    AnalysisState s;
    EXPECT_TRUE(resultText(s).empty());

    s.BASEFITB = true;
    s.A0 = 0.0012346;
    auto lines = resultText(s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, 0);
    EXPECT_EQ(lines[0].pieces, (QStringList{"a<sub>zero</sub>", "=", "0.001235 °C/s"}));

    // The exponential block alone has 6 entries; with the linear block's 5 it makes 11, and its
    // first entry moves from index 0 to 5.
    s.BASEFITB = false;
    s.EXPFITB = true;
    s.BETA = 0.000001234;
    lines = resultText(s);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(lines[1].rightColumn);
    EXPECT_EQ(lines[1].pieces, (QStringList{"&beta", "=", "1.234E-6 1/s"}));

    // Linear and exponential blocks together: the exponential block starts on the last line
    // of the linear one.
    s.LINFITB = true;
    s.C_P = 407.6;
    lines = resultText(s);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[4].pieces, QStringList{"C<sub>p</sub>= 407.6J/°C"});
    EXPECT_EQ(lines[4].line, 2);
    EXPECT_EQ(lines[5].line, 2);
    EXPECT_EQ(lines[10].line, 4);
}

TEST(ResultText, IntegralBlockAndHeatCapacityPlaceholder) {
    AnalysisState s;
    s.INTB = true;
    s.T1 = 550;
    s.T_INFT = 4000;
    s.T_CHAM = 20.5;
    s.T_T = 21.5;
    s.Q = 610;
    auto lines = resultText(s);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2].pieces, (QStringList{"t<sub>0</sub>=", "550 s,   t=", "4000 s,   T<sub>m</sub>=",
                                            "20.5 °C,  T(t)=21.5 °C,"}));
    EXPECT_EQ(lines[5].pieces, (QStringList{"Q=", "610 J,   C<sub>m</sub>=", "n/a"}))
        << "a negative heat capacity means no body came from the heater";
    // The heat capacity is Q / (T_CHAM - T_T): 610 / (81.5 - 21.5) = 10.17. With 20.5 the
    // difference was -1, and equal temperatures would divide by zero, so both give n/a.
    s.T_CHAM = 81.5; // a body brought in from the heater at 81.5 °C
    EXPECT_EQ(heatCapacityText(s), "10.17 J/°C");
    s.T_T = s.T_CHAM;
    EXPECT_EQ(heatCapacityText(s), "n/a");
    EXPECT_EQ(plainText("&Delta"), "Δ");
    EXPECT_EQ(plainText("C<sub>p</sub>=U<sub>p</sub><sup>2</sup>"), "C_p=U_p^2");
}

TEST(PictureName, DateTimeAndNumber) {
    // Month, day, hour and minute are not zero-padded, and the 59 seconds do not appear, so within
    // one minute the number alone tells pictures apart.
    const QDateTime when(QDate(2024, 3, 7), QTime(14, 5, 59));
    EXPECT_EQ(pictureName("prints/", when, 1), "prints/2024_3_7-14_5_1_image.jpg");
    EXPECT_EQ(pictureName("", when, 12), "2024_3_7-14_5_12_image.jpg");
}

TEST(UncertaintyText, TwoSignificantDigits) {
    // The uncertainty is rounded to two digits and the value to the same place: 980 ends at the
    // tens, so 12345.6 becomes 12350. With an exponent, both share that of the larger magnitude,
    // hence -0.6 beside 1.5 at E-6. A missing or zero uncertainty leaves the value alone.
    const struct {
        double value;
        std::optional<double> u;
        const char* text;
    } cases[] = {
        {407.5745579, 0.390304, "407.57 ± 0.39"},
        {0.0505276756, 0.000241879, "0.05053 ± 0.00024"},
        {596.72352, 3.052, "596.7 ± 3.1"},
        {12345.6, 980, "12350 ± 980"},
        {-5.658581837e-07, 1.532382e-06, "(-0.6 ± 1.5)E-6"},
        {0.000123971, 5.8146e-07, "(1.2397 ± 0.0058)E-4"},
        {610.2, std::nullopt, "610.2"},
        {0.05, 0.0, "0.05"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::valueWithUncertainty(c.value, c.u), c.text) << c.value;
    EXPECT_EQ(core::valueWithUncertainty(407.5745579, 0.390304, ','), "407,57 ± 0,39");
}

// A budget whose total overflows is unknown, never "0".
TEST(UncertaintyText, OverflowingBudgetIsUnknown) {
    // 1e200 is finite, but its square, 1e400, exceeds the largest double, about 1.8e308.
    const core::ErrorParts huge(core::ErrorSource::ThermometerSensors, 1e200);
    EXPECT_EQ(core::budgetLine("C_p", huge, "J/°C"), "u(C_p) is unknown: not a finite number");
    EXPECT_EQ(core::budgetLine("Q", core::ErrorParts(core::ErrorSource::IntegralNoise, 1e300), "J", 2),
              "2·u(Q) is unknown: not a finite number");
}
