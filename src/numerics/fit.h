#pragma once
// Fits with a typed face: NLFIT and MULFIT keep their interface and the library's error
// state, and these calls run them and return what they found (outcome, iterations,
// objective at the solution, parameters, covariance), with the settings named.

#include "numerics/decay_passes.h"
#include "numerics/errors.h"
#include "numerics/mulfit.h"
#include "numerics/nlfit.h"

namespace numerics {

enum class FitOutcome {
    Converged,         // a solution (for a straight line: the normal equations solved)
    TooFewObservations, // no more observations than parameters
    Singular,          // the system of the solution cannot be solved
    NotConverged,      // no convergence within the iterations allowed
    DampingExhausted,  // the damping grew past its limit without a lower objective
    TooManyParameters, // a parameter index past MAXPARAM
    ZeroStart,         // a starting value is exactly zero
};

struct FitSummary {
    FitOutcome outcome = FitOutcome::Converged;
    std::int32_t code = 0;       // the library's error code as the routine stored it
    std::int32_t iterations = 0; // optimizer iterations; 0 for a linear fit
    double objective = 0;        // sum of squared residuals at the solution
    TVector parameters;          // the caller's B (a handle: the same elements)
    TMatrix covariance;          // the caller's V: the inverse normal or Gauss–Newton matrix

    bool converged() const { return outcome == FitOutcome::Converged; }
};

struct CurveFitOptions {
    std::int32_t maxIterations = 1000;
    double tolerance = 1e-8; // relative change of every parameter that ends the iterations
};

namespace detail {
FitSummary curveFitSummary(const TVector& B, const TMatrix& V);
} // namespace detail

// NLFIT of a model known at compile time over X[LB..UB], Y[LB..UB]: B[FirstPar..LastPar]
// holds the start values on the way in and the solution on the way out.
template <TREGFUNC RegFunc, TDERIVPROC DerivProc>
FitSummary fitCurve(const TVector& X, const TVector& Y, std::int32_t LB, std::int32_t UB, const TVector& B,
                    std::int32_t FirstPar, std::int32_t LastPar, const TMatrix& V, const CurveFitOptions& options) {
    NLFIT<RegFunc, DerivProc>(X, Y, LB, UB, options.maxIterations, options.tolerance, B, FirstPar, LastPar, V);
    return detail::curveFitSummary(B, V);
}

// fitCurve of the exponential decay B[1]·e^(−B[2]·x) + B[3] (parameters 1..3; RegFunc and
// DerivProc compute it and its derivatives), through the cheaper passes of
// numerics/decay_passes.h from DECAY_PASSES_MIN observations on; fewer are fitted as
// fitCurve does, bit for bit.
template <TREGFUNC RegFunc, TDERIVPROC DerivProc>
FitSummary fitDecay(const TVector& X, const TVector& Y, std::int32_t LB, std::int32_t UB, const TVector& B,
                    const TMatrix& V, const CurveFitOptions& options) {
    if (UB - LB + 1 < DECAY_PASSES_MIN) return fitCurve<RegFunc, DerivProc>(X, Y, LB, UB, B, 1, 3, V, options);
    prepareDecayPasses(X, Y, LB, UB);
    GENNLFIT(RegFunc, DerivProc, X, Y, LB, UB, options.maxIterations, options.tolerance, B, 1, 3, V, DECAY_OBJFUNC,
             DECAY_HESSGRAD);
    return detail::curveFitSummary(B, V);
}

// MULFIT: Y[LB..UB] as a combination of the columns 1..Nvar of X, with a constant term
// when ConsTerm; the objective is the sum of squared residuals of the solution.
FitSummary fitLinear(const TMatrix& X, const TVector& Y, std::int32_t LB, std::int32_t UB, std::int32_t Nvar,
                     bool ConsTerm, const TVector& B, const TMatrix& V);

} // namespace numerics
