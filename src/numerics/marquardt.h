#pragma once
// Marquardt's damped Gauss-Newton method with a line search along each step.

#include "numerics/procedures.h"

namespace numerics {

inline constexpr double LAMBDA0 = 0.01;   // damping factor at the start of a call
inline constexpr double LAMBDAMAX = 1000; // largest damping factor tried
inline constexpr double FTOL = 1e-10;     // relative tolerance of the acceptance test

// Minimizes Func over X[LB..UB] (start values in, result out). HessGrad supplies the
// gradient G and Hessian H; each trial solves (H + λ·diag(H))·δ = −G and searches along δ
// with LINMIN. Stores OPTOK, OPTNONCONV, OPTSING or OPTBIGLAMBDA; F_min and H_inv (inverse
// of the last system solved) follow the outcome.
void MARQUARDT(TFUNCNVAR Func, THESSGRAD HessGrad, const TVector& X, std::int32_t LB,
               std::int32_t UB, std::int32_t MaxIter, double Tol, double& F_min, const TVector& G,
               const TMatrix& H_inv);

} // namespace numerics
