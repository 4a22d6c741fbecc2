#pragma once
// The cooling curve T(t) = T_b·e^(−β·t) + T_out and its derivatives by (T_b, β, T_out),
// written once for the fit, its uncertainties, the chart and the tests.

#include <cmath>

namespace core::cooling {

inline double value(double t, double amplitude, double rate, double asymptote) {
    return std::exp(-rate * t) * amplitude + asymptote;
}

struct Gradient {
    double amplitude, rate, asymptote;
};

inline Gradient gradient(double t, double amplitude, double rate) {
    const double e = std::exp(-rate * t);
    return {e, e * (-t * amplitude), 1.0};
}

} // namespace core::cooling
