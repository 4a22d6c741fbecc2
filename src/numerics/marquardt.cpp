#include "numerics/marquardt.h"

#include "numerics/compvec.h"
#include "numerics/errors.h"
#include "numerics/gauss_jordan.h"
#include "numerics/linmin.h"
#include "numerics/solver_state.h"
#include "numerics/vector_state.h"

namespace numerics {

namespace {

// Line-search settings of every trial.
constexpr double LINMIN_START = 0.1;
constexpr std::int32_t LINMIN_MAXITER = 100;
constexpr double LINMIN_TOL = 0.01;

// The inner steps of one MARQUARDT call, sharing its arguments and work storage.
class MarquardtCall {
public:
    MarquardtCall(THESSGRAD hessGrad, const TVector& x, std::int32_t lb, std::int32_t ub,
                  const TVector& g, const TMatrix& hInv)
        : HessGrad(hessGrad), X(x), LB(lb), UB(ub), UB1(ub + 1), G(g), H_inv(hInv) {
        DIMMATRIX(A, UB, UB1);
        DIMMATRIX(H, UB, UB);
    }

    // Hessian and gradient at X, and the undamped augmented system [H | −G].
    void SETSYSTEM() {
        HessGrad(X, G, H);
        loadSystem();
    }

    // Solves the damped system; the solution δ lands in column UB1 of A. On success H_inv
    // receives the inverse of the damped matrix.
    bool SOLVESYSTEM(double Lambda) {
        loadSystem();
        if (Lambda > 0.0)
            for (std::int32_t I = LB; I <= UB; ++I) A[I][I] = (1.0 + Lambda) * H[I][I];
        GAUSSJORDAN(A, LB, UB, UB1);
        if (MATHERR() != MATOK) return false;
        for (std::int32_t I = LB; I <= UB; ++I)
            for (std::int32_t J = LB; J <= UB; ++J) H_inv[I][J] = A[I][J];
        return true;
    }

    static void TERMINATE(std::int32_t ErrCode) { SETERRCODE(ErrCode); }

    double step(std::int32_t I) const { return A[I][UB1]; }

private:
    void loadSystem() {
        for (std::int32_t I = LB; I <= UB; ++I) {
            for (std::int32_t J = LB; J <= UB; ++J) A[I][J] = H[I][J];
            A[I][UB1] = -G[I];
        }
    }

    THESSGRAD HessGrad;
    const TVector& X;
    const std::int32_t LB, UB, UB1;
    const TVector& G;
    const TMatrix& H_inv;
    TMatrix A, H;
};

} // namespace

void MARQUARDT(TFUNCNVAR Func, THESSGRAD HessGrad, const TVector& X, std::int32_t LB,
               std::int32_t UB, std::int32_t MaxIter, double Tol, double& F_min, const TVector& G,
               const TMatrix& H_inv) {
    clearUpperVectorState();
    MarquardtCall call(HessGrad, X, LB, UB, G, H_inv);
    TVector OldX, DeltaX;
    DIMVECTOR(OldX, UB);
    DIMVECTOR(DeltaX, UB);

    std::int32_t Iter = 0;
    GITERATIONS = 0;
    double Lambda = LAMBDA0;
    F_min = Func(X);

    for (;;) {
        for (std::int32_t I = LB; I <= UB; ++I) OldX[I] = X[I];
        call.SETSYSTEM();

        if (MaxIter < 1) {
            call.TERMINATE(call.SOLVESYSTEM(0.0) ? OPTOK : OPTSING);
            return;
        }

        ++Iter;
        if (Iter > MaxIter) {
            call.TERMINATE(OPTNONCONV);
            return;
        }
        GITERATIONS = Iter;

        // Trials with growing damping until the line search lowers the objective.
        double F1 = 0.0;
        bool Accepted = false;
        while (!Accepted) {
            if (!call.SOLVESYSTEM(Lambda)) {
                call.TERMINATE(OPTSING);
                return;
            }
            for (std::int32_t I = LB; I <= UB; ++I) {
                X[I] = OldX[I];
                DeltaX[I] = call.step(I);
            }
            double R = LINMIN_START;
            // X is back at OldX, where the objective is F_min.
            LINMIN(Func, X, DeltaX, LB, UB, R, LINMIN_MAXITER, LINMIN_TOL, F1, F_min);
            Accepted = (F1 - F_min) < F_min * FTOL;
            if (!Accepted) Lambda = 10.0 * Lambda;
            if (Lambda > LAMBDAMAX) {
                call.TERMINATE(OPTBIGLAMBDA);
                return;
            }
        }
        Lambda = 0.1 * Lambda;
        F_min = F1;

        if (COMPVEC(X, OldX, LB, UB, Tol)) {
            // Converged: one undamped Gauss-Newton step from here, which also leaves the
            // inverse of the undamped Hessian in H_inv.
            call.SETSYSTEM();
            const bool solved = call.SOLVESYSTEM(0.0);
            if (solved)
                for (std::int32_t I = LB; I <= UB; ++I) X[I] = X[I] + call.step(I);
            F_min = Func(X);
            call.TERMINATE(solved ? OPTOK : OPTSING);
            return;
        }
    }
}

} // namespace numerics
