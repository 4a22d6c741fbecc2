#include "numerics/compvec.h"
#include "numerics/errors.h"
#include "numerics/linmin.h"
#include "numerics/marquardt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace numerics;

namespace {

// A quadratic bowl Σ w[I]·(X[I] − c[I])² over indices 1..2. Its Hessian procedure gives
// the half gradient G = w·(X − c) and H = identity, exact while both weights are 1; with
// unequal weights every step is a steepest-descent step, which zigzags.
double target[3];
double weight[3];
int funcCalls = 0;
int hessCalls = 0;
std::vector<double> evaluatedAt; // first coordinate of every objective evaluation

double bowl(const TVector& X) {
    ++funcCalls;
    evaluatedAt.push_back(X[1]);
    double s = 0;
    for (int i = 1; i <= 2; ++i) s += weight[i] * (X[i] - target[i]) * (X[i] - target[i]);
    return s;
}

void bowlHessGrad(const TVector& X, const TVector& G, const TMatrix& H) {
    ++hessCalls;
    for (int i = 1; i <= 2; ++i) {
        G[i] = weight[i] * (X[i] - target[i]);
        for (int j = 1; j <= 2; ++j) H[i][j] = i == j ? 1.0 : 0.0;
    }
}

struct Optimizer {
    TVector x, g;
    TMatrix hInv;
    double fMin = -1;

    Optimizer(double x1, double x2, double c1, double c2) {
        DIMVECTOR(x, 2);
        DIMVECTOR(g, 2);
        DIMMATRIX(hInv, 2, 2);
        x[1] = x1;
        x[2] = x2;
        target[1] = c1;
        target[2] = c2;
        weight[1] = weight[2] = 1;
        funcCalls = hessCalls = 0;
        evaluatedAt.clear();
    }
    void run(int maxIter, double tol) { MARQUARDT(bowl, bowlHessGrad, x, 1, 2, maxIter, tol, fMin, g, hInv); }
};

TVector vector2(double a, double b) {
    TVector v;
    DIMVECTOR(v, 2);
    v[1] = a;
    v[2] = b;
    return v;
}

} // namespace

TEST(Compvec, RelativeToleranceWithAbsoluteFloor) {
    struct Case {
        double x, ref, tol;
        bool converged;
    };
    const Case cases[] = {
        {1.5, 1.0, 0.5, false},  // difference equal to the tolerance fails
        {1.25, 1.0, 0.5, true},
        {1e-16, 0.0, 0.5, true}, // XRef 0: absolute floor 2^-52
        {3e-16, 0.0, 0.5, false},
        {NAN, 1.0, 0.5, false},
    };
    for (const Case& c : cases) {
        TVector x = vector2(c.x, 7), ref = vector2(c.ref, 7);
        EXPECT_EQ(COMPVEC(x, ref, 1, 2, c.tol), c.converged) << c.x << " vs " << c.ref;
    }
    EXPECT_FALSE(COMPVEC(vector2(7, 2), vector2(7, 1), 1, 2, 0.5)) << "every index is tested";
}

TEST(Linmin, ZeroDirectionStaysPut) {
    Optimizer o(3, 4, 0, 0);
    TVector delta = vector2(0, 0);
    double r = 0.1, fMin = -1;
    LINMIN(bowl, o.x, delta, 1, 2, r, 100, 0.01, fMin);
    EXPECT_EQ(o.x[1], 3);
    EXPECT_EQ(o.x[2], 4);
    EXPECT_EQ(fMin, 25);
    for (double at : evaluatedAt) EXPECT_EQ(at, 3);
}

TEST(Linmin, FindsTheMinimumAlongTheLine) {
    Optimizer o(3, 4, 0, 0);
    TVector delta = vector2(-1, -4.0 / 3);
    double r = 0.1, fMin = -1;
    LINMIN(bowl, o.x, delta, 1, 2, r, 100, 0.01, fMin);
    EXPECT_NEAR(r, 3.0, 0.05);
    EXPECT_NEAR(o.x[1], 0.0, 0.05);
    EXPECT_EQ(fMin, bowl(o.x)) << "F_min is the objective at the returned X";
    EXPECT_EQ(delta[1], -1) << "DeltaX is not changed";
}

TEST(Linmin, NegativeStartAndTinyToleranceAreReplaced) {
    // The second evaluation lies at t = R·|DeltaX|: R = −5 becomes 1, so t = |DeltaX| = 2.
    Optimizer o(0, 0, 10, 0);
    TVector delta = vector2(2, 0);
    double r = -5, fMin;
    LINMIN(bowl, o.x, delta, 1, 2, r, 100, 1e-12, fMin);
    ASSERT_GE(evaluatedAt.size(), 2u);
    EXPECT_EQ(evaluatedAt[1], 4.0);
    const std::vector<double> tiny = evaluatedAt;

    Optimizer again(0, 0, 10, 0);
    double r2 = 1;
    LINMIN(bowl, again.x, delta, 1, 2, r2, 100, MINTOL, fMin);
    EXPECT_EQ(evaluatedAt, tiny) << "a tolerance below 2^-26 searches like 2^-26";
}

TEST(Marquardt, QuadraticLandsOnTheMinimum) {
    Optimizer o(5, -3, 1.5, 2.5);
    o.run(1000, 1e-8);
    EXPECT_EQ(MATHERR(), OPTOK);
    EXPECT_NEAR(o.x[1], 1.5, 1e-12);
    EXPECT_NEAR(o.x[2], 2.5, 1e-12);
    EXPECT_EQ(o.fMin, bowl(o.x));
    EXPECT_EQ(o.hInv[1][1], 1.0);
    EXPECT_EQ(o.hInv[1][2], 0.0);
    EXPECT_EQ(o.hInv[2][2], 1.0);
}

TEST(Marquardt, ExactStartEndsWithBigLambdaAfterSixTrials) {
    // Objective 0 at the start: every trial is rejected; λ = 0.01 ... 1000 are tried and the
    // seventh increase ends the call. Each line search along the zero step costs three
    // evaluations, after the first evaluation of the call (whose value the searches start
    // from without evaluating it again).
    Optimizer o(1, 2, 1, 2);
    o.run(1000, 1e-8);
    EXPECT_EQ(MATHERR(), OPTBIGLAMBDA);
    EXPECT_EQ(funcCalls, 1 + 6 * 3);
    EXPECT_EQ(hessCalls, 1);
    EXPECT_EQ(o.hInv[1][1], 1.0 / 1001.0) << "last solve damped with λ = 1000";
    EXPECT_EQ(o.fMin, 0.0);
}

TEST(Marquardt, LambdaShrinksTenfoldPerAcceptedIteration) {
    // An ill-scaled bowl zigzags towards its minimum, so with Tol 0 no iteration converges;
    // after MaxIter iterations the call ends with OPTNONCONV and H_inv holds the inverse of
    // the last damped solve.
    double lambda = LAMBDA0;
    for (int k = 1; k <= 5; ++k) {
        Optimizer o(0, 0, 1e6, -1e6);
        weight[2] = 10;
        o.run(k, 0.0);
        EXPECT_EQ(MATHERR(), OPTNONCONV);
        EXPECT_EQ(hessCalls, k + 1) << "the SETSYSTEM after the last iteration still runs";
        EXPECT_EQ(o.hInv[1][1], 1.0 / ((1.0 + lambda) * 1.0)) << "iteration " << k;
        EXPECT_EQ(o.fMin, bowl(o.x));
        lambda = 0.1 * lambda;
    }
    EXPECT_EQ(lambda, 1.0000000000000002e-07);
}

TEST(Marquardt, ZeroIterationLimitSolvesOnceAtTheStart) {
    Optimizer o(4, 4, 0, 0);
    o.run(0, 1e-8);
    EXPECT_EQ(MATHERR(), OPTOK);
    EXPECT_EQ(o.x[1], 4);
    EXPECT_EQ(o.hInv[1][1], 1.0);
    EXPECT_EQ(o.fMin, 32);
}
