/*
 * Pins down how the numeric containers are sized and shared, and how long an error code lasts. The
 * DIM routines take an upper bound, so bound 4 gives the five elements 0..4, and handles copied
 * from one another share storage until one is resized. The error state is global and is read
 * through MATHERR.
 */
#include "numerics/errors.h"
#include "numerics/mulfit.h"
#include "numerics/types.h"

#include <gtest/gtest.h>

using namespace numerics;

TEST(Sizing, VectorBounds) {
    struct Case {
        std::int32_t ub;
        int size;
    };
    // The size is UB + 1: -1 gives an empty vector, 32767 is the largest bound accepted, and 32768
    // yields an empty vector instead of an error.
    for (const Case c : {Case{0, 1}, Case{4, 5}, Case{-1, 0}, Case{32767, 32768}, Case{32768, 0}}) {
        TVector v;
        DIMVECTOR(v, c.ub);
        ASSERT_EQ(v.size(), c.size) << "UB " << c.ub;
        for (int i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], 0.0);
        TIntVector iv;
        DIMINTVECTOR(iv, c.ub);
        ASSERT_EQ(iv.size(), c.size) << "UB " << c.ub;
    }
}

TEST(Sizing, MatrixBounds) {
    TMatrix a;
    DIMMATRIX(a, 4, 4);
    ASSERT_EQ(a.size(), 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(a[i].size(), 5);
        for (int j = 0; j < 5; ++j) EXPECT_EQ(a[i][j], 0.0);
    }
    // The matrix still holds 5 by 5 elements here, so a refused bound must empty it rather than
    // leave the old contents.
    DIMMATRIX(a, 4, -1);
    EXPECT_TRUE(a.empty());
    DIMMATRIX(a, 32768, 1);
    EXPECT_TRUE(a.empty());
}

TEST(Sizing, ResizeKeepsElementsAndDetachesOtherHandles) {
    TVector v;
    DIMVECTOR(v, 2);
    v[0] = 1;
    v[1] = 2;
    v[2] = 3;
    TVector other = v;
    DIMVECTOR(v, 4);
    EXPECT_EQ(v.size(), 5);
    const double expected[] = {1, 2, 3, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v[i], expected[i]);
    v[0] = 9;
    EXPECT_EQ(other[0], 1) << "the old handle keeps the old storage";
}

TEST(Handles, CopiesShareElements) {
    TVector v;
    DIMVECTOR(v, 1);
    TVector w = v;
    w[1] = 7.5;
    EXPECT_EQ(v[1], 7.5);

    TMatrix a;
    DIMMATRIX(a, 1, 1);
    TMatrix b = a;
    b[1][0] = 3;
    EXPECT_EQ(a[1][0], 3);
}

TEST(ErrorState, KeepsCodeUntilNextStoringRoutine) {
    TMatrix x, v;
    TVector y, b;
    DIMMATRIX(x, 5, 2);
    DIMMATRIX(v, 2, 2);
    DIMVECTOR(y, 5);
    DIMVECTOR(b, 2);
    for (int k = 1; k <= 4; ++k) {
        x[k][1] = k;
        x[k][2] = 1;
        y[k] = 2 * k;
    }
    // Rows 1..2 give two observations for two variables, too few for a fit, which sets the code.
    MULFIT(x, y, 1, 2, 2, false, b, v);
    EXPECT_EQ(MATHERR(), MATERRDIM);
    TVector unrelated;
    DIMVECTOR(unrelated, 3); // sizing leaves the state alone
    EXPECT_EQ(MATHERR(), MATERRDIM);
    MULFIT(x, y, 1, 4, 2, false, b, v);
    EXPECT_EQ(MATHERR(), MATOK);
    SETERRCODE(-7);
    EXPECT_EQ(GERRCODE, -7);
    EXPECT_EQ(MATHERR(), -7);
}
