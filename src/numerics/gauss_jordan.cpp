#include "numerics/gauss_jordan.h"

#include "numerics/errors.h"

#include <cmath>

namespace numerics {

void FSWAP(double& X, double& Y) {
    const double T = X;
    X = Y;
    Y = T;
}

namespace {

// The elimination shared by both solvers. The square block is LB..UBS; row operations
// (interchange, scaling, elimination, final interchanges) run over columns LB..UBC, and
// when Rhs is given they are applied to it as if it were one more column.
void eliminate(const TMatrix& A, const TVector* Rhs, std::int32_t LB, std::int32_t UBS,
               std::int32_t UBC) {
    TIntVector PRow, PCol;
    TVector MCol;
    DIMINTVECTOR(PRow, UBS);
    DIMINTVECTOR(PCol, UBS);
    DIMVECTOR(MCol, UBS);

    for (std::int32_t K = LB; K <= UBS; ++K) {
        // Pivot search, row by row: only a strictly larger magnitude replaces the pivot,
        // so ties keep the earliest element and a NaN is never chosen.
        double Pvt = A[K][K];
        std::int32_t IK = K, JK = K;
        for (std::int32_t I = K; I <= UBS; ++I)
            for (std::int32_t J = K; J <= UBS; ++J)
                if (std::fabs(A[I][J]) > std::fabs(Pvt)) {
                    Pvt = A[I][J];
                    IK = I;
                    JK = J;
                }
        PRow[K] = IK;
        PCol[K] = JK;

        if (std::fabs(Pvt) < MACHEP) {
            SETERRCODE(MATSING);
            return;
        }

        if (IK != K) {
            for (std::int32_t J = LB; J <= UBC; ++J) FSWAP(A[IK][J], A[K][J]);
            if (Rhs) FSWAP((*Rhs)[IK], (*Rhs)[K]);
        }
        if (JK != K)
            for (std::int32_t I = LB; I <= UBS; ++I) FSWAP(A[I][JK], A[I][K]);

        // Replace column K by a unit column; the old entries are the row multipliers.
        for (std::int32_t I = LB; I <= UBS; ++I) {
            if (I != K) {
                MCol[I] = A[I][K];
                A[I][K] = 0.0;
            } else {
                MCol[K] = 0.0;
                A[K][K] = 1.0;
            }
        }

        double T = 1.0 / Pvt;
        for (std::int32_t J = LB; J <= UBC; ++J) A[K][J] = T * A[K][J];
        if (Rhs) (*Rhs)[K] = T * (*Rhs)[K];

        for (std::int32_t I = LB; I <= UBS; ++I) {
            if (I == K) continue;
            T = MCol[I];
            for (std::int32_t J = LB; J <= UBC; ++J) A[I][J] = A[I][J] - T * A[K][J];
            if (Rhs) (*Rhs)[I] = (*Rhs)[I] - T * (*Rhs)[K];
        }
    }

    // Undo the interchanges: a column interchange of A permuted the unknowns, which
    // are rows of the inverse; a row interchange permuted the equations, which are its
    // columns.
    for (std::int32_t I = UBS; I >= LB; --I) {
        const std::int32_t IK = PCol[I];
        if (IK != I)
            for (std::int32_t J = LB; J <= UBC; ++J) FSWAP(A[I][J], A[IK][J]);
        if (Rhs) FSWAP((*Rhs)[I], (*Rhs)[IK]);
    }
    for (std::int32_t J = UBS; J >= LB; --J) {
        const std::int32_t JK = PRow[J];
        if (JK != J)
            for (std::int32_t I = LB; I <= UBS; ++I) FSWAP(A[I][J], A[I][JK]);
    }
    SETERRCODE(MATOK);
}

} // namespace

void LINEQ(const TMatrix& A, const TVector& B, std::int32_t LB, std::int32_t UB) {
    eliminate(A, &B, LB, UB, UB);
}

void GAUSSJORDAN(const TMatrix& A, std::int32_t LB, std::int32_t UB1, std::int32_t UB2) {
    if (UB1 > UB2) {
        SETERRCODE(MATERRDIM);
        return;
    }
    eliminate(A, nullptr, LB, UB1, UB2);
}

} // namespace numerics
