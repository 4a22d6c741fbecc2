#pragma once
// Dense linear solvers: Gauss-Jordan elimination with full pivoting, inverting the
// matrix in place.

#include "numerics/types.h"

namespace numerics {

// Exchanges the two values.
void FSWAP(double& X, double& Y);

// Solves A·x = B over indices LB..UB. On MATOK, B holds x and A holds the inverse.
// On MATSING (a pivot below MACHEP) A and B hold the partly eliminated state.
void LINEQ(const TMatrix& A, const TVector& B, std::int32_t LB, std::int32_t UB);

// Inverts the square block LB..UB1 of A in place; columns UB1+1..UB2 of the same rows are
// right-hand sides and receive the solutions. Stores MATOK, MATSING or, when UB1 > UB2,
// MATERRDIM (A untouched).
void GAUSSJORDAN(const TMatrix& A, std::int32_t LB, std::int32_t UB1, std::int32_t UB2);

} // namespace numerics
