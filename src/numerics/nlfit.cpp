/*
 * Checks a fit request, parks the data, model and work vectors in per-thread variables and hands
 * the minimization to MARQUARDT. The parked state is needed because the optimizer's callbacks
 * receive only the parameters (and the output arrays). A fit therefore occupies its thread's state
 * until it returns, and a second one started from inside a model function would overwrite it.
 */
#include "numerics/nlfit.h"

#include "numerics/errors.h"
#include "numerics/marquardt.h"

#include <limits>

namespace numerics {

thread_local TVector GX, GY;
thread_local std::int32_t GLB = 0, GUB = 0;
thread_local std::int32_t GFIRSTPAR = 0, GLASTPAR = 0;
// Filled by each objective evaluation inside the box and read back by the gradient and Hessian
// sums.
thread_local TVector GYCALC, GR;
thread_local TVector GD;
thread_local TREGFUNC GREGFUNC = nullptr;
thread_local TDERIVPROC GDERIVPROC = nullptr;
// The box outlives a fit: bounds set on a thread apply to its later fits too, and to no other
// thread.
thread_local TVector GBMIN, GBMAX;
thread_local std::int32_t GITERATIONS = 0;
thread_local double GOBJECTIVE = 0;

namespace {

void createBounds() {
    if (!GBMIN.empty()) return;
    DIMVECTOR(GBMIN, MAXPARAM);
    DIMVECTOR(GBMAX, MAXPARAM);
}

} // namespace

void SETPARAMBOUNDS(std::uint8_t I, double ParamMin, double ParamMax) {
    createBounds();
    if (I > MAXPARAM || ParamMin >= ParamMax) return;
    GBMIN[I] = ParamMin;
    GBMAX[I] = ParamMax;
}

void SETGLOBALVAR(TREGFUNC RegFunc, TDERIVPROC DerivProc, const TVector& X, const TVector& Y,
                  std::int32_t LB, std::int32_t UB, std::int32_t FirstPar, std::int32_t LastPar) {
    // Both checks come before any assignment, so a refused request leaves the previous driver
    // state as it was. The limit also protects the bounds and the local sums, which end at index
    // MAXPARAM.
    if (LastPar > MAXPARAM) {
        SETERRCODE(NLMAXPAR);
        return;
    }
    const std::int32_t Npts = UB - LB + 1;
    const std::int32_t Npar = LastPar - FirstPar + 1;
    // Three points for three parameters are refused (3 <= 3); four pass.
    if (Npts <= Npar) {
        SETERRCODE(MATERRDIM);
        return;
    }

    GX = X;
    GY = Y;
    DIMVECTOR(GYCALC, UB);
    DIMVECTOR(GR, UB);
    createBounds();
    // A pair whose minimum is not below its maximum counts as unset and gets the default box.
    for (std::int32_t I = FirstPar; I <= LastPar; ++I)
        if (GBMIN[I] >= GBMAX[I]) {
            GBMIN[I] = -MAX_BOUND;
            GBMAX[I] = MAX_BOUND;
        }
    DIMVECTOR(GD, LastPar);

    GLB = LB;
    GUB = UB;
    GFIRSTPAR = FirstPar;
    GLASTPAR = LastPar;
    GREGFUNC = RegFunc;
    GDERIVPROC = DerivProc;
    // Clears any older code, since GENNLFIT decides by MATHERR whether to go on.
    SETERRCODE(MATOK);
}

bool NULLPARAM(const TVector& B, std::int32_t LB, std::int32_t UB) {
    for (std::int32_t I = LB; I <= UB; ++I)
        if (B[I] == 0.0) return true;
    return false;
}

bool OUTOFBOUNDS(const TVector& B) {
    for (std::int32_t I = GFIRSTPAR; I <= GLASTPAR; ++I)
        if (B[I] < GBMIN[I] || B[I] > GBMAX[I]) return true;
    return false;
}

double OLS_OBJFUNC(const TVector& B) { return detail::sumOfSquares(GREGFUNC, B); }

// Reuses the stored model values and residuals instead of calling the model, so the objective has
// to be evaluated first.
void OLS_HESSGRAD(const TVector& B, const TVector& G, const TMatrix& H) {
    detail::gaussNewtonSystem(GDERIVPROC, B, G, H);
}

void GENNLFIT(TREGFUNC RegFunc, TDERIVPROC DerivProc, const TVector& X, const TVector& Y,
              std::int32_t LB, std::int32_t UB, std::int32_t MaxIter, double Tol, const TVector& B,
              std::int32_t FirstPar, std::int32_t LastPar, const TMatrix& V,
              TFUNCNVAR Objective, THESSGRAD HessGrad) {
    // Reset before the checks, so a refused fit cannot report the results of an earlier one.
    GITERATIONS = 0;
    GOBJECTIVE = std::numeric_limits<double>::quiet_NaN();
    SETGLOBALVAR(RegFunc, DerivProc, X, Y, LB, UB, FirstPar, LastPar);
    if (MATHERR() != MATOK) return;
    if (NULLPARAM(B, FirstPar, LastPar)) {
        SETERRCODE(NLNULLPAR);
        return;
    }
    TVector G;
    DIMVECTOR(G, LastPar);
    double F_min = 0.0;
    MARQUARDT(Objective, HessGrad, B, FirstPar, LastPar, MaxIter, Tol, F_min, G, V);
    // Stored whatever the outcome; MARQUARDT's error code is left in place for the caller.
    GOBJECTIVE = F_min;
}

void NLFIT(TREGFUNC RegFunc, TDERIVPROC DerivProc, const TVector& X, const TVector& Y,
           std::int32_t LB, std::int32_t UB, std::int32_t MaxIter, double Tol, const TVector& B,
           std::int32_t FirstPar, std::int32_t LastPar, const TMatrix& V) {
    GENNLFIT(RegFunc, DerivProc, X, Y, LB, UB, MaxIter, Tol, B, FirstPar, LastPar, V, OLS_OBJFUNC,
             OLS_HESSGRAD);
}

} // namespace numerics
