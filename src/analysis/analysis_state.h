#pragma once
// What the four evaluation steps share: display and done flags, results, work arrays.
// `runStep` (step_application.h) is the one place that writes a step's result into it.

#include "analysis/analysis_steps.h"
#include "analysis/reading_soundness.h"
#include "analysis/step_inputs.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

namespace core {

// The work arrays XX, YY, XXN, B and V are the state's own, for the steps to work in.
struct AnalysisState : FitWorkspace {
    // Display flags: which result blocks the chart shows.
    bool BASEFITB = false, LINFITB = false, EXPFITB = false, INTB = false;
    // Done flags: which calibrating steps have produced their constants.
    bool BASEDONE = false, LINEDONE = false, EXPDONE = false;
    // Per step (baseline, heating line, cooling curve, integral): it has run successfully,
    // so its results are computed values and not the start-up ones.
    bool ran[4] = {false, false, false, false};

    double A0 = 0, T0 = 0;                      // baseline: slope °C/s, value at t = 0 °C
    double A = 0, T_ZERO = 0, U_H = 0;          // heating line and heater voltage
    double C_P = 1.0, C_P_BASE = 1.0;           // heat capacities, J/°C
    double T_0 = 0, BETA = 0, T_OUT = 0;        // cooling curve T_0·exp(−BETA·t) + T_OUT
    double ALPHA = 1.0, ALPHA_BASE = 1.0;       // heat-loss coefficients, W/°C
    double P0_BASE = 0;                         // the calibration's constant power inside, W
    // Whose C_p the latest cooling fit's ALPHA = BETA·C_p took: this measurement's heating
    // line, the calibration's in use (no heating line fitted here), or none (ALPHA unknown).
    enum class AlphaFrom { HeatingLine, Calibration, Unknown } alphaFrom = AlphaFrom::HeatingLine;
    double INT = 0, T1 = 0, T_INFT = 0;         // integral °C·s over T1..T_INFT s
    double T_CHAM = 0, T_T = 0, DELTAT = 0;     // temperatures of the integral, °C
    double Q = 0;                               // released heat, J

    // How far the results can be trusted: their standard uncertainties, and the sample
    // count and residual standard deviation of each fit.
    Uncertainties u;
    Residuals baseResiduals, lineResiduals, expResiduals;
    // Doubts about the latest cooling fit that do not refuse it (the surroundings drifted
    // meanwhile, the curve settles away from them).
    CoolingDoubt expDoubt;
    // The latest cooling fit was found from a second start (the method's own failed).
    bool expSecondStart = false;
    // The parts of the main results' errors by source; their covariances follow from them.
    ResultBudgets budget;
    // The stated uncertainties of R, U and T that the results take in.
    InstrumentUncertainties instruments;
    // Per step: R and the stated uncertainties its latest result took in; none before it ran.
    std::optional<StepInputs> inputs[4];
    // The fit that ran last (its step, −1 for none) and its sample range, for its residuals.
    LatestFit latestFit;
    // Number of the measurement that the latest baseline fit was made on: its residual
    // standard deviation is the sensor noise of that measurement only.
    std::uint64_t baseMeasurement = 0;

    // Sample range of the step in progress, set from the markers.
    std::int32_t N0 = 0, N1 = 0;

    // Per analysis button (in the order baseline, heating line, cooling curve, integral):
    // true between its first press (markers shown, caption "Select interval") and its
    // second press.
    bool selecting[4] = {false, false, false, false};

    Calibration calibration() const {
        return {C_P_BASE, ALPHA_BASE, budget.C_P_BASE, budget.ALPHA_BASE, P0_BASE, budget.P0_BASE};
    }
    // Makes `c` the calibration; the calibrating steps count as done.
    void setCalibration(const Calibration& c) {
        C_P_BASE = c.C_P;
        ALPHA_BASE = c.ALPHA;
        P0_BASE = c.P0;
        setBudget(budget.C_P_BASE, u.C_P_BASE, c.uC_P);
        setBudget(budget.ALPHA_BASE, u.ALPHA_BASE, c.uALPHA);
        setBudget(budget.P0_BASE, u.P0_BASE, c.uP0);
        BASEDONE = LINEDONE = EXPDONE = true;
    }
    // A result's parts and, from them, its standard uncertainty.
    static void setBudget(std::optional<ErrorParts>& parts, std::optional<double>& uncertainty,
                          const std::optional<ErrorParts>& value) {
        parts = value;
        uncertainty = value ? std::optional(value->total()) : std::nullopt;
    }

    void clearDisplayFlags() { BASEFITB = LINFITB = EXPFITB = INTB = false; }

    // The soundness of the readings of `m`, assessed once per measurement (and again when a
    // run has added samples) and kept for every step, the energy balance and --auto.
    const ReadingSoundness& soundnessOf(const Measurement& m) const {
        if (!soundness_ || !soundness_->isOf(m)) soundness_ = std::make_shared<const ReadingSoundness>(assessReadings(m));
        return *soundness_;
    }

    double BASEFUNC(double X) const { return A0 * X + T0; }
    double LINFUNC(double X) const { return A * X + T_ZERO; }
    double EXPFUNC(double X) const { return cooling::value(X, T_0, BETA, T_OUT); }

private:
    mutable std::shared_ptr<const ReadingSoundness> soundness_; // a cache of what `m` holds
};

} // namespace core
