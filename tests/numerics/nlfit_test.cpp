/*
 * Checks the nonlinear fit on cooling curves whose true parameters are 10, 0.01 and 20, from
 * single building blocks up to whole fits and their summaries. A Fit owns the data, parameters and
 * covariance of a case, while the bounds, the installed model and the error code live in the
 * library's global state. A test therefore sets bounds and start values first, runs the fit, and
 * reads the code before the next library call can replace it. Tests of single functions call
 * SETGLOBALVAR in place of a fit to install the model and data.
 */
#include "numerics/errors.h"
#include "numerics/fit.h"
#include "numerics/nlfit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace numerics;

namespace {

// The cooling model T(t) = B[1]·exp(−B[2]·t) + B[3], evaluated as the program does.
int modelCalls = 0;

// Counts its evaluations so that a test can tell when the objective stops early; such a test sets
// the counter to 0 first. With B = (10, 0.01, 20) and X = 10 it returns about 29.05.
double cooling(double X, const TVector& B) {
    ++modelCalls;
    return std::exp(-B[2] * X) * B[1] + B[3];
}

// D[i] is the partial derivative with respect to B[i]. The last one is constant because B[3] is a
// plain offset.
void coolingDerivatives(double X, double, const TVector& B, const TVector& D) {
    const double e = std::exp(-B[2] * X);
    D[1] = e;
    D[2] = e * (-X * B[1]);
    D[3] = 1.0;
}

// Room for four parameters, one more than the model uses, lets the default-box test include index
// 4 in its range.
struct Fit {
    TVector x, y, b;
    TMatrix v;
    int n;

    explicit Fit(int points) : n(points) {
        DIMVECTOR(x, n);
        DIMVECTOR(y, n);
        DIMVECTOR(b, 4);
        DIMMATRIX(v, 4, 4);
    }
    // Writes the global bounds, not members of this object, so they also hold for a Fit made
    // earlier.
    void setBounds() {
        SETPARAMBOUNDS(1, 0.01, 1000);
        SETPARAMBOUNDS(2, 0, 1e12);
        SETPARAMBOUNDS(3, 0.01, 1000);
    }
    void start(double b1, double b2, double b3) {
        b[1] = b1;
        b[2] = b2;
        b[3] = b3;
    }
    // The upper index is passed on unchecked; the refusal test hands over 11 although b has four
    // elements, and relies on NLFIT to refuse before it uses them.
    void run(int lastPar = 3) { NLFIT(cooling, coolingDerivatives, x, y, 1, n, 1000, 1e-8, b, 1, lastPar, v); }
};

// Samples the true curve at 10, 20, 30 and so on, and leaves the start values to the caller. Equal
// arguments give equal data, since the generator is seeded here; without noise nothing is drawn
// and the values lie on the curve.
Fit coolingCurve(int n, double noise, unsigned seed = 1) {
    Fit f(n);
    std::mt19937 gen(seed);
    std::normal_distribution<double> sensor(0.0, noise);
    for (int k = 1; k <= n; ++k) {
        f.x[k] = 10.0 * k;
        f.y[k] = 20.0 + 10.0 * std::exp(-0.01 * f.x[k]) + (noise > 0 ? sensor(gen) : 0.0);
    }
    f.setBounds();
    return f;
}

} // namespace

TEST(SetParamBounds, IgnoresInvalidRequests) {
    SETPARAMBOUNDS(1, 0.01, 1000);
    SETPARAMBOUNDS(10, 0, 1);
    // A marker that the calls below must leave in place, so that storing any code, even one for
    // success, would show.
    SETERRCODE(-99);
    SETPARAMBOUNDS(11, 0, 1);
    // Equal and reversed limits are both refused, and index 1 keeps the range 0.01 to 1000 from
    // the first call.
    SETPARAMBOUNDS(1, 5, 5);
    SETPARAMBOUNDS(1, 6, 5);
    EXPECT_EQ(MATHERR(), -99) << "no code is stored";
    EXPECT_EQ(GBMIN[1], 0.01);
    EXPECT_EQ(GBMAX[1], 1000);
    EXPECT_EQ(GBMIN[10], 0);
    EXPECT_EQ(GBMAX[10], 1);
}

TEST(Nlfit, RefusalsLeaveParametersUntouched) {
    struct Case {
        const char* name;
        int points, lastPar;
        double b2;
        std::int32_t code;
    };
    // The cases sit right at the limits: index 11 is one too many, and three points equal the
    // number of parameters. Negative zero compares equal to 0 and has to be refused as well.
    const Case cases[] = {
        {"last index above 10", 20, 11, 0.01, NLMAXPAR},
        {"three points, three parameters", 3, 3, 0.01, MATERRDIM},
        {"zero start value", 20, 3, 0.0, NLNULLPAR},
        {"negative zero start value", 20, 3, -0.0, NLNULLPAR},
    };
    for (const Case& c : cases) {
        Fit f = coolingCurve(c.points, 0);
        f.start(5, c.b2, 15);
        // A marker in the covariance shows whether a refused fit wrote to it.
        f.v[1][1] = 42;
        f.run(c.lastPar);
        EXPECT_EQ(MATHERR(), c.code) << c.name;
        EXPECT_EQ(f.b[1], 5) << c.name;
        EXPECT_EQ(f.b[3], 15) << c.name;
        EXPECT_EQ(f.v[1][1], 42) << c.name;
    }
    Fit four = coolingCurve(4, 0);
    four.start(10, 0.01, 20);
    four.run();
    EXPECT_NE(MATHERR(), MATERRDIM) << "four points for three parameters are enough";
}

TEST(Nlfit, ObjectiveBoxAndCeiling) {
    Fit f = coolingCurve(20, 0);
    f.start(10, 0.01, 20);
    // OUTOFBOUNDS and OLS_OBJFUNC receive just the parameter vector, so model, data and index
    // ranges must be installed before they are called.
    SETGLOBALVAR(cooling, coolingDerivatives, f.x, f.y, 1, 20, 1, 3);
    ASSERT_EQ(MATHERR(), MATOK);

    f.b[1] = 1000; // on the bound: inside
    EXPECT_FALSE(OUTOFBOUNDS(f.b));
    EXPECT_LT(OLS_OBJFUNC(f.b), MAX_FUNC);

    f.b[1] = 1000.5;
    modelCalls = 0;
    EXPECT_EQ(OLS_OBJFUNC(f.b), MAX_FUNC);
    EXPECT_EQ(modelCalls, 0) << "outside the box the model is not evaluated";

    // Ordered comparisons with a NaN are false, so it lies neither below the lower nor above the
    // upper bound.
    f.b[1] = NAN;
    EXPECT_FALSE(OUTOFBOUNDS(f.b)) << "a NaN is inside";

    // A sum of squares past 1e30 is capped, and the remaining points are skipped.
    f.b[1] = 10;
    // The first residual is 0 at these parameters; the second is about 1e16, its square about
    // 1e32, so the sum passes the ceiling after two of the twenty points.
    f.y[2] = 1e16;
    modelCalls = 0;
    EXPECT_EQ(OLS_OBJFUNC(f.b), MAX_FUNC);
    EXPECT_EQ(modelCalls, 2);
}

TEST(Nlfit, UnsetBoundsBecomeTheDefaultBox) {
    Fit f = coolingCurve(10, 0);
    SETPARAMBOUNDS(4, 7, 7); // invalid: stays unset
    GBMIN[4] = GBMAX[4] = 0;
    // Bounds that are both 0 count as unset and are replaced in the global arrays themselves,
    // which is why the test can read the new values there.
    SETGLOBALVAR(cooling, coolingDerivatives, f.x, f.y, 1, 10, 1, 4);
    EXPECT_EQ(GBMIN[4], -MAX_BOUND);
    EXPECT_EQ(GBMAX[4], MAX_BOUND);
}

TEST(Nlfit, DerivativeNotWrittenKeepsThePreviousPoint) {
    // A derivative procedure that skips every second point: OLS_HESSGRAD must use the
    // previous point's values there, so G and H count the odd points twice.
    static int call;
    // The counter is static so that the lambda needs no capture and can still convert to a plain
    // function pointer.
    auto skipping = [](double X, double, const TVector&, const TVector& D) {
        if (call++ % 2 == 0) {
            D[1] = X;
            D[2] = 1;
        }
    };
    Fit f(4);
    for (int k = 1; k <= 4; ++k) f.x[k] = k;
    SETGLOBALVAR(cooling, skipping, f.x, f.y, 1, 4, 1, 2);
    // The residuals are set by hand because no objective is evaluated here; with all of them 1,
    // the gradient is minus the sum of the derivatives.
    for (int k = 1; k <= 4; ++k) GR[k] = 1.0;
    TVector g;
    TMatrix h;
    DIMVECTOR(g, 2);
    DIMMATRIX(h, 2, 2);
    call = 0;
    OLS_HESSGRAD(f.b, g, h);
    // The four points see D[1] as 1, 1, 3 and 3, giving -8 here and 20 for the sum of squares.
    EXPECT_EQ(g[1], -(1 + 1 + 3 + 3));
    EXPECT_EQ(h[1][1], 1 + 1 + 9 + 9);
    EXPECT_EQ(h[2][1], h[1][2]);
}

TEST(Nlfit, ExactCoolingCurveKeepsExactStart) {
    Fit f = coolingCurve(50, 0);
    f.start(10, 0.01, 20);
    f.run();
    // The residuals are 0 at the start, so no step lowers the objective.
    EXPECT_EQ(MATHERR(), OPTBIGLAMBDA);
    EXPECT_NEAR(f.b[1], 10, 1e-9);
    EXPECT_NEAR(f.b[2], 0.01, 1e-12);
    EXPECT_NEAR(f.b[3], 20, 1e-9);
}

TEST(Nlfit, CoolingCurveFromRoughStart) {
    struct Case {
        double noise, tolAmplitude, tolRate, tolAsymptote;
    };
    // The noisy case gets wider tolerances: 5e-5 for the rate is half a percent of 0.01.
    for (const Case c : {Case{0.0, 1e-6, 1e-9, 1e-6}, Case{0.01, 0.02, 5e-5, 0.01}}) {
        Fit f = coolingCurve(500, c.noise, 7);
        f.start(8, 0.02, 19);
        f.run();
        EXPECT_EQ(MATHERR(), OPTOK) << "noise " << c.noise;
        EXPECT_NEAR(f.b[1], 10, c.tolAmplitude) << "noise " << c.noise;
        EXPECT_NEAR(f.b[2], 0.01, c.tolRate) << "noise " << c.noise;
        EXPECT_NEAR(f.b[3], 20, c.tolAsymptote) << "noise " << c.noise;
    }
}

TEST(Nlfit, BuiltInModelFitsBitForBit) {
    Fit byPointer = coolingCurve(300, 0.02, 5);
    byPointer.start(8, 0.02, 19);
    byPointer.run();
    // Saved now, because the second fit overwrites the global code.
    const std::int32_t code = MATHERR();

    // A new object with the same seed has identical data and unfitted parameters, so any
    // difference comes from the way the model is passed.
    Fit builtIn = coolingCurve(300, 0.02, 5);
    builtIn.start(8, 0.02, 19);
    NLFIT<cooling, coolingDerivatives>(builtIn.x, builtIn.y, 1, 300, 1000, 1e-8, builtIn.b, 1, 3,
                                       builtIn.v);
    EXPECT_EQ(MATHERR(), code);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(builtIn.b[i], byPointer.b[i]);
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(builtIn.v[i][j], byPointer.v[i][j]);
    }
}

// The typed face returns what the fit left in the library's state: the outcome of its error
// code, the iterations, the objective at the solution (the sum of squares there, bit for
// bit), and the caller's parameters and covariance; refusals keep their meaning.
TEST(FitSummary, SaysWhatTheFitFound) {
    Fit f = coolingCurve(200, 0.01);
    f.start(5.0, 0.05, 21.0);
    const FitSummary fit = fitCurve<cooling, coolingDerivatives>(f.x, f.y, 1, f.n, f.b, 1, 3, f.v, {});
    ASSERT_TRUE(fit.converged());
    EXPECT_EQ(fit.code, MATHERR());
    EXPECT_GT(fit.iterations, 0);
    EXPECT_LE(fit.iterations, 1000);
    // This evaluates the objective on the model and data the fit left installed, so it has to come
    // before another fit.
    EXPECT_EQ(fit.objective, OLS_OBJFUNC(f.b));
    EXPECT_EQ(fit.parameters.data(), f.b.data()) << "the caller's parameters, not a copy";
    EXPECT_EQ(fit.covariance.data(), f.v.data());

    struct Refusal {
        const char* what;
        int points;
        double startRate;
        CurveFitOptions options;
        FitOutcome outcome;
    };
    // The first case is a valid fit stopped by its iteration limit; the other two are refused
    // because of their input.
    for (const Refusal& refusal : {Refusal{"one iteration", 200, 0.05, {.maxIterations = 1}, FitOutcome::NotConverged},
                                   Refusal{"a zero start", 200, 0.0, {}, FitOutcome::ZeroStart},
                                   Refusal{"three points", 3, 0.05, {}, FitOutcome::TooFewObservations}}) {
        Fit g = coolingCurve(refusal.points, 0.01);
        g.start(5.0, refusal.startRate, 21.0);
        const FitSummary failed = fitCurve<cooling, coolingDerivatives>(g.x, g.y, 1, g.n, g.b, 1, 3, g.v, refusal.options);
        EXPECT_EQ(failed.outcome, refusal.outcome) << refusal.what;
        EXPECT_FALSE(failed.converged()) << refusal.what;
    }
}

TEST(FitSummary, ALineAndItsSumOfSquares) {
    TMatrix x, v;
    TVector y, b;
    DIMMATRIX(x, 5, 2);
    DIMMATRIX(v, 2, 2);
    DIMVECTOR(y, 5);
    DIMVECTOR(b, 2);
    // The leading 0 is a filler that lets the index run from 1 like the library's vectors.
    const double values[] = {0, 1.1, 2.9, 5.2, 6.8, 9.1};
    for (int k = 1; k <= 5; ++k) {
        x[k][1] = k;
        x[k][2] = 1;
        y[k] = values[k];
    }
    const FitSummary line = fitLinear(x, y, 1, 5, 2, false, b, v);
    ASSERT_TRUE(line.converged());
    double squares = 0;
    for (int k = 1; k <= 5; ++k) squares += std::pow(y[k] - (b[1] * k + b[2]), 2);
    // The comparison allows a few units in the last place, as the sum here may round differently
    // from the library's.
    EXPECT_DOUBLE_EQ(line.objective, squares);
    EXPECT_EQ(line.iterations, 0);
    // Two points for two parameters are refused: as in the nonlinear fit, there must be more
    // observations than parameters.
    EXPECT_EQ(fitLinear(x, y, 1, 2, 2, false, b, v).outcome, FitOutcome::TooFewObservations);
}
