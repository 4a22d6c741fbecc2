/*
 * Does the arithmetic of error budgets held as vectors of signed parts, one slot per source.
 * Totals, shares and covariances are sums over the slots, while scaling and adding act slot by
 * slot, which keeps the signs and so the correlations. The functions at the end build such
 * vectors, from instrument uncertainties or by factoring a covariance matrix into independent
 * parts.
 */
#include "analysis/uncertainty_budget.h"

#include <algorithm>
#include <cmath>

namespace core {

BudgetInput inputOf(ErrorSource source) {
    switch (source) {
    case ErrorSource::BalanceSwitching1:
    case ErrorSource::BalanceSwitching2:
    case ErrorSource::BalanceSwitching3:
        return BudgetInput::Switching;
    case ErrorSource::GivenCalibration1:
    case ErrorSource::GivenCalibration2:
    case ErrorSource::GivenCalibration3:
        return BudgetInput::Calibration;
    case ErrorSource::Resistance:
        return BudgetInput::R;
    case ErrorSource::Voltage:
        return BudgetInput::U;
    case ErrorSource::ThermometerRise:
    case ErrorSource::ThermometerDeltaT:
    case ErrorSource::ThermometerSensors:
    case ErrorSource::ThermometerScale:
    case ErrorSource::ThermometerOffset:
        return BudgetInput::T;
    // The scatter and noise sources end here, as would a source added to the enum without a case
    // of its own.
    default:
        return BudgetInput::Samples;
    }
}

const char* inputName(BudgetInput input) {
    // Indexed by the enum's value, so the order must follow BudgetInput.
    static const char* const names[] = {"samples", "switching", "calibration", "R", "U", "T"};
    return names[static_cast<int>(input)];
}

double ErrorParts::total() const {
    double variance = 0;
    for (double part : parts_) variance += part * part;
    return std::sqrt(variance);
}

double ErrorParts::of(BudgetInput input) const {
    double variance = 0;
    for (int i = 0; i < ERROR_SOURCES; ++i)
        if (inputOf(static_cast<ErrorSource>(i)) == input) variance += parts_[i] * parts_[i];
    return std::sqrt(variance);
}

double ErrorParts::covariance(const ErrorParts& other) const {
    double sum = 0;
    for (int i = 0; i < ERROR_SOURCES; ++i) sum += parts_[i] * other.parts_[i];
    return sum;
}

ErrorParts ErrorParts::operator*(double factor) const {
    ErrorParts product;
    for (int i = 0; i < ERROR_SOURCES; ++i) product.parts_[i] = parts_[i] * factor;
    return product;
}

// Parts on one source add with their signs before any squaring: 3 and −3 cancel to 0, where
// independent errors would give about 4.2.
ErrorParts ErrorParts::operator+(const ErrorParts& other) const {
    ErrorParts sum;
    for (int i = 0; i < ERROR_SOURCES; ++i) sum.parts_[i] = parts_[i] + other.parts_[i];
    return sum;
}

ErrorParts powerParts(double x, double R, const InstrumentUncertainties& instruments) {
    // From x ∝ U²/R, dx/x = 2·dU/U − dR/R. With x = 100, R = 50, u(R) = 0.5 and u(U) = 0.005 the
    // parts are −1 and +1. R must not be zero.
    ErrorParts parts(ErrorSource::Resistance, -x * instruments.R / R);
    parts[ErrorSource::Voltage] = 2 * x * instruments.U;
    return parts;
}

GivenParts givenCalibrationParts(double uC_P, double uALPHA, double covariance) {
    GivenParts given;
    // Without an uncertainty of C_p there is nothing to divide the covariance by; it is left out
    // and α stands alone on the second source.
    if (!(uC_P > 0)) {
        given.ALPHA = ErrorParts(ErrorSource::GivenCalibration2, uALPHA);
        return given;
    }
    // The Cholesky factor of [[u(C)², cov], [cov, u(α)²]].
    const double shared = covariance / uC_P;
    given.C_P = ErrorParts(ErrorSource::GivenCalibration1, uC_P);
    given.ALPHA = ErrorParts(ErrorSource::GivenCalibration1, shared);
    // For u(C) = 2, u(α) = 5 and cov = 6, shared is 3 and this part 4: α's total is 5 again and
    // the covariance 2·3 = 6. The clamp keeps the root real when shared exceeds u(α).
    given.ALPHA[ErrorSource::GivenCalibration2] = std::sqrt(std::max(uALPHA * uALPHA - shared * shared, 0.0));
    return given;
}

std::optional<std::array<ErrorParts, 3>> partsOfCovariance(const std::array<std::array<double, 3>, 3>& c,
                                                           ErrorSource first) {
    // Cholesky: c = L·Lᵀ; result i has the part L[i][j] on source first + j. A zero pivot
    // (a source that moves nothing) leaves its column empty.
    double L[3][3] = {};
    for (int j = 0; j < 3; ++j) {
        double pivot = c[j][j];
        for (int k = 0; k < j; ++k) pivot -= L[j][k] * L[j][k];
        // Rounding can push a pivot that should be zero slightly below it; up to 1e-12 of the
        // diagonal element is tolerated and clamped to zero in the next step.
        if (pivot < -1e-12 * std::fabs(c[j][j]) || !std::isfinite(pivot)) return std::nullopt;
        L[j][j] = std::sqrt(std::max(pivot, 0.0));
        for (int i = j + 1; i < 3; ++i) {
            double sum = c[i][j];
            for (int k = 0; k < j; ++k) sum -= L[i][k] * L[j][k];
            L[i][j] = L[j][j] > 0 ? sum / L[j][j] : 0.0;
        }
    }
    std::array<ErrorParts, 3> parts;
    // L is lower triangular, so result i has parts on the first i + 1 sources only. `first` must
    // have two more sources after it in the enum.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= i; ++j) parts[static_cast<std::size_t>(i)][static_cast<ErrorSource>(static_cast<int>(first) + j)] = L[i][j];
    return parts;
}

} // namespace core
