#pragma once
// The passes of a fit of the exponential decay y = B[1]·e^(−B[2]·x) + B[3] (a cooling curve)
// over its observations: the objective and the Gauss–Newton system of OLS_OBJFUNC and
// OLS_HESSGRAD for that model, with what they store and leave in the driver's state, at a
// fraction of the cost.
//
// Where the abscissae of a block of observations are evenly spaced, their exponentials are
// products of one exponential at the block's first abscissa and a table of the exponentials
// of the offsets k·Δ, shared by all blocks: about 2·√n calls of exp per pass instead of n.
// Each product is within a few units in the last place of e^(−B[2]·x) (see
// the passes' tests); a block that is not evenly spaced, a negative rate or abscissa, and a
// block whose first exponential is not a normal number take exp per observation. The sums
// run in interleaved partial sums, so a pass differs from the plain one in the last bits.

#include "numerics/procedures.h"

#include <cstdint>

namespace numerics {

// The fewest observations for which the passes pay: below, a fit takes the plain ones.
inline constexpr std::int32_t DECAY_PASSES_MIN = 1024;

// Prepares the passes for the observations X[LB..UB], Y[LB..UB]: which blocks are evenly
// spaced, what bounds their residuals, and the work storage. Called before GENNLFIT with
// DECAY_OBJFUNC and DECAY_HESSGRAD.
void prepareDecayPasses(const TVector& X, const TVector& Y, std::int32_t LB, std::int32_t UB);

// The sum of squared residuals at B, as OLS_OBJFUNC computes it with the decay: MAX_FUNC
// outside the box; past MAX_FUNC the pass stops at the observation that took it there,
// later observations keeping their earlier model values and residuals.
double DECAY_OBJFUNC(const TVector& B);

// The half gradient and half Gauss–Newton Hessian at B from the residuals of the latest
// evaluation, as OLS_HESSGRAD computes them with its
// derivatives: where a model value is
// below −1e-10, the derivatives of the observation before it are taken again, and the
// derivative vector is left with the last observation's.
void DECAY_HESSGRAD(const TVector& B, const TVector& G, const TMatrix& H);

} // namespace numerics
