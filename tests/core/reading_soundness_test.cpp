// Wild readings, against model runs with the faults that real sensors have: single spikes
// and runs of them (a burst, a dropout to 0 °C), on a ramp and at the ends of the file, in
// the calorimeter's and the outside column, and an outside sensor that reads one value
// throughout. Each is named where it is, and every result stays within half its
// uncertainty of the clean run's, or is refused with the reason; clean runs on fine and
// coarse sensors, with white and correlated noise, hold none.
#include "analysis/auto_intervals.h"
#include "analysis/energy_balance.h"
#include "analysis/evaluation_session.h"
#include "analysis/reading_soundness.h"
#include "measurement/measurement_file.h"
#include "report/step_text.h"
#include "sim/example_runs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace core;

namespace {

struct Sensor {
    double noise, correlation, resolution; // resolution 0: unquantized
    unsigned seed;
};

std::unique_ptr<Measurement> modelRun(const Sensor& sensor, bool calibrationRun = true) {
    sim::CalorimeterParameters p;
    p.noise = sensor.noise;
    p.noiseCorrelation = sensor.correlation;
    p.seed = sensor.seed;
    auto m = std::make_unique<Measurement>();
    if (calibrationRun) sim::calibrationRun(p, *m);
    else sim::sampleRun(p, *m);
    if (sensor.resolution > 0)
        for (std::int32_t k = 1; k <= m->DATANUM; ++k) {
            m->DATA_LIST[k].T = std::round(m->DATA_LIST[k].T / sensor.resolution) * sensor.resolution;
            m->DATA_LIST[k].T_OUT = std::round(m->DATA_LIST[k].T_OUT / sensor.resolution) * sensor.resolution;
        }
    return m;
}

// A measurement loaded through its file, as a user loads it.
struct Loaded {
    QTemporaryDir dir;
    EvaluationSession session;
    explicit Loaded(const Measurement& m) {
        const QString file = dir.filePath("run.txt");
        EXPECT_TRUE(writeMeasurementFile(file, 4.6, m));
        EXPECT_TRUE(session.load(file).ok());
    }
};

// The four results of the method on the calibration run, and Q of the sample run with
// that calibration; each with its uncertainty, or the reason it was refused.
struct Results {
    double C_P = NAN, uC_P = NAN, ALPHA = NAN, uALPHA = NAN, Q = NAN, uQ = NAN;
    QString refused;
};

Results evaluate(const Measurement& calibrationRun, const Measurement& sampleRun) {
    Results r;
    Loaded calibration(calibrationRun);
    EvaluationSession& cal = calibration.session;
    for (const auto& [step, times] : {std::pair{AnalysisStep::Baseline, MarkerPositions{50, 550}},
                                      std::pair{AnalysisStep::HeatingLine, MarkerPositions{620, 880}},
                                      std::pair{AnalysisStep::CoolingCurve, MarkerPositions{1000, 6000}}}) {
        const PressResult ran = cal.evaluate(step, times);
        if (!ran.succeeded()) r.refused += pressMessage(ran);
    }
    r.C_P = cal.analysis().C_P;
    r.uC_P = cal.analysis().u.C_P.value_or(NAN);
    r.ALPHA = cal.analysis().ALPHA;
    r.uALPHA = cal.analysis().u.ALPHA.value_or(NAN);
    // The sample's own baseline, then the calibration (a first "Fit base" would set it
    // aside), then its integral: as warmbox-eval --calibration does.
    Loaded sample(sampleRun);
    const Calibration calibrated = cal.analysis().calibration();
    for (const auto& [step, times] : {std::pair{AnalysisStep::Baseline, MarkerPositions{50, 550}},
                                      std::pair{AnalysisStep::Integral, MarkerPositions{550, 4000}}}) {
        if (step == AnalysisStep::Integral) sample.session.setCalibration(calibrated);
        const PressResult ran = sample.session.evaluate(step, times);
        if (!ran.succeeded()) r.refused += pressMessage(ran);
    }
    r.Q = sample.session.analysis().Q;
    r.uQ = sample.session.analysis().u.Q.value_or(NAN);
    return r;
}

const Sensor SENSORS[] = {
    {0.005, 0, 0, 1},   {0.005, 0, 0, 2},   {0.01, 0.9, 0, 3}, // fine, white and AR(1)
    {0.005, 0, 0.1, 4}, {0.005, 0.5, 0.1, 5},                  // a 0.1 °C sensor
    {0.005, 0, 0.01, 6},
};

} // namespace

// Clean runs hold no wild reading and no stuck sensor, and the readings that results take
// are the measurement itself.
TEST(ReadingSoundness, CleanRunsGiveNoFalseAlarm) {
    for (const Sensor& sensor : SENSORS)
        for (const bool calibrationRun : {true, false}) {
            const auto m = modelRun(sensor, calibrationRun);
            const ReadingSoundness sound = assessReadings(*m);
            EXPECT_TRUE(sound.wild.empty()) << "seed " << sensor.seed << ": " << sound.wild.size() << ", first at "
                                            << (sound.wild.empty() ? 0 : sound.wild.front().sample);
            EXPECT_FALSE(sound.outsideStuck);
            EXPECT_EQ(&sound.readings(*m), m.get());
        }
}

// Each fault of a real sensor, on a fine and a coarse sensor: found where it is, and the
// results of the method stay within half their uncertainty of the clean run's, or are
// refused with the reason.
TEST(ReadingSoundness, FaultsAreFoundAndMoveNoResult) {
    struct Fault {
        const char* name;
        bool inCalibration; // else in the sample run
        std::function<void(Measurement&)> apply;
        std::vector<std::int32_t> wild; // the samples named
        const char* refusal;            // part of the reason, where the result is refused
        // How far a result may move, in its uncertainties: half, unless the wild reading is
        // one that a result takes alone (ΔT an end of the integral), whose estimate then
        // stands for a reading with noise of its own.
        double units = 0.5;
    };
    auto setT = [](std::int32_t first, std::int32_t count, double value) {
        return [=](Measurement& m) {
            for (std::int32_t k = first; k < first + count; ++k) m.DATA_LIST[k].T = value;
        };
    };
    auto range = [](std::int32_t first, std::int32_t count) {
        std::vector<std::int32_t> samples;
        for (std::int32_t k = first; k < first + count; ++k) samples.push_back(k);
        return samples;
    };
    const Fault faults[] = {
        {"twelve samples at 999 °C in the integral", false, setT(1500, 12, 999), range(1500, 12), nullptr},
        {"three samples at 850 °C in the cooling", true, setT(2000, 3, 850), range(2000, 3), nullptr},
        {"two adjacent wild samples", true, [](Measurement& m) { m.DATA_LIST[3000].T += 3, m.DATA_LIST[3001].T += 3; },
         range(3000, 2), nullptr},
        {"a dropout: five samples at 0 °C", false, setT(2500, 5, 0), range(2500, 5), nullptr},
        {"999.9 °C on the heating ramp", true, setT(750, 1, 999.9), range(750, 1), nullptr},
        {"a spike as the heater switches off", true, [](Measurement& m) { m.DATA_LIST[901].T += 2; }, range(901, 1),
         nullptr},
        {"a wild sample at the integral's end", false, setT(4000, 1, 999), range(4000, 1), nullptr, 1.0},
        {"a wild first sample of the file", true, setT(1, 1, 999), range(1, 1), nullptr},
        {"a wild outside temperature of 1e300", false, [](Measurement& m) { m.DATA_LIST[1800].T_OUT = 1e300; },
         range(1800, 1), nullptr},
        {"an outside temperature 500 °C off", false, [](Measurement& m) { m.DATA_LIST[1800].T_OUT += 500; },
         range(1800, 1), nullptr},
        {"an unplugged outside sensor", false,
         [](Measurement& m) {
             for (std::int32_t k = 1; k <= m.DATANUM; ++k) m.DATA_LIST[k].T_OUT = 0;
         },
         {}, "its sensor gives no reading"},
    };
    for (const Sensor& sensor : {SENSORS[0], SENSORS[3]}) {
        const auto calibration = modelRun(sensor), sample = modelRun(sensor, false);
        const Results clean = evaluate(*calibration, *sample);
        ASSERT_TRUE(clean.refused.isEmpty()) << clean.refused.toStdString();
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(fault.name) + (sensor.resolution > 0 ? ", 0.1 °C sensor" : ", fine sensor"));
            auto faulty = std::make_unique<Measurement>(fault.inCalibration ? *calibration : *sample);
            fault.apply(*faulty);
            const ReadingSoundness sound = assessReadings(*faulty);
            std::vector<std::int32_t> named;
            for (const WildReading& w : sound.wild) named.push_back(w.sample);
            EXPECT_EQ(named, fault.wild);
            const Results r = fault.inCalibration ? evaluate(*faulty, *sample) : evaluate(*calibration, *faulty);
            if (fault.refusal) {
                EXPECT_TRUE(r.refused.contains(fault.refusal)) << r.refused.toStdString();
                continue;
            }
            EXPECT_TRUE(r.refused.isEmpty()) << r.refused.toStdString();
            EXPECT_NEAR(r.C_P, clean.C_P, fault.units * clean.uC_P);
            EXPECT_NEAR(r.ALPHA, clean.ALPHA, fault.units * clean.uALPHA);
            EXPECT_NEAR(r.Q, clean.Q, fault.units * clean.uQ);
        }
    }
}

// --auto places the intervals and the energy balance fits as on the clean recording,
// whatever wild readings it holds; a reading of 1e20 °C does not move the balance either.
TEST(ReadingSoundness, AutoAndTheEnergyBalanceAreNotLed) {
    const auto clean = modelRun(SENSORS[0]);
    const PlacedIntervals cleanPlaced = placeIntervals(*clean);
    const EnergyBalanceResult cleanBalance = energyBalance(*clean, 4.6);
    ASSERT_TRUE(cleanBalance);
    for (const double wild : {999.9, 1e20}) {
        auto spiked = std::make_unique<Measurement>(*clean);
        spiked->DATA_LIST[1501].T = wild;
        for (std::int32_t k = 3000; k < 3004; ++k) spiked->DATA_LIST[k].T = 0;
        const PlacedIntervals placed = placeIntervals(*spiked);
        for (std::size_t step = 0; step < 4; ++step) {
            ASSERT_EQ(placed.intervals[step].has_value(), cleanPlaced.intervals[step].has_value()) << step;
            EXPECT_EQ(placed.intervals[step]->first, cleanPlaced.intervals[step]->first) << step;
            EXPECT_EQ(placed.intervals[step]->second, cleanPlaced.intervals[step]->second) << step;
        }
        const EnergyBalanceResult balance = energyBalance(*spiked, 4.6);
        ASSERT_TRUE(balance);
        EXPECT_NEAR(balance->C_P, cleanBalance->C_P, 0.1 * cleanBalance->uC_P) << wild;
        EXPECT_NEAR(balance->ALPHA, cleanBalance->ALPHA, 0.1 * cleanBalance->uALPHA) << wild;
    }
}

// Said with their time and line in the file, a run as one, and what is done with them.
TEST(ReadingSoundness, AreSaidOnceWithTheirLine) {
    auto spiked = modelRun(SENSORS[0]);
    const double single = spiked->DATA_LIST[1501].T;
    spiked->DATA_LIST[1501].T = 999.9;
    for (std::int32_t k = 3000; k < 3005; ++k) spiked->DATA_LIST[k].T = 0;
    spiked->DATA_LIST[4000].T_OUT += 50;
    Loaded loaded(*spiked);
    const QStringList said = loaded.session.readingWarnings();
    ASSERT_EQ(said.size(), 4) << said.join('\n').toStdString();
    EXPECT_EQ(said[0], QStringLiteral("The sample at %1 s (line 1503) lies %2 °C off its neighbours")
                           .arg(QString::number(spiked->DATA_LIST[1501].MTIME, 'g', 6))
                           .arg(QString::number(999.9 - loaded.session.unsoundReadings()[0].local, 'g', 3)));
    EXPECT_NEAR(loaded.session.unsoundReadings()[0].local, single, 0.05);
    EXPECT_TRUE(said[1].startsWith(QStringLiteral("The 5 samples from %1 s to %2 s (lines 3002 to 3006) lie up to ")
                                       .arg(spiked->DATA_LIST[3000].MTIME)
                                       .arg(spiked->DATA_LIST[3004].MTIME)))
        << said[1].toStdString();
    EXPECT_TRUE(said[2].startsWith(QStringLiteral("The outside temperature at %1 s (line 4002) lies 50")
                                       .arg(spiked->DATA_LIST[4000].MTIME)))
        << said[2].toStdString();
    EXPECT_EQ(said[3], "Each wild reading is left out: every result takes the curve's local value in its place.");
    EXPECT_EQ(loaded.session.unsoundReadings().size(), 7u);
}

// A sensor that rounds to 0.1 °C: a baseline may fit the rounded readings exactly, yet no
// uncertainty falls below what rounding allows (u(ΔT) ≥ q/√6), and Q from the rounded
// readings lies within two of its uncertainties of Q from the true ones.
TEST(ReadingSoundness, ACoarseSensorsResolutionHoldsTheUncertainty) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const Sensor fine{0.002, 0, 0, seed}, coarse{0.002, 0, 0.1, seed};
        const auto calibration = modelRun(fine), sample = modelRun(fine, false);
        const auto roundedCalibration = modelRun(coarse), roundedSample = modelRun(coarse, false);
        EXPECT_NEAR(assessReadings(*roundedSample).resolution.T, 0.1, 1e-9);
        const Results truth = evaluate(*calibration, *sample), rounded = evaluate(*roundedCalibration, *roundedSample);
        ASSERT_TRUE(rounded.refused.isEmpty()) << rounded.refused.toStdString();
        Loaded loaded(*roundedSample);
        ASSERT_TRUE(loaded.session.evaluate(AnalysisStep::Baseline, {50, 550}).succeeded());
        EXPECT_GE(*loaded.session.analysis().u.A0, 0.1 / std::sqrt(6.0) / 499 * (1 - 1e-12));
        loaded.session.setCalibration(Calibration{400, 0.05, ErrorParts(), ErrorParts()});
        ASSERT_TRUE(loaded.session.evaluate(AnalysisStep::Integral, {550, 4000}).succeeded());
        EXPECT_GE(*loaded.session.analysis().u.DELTAT, 0.1 / std::sqrt(6.0) * (1 - 1e-12));
        EXPECT_NEAR(rounded.Q, truth.Q, 2 * rounded.uQ);
    }
}
