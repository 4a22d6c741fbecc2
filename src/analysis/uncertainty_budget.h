#pragma once
// The uncertainty budget: a result's error as the sum of independent parts, one per source
// (a fit's scatter, the heater's resistance, the voltage scale, the thermometer, ...), each
// a signed standard uncertainty in the result's unit. Two results that rest on the same
// source carry it with their own signs, so that a quantity computed from both (α from β
// and C_p, Q from α and C_p) keeps the correlation without a covariance of its own: its
// parts are the same linear combination of theirs.

#include <array>
#include <optional>

namespace core {

// The independent sources of error.
enum class ErrorSource {
    BaseScatter,       // the baseline fit's samples
    LineScatter,       // the heating line's samples
    CoolingScatter,    // the cooling fit's samples
    IntegralNoise,     // the sensor noise of the integrated samples
    BalanceScatter1,   // the energy balance's samples (three independent parts of C, α, P₀)
    BalanceScatter2,
    BalanceScatter3,
    BalanceSwitching1, // where between two readings the heater switched (three parts)
    BalanceSwitching2,
    BalanceSwitching3,
    GivenCalibration1, // a calibration given by its values and uncertainties (two parts)
    GivenCalibration2,
    GivenCalibration3, // its constant power P₀, taken as independent of the two
    Resistance,        // the heater's resistance R
    Voltage,           // the scale of the measured voltage U, shared by every reading
    ThermometerRise,   // the thermometer's reading of the rise the heater gives
    ThermometerDeltaT, // its reading of the integral's ΔT
    ThermometerSensors, // the calorimeter's sensor against the outside one
    ThermometerScale,  // the thermometer's scale, shared by every temperature difference
    ThermometerOffset, // the offset between the calorimeter's and the outside sensor
};
inline constexpr int ERROR_SOURCES = static_cast<int>(ErrorSource::ThermometerOffset) + 1;

// The inputs of the budget as a reader names them, each a group of sources.
enum class BudgetInput { Samples, Switching, Calibration, R, U, T };
inline constexpr BudgetInput BUDGET_INPUTS[] = {BudgetInput::Samples, BudgetInput::Switching,
                                                BudgetInput::Calibration, BudgetInput::R,
                                                BudgetInput::U, BudgetInput::T};
BudgetInput inputOf(ErrorSource source);
// "samples", "switching", "calibration", "R", "U", "T".
const char* inputName(BudgetInput input);

class ErrorParts {
public:
    ErrorParts() = default;
    ErrorParts(ErrorSource source, double part) { parts_[static_cast<int>(source)] = part; }

    double operator[](ErrorSource source) const { return parts_[static_cast<int>(source)]; }
    double& operator[](ErrorSource source) { return parts_[static_cast<int>(source)]; }

    // The combined standard uncertainty: the root of the sum of the squared parts.
    double total() const;
    // The contribution of one input (the root of its share of the variance).
    double of(BudgetInput input) const;
    // The covariance of two results: the sum of the products of their parts.
    double covariance(const ErrorParts& other) const;

    ErrorParts operator*(double factor) const;
    ErrorParts operator+(const ErrorParts& other) const;

private:
    std::array<double, ERROR_SOURCES> parts_{};
};

// The parts of the errors of the main results (none where unknown); their totals are the
// results' standard uncertainties.
struct ResultBudgets {
    std::optional<ErrorParts> C_P, C_P_BASE, ALPHA, ALPHA_BASE, P0_BASE, Q;
};

// The stated standard uncertainties of the lab's instruments, type B; zero: taken as exact.
struct InstrumentUncertainties {
    double R = 0; // of the heater's resistance, Ω
    double U = 0; // of the measured voltage, relative (0.005 for 0.5 %), one scale for every reading
    double T = 0; // of a temperature difference read by the thermometer, K (its offset cancels)
    // The thermometer as the two errors it has: its scale, relative (0.005 for 0.5 %), which
    // every temperature difference shares and which largely cancels between a calibration
    // and a sample measured alike; and the offset between the calorimeter's and the outside
    // sensor, K, which enters T − T_out alone.
    double Tscale = 0;
    double Toffset = 0;

    bool operator==(const InstrumentUncertainties&) const = default;
};

// The parts of a quantity proportional to the electrical power U²/R: its resistance and
// voltage parts, −x·u(R)/R and 2·x·u(U).
ErrorParts powerParts(double x, double R, const InstrumentUncertainties& instruments);

// A calibration given by its values' uncertainties and covariance, as two independent
// parts of C_p and α (a factorisation of their covariance matrix).
struct GivenParts {
    ErrorParts C_P, ALPHA;
};
GivenParts givenCalibrationParts(double uC_P, double uALPHA, double covariance);

// Three correlated results (a 3×3 covariance) as three independent parts each, the first
// of them on `first`, `first`+1, `first`+2; none where the matrix is not positive.
std::optional<std::array<ErrorParts, 3>> partsOfCovariance(const std::array<std::array<double, 3>, 3>& covariance,
                                                           ErrorSource first);

} // namespace core
