// The reported uncertainties against the spread of the results over many noisy runs of
// the calorimeter model: a calibration (baseline, heating line, cooling curve) and a
// sample measurement (its own baseline for the sensor noise, then the heat integral with
// the calibration), each run with its own noise.
#include "core/evaluation_session.h"
#include "sim/example_runs.h"

#include <gtest/gtest.h>

#include <cmath>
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
};

Results monteCarlo(double noise, int runs) {
    Results r;
    for (int run = 1; run <= runs; ++run) {
        EvaluationSession session;
        sim::CalorimeterParameters p;
        p.noise = noise;
        p.seed = static_cast<unsigned>(run);
        session.startRun();
        sim::calibrationRun(p, session.measurement());
        for (const auto& [step, times] : {std::pair{AnalysisStep::Base, MarkerPositions{50, 550}},
                                          std::pair{AnalysisStep::Linear, MarkerPositions{620, 880}},
                                          std::pair{AnalysisStep::Exp, MarkerPositions{1000, 6000}}})
            EXPECT_TRUE(session.evaluate(step, times).message.isEmpty());
        const AnalysisState calibration = session.analysis();
        r.C_P.add(calibration.C_P, calibration.u.C_P);
        r.ALPHA.add(calibration.ALPHA, calibration.u.ALPHA);

        p.seed = static_cast<unsigned>(100000 + run);
        session.startRun();
        sim::sampleRun(p, session.measurement());
        EXPECT_TRUE(session.evaluate(AnalysisStep::Base, {50, 550}).message.isEmpty());
        session.setCalibration(calibration.C_P_BASE, calibration.ALPHA_BASE, calibration.u.C_P_BASE,
                               calibration.u.ALPHA_BASE);
        EXPECT_TRUE(session.evaluate(AnalysisStep::Integral, {550, 4000}).message.isEmpty());
        r.Q.add(session.analysis().Q, session.analysis().u.Q);
    }
    return r;
}

} // namespace

// Where the sensor noise dominates, the mean reported uncertainty is the spread within 20 %.
TEST(Uncertainty, AgreesWithTheSpreadOfNoisyRuns) {
    const Results r = monteCarlo(0.01, 120);
    for (const auto& [name, spread] : {std::pair{"C_P", &r.C_P}, std::pair{"ALPHA", &r.ALPHA}, std::pair{"Q", &r.Q}}) {
        const double ratio = spread->meanUncertainty() / spread->sd();
        std::printf("noise 0.01 °C: %s spread %.4g, mean uncertainty %.4g, ratio %.3f\n", name, spread->sd(),
                    spread->meanUncertainty(), ratio);
        EXPECT_NEAR(ratio, 1.0, 0.2) << name;
    }
}

// With little noise the residuals also hold the misfit of the straight heating line and
// the single exponential: the report may be larger than the spread, never much smaller.
TEST(Uncertainty, NeverFallsShortOfTheSpreadWhenNoiseIsSmall) {
    const Results r = monteCarlo(0.0005, 60);
    for (const auto& [name, spread] : {std::pair{"C_P", &r.C_P}, std::pair{"ALPHA", &r.ALPHA}, std::pair{"Q", &r.Q}}) {
        const double ratio = spread->meanUncertainty() / spread->sd();
        std::printf("noise 0.0005 °C: %s spread %.4g, mean uncertainty %.4g, ratio %.3f\n", name, spread->sd(),
                    spread->meanUncertainty(), ratio);
        EXPECT_GE(ratio, 0.8) << name;
    }
}
