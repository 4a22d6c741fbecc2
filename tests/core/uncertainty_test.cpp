// The reported uncertainties against the spread of the results over many noisy runs of
// the calorimeter model: a calibration (baseline, heating line, cooling curve) and a
// sample measurement (its own baseline for the sensor noise, then the heat integral with
// the calibration), each run with its own noise.
#include "analysis/calibration_file.h"
#include "analysis/class_spread.h"
#include "analysis/evaluation_session.h"
#include "measurement/settings.h"
#include "report/step_text.h"
#include "report/uncertainty_text.h"
#include "sim/example_runs.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace core;

namespace {

struct Spread {
    std::vector<double> values, uncertainties;

    void add(double value, const std::optional<double>& uncertainty) {
        ASSERT_TRUE(uncertainty.has_value());
        values.push_back(value);
        uncertainties.push_back(*uncertainty);
    }
    double sd() const {
        double mean = 0;
        for (double v : values) mean += v / values.size();
        double sum = 0;
        for (double v : values) sum += (v - mean) * (v - mean);
        return std::sqrt(sum / (values.size() - 1));
    }
    double meanUncertainty() const {
        double mean = 0;
        for (double u : uncertainties) mean += u / uncertainties.size();
        return mean;
    }
};

struct Results {
    Spread C_P, ALPHA, Q;
    double largestLineR1 = -1; // of the heating-line fits
};

// The calibration's three steps on the examples' intervals.
void calibrate(EvaluationSession& session) {
    for (const auto& [step, times] : {std::pair{AnalysisStep::Baseline, MarkerPositions{50, 550}},
                                      std::pair{AnalysisStep::HeatingLine, MarkerPositions{620, 880}},
                                      std::pair{AnalysisStep::CoolingCurve, MarkerPositions{1000, 6000}}})
        EXPECT_TRUE(session.evaluate(step, times).succeeded());
}

// One lab of a Monte-Carlo over labs: its calibration run and its sample (seeds from
// `run`), each read through the lab's instruments (`read`), the method's and the energy
// balance's C_p and α, and Q of the sample with each calibration; the ± as stated.
void evaluateLab(sim::CalorimeterParameters p, int run, const InstrumentUncertainties& stated,
                 const std::function<void(Measurement&)>& read, Results& method, Results& balance) {
    p.seed = static_cast<unsigned>(run);
    EvaluationSession session;
    session.setInstruments(stated);
    session.startRun();
    sim::calibrationRun(p, session.measurement());
    read(session.measurement());
    calibrate(session);
    ASSERT_FALSE(::testing::Test::HasFailure());
    const AnalysisState fitted = session.analysis();
    method.C_P.add(fitted.C_P, fitted.u.C_P);
    method.ALPHA.add(fitted.ALPHA, fitted.u.ALPHA);
    const EnergyBalanceResult result = session.energyBalance();
    ASSERT_TRUE(result) << result.error().reason.toStdString();
    const EnergyBalance& b = *result;
    balance.C_P.add(b.C_P, b.uC_P);
    balance.ALPHA.add(b.ALPHA, b.uALPHA);

    p.seed = static_cast<unsigned>(100000 + run);
    session.startRun();
    sim::sampleRun(p, session.measurement());
    read(session.measurement());
    ASSERT_TRUE(session.evaluate(AnalysisStep::Baseline, {50, 550}).succeeded());
    for (const auto& [calibration, results] :
         {std::pair{fitted.calibration(), &method}, std::pair{balanceCalibration(b), &balance}}) {
        session.setCalibration(calibration);
        ASSERT_TRUE(session.evaluate(AnalysisStep::Integral, {550, 4000}).succeeded());
        results->Q.add(session.analysis().Q, session.analysis().u.Q);
    }
}

Results monteCarlo(sim::CalorimeterParameters p, int runs) {
    Results r;
    for (int run = 1; run <= runs; ++run) {
        EvaluationSession session;
        p.seed = static_cast<unsigned>(run);
        session.startRun();
        sim::calibrationRun(p, session.measurement());
        calibrate(session);
        const AnalysisState calibration = session.analysis();
        r.C_P.add(calibration.C_P, calibration.u.C_P);
        r.ALPHA.add(calibration.ALPHA, calibration.u.ALPHA);
        r.largestLineR1 = std::max(r.largestLineR1, calibration.lineResiduals.r1);

        p.seed = static_cast<unsigned>(100000 + run);
        session.startRun();
        sim::sampleRun(p, session.measurement());
        EXPECT_TRUE(session.evaluate(AnalysisStep::Baseline, {50, 550}).succeeded());
        session.setCalibration(calibration.C_P_BASE, calibration.ALPHA_BASE, calibration.u.C_P_BASE,
                               calibration.u.ALPHA_BASE);
        EXPECT_TRUE(session.evaluate(AnalysisStep::Integral, {550, 4000}).succeeded());
        r.Q.add(session.analysis().Q, session.analysis().u.Q);
    }
    return r;
}

sim::CalorimeterParameters withNoise(double noise, double correlation = 0) {
    sim::CalorimeterParameters p;
    p.noise = noise;
    p.noiseCorrelation = correlation;
    return p;
}

// The mean reported uncertainty over the spread of C_P, ALPHA and Q, each within bounds.
void expectRatios(const char* what, const Results& r, double lowest, double highest) {
    for (const auto& [name, spread] : {std::pair{"C_P", &r.C_P}, std::pair{"ALPHA", &r.ALPHA}, std::pair{"Q", &r.Q}}) {
        const double ratio = spread->meanUncertainty() / spread->sd();
        std::printf("%s: %s spread %.4g, mean uncertainty %.4g, ratio %.3f\n", what, name, spread->sd(),
                    spread->meanUncertainty(), ratio);
        EXPECT_GE(ratio, lowest) << what << ' ' << name;
        EXPECT_LE(ratio, highest) << what << ' ' << name;
    }
}

} // namespace

// Where the sensor noise dominates, the mean reported uncertainty is the spread within 20 %.
TEST(Uncertainty, AgreesWithTheSpreadOfNoisyRuns) {
    expectRatios("white noise 0.01 °C", monteCarlo(withNoise(0.01), 120), 0.8, 1.2);
}

// A small calorimeter's heating line bends strongly: the straight line leaves smooth
// residuals, which s holds (the method's bias, so the report exceeds the spread) but
// which are no correlated noise and widen nothing.
TEST(Uncertainty, TakesNoMisfitForCorrelatedNoise) {
    sim::CalorimeterParameters small = withNoise(0.01);
    small.heatCapacity = 120;
    const Results r = monteCarlo(small, 60);
    expectRatios("small calorimeter", r, 0.8, 2.5);
    EXPECT_LT(r.largestLineR1, 0.25) << "white noise after the trend is removed";
}

// A sensor whose noise follows itself from reading to reading (AR(1), ρ = 0.9) gives
// samples that carry less information than their count: the widened uncertainty still
// matches the spread.
TEST(Uncertainty, HoldsForCorrelatedSensorNoise) {
    expectRatios("AR(1) noise 0.01 °C, rho 0.9", monteCarlo(withNoise(0.01, 0.9), 150), 0.7, 1.4);
}

// With little noise the residuals also hold the misfit of the straight heating line and
// the single exponential: the report may be larger than the spread, never much smaller.
TEST(Uncertainty, NeverFallsShortOfTheSpreadWhenNoiseIsSmall) {
    const Results r = monteCarlo(withNoise(0.0005), 60);
    for (const auto& [name, spread] : {std::pair{"C_P", &r.C_P}, std::pair{"ALPHA", &r.ALPHA}, std::pair{"Q", &r.Q}}) {
        const double ratio = spread->meanUncertainty() / spread->sd();
        std::printf("noise 0.0005 °C: %s spread %.4g, mean uncertainty %.4g, ratio %.3f\n", name, spread->sd(),
                    spread->meanUncertainty(), ratio);
        EXPECT_GE(ratio, 0.8) << name;
    }
}

// A lab's instruments: the heater's true resistance differs from the R the program is told
// by a draw of its stated u(R), and the voltmeter reads every voltage with one scale error
// drawn from u(U). Over many such labs the spread of C_p, α and Q (the method's and the
// energy balance's) is what the combined uncertainty with its budget says. The model's
// thermometer has no scale error, so u(T) stays 0 here.
TEST(Uncertainty, HoldsTheInstrumentsStatedUncertainties) {
    const InstrumentUncertainties stated{0.046, 0.005, 0};
    std::mt19937 draws(11);
    std::normal_distribution<double> gauss;
    Results method, balance;
    constexpr int RUNS = 100;
    for (int run = 1; run <= RUNS; ++run) {
        sim::CalorimeterParameters p;
        p.resistance = DEFAULT_R + stated.R * gauss(draws); // the truth; the program is told 4.6
        const double voltageScale = 1 + stated.U * gauss(draws);
        evaluateLab(p, run, stated, [voltageScale](Measurement& m) {
            for (std::int32_t i = 1; i <= m.DATANUM; ++i) m.DATA_LIST[i].UOUT *= voltageScale;
        }, method, balance);
        ASSERT_FALSE(::testing::Test::HasFailure());
    }
    expectRatios("stated R and U, method", method, 0.8, 1.25);
    expectRatios("stated R and U, energy balance", balance, 0.8, 1.25);
}

// Surroundings that warm during the cooling bias α, and a steady power inside moves the
// asymptote off the recorded surroundings: the cooling fit says so and stands; surroundings
// that stay put within the sensor noise, white or correlated, hardly ever raise it.
TEST(Uncertainty, DriftOfTheSurroundingsIsSaid) {
    auto coolingFit = [](const sim::CalorimeterParameters& p) {
        EvaluationSession session;
        session.startRun();
        sim::calibrationRun(p, session.measurement());
        session.evaluate(AnalysisStep::Baseline, {50, 550});
        session.evaluate(AnalysisStep::HeatingLine, {620, 880});
        return session.evaluate(AnalysisStep::CoolingCurve, {1000, 6000});
    };
    sim::CalorimeterParameters warming;
    warming.outsideDrift = 0.2 / 3600;
    const PressResult drifting = coolingFit(warming);
    EXPECT_TRUE(drifting.succeeded()) << "a warning, not a refusal";
    EXPECT_EQ(pressNotice(drifting),
              "The temperature of the surroundings changes by 0.28 °C in this interval; α may be off!");

    // A slow drift already biases α by more than its uncertainty, and is said.
    sim::CalorimeterParameters slow;
    slow.outsideDrift = 0.02 / 3600;
    EXPECT_EQ(pressNotice(coolingFit(slow)),
              "The temperature of the surroundings changes by 0.03 °C in this interval; α may be off!");

    // A steady power inside (a stirrer) keeps the calorimeter above the surroundings.
    sim::CalorimeterParameters stirred;
    stirred.stirringPower = 0.02;
    EXPECT_EQ(pressNotice(coolingFit(stirred)),
              "The calorimeter settles 0.4 °C above the recorded surroundings: a steady power such as stirring, "
              "about 0.02 W, or an offset between the calorimeter's and the outside sensor (the curve cannot tell "
              "the two apart), or cooling that is not Newtonian; α and Q may be off!");

    // Both at once: each is said, the settling judged with the drift taken out.
    sim::CalorimeterParameters both = stirred;
    both.outsideDrift = 0.2 / 3600;
    EXPECT_TRUE(pressNotice(coolingFit(both)).startsWith(
        "The temperature of the surroundings changes by 0.28 °C in this interval; α may be off! The calorimeter settles "
        "0.4 °C above the recorded surroundings: a steady power such as stirring, about "))
        << pressNotice(coolingFit(both)).toStdString();

    // With an offset of the sensors stated, the notice says whether it covers the settling.
    for (const auto& [offset, words] : {std::pair{0.3, " The stated offset of the sensors (u = 0.3 K) covers it."},
                                        std::pair{0.05, " The stated offset of the sensors (u = 0.05 K) does not cover it."}}) {
        EvaluationSession session;
        InstrumentUncertainties stated;
        stated.Toffset = offset;
        session.setInstruments(stated);
        session.startRun();
        sim::calibrationRun(stirred, session.measurement());
        session.evaluate(AnalysisStep::Baseline, {50, 550});
        session.evaluate(AnalysisStep::HeatingLine, {620, 880});
        EXPECT_TRUE(pressNotice(session.evaluate(AnalysisStep::CoolingCurve, {1000, 6000})).endsWith(words)) << offset;
    }

    // Steady runs, white or correlated noise: at most one false alarm in a hundred.
    for (double correlation : {0.0, 0.9}) {
        int alarms = 0;
        for (unsigned seed = 1; seed <= 100; ++seed) {
            sim::CalorimeterParameters steady = withNoise(0.01, correlation);
            steady.seed = seed;
            alarms += !pressNotice(coolingFit(steady)).isEmpty();
        }
        EXPECT_LE(alarms, 1) << "correlation " << correlation;
    }
}

// A lab's thermometer as its two errors: one scale error drawn from u(Tscale) that every
// reading of both sensors shares, and an offset of the outside sensor against the
// calorimeter's drawn from u(Toffset). The scale largely cancels in Q (the calibration's
// rises read alike), the offset enters the method's Q and only the energy balance's P₀:
// over many labs the spread of C_p, α and Q is what the budget says.
TEST(Uncertainty, HoldsTheThermometersScaleAndOffset) {
    InstrumentUncertainties stated;
    stated.Tscale = 0.005;
    stated.Toffset = 0.05;
    std::mt19937 draws(17);
    std::normal_distribution<double> gauss;
    std::uniform_real_distribution<double> betweenReadings(0, 1);
    Results method, balance;
    constexpr int RUNS = 100;
    constexpr double REFERENCE = 20; // °C, where the thermometer's scale error is nil
    for (int run = 1; run <= RUNS; ++run) {
        const double scale = 1 + stated.Tscale * gauss(draws), offset = stated.Toffset * gauss(draws);
        sim::CalorimeterParameters p;
        // The heater switches anywhere between two readings, as the energy balance's
        // switching doubt says it may.
        p.heaterOn = 600 + betweenReadings(draws);
        p.heaterOff = 900 + betweenReadings(draws);
        evaluateLab(p, run, stated, [scale, offset](Measurement& m) {
            for (std::int32_t i = 1; i <= m.DATANUM; ++i) {
                DATA_T& x = m.DATA_LIST[i];
                x.T = REFERENCE + (x.T - REFERENCE) * scale;
                x.T_OUT = REFERENCE + (x.T_OUT - REFERENCE) * scale + offset;
            }
        }, method, balance);
        ASSERT_FALSE(::testing::Test::HasFailure());
    }
    expectRatios("thermometer scale and offset, method", method, 0.8, 1.25);
    expectRatios("thermometer scale and offset, energy balance", balance, 0.8, 1.25);
}

// A result is stale when an input it took in has changed since: R for the heating line
// only (C_p divides by it), every stated uncertainty for the three steps that take them in;
// a step that has not run, and the baseline, never are.
TEST(StaleResults, NameEveryChangedInputOfEveryStepThatTookIt) {
    using core::AnalysisStep;
    using core::StatedInput;
    const core::StepInputs before{4.6, {0.046, 0.005, 0, 0, 0}};
    core::StepInputs otherR = before, otherT = before, otherUAndR = before;
    otherR.R = 4.7;
    otherT.instruments.T = 0.01;
    otherUAndR.instruments.U = 0.01;
    otherUAndR.R = 5;
    std::optional<core::StepInputs> ran[4] = {before, before, before, before};
    std::optional<core::StepInputs> onlyCooling[4] = {before, std::nullopt, before, std::nullopt};
    const struct {
        const char* name;
        const std::optional<core::StepInputs> (&used)[4];
        core::StepInputs now;
        std::vector<std::pair<AnalysisStep, std::vector<StatedInput>>> stale;
    } cases[] = {
        {"unchanged", ran, before, {}},
        {"R", ran, otherR, {{AnalysisStep::HeatingLine, {StatedInput::R}}}},
        {"u(T)", ran, otherT,
         {{AnalysisStep::HeatingLine, {StatedInput::uT}},
          {AnalysisStep::CoolingCurve, {StatedInput::uT}},
          {AnalysisStep::Integral, {StatedInput::uT}}}},
        {"R and u(U)", ran, otherUAndR,
         {{AnalysisStep::HeatingLine, {StatedInput::R, StatedInput::uU}},
          {AnalysisStep::CoolingCurve, {StatedInput::uU}},
          {AnalysisStep::Integral, {StatedInput::uU}}}},
        {"R, no heating line", onlyCooling, otherR, {}},
    };
    for (const auto& c : cases) {
        const std::vector<core::StaleResult> stale = core::staleResults(c.used, c.now);
        ASSERT_EQ(stale.size(), c.stale.size()) << c.name;
        for (std::size_t i = 0; i < stale.size(); ++i) {
            EXPECT_EQ(stale[i].step, c.stale[i].first) << c.name;
            std::vector<StatedInput> inputs;
            for (const core::ChangedInput& changed : stale[i].changed) inputs.push_back(changed.input);
            EXPECT_EQ(inputs, c.stale[i].second) << c.name;
        }
    }
    EXPECT_EQ(core::staleResultText(core::staleResults(ran, otherUAndR)[0], ','),
              "C_p holds R = 4,6 Ω and u(U)/U = 0,005, now 5 Ω and 0,01: press \"Fit linear\" again to take them in.");
}

// The class's spread: identical files flag nothing, one file off by far is flagged, a file
// without the result counts for nothing, and the spread never falls below the files' own
// uncertainty.
TEST(ClassSpread, FlagsTheFilesFarFromTheClassOnly) {
    using Values = std::vector<std::optional<double>>;
    const struct {
        const char* name;
        Values values, uncertainties;
        double median, spread;
        std::vector<std::size_t> far;
    } cases[] = {
        {"identical copies", {407.6, 407.6, 407.6, 407.6}, {0.4, 0.4, 0.4, 0.4}, 407.6, 0.4, {}},
        {"one outlier", {400, 401, 399, 400.5, 399.5, 450}, {1, 1, 1, 1, 1, 1}, 400.25, 1.4826 * 0.75, {5}},
        {"within their own uncertainty", {400, 401, 399, 403}, {5, 5, 5, 5}, 400.5, 5, {}},
        {"a file without the result", {400, std::nullopt, 400, 400}, {1, std::nullopt, 1, 1}, 400, 1, {}},
        {"no uncertainties, one apart", {2, 2, 2, 3}, {}, 2, 0, {3}},
    };
    for (const auto& c : cases) {
        const std::optional<core::ClassSpread> spread = core::classSpread(c.values, c.uncertainties);
        ASSERT_TRUE(spread) << c.name;
        EXPECT_DOUBLE_EQ(spread->median, c.median) << c.name;
        EXPECT_NEAR(spread->spread, c.spread, 1e-12) << c.name;
        EXPECT_EQ(spread->far, c.far) << c.name;
    }
    EXPECT_FALSE(core::classSpread({std::nullopt}, {})) << "no file has the result";
}

// A calibration file gives back what was kept, to the bit: its values, the parts of each
// uncertainty by source, an unknown one as unknown, where it came from and the stated
// uncertainties; what is not such a file is said, with the line.
TEST(CalibrationFile, GivesBackWhatWasKept) {
    core::StoredCalibration kept;
    kept.calibration.C_P = 407.5745579164343;
    kept.calibration.ALPHA = 0.050527675587408616;
    kept.calibration.P0 = 1.25e-4;
    kept.calibration.uC_P = core::ErrorParts(core::ErrorSource::LineScatter, 0.3903041107730525);
    (*kept.calibration.uC_P)[core::ErrorSource::Resistance] = 4.075745579164343;
    kept.calibration.uALPHA.reset();
    kept.calibration.uP0 = core::ErrorParts();
    kept.source = QStringLiteral("the method's, from calibration.txt (heating line 620–880 s, cooling curve 1000–6000 s)");
    kept.instruments = {0.046, 0.005, 0.01, 0.002, 0.05};
    const QByteArray text = core::calibrationFileText(kept);
    EXPECT_TRUE(text.startsWith("warmbox calibration 1\n"));
    const core::Result<core::StoredCalibration> read = core::readCalibrationFile(text);
    ASSERT_TRUE(read) << read.error().reason.toStdString();
    EXPECT_EQ(read->calibration.C_P, kept.calibration.C_P);
    EXPECT_EQ(read->calibration.ALPHA, kept.calibration.ALPHA);
    EXPECT_EQ(read->calibration.P0, kept.calibration.P0);
    ASSERT_TRUE(read->calibration.uC_P);
    for (int s = 0; s < core::ERROR_SOURCES; ++s)
        EXPECT_EQ((*read->calibration.uC_P)[static_cast<core::ErrorSource>(s)],
                  (*kept.calibration.uC_P)[static_cast<core::ErrorSource>(s)]);
    EXPECT_FALSE(read->calibration.uALPHA) << "unknown stays unknown";
    ASSERT_TRUE(read->calibration.uP0);
    EXPECT_EQ(read->calibration.uP0->total(), 0);
    EXPECT_EQ(read->source, kept.source);
    EXPECT_EQ(read->instruments, kept.instruments);

    const struct {
        QByteArray contents;
        const char* reason;
    } bad[] = {{"R= 4.600\n%Time\n", "it does not begin with \"warmbox calibration 1\""},
               {"warmbox calibration 2\nC_p = 1\nalpha = 1\n", "its format 2 is not known"},
               {"warmbox calibration 1\nalpha = 0.05\n", "it gives no C_p or no alpha"},
               {"warmbox calibration 1\nC_p = lots\nalpha = 0.05\n", "line 2 holds no number for C_p"},
               {"warmbox calibration 1\nC_p = 400\nalpha = 0.05\ncolour = red\n", "line 4 holds \"colour\""},
               {"warmbox calibration 1\nC_p = 400\nalpha = 0.05\nstated u(R) = -1\n", "line 4 holds no uncertainty"},
               {"warmbox calibration 1\nC_p = 400\nalpha = 0.05\nu(C_p) from Luck = 1\n", "line 4 names no known source"},
               {"warmbox calibration 1\nC_p = -400\nalpha = 0.05\n", "must be positive"}};
    for (const auto& c : bad) {
        const core::Result<core::StoredCalibration> refused = core::readCalibrationFile(c.contents);
        ASSERT_FALSE(refused) << c.reason;
        EXPECT_TRUE(refused.error().reason.contains(QString::fromUtf8(c.reason))) << refused.error().reason.toStdString();
    }
}
