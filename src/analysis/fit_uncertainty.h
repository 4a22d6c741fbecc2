#pragma once
// How far the results of a fit can be trusted: the standard uncertainties of its
// parameters at the solution, s²·(JᵀJ)⁻¹ with s² = SSR/(n − p), and the residual standard
// deviation s, where n is the number of samples fitted and p the number of parameters.
// Where the residuals are correlated from sample to sample (lag-1 autocorrelation r₁ > 0
// after a smooth trend is removed), the samples carry less information than their count
// says, and the uncertainties are widened by √((1 + r₁)/(1 − r₁)).

#include "numerics/types.h"

#include <cstdint>
#include <optional>

namespace core {

// Sample count, residual standard deviation and the residuals' detrended lag-1
// autocorrelation of a fit; n = 0 when it was not run.
struct Residuals {
    std::int32_t n = 0;
    double s = 0;
    double r1 = 0;
};

// The fit (or integral) that ran last, by its step number (baseline 0, heating line 1,
// cooling curve 2, integral 3; −1: none), with the sample range it was made on.
struct LatestFit {
    int step = -1;
    std::int32_t N0 = 0, N1 = 0;
};

// Standard uncertainties of the results, each in its value's unit; none where unknown or
// where the step was not run.
struct Uncertainties {
    std::optional<double> A0, T0, A, T_ZERO, C_P, C_P_BASE, T_0, BETA, T_OUT, ALPHA, ALPHA_BASE, P0_BASE, DELTAT, Q;
};

// A straight line y = B[1]·x + B[2] through XX[i][1], YY[i] (i = 1..n), with V the
// (XᵀX)⁻¹ that MULFIT left.
struct LineSpread {
    Residuals residuals;
    double slope = 0, intercept = 0; // standard uncertainties
};
LineSpread lineSpread(const numerics::TMatrix& XX, const numerics::TVector& YY, std::int32_t n,
                      const numerics::TVector& B, const numerics::TMatrix& V);

// The cooling curve y = B[1]·exp(−B[2]·x) + B[3] through XXN[i], YY[i] (i = 1..n); its
// residuals always, the uncertainties none when JᵀJ is singular.
struct ExpSpread {
    Residuals residuals;
    bool determined = false;                       // JᵀJ could be inverted
    double amplitude = 0, rate = 0, asymptote = 0; // standard uncertainties
};
ExpSpread expSpread(const numerics::TVector& XXN, const numerics::TVector& YY, std::int32_t n,
                                   const numerics::TVector& B);

// First-order propagation through a product x·y of independent quantities.
double productUncertainty(double x, double ux, double y, double uy);

} // namespace core
