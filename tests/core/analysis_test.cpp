#include "analysis/analysis_buttons.h"
#include "analysis/step_application.h"
#include "report/step_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace core;

namespace {

struct Analysis : ::testing::Test {
    std::unique_ptr<Measurement> m = std::make_unique<Measurement>();
    AnalysisState s;
    MarkerTimes times;

    Analysis() { s.allocateWorkArrays(); }

    DATA_T& add(double time, double T, double tOut = 0, double tc = 0, double uOut = 0) {
        DATA_T& x = m->DATA_LIST[++m->DATANUM];
        x.MTIME = time;
        x.T = T;
        x.T_OUT = tOut;
        x.TC = tc;
        x.UOUT = uOut;
        return x;
    }
    void range(int n0, int n1) {
        s.N0 = n0;
        s.N1 = n1;
    }
    // The step on N0..N1, as its second press runs it; its problem when it failed.
    std::optional<StepProblem> run(AnalysisStep step, double R = 4.6) {
        const Result<void, StepFailure> ran = runStep(step, s, *m, R);
        return ran ? std::nullopt : std::optional(ran.error().problem);
    }
    PressResult press(AnalysisStep step, MarkerPositions markers = {0, 0}) {
        return pressAnalysisButton(step, s, times, *m, 4.6, 0, 2000, markers);
    }
};

} // namespace

TEST_F(Analysis, GetIntervalEdgeCases) {
    for (double t : {10.0, 20.0, 30.0, 40.0}) add(t, 20);
    struct Case {
        double first, second;
        int n0, n1;
    };
    const Case cases[] = {
        {0, 5, 1, 1},     {50, 60, 4, 4},     {35, 15, 2, 4}, // exchanged
        {20, 30, 2, 3},   {20.5, 29.5, 3, 3}, {NAN, 25, 1, 3},
    };
    for (const Case& c : cases) {
        GETINTERVAL(s, *m, c.first, c.second);
        EXPECT_EQ(s.N0, c.n0) << c.first << ".." << c.second;
        EXPECT_EQ(s.N1, c.n1) << c.first << ".." << c.second;
    }
    m->DATANUM = 1;
    GETINTERVAL(s, *m, 100, 500);
    EXPECT_EQ(s.N0, 1);
    EXPECT_EQ(s.N1, 1);
}

TEST_F(Analysis, BaselineUsesAllButTheLastSample) {
    for (int i = 0; i < 4; ++i) add(i, 20.0 + 0.1 * i);
    add(4, 99); // sample N1 is not part of the line
    range(1, 5);
    EXPECT_EQ(run(AnalysisStep::Baseline), std::nullopt);
    EXPECT_NEAR(s.A0, 0.1, 1e-12);
    EXPECT_NEAR(s.T0, 20.0, 1e-12);
    EXPECT_TRUE(s.BASEFITB);
    EXPECT_TRUE(s.BASEDONE);
}

TEST_F(Analysis, HeatingLineGivesTheHeatCapacity) {
    // Index i holds t = i s and U = 2 V at index 12 only; the line rises 0.01 °C/s.
    for (int i = 1; i <= 20; ++i) add(i, 20.0 + 0.01 * i, 0, 0, i == 12 ? 2.0 : 1.0);
    s.A0 = 0;
    range(10, 15);
    EXPECT_EQ(run(AnalysisStep::HeatingLine, 4.0), std::nullopt);
    EXPECT_NEAR(s.A, 0.01, 1e-12);
    EXPECT_EQ(s.U_H, 2.0) << "(10 + 15) div 2 = 12";
    EXPECT_NEAR(s.C_P, 100, 1e-6);
    EXPECT_TRUE(s.LINFITB && s.LINEDONE);
    range(10, 16);
    run(AnalysisStep::HeatingLine, 4.0);
    EXPECT_EQ(s.U_H, 1.0) << "(10 + 16) div 2 = 13";
}

TEST_F(Analysis, CalibrationKeepsTheFirstHeatCapacity) {
    for (int i = 0; i < 10; ++i) add(i, 20.0 + 0.01 * i, 0, 0, 2.0);
    for (int i = 10; i < 20; ++i) add(i, 20.0 + 0.02 * i, 0, 0, 2.0);
    range(1, 10);
    run(AnalysisStep::HeatingLine, 4.0);
    EXPECT_NEAR(s.C_P_BASE, 100, 1e-6);
    EXPECT_NEAR(s.C_P, 100, 1e-6);
    range(11, 20);
    run(AnalysisStep::HeatingLine, 4.0);
    EXPECT_NEAR(s.C_P_BASE, 100, 1e-6) << "the second fit after a calibration keeps C_P_BASE";
    EXPECT_NEAR(s.C_P, 50, 1e-6);

    s.A0 = s.A; // no slope difference: the heat capacities stay
    run(AnalysisStep::HeatingLine, 4.0);
    EXPECT_NEAR(s.C_P, 50, 1e-6);
}

TEST_F(Analysis, FailedLineFitsChangeNothing) {
    add(1, 20);
    add(2, 21);
    add(3, 22);
    s.B[1] = 777; // what an earlier fit left behind
    range(1, 3);
    EXPECT_EQ(run(AnalysisStep::Baseline), StepProblem::TooFewSamples);
    EXPECT_EQ(s.A0, 0);
    EXPECT_FALSE(s.BASEFITB);
    EXPECT_FALSE(s.BASEDONE);

    for (int i = 1; i <= 3; ++i) m->DATA_LIST[i].MTIME = 5; // one time for every sample
    add(5, 23);
    range(1, 4);
    EXPECT_EQ(run(AnalysisStep::HeatingLine), StepProblem::DegenerateSamples);
    EXPECT_EQ(s.A, 0);
    EXPECT_EQ(s.C_P, 1.0);
    EXPECT_FALSE(s.LINEDONE);
}

TEST_F(Analysis, ExponentialFitOfAnExactCoolingCurve) {
    add(-10, 20);  // a sample before the interval: the fit leaves out sample N0
    add(0, -1000); // sample N0 does not enter the fit
    for (int t = 10; t <= 500; t += 10) add(t, 20 + 10 * std::exp(-0.01 * t), 20.0);
    range(2, m->DATANUM);
    s.C_P = 100; // as a heating line of this measurement left them
    s.C_P_BASE = 80;
    s.ran[static_cast<int>(AnalysisStep::HeatingLine)] = s.LINEDONE = true;
    EXPECT_EQ(run(AnalysisStep::CoolingCurve), std::nullopt);
    EXPECT_NEAR(s.BETA, 0.01, 1e-9);
    EXPECT_NEAR(s.T_0, 10, 1e-6);
    EXPECT_NEAR(s.T_OUT, 20, 1e-6);
    EXPECT_NEAR(s.ALPHA, 1.0, 1e-6);
    EXPECT_NEAR(s.ALPHA_BASE, 0.8, 1e-6);
    EXPECT_TRUE(s.EXPFITB && s.EXPDONE);

    s.C_P = 50; // a second fit changes ALPHA only
    run(AnalysisStep::CoolingCurve);
    EXPECT_NEAR(s.ALPHA, 0.5, 1e-6);
    EXPECT_NEAR(s.ALPHA_BASE, 0.8, 1e-6);

    // Without a heating line of this measurement α takes the calibration's C_p; without
    // a calibration either it is unknown, never β times a start-up C_p of 1.
    s.ran[static_cast<int>(AnalysisStep::HeatingLine)] = false;
    run(AnalysisStep::CoolingCurve);
    EXPECT_NEAR(s.ALPHA, 0.8, 1e-6);
    EXPECT_EQ(s.alphaFrom, AnalysisState::AlphaFrom::Calibration);
    s.LINEDONE = false;
    run(AnalysisStep::CoolingCurve);
    EXPECT_TRUE(std::isnan(s.ALPHA));
    EXPECT_EQ(s.alphaFrom, AnalysisState::AlphaFrom::Unknown);
}

TEST_F(Analysis, ExponentialAsymptoteGuessBelowTheLastTemperature) {
    // The outside sensor reads above the calorimeter: the guess is T − 0.1, which here is
    // the true asymptote, so the guesses are exact.
    for (int t = 10; t <= 500; t += 10) add(t, 19.9 + 10 * std::exp(-0.01 * t), 25.0);
    m->DATA_LIST[m->DATANUM].T = 20.0;
    range(1, m->DATANUM);
    EXPECT_EQ(run(AnalysisStep::CoolingCurve), std::nullopt);
    EXPECT_NEAR(s.T_OUT, 19.9, 0.01);
}

// A baseline or a cooling curve over samples with the heater on would take the heating for
// drift or cooling: refused, naming where the heater is on.
TEST_F(Analysis, BaselineAndCoolingRefuseTheHeating) {
    for (int t = 1; t <= 100; ++t) add(t, 20 + (t > 40 && t <= 60 ? 0.05 * (t - 40) : t > 60 ? 1 : 0), 20, 0, t > 40 && t <= 60 ? 3.0 : 0);
    const struct {
        AnalysisStep step;
        int n0, n1;
        std::optional<StepProblem> problem;
    } cases[] = {
        {AnalysisStep::Baseline, 1, 41, std::nullopt},      // its last sample, 41, is not fitted
        {AnalysisStep::Baseline, 30, 45, StepProblem::HeaterOn},
        {AnalysisStep::CoolingCurve, 60, 100, std::nullopt}, // its first sample, 60, is not fitted
        {AnalysisStep::CoolingCurve, 55, 100, StepProblem::HeaterOn},
    };
    for (const auto& c : cases) {
        s.LINEDONE = true;
        range(c.n0, c.n1);
        const Result<void, StepFailure> ran = runStep(c.step, s, *m, 4.6);
        if (!c.problem) {
            EXPECT_TRUE(ran.ok() || ran.error().problem != StepProblem::HeaterOn) << c.n0;
            continue;
        }
        ASSERT_FALSE(ran) << c.n0;
        EXPECT_EQ(ran.error().problem, StepProblem::HeaterOn);
        EXPECT_EQ(failureText(ran.error()).toStdString(),
                  QStringLiteral("The heater is on in this interval (at %1 s): this fit needs the calorimeter without "
                                 "heating; move the interval off the heating!")
                      .arg(c.step == AnalysisStep::Baseline ? 41 : 56)
                      .toStdString());
    }
}

TEST_F(Analysis, ExponentialFitThatCannotStart) {
    struct Case {
        const char* name;
        double amplitude, rate, tOut;
        int points;
        StepProblem problem;
    };
    const Case cases[] = {
        {"three samples", 10, 0.01, 20, 3, StepProblem::TooFewSamples}, // from the file's first: all count
        {"flat: zero rate", 0, 0.01, 20, 50, StepProblem::CannotStart},
        {"warming, not cooling", -5, 0.01, 20, 50, StepProblem::CannotStart},
        {"late fast cooling", 10, 0.05, 20, 50, StepProblem::CannotStart}, // amplitude at t = 0 above 1000
    };
    for (const Case& c : cases) {
        m->DATANUM = 0;
        for (int i = 0; i < c.points; ++i) {
            const double t = (c.name[0] == 'l' ? 1000 : 0) + 10.0 * i;
            add(t, 20 + c.amplitude * std::exp(-c.rate * (t - (c.name[0] == 'l' ? 1000 : 0))), c.tOut - 0.5);
        }
        s = AnalysisState();
        s.allocateWorkArrays();
        range(1, m->DATANUM);
        EXPECT_EQ(run(AnalysisStep::CoolingCurve), c.problem) << c.name;
        EXPECT_EQ(s.BETA, 0) << c.name;
        EXPECT_FALSE(s.EXPFITB || s.EXPDONE) << c.name;
        EXPECT_EQ(s.ALPHA, 1.0) << c.name;
    }
}

TEST_F(Analysis, HeatIntegral) {
    const double T[] = {22.0, 22.5, 23.0, 23.5};
    for (int i = 0; i < 4; ++i) add(i, T[i], 20.0 + 0.5 * i, 30.0 + i);
    s.C_P_BASE = 100;
    s.ALPHA_BASE = 1;
    range(1, 4);
    run(AnalysisStep::Integral);
    EXPECT_DOUBLE_EQ(s.INT, 6);
    EXPECT_DOUBLE_EQ(s.DELTAT, 1.5);
    EXPECT_DOUBLE_EQ(s.Q, 156);
    EXPECT_EQ(s.T1, 0);
    EXPECT_EQ(s.T_INFT, 3);
    EXPECT_EQ(s.T_CHAM, 30);
    EXPECT_EQ(s.T_T, 23.5);
    EXPECT_TRUE(s.INTB);

    m->DATA_LIST[2].MTIME = 5; // a gap of 5 s after the first sample
    m->DATA_LIST[3].MTIME = 6;
    m->DATA_LIST[4].MTIME = 7;
    run(AnalysisStep::Integral);
    EXPECT_DOUBLE_EQ(s.INT, 5 * 2 + 1 * 2 + 1 * 2);

    range(2, 2);
    run(AnalysisStep::Integral);
    EXPECT_EQ(s.INT, 0);
    EXPECT_EQ(s.DELTAT, 0);
    EXPECT_EQ(s.Q, 0);
    EXPECT_EQ(s.T1, s.T_INFT);
}

TEST_F(Analysis, PressesWithoutSamplesAreIgnored) {
    for (AnalysisStep step : {AnalysisStep::Baseline, AnalysisStep::Integral})
        EXPECT_EQ(press(step).kind, PressResult::Kind::Ignored);
}

TEST_F(Analysis, StepOrderRefusals) {
    add(1, 20);
    EXPECT_EQ(pressMessage(press(AnalysisStep::HeatingLine)), "Run \"Fit base\" first!");
    EXPECT_EQ(pressMessage(press(AnalysisStep::CoolingCurve)), "Run \"Fit linear\" first!");
    EXPECT_EQ(pressMessage(press(AnalysisStep::Integral)), "The parameters of the calorimeter are not determined!");
    s.BASEDONE = s.LINEDONE = true;
    EXPECT_EQ(pressMessage(press(AnalysisStep::Integral)), "Run \"Fit exp\" first!");

    // A button in its selecting state skips the caption-bound tests.
    s.BASEDONE = s.LINEDONE = false;
    s.selecting[static_cast<int>(AnalysisStep::HeatingLine)] = true;
    EXPECT_EQ(press(AnalysisStep::HeatingLine).kind, PressResult::Kind::Ran);
    s.selecting[static_cast<int>(AnalysisStep::Integral)] = true;
    EXPECT_EQ(pressMessage(press(AnalysisStep::Integral)), "Run \"Fit exp\" first!");
}

TEST_F(Analysis, FirstPressPositionsAndResets) {
    add(1, 20);
    times.setDefaults(2000);
    s.BASEDONE = s.LINEDONE = s.EXPDONE = true;
    s.BASEFITB = s.INTB = true;
    struct Case {
        AnalysisStep step;
        double first, second;
    } cases[] = {{AnalysisStep::HeatingLine, 200, 400}, {AnalysisStep::CoolingCurve, 200, 1800},
                 {AnalysisStep::Integral, 200, 1800}, {AnalysisStep::Baseline, 20, 200}};
    for (const Case& c : cases) {
        const PressResult r = press(c.step);
        ASSERT_EQ(r.kind, PressResult::Kind::Selecting);
        EXPECT_DOUBLE_EQ(r.markers.first, c.first);
        EXPECT_DOUBLE_EQ(r.markers.second, c.second);
        EXPECT_FALSE(s.BASEFITB || s.LINFITB || s.EXPFITB || s.INTB);
    }
    EXPECT_TRUE(s.BASEDONE) << "never reset";
    EXPECT_FALSE(s.LINEDONE) << "the first press of \"Fit base\" starts a new calibration";
    EXPECT_FALSE(s.EXPDONE);
}

TEST_F(Analysis, SecondPressRemembersTheIntervalTimes) {
    for (int t = 10; t <= 500; t += 10) add(t, 20 + 10 * std::exp(-0.01 * t), 20.0);
    s.BASEDONE = s.LINEDONE = true;
    press(AnalysisStep::CoolingCurve);
    const PressResult r = press(AnalysisStep::CoolingCurve, {95, 405});
    EXPECT_EQ(r.kind, PressResult::Kind::Ran);
    EXPECT_TRUE(r.succeeded());
    EXPECT_EQ(s.N0, 10);
    EXPECT_EQ(s.N1, 41);
    EXPECT_EQ(times.TEXP1, 100);
    EXPECT_EQ(times.TEXP2, 410);
    EXPECT_EQ(press(AnalysisStep::CoolingCurve).markers.first, 100) << "the next first press starts there";
}

// Without heating, or without a rise over the baseline, U²/(R·a) is no heat capacity:
// the step is refused and the calibration stays as it was.
TEST_F(Analysis, HeatingLineRefusals) {
    for (int i = 1; i <= 10; ++i) add(i, 20.0 + 0.01 * i, 0, 0, 2.0);  // heating
    for (int i = 11; i <= 20; ++i) add(i, 20.0 + 0.01 * i, 0, 0, 0.0); // heater off, still rising
    for (int i = 21; i <= 30; ++i) add(i, 30.0 - 0.01 * i, 0, 0, 2.0); // heater on, cooling
    const struct {
        int n0, n1;
        double A0;
        StepProblem problem;
    } cases[] = {
        {11, 20, 0.0, StepProblem::HeaterOff},
        {21, 30, 0.0, StepProblem::NoRise},
        {1, 10, 0.01, StepProblem::NoRise},          // no faster than the baseline
        {1, 10, 0.01 - 0.5e-10, StepProblem::NoRise}, // within 1e-10 of it
    };
    for (const auto& c : cases) {
        s.A0 = c.A0;
        range(c.n0, c.n1);
        EXPECT_EQ(run(AnalysisStep::HeatingLine, 4.0), c.problem) << c.n0;
        EXPECT_EQ(s.C_P, 1.0);
        EXPECT_EQ(s.C_P_BASE, 1.0);
        EXPECT_FALSE(s.LINFITB || s.LINEDONE);
    }
    s.A0 = 0;
    range(1, 10);
    EXPECT_EQ(run(AnalysisStep::HeatingLine, 4.0), std::nullopt);
    EXPECT_NEAR(s.C_P_BASE, 100, 1e-6);
}

// The derivatives of the cooling model that the fit and its uncertainties use agree with
// central differences of the model itself, at the examples' scale and beyond; DERIVPROC
// hands them to the fit as written.
TEST(CoolingModel, DerivativesMatchFiniteDifferences) {
    struct Point {
        double t, amplitude, rate, asymptote;
    };
    for (const Point& p : {Point{1000, 1.62, 1.24e-4, 20.49}, Point{6000, 1.62, 1.24e-4, 20.49},
                           Point{0, 12, 4e-4, 20.5}, Point{300, 0.5, 0.01, 25}, Point{20000, 8, 4e-4, 15}}) {
        const cooling::Gradient g = cooling::gradient(p.t, p.amplitude, p.rate);
        auto central = [](auto f, double x) {
            const double h = 1e-6 * std::max(std::fabs(x), 1e-3);
            return (f(x + h) - f(x - h)) / (2 * h);
        };
        const double byAmplitude = central([&](double a) { return cooling::value(p.t, a, p.rate, p.asymptote); }, p.amplitude);
        const double byRate = central([&](double b) { return cooling::value(p.t, p.amplitude, b, p.asymptote); }, p.rate);
        const double byAsymptote = central([&](double c) { return cooling::value(p.t, p.amplitude, p.rate, c); }, p.asymptote);
        EXPECT_NEAR(g.amplitude, byAmplitude, 1e-7 * std::max(1.0, std::fabs(byAmplitude))) << "t = " << p.t;
        EXPECT_NEAR(g.rate, byRate, 1e-6 * std::max(1.0, std::fabs(byRate))) << "t = " << p.t;
        EXPECT_NEAR(g.asymptote, byAsymptote, 1e-7) << "t = " << p.t;

        numerics::TVector B, D;
        numerics::DIMVECTOR(B, 3);
        numerics::DIMVECTOR(D, 3);
        B[1] = p.amplitude;
        B[2] = p.rate;
        B[3] = p.asymptote;
        DERIVPROC(p.t, REGFUNC(p.t, B), B, D);
        EXPECT_EQ(D[1], g.amplitude);
        EXPECT_EQ(D[2], g.rate);
        EXPECT_EQ(D[3], g.asymptote);
    }
}

// Where the method's start (from the recorded outside temperature) finds no curve, as with
// an outside sensor that is unplugged, a second start from the curve's own asymptote does,
// and says so (a short cooling sampled every 0.5 s). A flat stretch stays refused; a fit
// that the method's start finds is the method's.
TEST_F(Analysis, CoolingFitFromASecondStart) {
    struct Case {
        const char* name;
        double settles, recordedOutside, amplitude, rate;
        int samples;
        bool found, secondStart;
    };
    const Case cases[] = {
        {"outside sensor 2.3 °C below the asymptote", 22.33, 20.0, 2.0, 0.01977, 95, true, false},
        {"outside sensor unplugged, reading 0 °C", 22.33, 0.0, 2.0, 0.01977, 95, true, true},
        {"outside sensor reading −5 °C", 22.33, -5.0, 1.5, 0.03, 95, true, true},
        {"flat stretch", 22.33, 20.0, 0.0, 0.01977, 95, false, false},
    };
    for (const Case& c : cases) {
        m->DATANUM = 0;
        // A small deterministic scatter, as a sensor gives.
        for (int i = 0; i < c.samples; ++i) {
            const double t = 60 + 0.5 * i;
            add(t, c.settles + c.amplitude * std::exp(-c.rate * (t - 60)) + 0.002 * ((i * 7) % 5 - 2), c.recordedOutside);
        }
        s = AnalysisState();
        s.allocateWorkArrays();
        range(1, m->DATANUM);
        EXPECT_EQ(!run(AnalysisStep::CoolingCurve), c.found) << c.name;
        EXPECT_EQ(s.expSecondStart, c.secondStart) << c.name;
        if (!c.found) continue;
        EXPECT_NEAR(s.BETA, c.rate, 0.02 * c.rate) << c.name;
        EXPECT_NEAR(s.T_OUT, c.settles, 0.05) << c.name;
    }
    const PressResult second = [&] {
        m->DATANUM = 0;
        for (int i = 0; i < 95; ++i) add(60 + 0.5 * i, 22.33 + 2.0 * std::exp(-0.01977 * 0.5 * i), 0.0);
        s = AnalysisState();
        s.allocateWorkArrays();
        s.LINEDONE = true;
        s.selecting[static_cast<int>(AnalysisStep::CoolingCurve)] = true;
        return press(AnalysisStep::CoolingCurve, {59, 108});
    }();
    EXPECT_TRUE(second.succeeded()) << pressMessage(second).toStdString();
    EXPECT_TRUE(pressNotice(second).contains("found from a second start")) << pressNotice(second).toStdString();
}
