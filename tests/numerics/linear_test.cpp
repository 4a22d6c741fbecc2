/*
 * Checks the least-squares and linear-equation routines against small systems whose answers can be
 * worked out by hand, and against each other. The helpers build matrices and vectors from literal
 * lists and compare a square block of a result element by element. The solvers work in place on
 * what they are given and leave their outcome in a status shared between them, so a test reads
 * MATHERR before the next solver call replaces it. The later tests turn to rounding and to exact
 * agreement between two ways of fitting.
 */
#include "numerics/errors.h"
#include "numerics/gauss_jordan.h"
#include "numerics/mulfit.h"
#include "numerics/normal_equations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace numerics;

namespace {

using Rows = std::vector<std::vector<double>>;

// Needs at least one row, since the width is taken from rows[0]. DIMMATRIX takes the highest
// index, not the count, hence the - 1: two rows of three values give a[0..1][0..2].
TMatrix matrix(const Rows& rows, int extraColumns = 0) {
    TMatrix a;
    DIMMATRIX(a, static_cast<int>(rows.size()) - 1,
              static_cast<int>(rows[0].size()) - 1 + extraColumns);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j) a[i][j] = rows[i][j];
    return a;
}

TVector vector(const std::vector<double>& values) {
    TVector v;
    DIMVECTOR(v, static_cast<int>(values.size()) - 1);
    for (std::size_t i = 0; i < values.size(); ++i) v[i] = values[i];
    return v;
}

// lb shifts rows and columns alike, so with lb = 1 the expected element (0, 1) is compared with
// a[1][2]. Elements outside the block are not looked at.
void expectBlock(const TMatrix& a, int lb, const Rows& expected, double tol) {
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (std::size_t j = 0; j < expected[i].size(); ++j)
            EXPECT_NEAR(a[lb + i][lb + j], expected[i][j], tol) << "element " << i << "," << j;
}

// Four samples of y = 20 + 0.1·t at t = 0..3 in rows 1..4; column 1 = t, column 2 = 1.
struct LineSamples {
    TMatrix x;
    TVector y;
    LineSamples(int rows = 4) {
        // Observations start at row 1, and column 0 stays unset here; in a fit with a constant
        // term, index 0 of the results belongs to that term.
        DIMMATRIX(x, rows, 4);
        DIMVECTOR(y, rows);
        for (int k = 1; k <= rows; ++k) {
            x[k][1] = k - 1;
            x[k][2] = 1.0;
            y[k] = 20.0 + 0.1 * (k - 1);
        }
    }
};

} // namespace

TEST(Mulfit, StraightLineWithColumnOfOnes) {
    LineSamples s;
    TVector b;
    TMatrix v;
    DIMVECTOR(b, 4);
    DIMMATRIX(v, 4, 4);
    // A leftover value, to show that a fit without a constant term overwrites b[0] with 0.
    b[0] = 99;
    MULFIT(s.x, s.y, 1, 4, 2, false, b, v);
    EXPECT_EQ(MATHERR(), MATOK);
    EXPECT_EQ(b[0], 0.0);
    EXPECT_NEAR(b[1], 0.1, 1e-13);
    EXPECT_NEAR(b[2], 20.0, 1e-13);
    // Over t = 0..3 the sums are t² = 14, t = 6 and count = 4, so the matrix is [[14, 6], [6, 4]]
    // with determinant 20. Its inverse is [[4, -6], [-6, 14]] / 20.
    expectBlock(v, 1, {{0.2, -0.3}, {-0.3, 0.7}}, 1e-15);
    EXPECT_EQ(v[0][0], 0.0);
    EXPECT_EQ(v[0][1], 0.0);
    EXPECT_EQ(v[2][0], 0.0);
}

TEST(Mulfit, StraightLineWithConstantTerm) {
    LineSamples s;
    TVector b;
    TMatrix v;
    DIMVECTOR(b, 4);
    DIMMATRIX(v, 4, 4);
    MULFIT(s.x, s.y, 1, 4, 1, true, b, v);
    EXPECT_EQ(MATHERR(), MATOK);
    EXPECT_NEAR(b[0], 20.0, 1e-13);
    EXPECT_NEAR(b[1], 0.1, 1e-13);
    // The same inverse as with an explicit column of ones, but the constant comes first, so 0.7
    // moves to the top left.
    expectBlock(v, 0, {{0.7, -0.3}, {-0.3, 0.2}}, 1e-15);
}

TEST(Mulfit, TooFewObservationsLeaveOutputsUntouched) {
    LineSamples s;
    TVector b;
    TMatrix v;
    DIMVECTOR(b, 4);
    DIMMATRIX(v, 4, 4);
    for (int i = 0; i <= 4; ++i) {
        // Distinct values in each element, so that a write to any of them shows up below.
        b[i] = 10 + i;
        for (int j = 0; j <= 4; ++j) v[i][j] = i * 5 + j;
    }
    for (bool consTerm : {false, true}) {
        // Two observations would determine two coefficients exactly, yet this is refused even
        // without a constant term: there must be more observations than coefficients.
        MULFIT(s.x, s.y, 1, 2, 2, consTerm, b, v); // two observations, two variables
        EXPECT_EQ(MATHERR(), MATERRDIM);
        for (int i = 0; i <= 4; ++i) {
            EXPECT_EQ(b[i], 10 + i);
            for (int j = 0; j <= 4; ++j) EXPECT_EQ(v[i][j], i * 5 + j);
        }
    }
}

TEST(Mulfit, DegenerateColumnsAreSingular) {
    LineSamples s;
    // Column 1 becomes five times the column of ones, giving [[100, 20], [20, 4]] with determinant
    // 0.
    for (int k = 1; k <= 4; ++k) s.x[k][1] = 5.0; // every sample at the same time
    TVector b;
    TMatrix v;
    DIMVECTOR(b, 4);
    DIMMATRIX(v, 4, 4);
    MULFIT(s.x, s.y, 1, 4, 2, false, b, v);
    EXPECT_EQ(MATHERR(), MATSING);
}

TEST(Lineq, PivotingExamples) {
    struct Case {
        const char* name;
        Rows a;
        std::vector<double> b;
        Rows inverse;
        std::vector<double> solution;
    };
    const Case cases[] = {
        {"off-diagonal pivot", {{0, 1}, {1, 0}}, {1, 2}, {{0, 1}, {1, 0}}, {2, 1}},
        {"identity, no interchange", {{1, 0}, {0, 1}}, {3, 4}, {{1, 0}, {0, 1}}, {3, 4}},
        {"row and column interchange",
         {{1, 2, 0}, {0, 1, 4}, {5, 0, 1}},
         {3, 5, 6},
         {{1.0 / 41, -2.0 / 41, 8.0 / 41}, {20.0 / 41, 1.0 / 41, -4.0 / 41},
          {-5.0 / 41, 10.0 / 41, 1.0 / 41}},
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMatrix a = matrix(c.a);
        TVector b = vector(c.b);
        // Works in place: a is replaced by its inverse and b by the solution, which is why each
        // case builds fresh copies.
        LINEQ(a, b, 0, static_cast<int>(c.b.size()) - 1);
        EXPECT_EQ(MATHERR(), MATOK);
        expectBlock(a, 0, c.inverse, 1e-15);
        for (std::size_t i = 0; i < c.solution.size(); ++i) EXPECT_NEAR(b[i], c.solution[i], 1e-15);
    }
}

TEST(Lineq, TinyPivotIsSingularAndNaNIsNeverChosen) {
    // The determinant, 1.6e-33, is not zero, so the matrix has an inverse on paper; it counts as
    // singular because its elements are too small to serve as pivots.
    TMatrix tiny = matrix({{1e-17, -2e-17}, {3e-17, 1e-16}});
    TVector b = vector({1, 1});
    SETERRCODE(MATOK);
    LINEQ(tiny, b, 0, 1);
    EXPECT_EQ(MATHERR(), MATSING);

    // The NaN is skipped by the pivot search and does not trip the singularity test.
    TMatrix withNaN = matrix({{2, NAN}, {0, 1}});
    TVector c = vector({2, 1});
    LINEQ(withNaN, c, 0, 1);
    EXPECT_EQ(MATHERR(), MATOK);
    EXPECT_TRUE(std::isnan(c[0]));
    // 0 times NaN is NaN, so the zero in the second row does not keep the NaN out of c[1].
    EXPECT_TRUE(std::isnan(c[1]));
}

TEST(GaussJordan, InvertsAndSolvesRightHandSideColumns) {
    // [[4, 7], [2, 6]] with right-hand side (1, 0) in column 2.
    TMatrix a = matrix({{4, 7, 1}, {2, 6, 0}});
    GAUSSJORDAN(a, 0, 1, 2);
    EXPECT_EQ(MATHERR(), MATOK);
    expectBlock(a, 0, {{0.6, -0.7}, {-0.2, 0.4}}, 1e-15);
    // With right-hand side (1, 0) the solution equals the first column of the inverse, here (6,
    // -2) / 10.
    EXPECT_NEAR(a[0][2], 0.6, 1e-15);
    EXPECT_NEAR(a[1][2], -0.2, 1e-15);

    TMatrix square = matrix({{0, 1}, {1, 0}});
    // The last column equals the upper bound of the block, so there is no right-hand side and the
    // block is just inverted.
    GAUSSJORDAN(square, 0, 1, 1);
    EXPECT_EQ(MATHERR(), MATOK);
    expectBlock(square, 0, {{0, 1}, {1, 0}}, 0);
}

TEST(GaussJordan, DimensionCheckComesFirst) {
    TMatrix a = matrix({{0, 0}, {0, 0}});
    // Last column 0 lies inside the block 0..1. The zero matrix is singular as well, so MATERRDIM
    // shows which test runs first.
    GAUSSJORDAN(a, 0, 1, 0);
    EXPECT_EQ(MATHERR(), MATERRDIM);
    GAUSSJORDAN(a, 0, 1, 1);
    EXPECT_EQ(MATHERR(), MATSING);
}

TEST(Fswap, ExchangesValues) {
    double x = 1, y = -2;
    FSWAP(x, y);
    EXPECT_EQ(x, -2);
    EXPECT_EQ(y, 1);
}

// A degree-10 polynomial over x in [−9, −3] is so ill-conditioned that rounding leaves a
// variance matrix with negative diagonal entries: the fit reports a singular system
// instead of success. Degree 9 is still sound.
TEST(Mulfit, DestroyedVarianceMatrixIsReportedSingular) {
    for (const std::int32_t degree : {9, 10}) {
        const std::int32_t n = 82;
        TMatrix X, V;
        TVector Y, B;
        DIMMATRIX(X, n, degree);
        DIMVECTOR(Y, n);
        DIMVECTOR(B, degree);
        DIMMATRIX(V, degree, degree);
        for (std::int32_t k = 1; k <= n; ++k) {
            // 82 evenly spaced points from -9 to -3. At degree 10 the sums range from the count,
            // 82, to beyond 9^20, about 1.2e19, more than the 53 bits of a double can span.
            const double x = -9 + 6.0 * (k - 1) / (n - 1);
            for (std::int32_t j = 1; j <= degree; ++j) X[k][j] = std::pow(x, j);
            Y[k] = 0.8 + 0.01 * std::sin(k);
        }
        MULFIT(X, Y, 1, n, degree, true, B, V);
        EXPECT_EQ(MATHERR(), degree == 10 ? MATSING : MATOK) << degree;
    }
}

// The normal equations accumulated one observation at a time are MULFIT's, to the bit: the
// same sums in the same order, solved by the same LINEQ. A design whose columns are
// dependent is singular.
TEST(NormalEquations, GiveMulfitsSolutionAndInverse) {
    constexpr int n = 40;
    TMatrix x, v;
    TVector y, b;
    DIMMATRIX(x, n, 3);
    DIMVECTOR(y, n);
    DIMVECTOR(b, 3);
    DIMMATRIX(v, 3, 3);
    NormalEquations<3> normal;
    for (int i = 1; i <= n; ++i) {
        // Maps i = 1..40 onto -1..1, which keeps the three columns well scaled.
        const double u = (i - 20.5) / 19.5;
        x[i][1] = 1.0;
        x[i][2] = u;
        x[i][3] = u * u;
        y[i] = 3 - 0.7 * u + 0.25 * u * u + 0.01 * std::sin(7.0 * i);
        // Takes the same doubles as row i of x, computed by the same expressions; otherwise the
        // exact comparisons below could fail in the last bit.
        normal.add({1.0, u, u * u}, y[i]);
    }
    MULFIT(x, y, 1, n, 3, false, b, v);
    ASSERT_EQ(MATHERR(), MATOK);
    ASSERT_TRUE(normal.solve());
    for (int j = 0; j < 3; ++j) {
        // EXPECT_EQ rather than a tolerance, because bitwise equality is the point. The class
        // counts from 0 and MULFIT's arrays from 1, hence the + 1.
        EXPECT_EQ(normal.parameters()[j], b[j + 1]) << j;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(normal.inverse(j, k), v[j + 1][k + 1]) << j << "," << k;
    }

    NormalEquations<2> dependent;
    // The second column is twice the first: the sums are [[40, 80], [80, 160]], and eliminating
    // with 160 leaves 40 - 80 · 80 / 160 = 0 as the next pivot.
    for (int i = 1; i <= n; ++i) dependent.add({1.0, 2.0}, y[i]);
    EXPECT_FALSE(dependent.solve());
    EXPECT_EQ(MATHERR(), MATSING);
}
