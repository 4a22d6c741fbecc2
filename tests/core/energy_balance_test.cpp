// The energy balance against the calorimeter model's truth, over many noisy runs whose
// heater switches at random moments between two readings: in white noise, with warming
// surroundings, with a stirring power and with correlated sensor noise. The four steps of
// the method show their known bias on the same runs.
#include "analysis/energy_balance.h"
#include "analysis/evaluation_session.h"
#include "sim/example_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace core;

namespace {

struct Scenario {
    const char* name;
    double noise, correlation, outsideDrift, stirringPower;
    bool sample; // Q of a sample with the balance's calibration is checked too
};

void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

// Share of the runs within two of their uncertainties of the truth, and the mean error in
// units of the mean uncertainty.
struct Coverage {
    int runs = 0, within = 0;
    double error = 0, uncertainty = 0;
    void add(double value, double u, double truth) {
        ++runs;
        within += std::fabs(value - truth) <= 2 * u;
        error += value - truth;
        uncertainty += u;
    }
    double share() const { return double(within) / runs; }
    double bias() const { return error / uncertainty; }
};

class EnergyBalanceModel : public ::testing::TestWithParam<Scenario> {};

} // namespace

TEST_P(EnergyBalanceModel, LiesOnTheTruthWhereTheMethodIsBiased) {
    const Scenario& scenario = GetParam();
    std::mt19937 moments(7);
    std::uniform_real_distribution<double> withinASecond(0.0, 1.0);
    Coverage C, alpha, Q;
    double methodC = 0;
    constexpr int RUNS = 40;
    for (int run = 1; run <= RUNS; ++run) {
        sim::CalorimeterParameters p;
        p.noise = scenario.noise;
        p.noiseCorrelation = scenario.correlation;
        p.outsideDrift = scenario.outsideDrift;
        p.stirringPower = scenario.stirringPower;
        p.seed = static_cast<unsigned>(run);
        p.heaterOn = 600 + withinASecond(moments);
        p.heaterOff = 900 + withinASecond(moments);
        EvaluationSession session;
        session.startRun();
        sim::calibrationRun(p, session.measurement());
        const EnergyBalanceResult result = energyBalance(session.measurement(), p.resistance);
        ASSERT_TRUE(result) << result.error().reason.toStdString();
        const EnergyBalance& b = *result;
        C.add(b.C_P, b.uC_P, p.heatCapacity);
        alpha.add(b.ALPHA, b.uALPHA, p.lossCoefficient);
        EXPECT_EQ(b.residuals.n, 6000);

        session.evaluate(AnalysisStep::Baseline, {50, 550});
        session.evaluate(AnalysisStep::HeatingLine, {620, 880});
        methodC += session.analysis().C_P / RUNS;

        if (!scenario.sample) continue;
        p.seed = static_cast<unsigned>(1000 + run);
        session.startRun();
        sim::sampleRun(p, session.measurement());
        session.setCalibration(balanceCalibration(b));
        session.evaluate(AnalysisStep::Integral, {550, 4000});
        ASSERT_TRUE(session.analysis().u.Q);
        Q.add(session.analysis().Q, *session.analysis().u.Q, sim::SAMPLE_HEAT);
    }
    std::printf("%s: C_P within 2u %.2f, bias %.2f u; ALPHA within 2u %.2f, bias %.2f u; method C_P %.1f\n",
                scenario.name, C.share(), C.bias(), alpha.share(), alpha.bias(), methodC);
    EXPECT_GE(C.share(), 0.9);
    EXPECT_GE(alpha.share(), 0.9);
    // Over 40 runs the mean of an unbiased estimate scatters by about 0.16 u.
    EXPECT_LT(std::fabs(C.bias()), 0.5);
    EXPECT_LT(std::fabs(alpha.bias()), 0.5);
    EXPECT_GT(methodC, 1.01 * 400) << "the method's heating line ignores the heat lost meanwhile";
    if (scenario.sample) {
        std::printf("%s: Q within 2u %.2f, bias %.2f u\n", scenario.name, Q.share(), Q.bias());
        EXPECT_GE(Q.share(), 0.9);
        EXPECT_LT(std::fabs(Q.bias()), 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, EnergyBalanceModel,
                         ::testing::Values(Scenario{"white_noise", 0.01, 0, 0, 0, true},
                                           Scenario{"warming_surroundings", 0.005, 0, 0.2 / 3600, 0, true},
                                           Scenario{"stirring_power", 0.005, 0, 0, 0.02, true},
                                           Scenario{"correlated_noise", 0.01, 0.9, 0, 0, true}),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// Without heating, or with too little cooling after it, there is no balance, and why.
TEST(EnergyBalance, SaysWhyThereIsNone) {
    EvaluationSession session;
    session.startRun();
    sim::sampleRun(sim::CalorimeterParameters{}, session.measurement());
    EXPECT_EQ(energyBalance(session.measurement(), 4.6).error().reason,
              "The measurement holds no electrical heating: there is no energy balance.");

    session.startRun();
    sim::calibrationRun(sim::CalorimeterParameters{}, session.measurement());
    EXPECT_EQ(energyBalance(session.measurement(), 4.6, TimeSpan{0, 1000}).error().why, BalanceRefusal::TooLittleCooling);
    EXPECT_EQ(energyBalance(session.measurement(), 4.6, TimeSpan{0, 500}).error().why, BalanceRefusal::NoHeating);
    const EnergyBalanceResult spanned = energyBalance(session.measurement(), 4.6, TimeSpan{3000, 300});
    ASSERT_TRUE(spanned);
    EXPECT_NEAR(spanned->first, 300, 1);
    EXPECT_NEAR(spanned->last, 3000, 1);
    EXPECT_NEAR(spanned->C_P, 400, 3 * spanned->uC_P);
}
