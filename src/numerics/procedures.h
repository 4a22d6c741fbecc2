#pragma once
// Procedure types through which the fitting routines call the caller's code. Vectors are
// handles, passed by reference so that no call touches a reference count.

#include "numerics/types.h"

namespace numerics {

// Model value at abscissa X for the parameters B.
using TREGFUNC = double (*)(double X, const TVector& B);
// Writes D[I] := ∂f/∂B[I] at abscissa X for the fitted parameters; Y is a model value at X.
using TDERIVPROC = void (*)(double X, double Y, const TVector& B, const TVector& D);
// Objective function of a parameter vector.
using TFUNCNVAR = double (*)(const TVector& X);
// Writes the gradient G and the Hessian H of the objective at X.
using THESSGRAD = void (*)(const TVector& X, const TVector& G, const TMatrix& H);

} // namespace numerics
