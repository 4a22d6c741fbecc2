#pragma once
// One-dimensional minimization along a search direction.

#include "numerics/procedures.h"

namespace numerics {

inline constexpr double GOLD = 1.618033988749895;    // golden ratio: bracket growth
inline constexpr double CGOLD = 0.38196601125010515; // 2 - GOLD: golden-section fraction
inline constexpr double MINTOL = 1.4901161193847656e-8; // sqrt(MACHEP)

// Minimizes Func along X + t·DeltaX: brackets a minimum from the trial step t = R·|DeltaX|
// with golden-ratio growth, then narrows it by golden-section search (at most MaxIter + 1
// steps, relative tolerance Tol, never below MINTOL). On return X has moved to
// X + R·DeltaX, R holds the chosen t and F_min the objective there. DeltaX is not changed.
void LINMIN(TFUNCNVAR Func, const TVector& X, const TVector& DeltaX, std::int32_t LB,
            std::int32_t UB, double& R, std::int32_t MaxIter, double Tol, double& F_min);

// The same search when the caller knows the objective at X already (FX = Func(X)): every
// step and bit as above, one evaluation fewer.
void LINMIN(TFUNCNVAR Func, const TVector& X, const TVector& DeltaX, std::int32_t LB,
            std::int32_t UB, double& R, std::int32_t MaxIter, double Tol, double& F_min, double FX);

} // namespace numerics
