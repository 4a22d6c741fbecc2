/*
 * Copies a 0-based row-major system into the 1-based containers LINEQ works on, solves it there
 * and copies solution and inverse back over the inputs.
 */
#include "numerics/normal_equations.h"

#include "numerics/errors.h"
#include "numerics/gauss_jordan.h"

namespace numerics::detail {

bool solveNormalEquations(double* normal, double* moment, std::int32_t P) {
    TMatrix A;
    TVector B;
    DIMMATRIX(A, P, P);
    DIMVECTOR(B, P);
    for (std::int32_t j = 0; j < P; ++j) {
        B[j + 1] = moment[j];
        for (std::int32_t k = 0; k < P; ++k) A[j + 1][k + 1] = normal[j * P + k];
    }
    LINEQ(A, B, 1, P);
    // On failure the caller's arrays still hold the unsolved sums.
    if (MATHERR() != MATOK) return false;
    for (std::int32_t j = 0; j < P; ++j) {
        moment[j] = B[j + 1];
        for (std::int32_t k = 0; k < P; ++k) normal[j * P + k] = A[j + 1][k + 1];
    }
    return true;
}

} // namespace numerics::detail
