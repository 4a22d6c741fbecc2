#pragma once
// Convergence test of the optimizer.

#include "numerics/types.h"

namespace numerics {

// True when every X[I], I = LB..UB, differs from XRef[I] by strictly less than
// |XRef[I]|·Tol (at least MACHEP). A NaN difference fails.
bool COMPVEC(const TVector& X, const TVector& XRef, std::int32_t LB, std::int32_t UB, double Tol);

} // namespace numerics
