/*
 * Turns what a solver leaves behind into one FitSummary. Both paths read the per-thread error code
 * straight after the solver, because the next routine that stores an outcome overwrites it. The
 * curve path also takes iterations and objective from the driver's per-thread state; the linear
 * path sums its own residuals.
 */
#include "numerics/fit.h"

#include "numerics/solver_state.h"

namespace numerics {

namespace detail {

FitSummary curveFitSummary(const TVector& B, const TMatrix& V) {
    FitSummary summary;
    summary.code = MATHERR();
    switch (summary.code) {
    case OPTOK:
        summary.outcome = FitOutcome::Converged;
        break;
    case MATERRDIM:
        summary.outcome = FitOutcome::TooFewObservations;
        break;
    case OPTSING:
        summary.outcome = FitOutcome::Singular;
        break;
    case OPTBIGLAMBDA:
        summary.outcome = FitOutcome::DampingExhausted;
        break;
    case NLMAXPAR:
        summary.outcome = FitOutcome::TooManyParameters;
        break;
    case NLNULLPAR:
        summary.outcome = FitOutcome::ZeroStart;
        break;
    // Of the codes a curve fit stores, only OPTNONCONV (-1) arrives here.
    default:
        summary.outcome = FitOutcome::NotConverged;
        break;
    }
    summary.iterations = GITERATIONS;
    // NaN when the request was refused before the optimizer ran.
    summary.objective = GOBJECTIVE;
    summary.parameters = B;
    summary.covariance = V;
    return summary;
}

} // namespace detail

FitSummary fitLinear(const TMatrix& X, const TVector& Y, std::int32_t LB, std::int32_t UB, std::int32_t Nvar,
                     bool ConsTerm, const TVector& B, const TMatrix& V) {
    MULFIT(X, Y, LB, UB, Nvar, ConsTerm, B, V);
    FitSummary summary;
    summary.code = MATHERR();
    summary.outcome = summary.code == MATOK       ? FitOutcome::Converged
                      : summary.code == MATERRDIM ? FitOutcome::TooFewObservations
                                                  : FitOutcome::Singular;
    summary.parameters = B;
    summary.covariance = V;
    // After a failure B may hold a half-eliminated system, so the objective stays 0.
    if (!summary.converged()) return summary;
    for (std::int32_t K = LB; K <= UB; ++K) {
        // MULFIT sets B[0] to 0 when there is no constant term, so the sum can start from it
        // either way.
        double fitted = B[0];
        for (std::int32_t J = 1; J <= Nvar; ++J) fitted += B[J] * X[K][J];
        const double r = Y[K] - fitted;
        summary.objective += r * r;
    }
    return summary;
}

} // namespace numerics
