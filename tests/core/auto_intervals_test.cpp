// Intervals placed by the program against hand-placed ones, on recordings of the
// calorimeter model with other heating times, powers and lengths than the examples.
#include "analysis/auto_intervals.h"
#include "analysis/evaluation_session.h"
#include "report/step_text.h"
#include "sim/example_runs.h"

#include <gtest/gtest.h>

#include <random>

#include <cmath>

using namespace core;

namespace {

struct Recording {
    const char* name;
    double heaterOn, heaterOff, volts, end;
};

void PrintTo(const Recording& r, std::ostream* out) { *out << r.name; }

// A calibration recorded like the laboratory program would, one sample per second.
void record(const Recording& r, Measurement& m) {
    sim::CalorimeterModel model(sim::CalorimeterParameters{});
    m.DATANUM = 0;
    for (int second = 1; second <= r.end; ++second) {
        if (second == static_cast<int>(r.heaterOn) + 1) model.setHeaterVoltage(r.volts);
        if (second == static_cast<int>(r.heaterOff) + 1) model.setHeaterVoltage(0.0);
        model.advance(1.0);
        m.DATA_LIST[++m.DATANUM] = sim::readSample(model);
    }
}

// C_p and α of the three calibrating steps on these intervals.
std::pair<double, double> calibrate(EvaluationSession& session, const StepIntervals& intervals) {
    for (AnalysisStep step : {AnalysisStep::Baseline, AnalysisStep::HeatingLine, AnalysisStep::CoolingCurve}) {
        const std::optional<Interval>& i = intervals[static_cast<std::size_t>(step)];
        EXPECT_TRUE(i.has_value());
        if (!i) return {0, 0};
        EXPECT_TRUE(session.evaluate(step, {i->first, i->second}).succeeded());
    }
    return {session.analysis().C_P, session.analysis().ALPHA};
}

class AutoIntervals : public ::testing::TestWithParam<Recording> {};

} // namespace

TEST_P(AutoIntervals, GiveWhatHandPlacedOnesGive) {
    const Recording& r = GetParam();
    EvaluationSession session;
    session.startRun();
    record(r, session.measurement());
    const core::PlacedIntervals placed = placeIntervals(session.measurement());
    for (const QString& problem : placed.problems) EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    // As a careful user marks them: the baseline well before the heating, the heating line
    // 20 s inside it, the cooling from 100 s after the heater is off.
    const StepIntervals byHand = {Interval{50, r.heaterOn - 50}, Interval{r.heaterOn + 20, r.heaterOff - 20},
                                  Interval{r.heaterOff + 100, r.end}, std::nullopt};
    const auto [handC, handAlpha] = calibrate(session, byHand);
    session.startRun();
    record(r, session.measurement());
    const auto [autoC, autoAlpha] = calibrate(session, placed.intervals);
    EXPECT_NEAR(autoC / handC, 1.0, 0.006);
    EXPECT_NEAR(autoAlpha / handAlpha, 1.0, 0.02);
    const std::optional<Interval>& integral = placed.intervals[static_cast<std::size_t>(AnalysisStep::Integral)];
    ASSERT_TRUE(integral);
    EXPECT_LT(integral->first, r.heaterOn);
    EXPECT_EQ(integral->second, session.measurement().DATA_LIST[session.measurement().DATANUM].MTIME);
}

INSTANTIATE_TEST_SUITE_P(Recordings, AutoIntervals,
                         ::testing::Values(Recording{"examples_like", 600, 900, 3.0, 6000},
                                           Recording{"late_long_heating", 1500, 2100, 2.0, 9000},
                                           Recording{"early_strong_heating", 300, 480, 4.5, 4000},
                                           Recording{"short_run", 400, 600, 3.0, 2500}),
                         [](const ::testing::TestParamInfo<Recording>& info) { return std::string(info.param.name); });

// A sample: the baseline before the temperature step and the integral from its end; and
// what cannot be placed is said, per step.
TEST(AutoIntervalsOfASample, AroundTheTemperatureStep) {
    EvaluationSession session;
    session.startRun();
    sim::sampleRun(sim::CalorimeterParameters{}, session.measurement());
    const core::PlacedIntervals placed = placeIntervals(session.measurement());
    const std::optional<Interval>& base = placed.intervals[static_cast<std::size_t>(AnalysisStep::Baseline)];
    const std::optional<Interval>& integral = placed.intervals[static_cast<std::size_t>(AnalysisStep::Integral)];
    ASSERT_TRUE(base && integral);
    EXPECT_GT(base->first, 0);
    EXPECT_LT(base->second, 600) << "before the heat is released";
    EXPECT_GT(base->second, 400);
    EXPECT_EQ(integral->first, base->second);
    EXPECT_FALSE(placed.intervals[static_cast<std::size_t>(AnalysisStep::HeatingLine)]);

    // Flat: no heating and no step.
    Measurement& m = session.measurement();
    for (std::int32_t k = 1; k <= m.DATANUM; ++k) m.DATA_LIST[k].T = 20.5 + 0.005 * ((k * 7919) % 11 - 5) / 5.0;
    const core::PlacedIntervals flat = placeIntervals(m);
    EXPECT_EQ(flat.problems[static_cast<std::size_t>(AnalysisStep::Baseline)],
              "the measurement holds no heating and no temperature step");
    // Heating to the end: no cooling to fit.
    session.startRun();
    record({"heats_to_the_end", 600, 5999, 3.0, 6000}, m);
    EXPECT_EQ(placeIntervals(m).problems[static_cast<std::size_t>(AnalysisStep::CoolingCurve)],
              "the measurement ends too soon after the heating");
}

// A Newton cooling run (no heater: hot water cooling towards the room) is placed as one
// cooling curve from its top to the end, every second with a fine sensor, with a 0.1 °C
// sensor (whose single steps are no temperature step) and by hand every 5 min; its fit
// then gives the model's β = α/C.
TEST(AutoIntervalsOfACoolingRun, FromTheTopToTheEnd) {
    struct Run {
        const char* name;
        double every, end, resolution; // resolution 0: unquantized
    };
    for (const Run& r : {Run{"every second", 1, 20000, 0}, Run{"0.1 °C sensor", 1, 20000, 0.1},
                         Run{"by hand every 5 min", 300, 4800, 0.1}}) {
        sim::CalorimeterParameters p;
        p.start = 60;
        sim::CalorimeterModel model(p);
        EvaluationSession session;
        session.startRun();
        Measurement& m = session.measurement();
        for (double t = r.every; t <= r.end; t += r.every) {
            model.advance(r.every);
            DATA_T& sample = m.DATA_LIST[++m.DATANUM] = sim::readSample(model);
            if (r.resolution > 0) sample.T = std::round(sample.T / r.resolution) * r.resolution;
        }
        const PlacedIntervals placed = placeIntervals(m);
        for (AnalysisStep step : {AnalysisStep::Baseline, AnalysisStep::HeatingLine, AnalysisStep::Integral}) {
            EXPECT_FALSE(placed.intervals[static_cast<std::size_t>(step)]) << r.name;
            EXPECT_TRUE(placed.problems[static_cast<std::size_t>(step)].isEmpty()) << r.name;
        }
        const std::optional<Interval> cooling = placed.intervals[static_cast<std::size_t>(AnalysisStep::CoolingCurve)];
        ASSERT_TRUE(cooling) << r.name << ": " << placed.problems[2].toStdString();
        EXPECT_LE(cooling->first, 0.2 * r.end) << r.name;
        EXPECT_EQ(cooling->second, m.last().MTIME) << r.name;
        const PressResult fit = session.evaluateCooling({cooling->first, cooling->second});
        ASSERT_TRUE(fit.succeeded()) << r.name << ": " << pressMessage(fit).toStdString();
        EXPECT_NEAR(session.analysis().BETA / (p.lossCoefficient / p.heatCapacity), 1.0, 0.05) << r.name;
    }
}

// Cooling-only runs as students record them with a digital thermometer of 0.1 °C, every
// second or 16 times by hand, made here apart from the model: a falling curve from its
// start is a cooling curve, never a baseline before a "step". Every second, β lies within
// 5 % in every run; by hand the ± is honest, β within 2u in at least 95 % of runs.
TEST(AutoIntervalsOfACoolingRun, CoarseSensorsMonteCarlo) {
    struct Setup {
        const char* name;
        double amplitude, tau, duration, every, within5, within2u; // fractions of runs, at least
    };
    const Setup setups[] = {
        {"every second, slow", 10, 3000, 3600, 1, 1.0, 1.0},
        {"every second, fast", 15, 1500, 3600, 1, 1.0, 1.0},
        {"16 readings by hand", 8, 2000, 960, 64, 0.0, 0.95},
    };
    constexpr int RUNS = 30;
    for (const Setup& s : setups) {
        int within5 = 0, within2u = 0;
        for (int seed = 1; seed <= RUNS; ++seed) {
            std::mt19937 draw(static_cast<unsigned>(seed));
            std::normal_distribution<double> noise(0, 0.01);
            EvaluationSession session;
            session.startRun();
            Measurement& m = session.measurement();
            for (double t = 0; t <= s.duration; t += s.every) {
                DATA_T& sample = m.DATA_LIST[++m.DATANUM];
                sample.MTIME = t;
                sample.T = std::round((20.5 + s.amplitude * std::exp(-t / s.tau) + noise(draw)) * 10) / 10;
                sample.T_OUT = std::round((20.5 + noise(draw)) * 10) / 10;
            }
            const PlacedIntervals placed = placeIntervals(m);
            ASSERT_FALSE(placed.intervals[static_cast<std::size_t>(AnalysisStep::Baseline)]) << s.name << ", run " << seed;
            const std::optional<Interval> cooling = placed.intervals[static_cast<std::size_t>(AnalysisStep::CoolingCurve)];
            ASSERT_TRUE(cooling) << s.name << ", run " << seed;
            EXPECT_EQ(cooling->first, 0) << s.name << ": from the first reading";
            ASSERT_TRUE(session.evaluateCooling({cooling->first, cooling->second}).succeeded()) << s.name;
            const double beta = session.analysis().BETA, truth = 1 / s.tau;
            within5 += std::fabs(beta / truth - 1) < 0.05;
            within2u += std::fabs(beta - truth) < 2 * *session.analysis().u.BETA;
        }
        EXPECT_GE(within5, s.within5 * RUNS) << s.name;
        EXPECT_GE(within2u, s.within2u * RUNS) << s.name;
    }
}

// A solution-calorimetry lab in one file: a salt dissolves (its heat, here −300 J, taken
// over a minute from 300 s), then an electric calibration heats from 900 s to 1200 s. The
// baseline is placed where the curve holds still, before the process, the integral over
// the process, the heating line on the heating: C_p comes out as without the process.
namespace {

// One second after another of the model: heating between the two times, a process
// releasing `joules` over a minute from `processAt`; and the intervals --auto places on it.
struct PlacedLab {
    EvaluationSession session;
    PlacedIntervals placed;

    PlacedLab(int seconds, std::pair<int, int> heating, int processAt, double joules) {
        session.startRun();
        Measurement& m = session.measurement();
        sim::CalorimeterModel model{sim::CalorimeterParameters{}};
        for (int second = 1; second <= seconds; ++second) {
            if (second == processAt + 1) model.releaseHeat(joules, 60);
            model.setHeaterVoltage(second > heating.first && second <= heating.second ? sim::CALIBRATION_VOLTAGE : 0);
            model.advance(1);
            m.DATA_LIST[++m.DATANUM] = sim::readSample(model);
        }
        placed = session.placeIntervals();
    }
    const std::optional<Interval>& interval(AnalysisStep step) const {
        return placed.intervals[static_cast<std::size_t>(step)];
    }
    // Evaluates each step on its placed interval.
    void evaluate(std::initializer_list<AnalysisStep> steps) {
        for (AnalysisStep step : steps) {
            const Interval times = *interval(step);
            ASSERT_TRUE(session.evaluate(step, {times.first, times.second}).succeeded()) << stepOption(step).toStdString();
        }
    }
};

} // namespace

TEST(AutoIntervals, AProcessBeforeTheCalibrationHeating) {
    PlacedLab lab(6000, {900, 1200}, 300, -300);
    ASSERT_TRUE(lab.interval(AnalysisStep::Baseline)) << lab.placed.problems[0].toStdString();
    EXPECT_LT(lab.interval(AnalysisStep::Baseline)->second, 300) << "before the process";
    ASSERT_TRUE(lab.interval(AnalysisStep::Integral));
    EXPECT_LT(lab.interval(AnalysisStep::Integral)->first, 300);
    EXPECT_GT(lab.interval(AnalysisStep::Integral)->second, 360);
    EXPECT_LE(lab.interval(AnalysisStep::Integral)->second, 900) << "over the process, not the heating";
    ASSERT_TRUE(lab.interval(AnalysisStep::HeatingLine));
    EXPECT_GT(lab.interval(AnalysisStep::HeatingLine)->first, 900);
    EXPECT_LT(lab.interval(AnalysisStep::HeatingLine)->second, 1200);
    lab.evaluate({AnalysisStep::Baseline, AnalysisStep::HeatingLine});
    const double truth = sim::CalorimeterParameters{}.heatCapacity;
    EXPECT_NEAR(lab.session.analysis().C_P, truth, 0.03 * truth);
}

// The calibration first, then the process (the heater from 300 s to 600 s, a salt from
// 4000 s): the cooling curve ends where the process starts, and the integral runs over the
// process to the end; Q is the process's heat.
TEST(AutoIntervals, AProcessAfterTheCalibrationHeating) {
    PlacedLab lab(8000, {300, 600}, 4000, -300);
    for (AnalysisStep step : ANALYSIS_STEPS)
        ASSERT_TRUE(lab.interval(step)) << lab.placed.problems[static_cast<std::size_t>(step)].toStdString();
    EXPECT_LT(lab.interval(AnalysisStep::Baseline)->second, 300);
    EXPECT_LT(lab.interval(AnalysisStep::CoolingCurve)->second, 4000) << "before the process";
    EXPECT_GT(lab.interval(AnalysisStep::CoolingCurve)->second, 3500);
    EXPECT_EQ(lab.interval(AnalysisStep::Integral)->first, lab.interval(AnalysisStep::CoolingCurve)->second);
    lab.evaluate({AnalysisStep::Baseline, AnalysisStep::HeatingLine, AnalysisStep::CoolingCurve, AnalysisStep::Integral});
    EXPECT_NEAR(lab.session.analysis().Q, -300, 15);
}
