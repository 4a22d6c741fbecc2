#include "numerics/decay_passes.h"
#include "numerics/fit.h"
#include "numerics/nlfit.h"
#include "numerics/solver_state.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

using namespace numerics;

namespace {

double decay(double X, const TVector& B) { return std::exp(-B[2] * X) * B[1] + B[3]; }

void decayDerivatives(double X, double Y, const TVector& B, const TVector& D) {
    if (Y < -1e-10) return;
    const double e = std::exp(-B[2] * X);
    D[1] = e;
    D[2] = e * (-X * B[1]);
    D[3] = 1.0;
}

struct DecaySamples {
    TVector x, y;
    int n = 0;
};

// Times t0 + k·step, written to six decimals as the instrument's files hold them, with an
// optional jitter; a cooling curve with sensor noise.
DecaySamples grid(int n, double t0, double step, double jitter = 0, unsigned seed = 3) {
    DecaySamples o;
    o.n = n;
    DIMVECTOR(o.x, n);
    DIMVECTOR(o.y, n);
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> shake(-jitter, jitter);
    std::normal_distribution<double> noise(0, 0.01);
    for (int k = 1; k <= n; ++k) {
        o.x[k] = std::round((t0 + (k - 1) * step + shake(gen)) * 1e6) / 1e6;
        o.y[k] = 20.5 + 12 * std::exp(-4e-4 * o.x[k]) + noise(gen);
    }
    return o;
}

// The times and temperatures of samples first..last of an example measurement file.
DecaySamples example(const std::string& name, int first, int last) {
    std::ifstream file(std::string(EXAMPLES_DIR) + "/" + name);
    std::string line;
    std::getline(file, line);
    std::getline(file, line);
    DecaySamples o;
    o.n = last - first + 1;
    DIMVECTOR(o.x, o.n);
    DIMVECTOR(o.y, o.n);
    for (int k = 1; k <= last && std::getline(file, line); ++k) {
        if (k < first) continue;
        std::istringstream(line) >> o.x[k - first + 1] >> o.y[k - first + 1];
    }
    return o;
}

void coolingBounds() {
    SETPARAMBOUNDS(1, 0.01, 1000);
    SETPARAMBOUNDS(2, 0, 1e12);
    SETPARAMBOUNDS(3, 0.01, 1000);
}

TVector parameters(double amplitude, double rate, double asymptote) {
    TVector b;
    DIMVECTOR(b, 3);
    b[1] = amplitude;
    b[2] = rate;
    b[3] = asymptote;
    return b;
}

// A half gradient and Gauss–Newton matrix of the three parameters, for a pass to fill.
struct GaussNewton {
    TVector g;
    TMatrix h;
    GaussNewton() {
        DIMVECTOR(g, 3);
        DIMMATRIX(h, 3, 3);
    }
};

void prepare(const DecaySamples& o) {
    SETGLOBALVAR(decay, decayDerivatives, o.x, o.y, 1, o.n, 1, 3);
    prepareDecayPasses(o.x, o.y, 1, o.n);
}

} // namespace

// Every exponential of a pass is within a few units in the last place of exp's own, plus
// what the rounding of a time to its grid moves it; off the grid it is exp's own. Read as
// the model values of the decay 1·e^(−rate·x) + 0, which are its exponentials exactly.
TEST(DecayPasses, ExponentialsWithinTheirBound) {
    SETPARAMBOUNDS(1, 0.5, 2);
    SETPARAMBOUNDS(2, -1, 10);
    SETPARAMBOUNDS(3, -1, 1);
    const struct {
        const char* name;
        DecaySamples o;
        bool exact; // no block on the grid: exp per observation
    } grids[] = {{"whole seconds", grid(20000, 1000, 1), false},
                 {"tenths from 1000 s", grid(5000, 1000, 0.1), false},
                 {"half seconds from 0", grid(3000, 0, 0.5), false},
                 {"a clock that jitters", grid(3000, 10, 1, 1e-3), true},
                 {"negative times", grid(2000, -5000, 1), false}};
    for (const auto& g : grids) {
        prepare(g.o);
        for (const double rate : {0.0, 1e-5, 4e-4, 0.01, 0.3, 5.0, -1e-3}) {
            // Exponentials that overflow take the sum past its ceiling, where the pass stops.
            if (DECAY_OBJFUNC(parameters(1, rate, 0)) == MAX_FUNC) continue;
            const double* e = GYCALC.data();
            for (int k = 1; k <= g.o.n; ++k) {
                const double x = g.o.x[k], expected = std::exp(-rate * x);
                const double bound = (3 + 8 * std::fabs(rate * x)) * DBL_EPSILON * expected + DBL_TRUE_MIN;
                if (g.exact || rate < 0 || x < 0)
                    ASSERT_EQ(e[k], expected) << g.name << " rate " << rate << " k " << k;
                else
                    ASSERT_LE(std::fabs(e[k] - expected), bound)
                        << g.name << " rate " << rate << " k " << k;
            }
        }
    }
    coolingBounds();
}

// The objective and the Gauss–Newton system agree with the plain passes to rounding, and
// store the same model values and residuals; outside the box the objective is MAX_FUNC.
TEST(DecayPasses, AgreeWithThePlainPasses) {
    coolingBounds();
    for (const DecaySamples& o : {grid(20000, 1000, 1), grid(3000, 1000, 0.1), grid(3000, 10, 1, 1e-3)}) {
        for (const TVector& b : {parameters(12, 4e-4, 20.5), parameters(30, 1e-3, 19), parameters(0.5, 0, 21)}) {
            prepare(o);
            const double plain = OLS_OBJFUNC(b);
            const TVector plainCalc = GYCALC, plainResidual = GR;
            DIMVECTOR(GYCALC, o.n);
            DIMVECTOR(GR, o.n);
            EXPECT_NEAR(DECAY_OBJFUNC(b), plain, 1e-12 * plain);
            for (int k = 1; k <= o.n; ++k) {
                ASSERT_NEAR(GYCALC[k], plainCalc[k], 1e-13 * std::fabs(plainCalc[k])) << k;
                ASSERT_NEAR(GR[k], plainResidual[k], 1e-12) << k;
            }
            GaussNewton plainSystem, decaySystem;
            OLS_HESSGRAD(b, plainSystem.g, plainSystem.h);
            DECAY_HESSGRAD(b, decaySystem.g, decaySystem.h);
            const TVector &g = decaySystem.g, &plainG = plainSystem.g;
            const TMatrix &h = decaySystem.h, &plainH = plainSystem.h;
            for (int i = 1; i <= 3; ++i) {
                EXPECT_NEAR(g[i], plainG[i], 1e-11 * (std::fabs(plainG[i]) + std::sqrt(plainH[i][i])));
                for (int j = 1; j <= 3; ++j) EXPECT_NEAR(h[i][j], plainH[i][j], 1e-12 * std::fabs(plainH[i][j]));
            }
        }
        prepare(o);
        EXPECT_EQ(DECAY_OBJFUNC(parameters(1000.5, 4e-4, 20)), MAX_FUNC);
    }
}

// Past MAX_FUNC both passes stop at the same observation: those after it keep the values
// of the evaluation before.
TEST(DecayPasses, StopPastTheCeilingWhereThePlainPassStops) {
    coolingBounds();
    DecaySamples o = grid(5000, 1000, 1);
    o.y[3210] = 1e16;
    const TVector b = parameters(12, 4e-4, 20.5);
    for (const bool decayPass : {false, true}) {
        prepare(o);
        for (int k = 1; k <= o.n; ++k) GR[k] = 7;
        EXPECT_EQ(decayPass ? DECAY_OBJFUNC(b) : OLS_OBJFUNC(b), MAX_FUNC);
        EXPECT_NE(GR[3210], 7) << decayPass;
        EXPECT_NE(GR[3209], 7) << decayPass;
        EXPECT_EQ(GR[3211], 7) << decayPass;
        EXPECT_EQ(GR[o.n], 7) << decayPass;
    }
}

// Where a model value lies below −1e-10, the derivatives of the observation before are
// taken again, and the derivative vector is left as the plain pass leaves it.
TEST(DecayPasses, DerivativesBelowTheThresholdCarryThePreviousOnes) {
    SETPARAMBOUNDS(1, -1000, 1000);
    const DecaySamples o = grid(2000, 0, 1);
    const TVector b = parameters(-5, 1e-3, 2); // below zero where e^(−t/1000) > 0.4
    prepare(o);
    OLS_OBJFUNC(b);
    GaussNewton plain, decay;
    for (int i = 1; i <= 3; ++i) GD[i] = 0.25 * i; // what an earlier pass left
    OLS_HESSGRAD(b, plain.g, plain.h);
    const double plainD[] = {GD[1], GD[2], GD[3]};
    for (int i = 1; i <= 3; ++i) GD[i] = 0.25 * i;
    DECAY_HESSGRAD(b, decay.g, decay.h);
    const TVector &g = decay.g, &plainG = plain.g;
    const TMatrix &h = decay.h, &plainH = plain.h;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(GD[i], plainD[i - 1], 1e-14 * std::fabs(plainD[i - 1]));
        EXPECT_NEAR(g[i], plainG[i], 1e-12 * std::fabs(plainG[i]) + 1e-12);
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(h[i][j], plainH[i][j], 1e-12 * std::fabs(plainH[i][j]));
    }
    coolingBounds();
}

// The fit through the decay's passes finds what the plain fit finds: the same outcome, the
// parameters within the fit's own tolerance, on synthetic curves and on the cooling
// intervals of the example measurements; below DECAY_PASSES_MIN it is the plain fit.
TEST(DecayFit, FindsWhatThePlainFitFinds) {
    coolingBounds();
    const struct {
        const char* name;
        DecaySamples o;
    } cases[] = {{"20000 whole seconds", grid(20000, 1000, 1)},
                 {"tenths", grid(4000, 500, 0.1, 0, 8)},
                 {"a jittering clock", grid(3000, 10, 1, 1e-3)},
                 {"calibration 1000:6000", example("calibration.txt", 1000, 6000)},
                 {"sample 1000:6000", example("sample.txt", 1000, 6000)},
                 {"few samples", grid(DECAY_PASSES_MIN - 1, 1000, 1)}};
    for (const auto& c : cases) {
        TMatrix v, plainV;
        DIMMATRIX(v, 3, 3);
        DIMMATRIX(plainV, 3, 3);
        // The start of "Fit exp.": the asymptote just below the last sample, the rate from
        // the first and last on a log scale, the amplitude extrapolated to t = 0.
        const DecaySamples& o = c.o;
        const double asymptote = o.y[o.n] - 0.1;
        const double rate = -(std::log(o.y[o.n] - asymptote) - std::log(o.y[1] - asymptote)) / (o.x[o.n] - o.x[1]);
        const double amplitude = (o.y[1] - asymptote) / std::exp(-rate * o.x[1]);
        TVector b = parameters(amplitude, rate, asymptote), plainB = parameters(amplitude, rate, asymptote);
        const FitSummary plain = fitCurve<decay, decayDerivatives>(c.o.x, c.o.y, 1, c.o.n, plainB, 1, 3, plainV, {});
        const FitSummary fit = fitDecay<decay, decayDerivatives>(c.o.x, c.o.y, 1, c.o.n, b, v, {});
        EXPECT_EQ(fit.outcome, plain.outcome) << c.name;
        for (int i = 1; i <= 3; ++i) {
            if (c.o.n < DECAY_PASSES_MIN)
                EXPECT_EQ(b[i], plainB[i]) << c.name;
            else
                EXPECT_NEAR(b[i], plainB[i], 1e-8 * std::fabs(plainB[i])) << c.name << " B[" << i << "]";
        }
    }
}
