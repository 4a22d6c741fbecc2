#pragma once
// One evaluation: the measurement, the heater resistance R, the analysis state, the marker
// times, the two-press protocol of the four analysis buttons with its refusals, and the
// calibration that "Integral" uses. The window and warmbox-eval both drive it and put its
// outcomes into their own words; neither holds evaluation logic of its own.

#include "analysis/analysis_buttons.h"
#include "analysis/auto_intervals.h"
#include "analysis/calibration_file.h"
#include "analysis/energy_balance.h"
#include "analysis/time_steps.h"
#include "measurement/measurement_file.h"
#include "measurement/recording_run.h"
#include "measurement/settings.h"
#include "base/deferred_text.h"

#include <array>
#include <memory>

namespace core {

class EvaluationSession {
public:
    EvaluationSession();

    Measurement& measurement() { return *measurement_; }
    const Measurement& measurement() const { return *measurement_; }
    AnalysisState& analysis() { return analysis_; }
    const AnalysisState& analysis() const { return analysis_; }
    MarkerTimes& markers() { return markers_; }

    // Heater resistance, Ω; always a positive number.
    double R() const { return R_; }
    void setR(double R) { R_ = R; }

    // "ReLoad": reads the file into the measurement and takes R from its first line when it
    // holds one. The result blocks are hidden and a pending interval selection ends, so
    // that no second press fits the new measurement on markers left from the old one. A
    // file that cannot be read changes nothing. `systemPath`: the file's name as the system's bytes where `path` cannot say it.
    // A recovery journal is read past its bad lines (`BadLines::Skip`).
    LoadResult load(const QString& path, const QByteArray& systemPath = {},
                    BadLines badLines = BadLines::EndTheLoad);
    // The same for a measurement read from an open descriptor (standard input), streamed.
    LoadResult loadDescriptor(int descriptor, const QString& name);
    // A new run begins: the same ending of results and selections, and no samples.
    void startRun();
    // Ends the selection of every analysis button; the steps whose selection ended.
    std::vector<AnalysisStep> endSelections();

    // A press of an analysis button; timeMin and timeMax are the time-axis range, `markers`
    // the markers' positions at the press.
    PressResult press(AnalysisStep step, double timeMin, double timeMax, MarkerPositions markers);
    // Both presses of a step with the markers at the two times, as a user does who drags
    // them there: Ran (with the failure of its fit, if any), Refused or Ignored (no
    // samples).
    PressResult evaluate(AnalysisStep step, MarkerPositions times);
    // A cooling-only run (a Newton cooling experiment without a heater, for warmbox-eval):
    // the cooling fit on its own, outside the steps' order. α needs a C_p (this
    // measurement's heating line or a calibration) and stays unknown without one; no
    // calibration starts.
    PressResult evaluateCooling(MarkerPositions times);

    // Starts from a stored calibration: the calibrating steps count as done. Its
    // uncertainties are unknown unless given, with cov(ALPHA_BASE, C_P_BASE).
    void setCalibration(double C_P_BASE, double ALPHA_BASE, std::optional<double> uC_P_BASE = {},
                        std::optional<double> uALPHA_BASE = {}, double covariance = 0);
    // The same with the parts of its errors by source (a calibration run's, kept whole).
    void setCalibration(const Calibration& calibration);

    // The energy balance of this measurement with this R and these instruments.
    EnergyBalanceResult energyBalance(std::optional<TimeSpan> span = {}) const;
    // The intervals that --auto and "Suggest intervals" place on this measurement.
    PlacedIntervals placeIntervals() const;
    // Which readings of this measurement are sound, assessed once for all that takes them.
    const ReadingSoundness& readingSoundness() const { return analysis_.soundnessOf(*measurement_); }

    // The stated uncertainties of the instruments (R, U, T) that every result takes in.
    const InstrumentUncertainties& instruments() const { return analysis_.instruments; }
    void setInstruments(const InstrumentUncertainties& instruments) { analysis_.instruments = instruments; }
    // Where the step last ran on this measurement; none before it has.
    std::optional<MarkerPositions> markersOf(AnalysisStep step) const { return ranMarkers_[static_cast<std::size_t>(step)]; }
    // The results that took in another R or other stated uncertainties than today's.
    std::vector<StaleResult> staleResults() const { return core::staleResults(analysis_.inputs, {R_, analysis_.instruments}); }
    // What the latest result took in; today's inputs before any step has run.
    StepInputs latestInputs() const;

    // The loaded measurement's file name ("calibration.txt"), or "the run" for a recording.
    QString measurementName() const { return name_; }
    // The measurement was saved under this file name: its results are named after it.
    void nameMeasurement(const QString& name) { name_ = name; }

    // The wild readings of the loaded measurement (reading_soundness.h), in words with their
    // time and line in the file ("The sample at 1501 s (line 1503) lies 978 °C off its
    // neighbours"; a run of them, the outside temperature's, a stuck outside sensor); at
    // most five, then how many more, and what is done with them.
    QStringList readingWarnings(QChar decimalPoint = '.') const { return texts(readingWarnings_, decimalPoint); }
    // Each wild reading with its file line, for tables and JSON.
    struct UnsoundReading {
        ReadingColumn column;
        double time;
        int line;
        double value, local; // as recorded, and what the results take instead
    };
    const std::vector<UnsoundReading>& unsoundReadings() const { return unsound_; }
    // The gaps and steps back of the loaded measurement's times, in words with their time and
    // line ("A gap of 109 s without samples after 125.0 s (line 128)"); at most five of each.
    QStringList timeWarnings(QChar decimalPoint = '.') const { return texts(timeWarnings_, decimalPoint); }

    // Stretches of the recorded run without samples (the instrument was away); they go
    // with the measurement.
    void noteGap(const RecordingGap& gap) { gaps_.push_back(gap); }
    const std::vector<RecordingGap>& gaps() const { return gaps_; }

    // The calibration that "Integral" uses, where it came from, in words ("the method's,
    // from calibration.txt (heating line 620–880 s, cooling curve 1000–6000 s)"); empty
    // while there is none.
    QString calibrationSource(QChar decimalPoint = '.') const { return calibrationSource_.text(decimalPoint); }
    // The latest heating-line and cooling fits of this measurement become the calibration,
    // by the user's choice; false without both.
    bool useLatestFits();
    // The energy balance becomes the calibration; the method's is kept to go back to.
    void useEnergyBalance(const EnergyBalance& balance);
    // A calibration kept in a file becomes the one in use, named after the file.
    void useStoredCalibration(const StoredCalibration& stored, const QString& fileName);
    // The calibration in use as a file keeps it: its values, the parts of its uncertainties,
    // where it came from and the stated uncertainties of the latest result.
    StoredCalibration storedCalibration() const;
    // Back to the method's calibration after the energy balance's; false without one.
    bool useMethodCalibration();
    bool canUseMethodCalibration() const { return methodCalibration_.has_value(); }
    // The energy balance of the loaded measurement is the calibration in use.
    bool energyBalanceInUse() const { return balanceInUse_ && balanceMeasurement_ == measurement_->number; }
    // The calibration that the first press of "Fit base" set aside comes back, with it
    // "Integral" (a baseline fitted meanwhile stays); false when none was set aside since.
    bool usePreviousCalibration();
    // The calibration set aside, in words ("C_p = 407.57 J/°C from calibration.txt"); empty
    // when there is none to go back to.
    QString previousCalibration() const;

    // After every change of the calibration in use, an integral of this measurement is
    // computed anew with it on the same interval, so that a Q is always the one of the
    // calibration named beside it. False when it had to be cleared instead (the step then
    // needs "Integral" again).
    bool integralFollowsCalibration() const { return integralFollows_; }

private:
    // What was fitted of the measurement goes with it; the calibration stays.
    void forgetMeasurementResults(const QString& name);
    // Notes where a calibration that a press set came from.
    void noteCalibration(AnalysisStep step, bool lineWasDone, bool expWasDone, PressResult& result);
    // Names the wild readings of the measurement just read.
    void noteWildReadings(const ParsedMeasurement& parsed);
    // Names the gaps and steps back of its times.
    void noteTimeSteps(const ParsedMeasurement& parsed);
    // The integral of this measurement again, with the calibration now in use.
    void recomputeIntegral();

    MeasurementBuffer measurement_;
    AnalysisState analysis_;
    MarkerTimes markers_;
    double R_ = DEFAULT_R;
    QString name_;
    std::vector<RecordingGap> gaps_;
    std::vector<DeferredText> readingWarnings_;
    std::vector<UnsoundReading> unsound_;
    std::vector<TimeStep> timeGaps_; // of the loaded measurement
    std::vector<DeferredText> timeWarnings_;
    DeferredText calibrationSource_;
    QString heatingLine_, coolingCurve_;   // intervals of the method's calibration, in words
    QString latestLine_, latestCooling_;   // of the latest fits of this measurement
    struct SavedCalibration {
        Calibration calibration;
        DeferredText source;
    };
    SavedCalibration calibrationInUse() const;
    // The calibration kept aside becomes the one in use (the slot empties); false when none.
    bool bringBack(std::optional<SavedCalibration>& kept);
    // The load's outcome taken into the session: selections end, and a measurement read
    // replaces the results of the one before, named `name`.
    LoadResult took(LoadResult loaded, const QString& name);

    std::optional<SavedCalibration> methodCalibration_;   // while the energy balance's is in use
    std::optional<SavedCalibration> previousCalibration_; // set aside by a new calibration
    std::array<std::optional<MarkerPositions>, 4> ranMarkers_;    // per step, where it last ran on this measurement
    std::array<std::optional<MarkerPositions>, 4> failedMarkers_; // per step, where its fit failed
    bool integralFollows_ = true;
    bool balanceInUse_ = false;
    std::uint64_t balanceMeasurement_ = 0; // whose energy balance is the calibration
};

// A calibration given by its values, their standard uncertainties (each unknown unless
// given) and cov(ALPHA, C_P), with an energy balance's constant power P₀ where one is given.
Calibration givenCalibration(double C_P, double ALPHA, std::optional<double> uC_P = {},
                             std::optional<double> uALPHA = {}, double covariance = 0, double P0 = 0,
                             std::optional<double> uP0 = {});

} // namespace core
