/*
 * Compares two vectors element by element up to the first difference outside the tolerance; an
 * empty range (LB > UB) passes.
 */
#include "numerics/compvec.h"

#include <cmath>

namespace numerics {

bool COMPVEC(const TVector& X, const TVector& XRef, std::int32_t LB, std::int32_t UB, double Tol) {
    for (std::int32_t I = LB; I <= UB; ++I) {
        double ITol = std::fabs(XRef[I]) * Tol;
        // Without this floor a reference of 0 would fail even an exact match.
        if (ITol < MACHEP) ITol = MACHEP;
        if (!(std::fabs(X[I] - XRef[I]) < ITol)) return false;
    }
    return true;
}

} // namespace numerics
