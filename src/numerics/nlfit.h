#pragma once
// Bounded nonlinear least squares: fits y = f(x, B) to observations by minimizing the sum
// of squared residuals with MARQUARDT, each parameter kept inside a box of bounds.

#include "numerics/procedures.h"
#include "numerics/solver_state.h"

namespace numerics {

inline constexpr std::int32_t MAXPARAM = 10; // highest parameter index
inline constexpr double MAX_BOUND = 1e6;     // box of a parameter without valid bounds
inline constexpr double MAX_FUNC = 1e30;     // objective ceiling, and its value outside the box

// The library's own state of a fit lives in numerics/solver_state.h; callers fit through
// numerics/fit.h, which returns what a fit found.

// Sets the box of parameter I. Ignored when I > MAXPARAM or ParamMin >= ParamMax.
void SETPARAMBOUNDS(std::uint8_t I, double ParamMin, double ParamMax);

// Fits B[FirstPar..LastPar] (start values in, result out) to X[LB..UB], Y[LB..UB]. V receives
// the optimizer's inverse Hessian. Stores NLMAXPAR, MATERRDIM or NLNULLPAR (B and V
// untouched), or the optimizer's outcome.
void NLFIT(TREGFUNC RegFunc, TDERIVPROC DerivProc, const TVector& X, const TVector& Y,
           std::int32_t LB, std::int32_t UB, std::int32_t MaxIter, double Tol, const TVector& B,
           std::int32_t FirstPar, std::int32_t LastPar, const TMatrix& V);

// The general driver behind NLFIT. Objective and HessGrad are what the optimizer
// minimizes: OLS_OBJFUNC and OLS_HESSGRAD, or their forms with the model built in.
void GENNLFIT(TREGFUNC RegFunc, TDERIVPROC DerivProc, const TVector& X, const TVector& Y,
              std::int32_t LB, std::int32_t UB, std::int32_t MaxIter, double Tol, const TVector& B,
              std::int32_t FirstPar, std::int32_t LastPar, const TMatrix& V,
              TFUNCNVAR Objective, THESSGRAD HessGrad);

// Checks a request and sets up the driver state; stores MATOK, NLMAXPAR or MATERRDIM.
void SETGLOBALVAR(TREGFUNC RegFunc, TDERIVPROC DerivProc, const TVector& X, const TVector& Y,
                  std::int32_t LB, std::int32_t UB, std::int32_t FirstPar, std::int32_t LastPar);

// True when some B[LB..UB] is exactly zero (−0.0 included).
bool NULLPARAM(const TVector& B, std::int32_t LB, std::int32_t UB);

// True when some fitted parameter lies outside its box (a bound itself is inside).
bool OUTOFBOUNDS(const TVector& B);

// Sum of squared residuals at B, capped at MAX_FUNC; MAX_FUNC outside the box.
double OLS_OBJFUNC(const TVector& B);

// Half gradient and half Gauss-Newton Hessian of the sum of squares, built from the model
// values and residuals of the latest evaluation inside the box.
void OLS_HESSGRAD(const TVector& B, const TVector& G, const TMatrix& H);

namespace detail {

// The loops of OLS_OBJFUNC and OLS_HESSGRAD over the observations, for a model and a
// derivative procedure known either at run time or at compile time.
template <class Model>
double sumOfSquares(Model model, const TVector& B) {
    if (OUTOFBOUNDS(B)) return MAX_FUNC;
    const double* x = GX.data();
    const double* y = GY.data();
    double* yCalc = GYCALC.data();
    double* r = GR.data();
    double S = 0.0;
    // The bounds in locals: read from the per-thread state, they would be read again (through
    // its access function) at every observation.
    for (std::int32_t K = GLB, ub = GUB; K <= ub; ++K) {
        yCalc[K] = model(x[K], B);
        r[K] = y[K] - yCalc[K];
        S = S + r[K] * r[K];
        if (S > MAX_FUNC) break; // later points keep their earlier values
    }
    if (S > MAX_FUNC) S = MAX_FUNC;
    return S;
}

// Adds one observation's terms to the sums of parameters first..last: its part of the
// half gradient (derivatives d, residual r) and of the upper half of the Hessian.
inline void addTerms(std::int32_t first, std::int32_t last, const double* d, double r, double* g,
                     double (*h)[MAXPARAM + 1]) {
    for (std::int32_t I = first; I <= last; ++I) {
        g[I] = g[I] - d[I] * r;
        for (std::int32_t J = I; J <= last; ++J) h[I][J] = h[I][J] + d[I] * d[J];
    }
}

template <class Derivatives, class AddTerms>
void sumTerms(Derivatives derivatives, AddTerms add, const TVector& B, double* g, double (*h)[MAXPARAM + 1]) {
    const double* x = GX.data();
    const double* yCalc = GYCALC.data();
    const double* r = GR.data();
    const TVector& D = GD;
    const double* d = D.data();
    for (std::int32_t K = GLB, ub = GUB; K <= ub; ++K) {
        derivatives(x[K], yCalc[K], B, D);
        add(d, r[K], g, h);
    }
}

template <class Derivatives>
void gaussNewtonSystem(Derivatives derivatives, const TVector& B, const TVector& G,
                       const TMatrix& H) {
    const std::int32_t first = GFIRSTPAR, last = GLASTPAR;
    // The sums build up in local arrays, which the compiler keeps at hand, and go to G and
    // H once at the end: the same additions in the same order as sums in place. Each sum
    // is its own chain over the observations, so for the three parameters of the cooling
    // curve the loops over parameters unroll with every sum's order unchanged.
    double g[MAXPARAM + 1] = {};
    double h[MAXPARAM + 1][MAXPARAM + 1] = {};
    if (first == 1 && last == 3)
        sumTerms(derivatives, [](const double* d, double r, double* gs, double (*hs)[MAXPARAM + 1]) {
            addTerms(1, 3, d, r, gs, hs);
        }, B, g, h);
    else
        sumTerms(derivatives, [first, last](const double* d, double r, double* gs, double (*hs)[MAXPARAM + 1]) {
            addTerms(first, last, d, r, gs, hs);
        }, B, g, h);
    for (std::int32_t I = first; I <= last; ++I) {
        G[I] = g[I];
        for (std::int32_t J = I; J <= last; ++J) H[I][J] = h[I][J];
    }
    for (std::int32_t I = first + 1; I <= last; ++I)
        for (std::int32_t J = first; J <= I - 1; ++J) H[I][J] = H[J][I];
}

template <TREGFUNC RegFunc>
double builtInObjective(const TVector& B) {
    return sumOfSquares(RegFunc, B);
}

template <TDERIVPROC DerivProc>
void builtInHessGrad(const TVector& B, const TVector& G, const TMatrix& H) {
    // A type of its own for the procedure, so that the compiler inlines it into the loop.
    gaussNewtonSystem([](double X, double Y, const TVector& P, const TVector& D) { DerivProc(X, Y, P, D); }, B, G,
                      H);
}

} // namespace detail

// NLFIT with the model and its derivatives fixed at compile time: the same fit, step for
// step and bit for bit, but the compiler can inline the model into the loop over the
// observations, which saves an indirect call per observation and evaluation.
template <TREGFUNC RegFunc, TDERIVPROC DerivProc>
void NLFIT(const TVector& X, const TVector& Y, std::int32_t LB, std::int32_t UB,
           std::int32_t MaxIter, double Tol, const TVector& B, std::int32_t FirstPar,
           std::int32_t LastPar, const TMatrix& V) {
    GENNLFIT(RegFunc, DerivProc, X, Y, LB, UB, MaxIter, Tol, B, FirstPar, LastPar, V,
             detail::builtInObjective<RegFunc>, detail::builtInHessGrad<DerivProc>);
}

} // namespace numerics
