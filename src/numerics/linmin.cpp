/*
 * Walks downhill along a line until three points enclose a minimum, shrinks that interval by
 * golden section and moves X to the better of the last two inner points. Trial points are built in
 * a work vector, so X changes only in the final loop.
 */
#include "numerics/linmin.h"

#include <cmath>
#include <utility>

namespace numerics {

void LINMIN(TFUNCNVAR Func, const TVector& X, const TVector& DeltaX, std::int32_t LB,
            std::int32_t UB, double& R, std::int32_t MaxIter, double Tol, double& F_min) {
    LINMIN(Func, X, DeltaX, LB, UB, R, MaxIter, Tol, F_min, Func(X));
}

void LINMIN(TFUNCNVAR Func, const TVector& X, const TVector& DeltaX, std::int32_t LB,
            std::int32_t UB, double& R, std::int32_t MaxIter, double Tol, double& F_min, double FX) {
    if (Tol < MINTOL) Tol = MINTOL;
    if (R < 0.0) R = 1.0;

    TVector XT;
    DIMVECTOR(XT, UB);
    // The objective at X + t·DeltaX, computed into the work vector so X stays put.
    auto funcAt = [&](double t) {
        for (std::int32_t I = LB; I <= UB; ++I) XT[I] = t * DeltaX[I] + X[I];
        return Func(XT);
    };

    double Norm = 0.0;
    for (std::int32_t I = LB; I <= UB; ++I) Norm = Norm + DeltaX[I] * DeltaX[I];
    Norm = std::sqrt(Norm);

    // Bracketing (after Press et al., "mnbrak", without parabolic steps).
    double A = 0.0;
    double FA = FX;
    double B = R * Norm;
    double FB = funcAt(B);
    // Makes A to B run downhill. If the first step goes uphill, the search turns to negative t: A
    // = 0, B = 1 become A = 1, B = 0, and C = 0 + 1.618·(0 − 1) = −1.618.
    if (FB > FA) {
        std::swap(A, B);
        std::swap(FA, FB);
    }
    double C = B + GOLD * (B - A);
    double FC = funcAt(C);
    while (FC < FB) {
        A = B;
        B = C;
        FA = FB;
        FB = FC;
        C = B + GOLD * (B - A);
        FC = funcAt(C);
    }
    // A search towards negative t ends with A above C, but the section below needs ascending
    // order.
    if (A > C) {
        std::swap(A, C);
        std::swap(FA, FC);
    }

    // Golden-section search within [R0, R3], keeping the two inner points R1 < R2.
    double R0 = A, R3 = C, R1, R2, F1, F2;
    // The new point goes into the wider part: for 0, 1, 2.618, R1 stays at 1 and R2 = 1 +
    // 0.382·1.618 = 1.618.
    if (C - B > B - A) {
        R1 = B;
        F1 = FB;
        R2 = B + CGOLD * (C - B);
        F2 = funcAt(R2);
    } else {
        R1 = B - CGOLD * (B - A);
        R2 = B;
        F1 = funcAt(R1);
        F2 = FB;
    }
    std::int32_t Iter = 0;
    while (Iter <= MaxIter && std::fabs(R3 - R0) > Tol * (std::fabs(R1) + std::fabs(R2))) {
        // The surviving inner point keeps its value, so a step costs one evaluation.
        if (F2 < F1) {
            R0 = R1;
            R1 = R2;
            F1 = F2;
            R2 = R1 + CGOLD * (R3 - R1);
            F2 = funcAt(R2);
        } else {
            R3 = R2;
            R2 = R1;
            F2 = F1;
            R1 = R2 - CGOLD * (R2 - R0);
            F1 = funcAt(R1);
        }
        ++Iter;
    }

    if (F1 < F2) {
        R = R1;
        F_min = F1;
    } else {
        R = R2;
        F_min = F2;
    }
    for (std::int32_t I = LB; I <= UB; ++I) X[I] = R * DeltaX[I] + X[I];
}

} // namespace numerics
