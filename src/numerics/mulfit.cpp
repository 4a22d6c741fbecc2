#include "numerics/mulfit.h"

#include "numerics/errors.h"
#include "numerics/gauss_jordan.h"
#include "numerics/vector_state.h"

#include <cmath>

namespace numerics {

void MULFIT(const TMatrix& X, const TVector& Y, std::int32_t LB, std::int32_t UB, std::int32_t Nvar,
            bool ConsTerm, const TVector& B, const TMatrix& V) {
    clearUpperVectorState();
    if (UB - LB < Nvar) {
        SETERRCODE(MATERRDIM);
        return;
    }

    for (std::int32_t I = 0; I <= Nvar; ++I) {
        for (std::int32_t J = 0; J <= Nvar; ++J) V[I][J] = 0.0;
        B[I] = 0.0;
    }

    if (ConsTerm) {
        V[0][0] = static_cast<double>(UB - LB + 1);
        for (std::int32_t K = LB; K <= UB; ++K) {
            const double* row = X[K].data();
            for (std::int32_t J = 1; J <= Nvar; ++J) V[0][J] = V[0][J] + row[J];
            B[0] = B[0] + Y[K];
        }
        for (std::int32_t J = 1; J <= Nvar; ++J) V[J][0] = V[0][J];
    }

    // Upper triangle of XᵀX and XᵀY, one observation at a time. The straight line of the
    // evaluation (two variables) sums in locals, which the compiler keeps in registers;
    // the additions and their order are the same, so are the bits.
    if (Nvar == 2) {
        double v11 = V[1][1], v12 = V[1][2], v22 = V[2][2], b1 = B[1], b2 = B[2];
        for (std::int32_t K = LB; K <= UB; ++K) {
            const double* row = X[K].data();
            const double y = Y[K];
            v11 = v11 + row[1] * row[1];
            v12 = v12 + row[1] * row[2];
            b1 = b1 + row[1] * y;
            v22 = v22 + row[2] * row[2];
            b2 = b2 + row[2] * y;
        }
        V[1][1] = v11;
        V[1][2] = v12;
        V[2][2] = v22;
        B[1] = b1;
        B[2] = b2;
    } else {
        for (std::int32_t K = LB; K <= UB; ++K) {
            const double* row = X[K].data();
            const double y = Y[K];
            for (std::int32_t I = 1; I <= Nvar; ++I) {
                double* vRow = V[I].data();
                for (std::int32_t J = I; J <= Nvar; ++J) vRow[J] = vRow[J] + row[I] * row[J];
                B[I] = B[I] + row[I] * y;
            }
        }
    }
    for (std::int32_t I = 2; I <= Nvar; ++I)
        for (std::int32_t J = 1; J <= I - 1; ++J) V[I][J] = V[J][I];

    const std::int32_t LB1 = ConsTerm ? 0 : 1;
    LINEQ(V, B, LB1, Nvar);
    // A variance matrix with a negative or non-finite diagonal means that rounding has
    // destroyed the solution (an ill-conditioned design): the fit must not claim success.
    if (MATHERR() != MATOK) return;
    for (std::int32_t I = LB1; I <= Nvar; ++I)
        if (!(V[I][I] >= 0.0) || !std::isfinite(V[I][I])) {
            SETERRCODE(MATSING);
            return;
        }
}

} // namespace numerics
