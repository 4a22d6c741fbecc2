#pragma once
// Multiple linear least squares through the normal equations.

#include "numerics/types.h"

namespace numerics {

// Fits Y[LB..UB] as a linear combination of the columns 1..Nvar of X (rows LB..UB), plus a
// constant term B[0] when ConsTerm is true (otherwise B[0] = 0). On return B holds the
// coefficients and V the inverse of the normal-equation matrix over the fitted columns.
// Needs at least Nvar + 1 observations: UB - LB < Nvar stores MATERRDIM and leaves B and V
// untouched; otherwise the outcome is LINEQ's.
void MULFIT(const TMatrix& X, const TVector& Y, std::int32_t LB, std::int32_t UB, std::int32_t Nvar,
            bool ConsTerm, const TVector& B, const TMatrix& V);

} // namespace numerics
