#include "numerics/decay_passes.h"

#include "numerics/nlfit.h"
#include "numerics/solver_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace numerics {

namespace {

constexpr std::int32_t MIN_BLOCK = 16, MAX_BLOCK = 512;

// How far an abscissa may lie from its place k·Δ past its block's first one, relative to
// its own size: the roundings of decimal times. Where e^(−rate·x) is a normal number,
// rate·x < 745, so the shift moves the exponential by less than 745·SPACING_TOLERANCE
// (3e-13) of itself; on exact grids (whole or binary seconds) it is not moved at all.
constexpr double SPACING_TOLERANCE = 8 * std::numeric_limits<double>::epsilon();

// What bounds the residuals of a block: its largest |y|, and whether its abscissae are all
// at least 0 (so that no exponential of a rate ≥ 0 exceeds 1).
struct BlockBounds {
    double largestY = 0;
    bool nonNegative = false;
};

struct DecayLayout {
    std::int32_t lb = 0, ub = -1, blockSize = MIN_BLOCK;
    double step = 0;
    std::vector<char> evenBlock;   // per block: its abscissae lie on the grid of step
    std::vector<BlockBounds> bounds;
    std::vector<double> offsetExp; // e^(−rate·k·step), k = 0 .. blockSize − 1
};

thread_local DecayLayout layout;

bool onGrid(const double* x, std::int32_t first, std::int32_t last, double step) {
    if (!(x[first] >= 0)) return false;
    for (std::int32_t k = first; k <= last; ++k) {
        const double deviation = x[k] - x[first] - (k - first) * step;
        if (!(std::fabs(deviation) <= SPACING_TOLERANCE * x[k])) return false;
    }
    return true;
}

// The blocks of the observations: [first, last] of block i.
std::int32_t blockFirst(std::int32_t i) { return layout.lb + i * layout.blockSize; }
std::int32_t blockLast(std::int32_t i) { return std::min(blockFirst(i) + layout.blockSize - 1, layout.ub); }
std::int32_t blockCount() {
    return layout.ub < layout.lb ? 0 : (layout.ub - layout.lb) / layout.blockSize + 1;
}

// The exponentials of one block as a pass takes them, observation by observation: a
// product with the table, or exp itself.
struct ProductExp {
    double start;
    const double* table; // from the block's first observation on
    double operator()(std::int32_t k) const { return start * table[k]; }
};
struct PlainExp {
    double rate;
    const double* x; // from the block's first observation on
    double operator()(std::int32_t k) const { return std::exp(-rate * x[k]); }
};

// Calls pass(i, first, count, exponential) for each block i, exponential(k) being
// e^(−rate·x) at its observation first + k, until a pass returns false.
template <class Pass>
void forEachBlock(double rate, Pass pass) {
    const double* x = GX.data();
    const bool products = rate >= 0 && std::find(layout.evenBlock.begin(), layout.evenBlock.end(), 1) !=
                                           layout.evenBlock.end();
    double* table = layout.offsetExp.data();
    if (products)
        for (std::int32_t k = 0; k < layout.blockSize; ++k) table[k] = std::exp(-rate * (k * layout.step));
    for (std::int32_t i = 0; i < blockCount(); ++i) {
        const std::int32_t first = blockFirst(i), count = blockLast(i) - first + 1;
        const double start = std::exp(-rate * x[first]);
        // Both factors are at most 1, so a product that underflows is one of exponentials
        // that do too.
        if (products && layout.evenBlock[static_cast<std::size_t>(i)] && std::isnormal(start)) {
            if (!pass(i, first, count, ProductExp{start, table})) return;
        } else if (!pass(i, first, count, PlainExp{rate, x + first})) {
            return;
        }
    }
}

} // namespace

void prepareDecayPasses(const TVector& X, const TVector& Y, std::int32_t LB, std::int32_t UB) {
    const std::int32_t n = std::max(UB - LB + 1, 0);
    layout.lb = LB;
    layout.ub = UB;
    layout.blockSize = std::clamp(static_cast<std::int32_t>(std::ceil(std::sqrt(double(n)))), MIN_BLOCK, MAX_BLOCK);
    layout.step = n > 1 ? (X[UB] - X[LB]) / (UB - LB) : 0;
    layout.evenBlock.assign(static_cast<std::size_t>(blockCount()), 0);
    layout.bounds.assign(static_cast<std::size_t>(blockCount()), {});
    for (std::int32_t i = 0; i < blockCount(); ++i) {
        layout.evenBlock[static_cast<std::size_t>(i)] = onGrid(X.data(), blockFirst(i), blockLast(i), layout.step);
        BlockBounds& bounds = layout.bounds[static_cast<std::size_t>(i)];
        bounds.nonNegative = true;
        for (std::int32_t k = blockFirst(i); k <= blockLast(i); ++k) {
            bounds.largestY = std::isnan(Y[k]) ? INFINITY : std::fmax(bounds.largestY, std::fabs(Y[k]));
            bounds.nonNegative = bounds.nonNegative && X[k] >= 0;
        }
    }
    layout.offsetExp.resize(static_cast<std::size_t>(layout.blockSize));
}


namespace {

// The model values and residuals of one block, stored, and the sum of the squared
// residuals, in four interleaved partial sums.
template <class Exponential>
double storeBlock(const double* y, double* yCalc, double* r, std::int32_t count, Exponential exponential,
                  double amplitude, double asymptote) {
    auto squared = [&](std::int32_t k) {
        yCalc[k] = exponential(k) * amplitude + asymptote;
        r[k] = y[k] - yCalc[k];
        return r[k] * r[k];
    };
    double p0 = 0, p1 = 0, p2 = 0, p3 = 0;
    std::int32_t k = 0;
    for (; k + 3 < count; k += 4) {
        p0 += squared(k);
        p1 += squared(k + 1);
        p2 += squared(k + 2);
        p3 += squared(k + 3);
    }
    for (; k < count; ++k) p0 += squared(k);
    return (p0 + p1) + (p2 + p3);
}

} // namespace

double DECAY_OBJFUNC(const TVector& B) {
    if (OUTOFBOUNDS(B)) return MAX_FUNC;
    const double* y = GY.data();
    double* yCalc = GYCALC.data();
    double* r = GR.data();
    const double amplitude = B[1], asymptote = B[3];
    // With every exponential at most 1, no residual is larger than |y| + |B[1]| + |B[3]|.
    const double largestModel = B[2] >= 0 ? std::fabs(amplitude) + std::fabs(asymptote) : INFINITY;
    double S = 0.0;
    forEachBlock(B[2], [&](std::int32_t i, std::int32_t first, std::int32_t count, auto exponential) {
        const BlockBounds& bounds = layout.bounds[static_cast<std::size_t>(i)];
        const double largest = bounds.nonNegative ? bounds.largestY + largestModel : INFINITY;
        if (S + count * (largest * largest) <= MAX_FUNC) {
            S += storeBlock(y + first, yCalc + first, r + first, count, exponential, amplitude, asymptote);
            return true;
        }
        // The sum may pass MAX_FUNC in this block: observation by observation, so that only
        // those up to the one that takes it there get their new values.
        for (std::int32_t k = 0; k < count && !(S > MAX_FUNC); ++k) {
            yCalc[first + k] = exponential(k) * amplitude + asymptote;
            r[first + k] = y[first + k] - yCalc[first + k];
            S += r[first + k] * r[first + k];
        }
        return !(S > MAX_FUNC);
    });
    return S > MAX_FUNC ? MAX_FUNC : S;
}

namespace {

// The nine sums of the Gauss–Newton system: g = −Σ d·r and the upper half of h = Σ d·dᵀ.
struct GaussNewtonSums {
    double g1 = 0, g2 = 0, g3 = 0, h11 = 0, h12 = 0, h13 = 0, h22 = 0, h23 = 0, h33 = 0;

    void add(double d1, double d2, double d3, double r) {
        g1 -= d1 * r;
        g2 -= d2 * r;
        g3 -= d3 * r;
        h11 += d1 * d1;
        h12 += d1 * d2;
        h13 += d1 * d3;
        h22 += d2 * d2;
        h23 += d2 * d3;
        h33 += d3 * d3;
    }
};

} // namespace

void DECAY_HESSGRAD(const TVector& B, const TVector& G, const TMatrix& H) {
    const double* x = GX.data();
    const double* yCalc = GYCALC.data();
    const double* r = GR.data();
    const double amplitude = B[1];
    double d[4] = {0, GD[1], GD[2], GD[3]};
    GaussNewtonSums sums[2]; // of the even and the odd observations of each block
    forEachBlock(B[2], [&](std::int32_t, std::int32_t first, std::int32_t count, auto exponential) {
        auto derivatives = [&](std::int32_t k) {
            const double e = exponential(k);
            return std::pair{e, e * (-x[first + k] * amplitude)};
        };
        bool carried = false;
        for (std::int32_t k = 0; k < count; ++k) carried = carried || yCalc[first + k] < -1e-10;
        if (!carried) {
            // In locals, so that the sums stay in registers.
            GaussNewtonSums even = sums[0], odd = sums[1];
            std::int32_t k = 0;
            for (; k + 1 < count; k += 2) {
                const auto [a1, a2] = derivatives(k);
                const auto [b1, b2] = derivatives(k + 1);
                even.add(a1, a2, 1.0, r[first + k]);
                odd.add(b1, b2, 1.0, r[first + k + 1]);
            }
            if (k < count) {
                const auto [d1, d2] = derivatives(k);
                even.add(d1, d2, 1.0, r[first + k]);
            }
            sums[0] = even;
            sums[1] = odd;
            std::tie(d[1], d[2]) = derivatives(count - 1);
            d[3] = 1.0;
            return true;
        }
        for (std::int32_t k = 0; k < count; ++k) {
            if (!(yCalc[first + k] < -1e-10)) {
                std::tie(d[1], d[2]) = derivatives(k);
                d[3] = 1.0;
            }
            sums[k & 1].add(d[1], d[2], d[3], r[first + k]);
        }
        return true;
    });
    for (int i = 1; i <= 3; ++i) GD[i] = d[i];
    const GaussNewtonSums& a = sums[0];
    const GaussNewtonSums& b = sums[1];
    G[1] = a.g1 + b.g1;
    G[2] = a.g2 + b.g2;
    G[3] = a.g3 + b.g3;
    H[1][1] = a.h11 + b.h11;
    H[1][2] = H[2][1] = a.h12 + b.h12;
    H[1][3] = H[3][1] = a.h13 + b.h13;
    H[2][2] = a.h22 + b.h22;
    H[2][3] = H[3][2] = a.h23 + b.h23;
    H[3][3] = a.h33 + b.h33;
}

} // namespace numerics
