#pragma once
// Linear least squares with a few parameters, accumulated one observation at a time: the
// normal equations XᵀX·b = Xᵀy of a design built on the fly (no matrix of observations is
// kept), solved by LINEQ, which leaves (XᵀX)⁻¹ for the covariance of b. MULFIT is the same
// solution for a design held in a matrix. The caller scales or centres its columns to a
// like size, where the normal equations stay well conditioned.

#include <array>
#include <cstdint>

namespace numerics {

namespace detail {
// Solves the symmetric P×P system `normal` (row-major) with right-hand side `moment`; on
// success `moment` holds the solution and `normal` the inverse.
bool solveNormalEquations(double* normal, double* moment, std::int32_t P);
} // namespace detail

template <std::int32_t P> class NormalEquations {
  public:
    using Row = std::array<double, P>;

    // One observation: its regressors and its value. The whole square is summed, which the
    // compiler vectorises; its two triangles are the same products, so it stays symmetric.
    void add(const Row& row, double y) {
        for (std::int32_t j = 0; j < P; ++j) {
            moment_[j] += row[j] * y;
            for (std::int32_t k = 0; k < P; ++k) normal_[j][k] += row[j] * row[k];
        }
    }
    // Solves them; false where XᵀX is singular (MATHERR is then MATSING).
    bool solve() { return detail::solveNormalEquations(normal_[0].data(), moment_.data(), P); }

    // After a successful solve: the parameters b and (XᵀX)⁻¹.
    const Row& parameters() const { return moment_; }
    double inverse(std::int32_t i, std::int32_t j) const { return normal_[i][j]; }

  private:
    std::array<Row, P> normal_{};
    Row moment_{};
};

} // namespace numerics
