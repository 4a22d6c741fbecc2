#include "numerics/types.h"

namespace numerics {

namespace {

bool boundAccepted(std::int32_t UB) { return UB >= 0 && UB <= MAXSIZE; }

} // namespace

void DIMVECTOR(TVector& V, std::int32_t UB) { V.reallocate(boundAccepted(UB) ? UB + 1 : 0); }

void DIMINTVECTOR(TIntVector& V, std::int32_t UB) { V.reallocate(boundAccepted(UB) ? UB + 1 : 0); }

void DIMMATRIX(TMatrix& A, std::int32_t UB1, std::int32_t UB2) {
    if (!boundAccepted(UB1) || !boundAccepted(UB2)) {
        A.reallocate(0);
        return;
    }
    A.reallocate(UB1 + 1);
    for (std::int32_t I = 0; I <= UB1; ++I) DIMVECTOR(A[I], UB2);
}

} // namespace numerics
