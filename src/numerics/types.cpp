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
    // One allocation for all rows instead of one per row (20001 rows for the work matrix
    // of the fits); the rows keep the elements that stay in range, as DIMVECTOR would.
    const int rows = UB1 + 1, columns = UB2 + 1;
    const std::shared_ptr<double[]> block = TVector::zeroed(rows * columns);
    A.reallocate(rows);
    for (int I = 0; I < rows; ++I) {
        TVector row;
        row.share(block, static_cast<std::size_t>(I) * static_cast<std::size_t>(columns), columns);
        for (int J = 0; J < columns && J < A[I].size(); ++J) row[J] = A[I][J];
        A[I] = row;
    }
}

} // namespace numerics
