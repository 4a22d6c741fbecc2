/*
 * Carries one measurement through loading, step presses and changes of calibration, keeping the
 * analysis state and the session's own notes on it in agreement. A successful load or a new run
 * first forgets what was derived from the earlier samples, then collects new warnings; the
 * calibration is not reset there and so carries over to the next measurement. A press goes to the
 * analysis button logic, after which the session records markers, interval texts and where the
 * calibration came from. Each way of choosing a calibration ends by evaluating the integral again
 * at its last markers, so that Q and calibration stay a pair.
 */
#include "analysis/evaluation_session.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace core {

EvaluationSession::EvaluationSession() : measurement_(makeMeasurement()) {
    analysis_.allocateWorkArrays();
}

LoadResult EvaluationSession::load(const QString& path, const QByteArray& systemPath, BadLines badLines) {
    return took(readMeasurementFile(path, *measurement_, systemPath, badLines), QFileInfo(path).fileName());
}

LoadResult EvaluationSession::loadDescriptor(int descriptor, const QString& name) {
    return took(readMeasurementDescriptor(descriptor, *measurement_, name), name);
}

// A failed read returns before anything of the session is reset. After a good one the order
// matters: the two note functions append to the lists that forgetMeasurementResults empties, so
// they must come after it.
LoadResult EvaluationSession::took(LoadResult loaded, const QString& name) {
    if (!loaded) return loaded;
    endSelections();
    analysis_.clearDisplayFlags();
    // The number tells one measurement from the next; useEnergyBalance stores it to mark which
    // measurement its balance came from.
    ++measurement_->number;
    forgetMeasurementResults(name);
    noteWildReadings(loaded->parsed);
    noteTimeSteps(loaded->parsed);
    // A file that states no heater resistance leaves the one already set in force.
    if (loaded->R) R_ = *loaded->R;
    return loaded;
}

EnergyBalanceResult EvaluationSession::energyBalance(std::optional<TimeSpan> span) const {
    // The qualified name is needed: inside the class the member of the same name hides the free
    // function.
    return core::energyBalance(*measurement_, readingSoundness(), R_, span, analysis_.instruments);
}

// The inputs the most recent fit was made with, which can differ from the present settings if R or
// the instruments were changed since. A negative step means no fit yet, and then the present
// settings are returned.
StepInputs EvaluationSession::latestInputs() const {
    const int latest = analysis_.latestFit.step;
    if (latest >= 0 && analysis_.inputs[latest]) return *analysis_.inputs[latest];
    return {R_, analysis_.instruments};
}

PlacedIntervals EvaluationSession::placeIntervals() const {
    return core::placeIntervals(*measurement_, readingSoundness());
}

namespace {

// A wild reading, or a run of them in one column (first..last), in words with its times and
// lines, and how far off the farthest of them lies.
DeferredText wildRunText(const Measurement& m, const ParsedMeasurement& parsed, const WildReading& first,
                         const WildReading& last, double farthest) {
    auto seconds = [&m](std::int32_t k) { return numberArgument(QString::number(m.DATA_LIST[k].MTIME, 'g', 6)); };
    const bool outside = first.column == ReadingColumn::T_OUT;
    const DeferredText::Argument off = numberArgument(QString::number(farthest, 'g', 3));
    const QString line = QString::number(parsed.lineOf(first.sample));
    if (first.sample == last.sample)
        return {"Readings",
                outside ? QT_TRANSLATE_NOOP("Readings", "The outside temperature at %1 s (line %2) lies %3 °C off its "
                                                        "neighbours")
                        : QT_TRANSLATE_NOOP("Readings", "The sample at %1 s (line %2) lies %3 °C off its neighbours"),
                {seconds(first.sample), line, off}};
    // The arguments follow the placeholders' order: count, two times, two lines, distance. Both
    // ends count, so samples 7 to 9 give 9 - 7 + 1 = 3.
    return {"Readings",
            outside ? QT_TRANSLATE_NOOP("Readings", "The %1 outside temperatures from %2 s to %3 s (lines %4 to %5) lie "
                                                    "up to %6 °C off the curve around them")
                    : QT_TRANSLATE_NOOP("Readings", "The %1 samples from %2 s to %3 s (lines %4 to %5) lie up to %6 °C "
                                                    "off the curve around them"),
            {QString::number(last.sample - first.sample + 1), seconds(first.sample), seconds(last.sample), line,
             QString::number(parsed.lineOf(last.sample)), off}};
}

} // namespace

// Fills two lists of different depth: unsound_ takes every wild reading, while readingWarnings_
// names the first five runs and sums up the rest. Both are appended to, so they must be empty on
// entry.
void EvaluationSession::noteWildReadings(const ParsedMeasurement& parsed) {
    constexpr qsizetype NAMED = 5;
    const ReadingSoundness& sound = readingSoundness();
    const Measurement& m = *measurement_;
    if (sound.outsideStuck)
        readingWarnings_.push_back({"Readings", OUTSIDE_STUCK, {numberArgument(QString::number(m.DATA_LIST[1].T_OUT, 'f', 3))}});
    // Consecutive wild readings of one column are one run, said once.
    qsizetype runs = 0;
    // No increment in the loop head: i jumps past the run found. Wild samples 7, 8, 9 and 12 of
    // one column give two runs, 7 to 9 and 12 alone. This relies on neighbours of a column
    // standing next to each other in the list.
    for (std::size_t i = 0; i < sound.wild.size();) {
        std::size_t j = i;
        while (j + 1 < sound.wild.size() && sound.wild[j + 1].column == sound.wild[i].column &&
               sound.wild[j + 1].sample == sound.wild[j].sample + 1)
            ++j;
        double farthest = 0;
        for (std::size_t k = i; k <= j; ++k) {
            const WildReading& w = sound.wild[k];
            farthest = std::max(farthest, std::fabs(w.value - w.local));
            unsound_.push_back({w.column, m.DATA_LIST[w.sample].MTIME, parsed.lineOf(w.sample), w.value, w.local});
        }
        // The count goes up for unnamed runs too, so that the closing line can tell how many were
        // left out: 8 runs give five warnings and "3 more".
        if (++runs <= NAMED) readingWarnings_.push_back(wildRunText(m, parsed, sound.wild[i], sound.wild[j], farthest));
        i = j + 1;
    }
    if (runs > NAMED)
        readingWarnings_.push_back(
            {"Readings", QT_TRANSLATE_NOOP("Readings", "%1 more wild readings or runs of them"), {QString::number(runs - NAMED)}});
    if (runs > 0)
        readingWarnings_.push_back({"Readings", QT_TRANSLATE_NOOP("Readings", "Each wild reading is left out: every result "
                                                                              "takes the curve's local value in its place.")});
}

void EvaluationSession::noteTimeSteps(const ParsedMeasurement& parsed) {
    constexpr std::size_t NAMED = 5;
    const TimeSteps steps = timeSteps(*measurement_);
    // All gaps are kept, not just the five named below, because press looks up markers in them.
    timeGaps_ = steps.gaps;
    auto seconds = [](double t) { return numberArgument(QString::number(t, 'f', 1)); };
    for (std::size_t i = 0; i < steps.gaps.size() && i < NAMED; ++i) {
        const TimeStep& gap = steps.gaps[i];
        timeWarnings_.push_back({"Readings", QT_TRANSLATE_NOOP("Readings", "A gap of %1 s without samples after %2 s (line %3)"),
                                 {numberArgument(QString::number(gap.to - gap.from, 'g', 3)), seconds(gap.from),
                                  QString::number(parsed.lineOf(gap.sample))}});
    }
    if (steps.gaps.size() > NAMED)
        timeWarnings_.push_back({"Readings", QT_TRANSLATE_NOOP("Readings", "%1 more gaps without samples"),
                                 {QString::number(steps.gaps.size() - NAMED)}});
    for (std::size_t i = 0; i < steps.backwards.size() && i < NAMED; ++i) {
        // The line is that of the later sample, the one whose time is smaller than its
        // predecessor's.
        const TimeStep& back = steps.backwards[i];
        timeWarnings_.push_back({"Readings", QT_TRANSLATE_NOOP("Readings", "The time goes back at line %1 (%2 s after %3 s)"),
                                 {QString::number(parsed.lineOf(back.sample)), seconds(back.to), seconds(back.from)}});
    }
    if (steps.backwards.size() > NAMED)
        timeWarnings_.push_back({"Readings", QT_TRANSLATE_NOOP("Readings", "%1 more steps back in time"),
                                 {QString::number(steps.backwards.size() - NAMED)}});
}

// Empties the measurement by its count alone and gives it a new number, so results of the former
// samples are not taken for the run's. The name set here later stands in the texts that say where
// a calibration came from.
void EvaluationSession::startRun() {
    endSelections();
    analysis_.clearDisplayFlags();
    measurement_->DATANUM = 0;
    measurement_->recordedBlock = 0;
    ++measurement_->number;
    forgetMeasurementResults(QCoreApplication::translate("Session", "the run"));
}

// Clears what belongs to the samples: markers, warnings, fits and interval texts. The calibration
// in use, its source and the two kept calibrations are left alone, since they may serve the next
// measurement. With `ran` cleared, useLatestFits refuses until both fits have been made on the new
// samples.
void EvaluationSession::forgetMeasurementResults(const QString& name) {
    name_ = name;
    ranMarkers_ = {};
    failedMarkers_ = {};
    gaps_.clear();
    readingWarnings_.clear();
    unsound_.clear();
    timeGaps_.clear();
    timeWarnings_.clear();
    for (bool& ran : analysis_.ran) ran = false;
    for (std::optional<StepInputs>& inputs : analysis_.inputs) inputs.reset();
    analysis_.baseResiduals = analysis_.lineResiduals = analysis_.expResiduals = Residuals{};
    analysis_.latestFit = LatestFit{};
    analysis_.expDoubt = {};
    latestLine_.clear();
    latestCooling_.clear();
}

namespace {

// The interval as the markers were placed, each time to a tenth as their labels show it
// ("620–870.1 s").
QString intervalText(const MarkerPositions& markers) {
    // Rounding comes first, so that the choice of decimals sees the shown value: 619.98 becomes
    // 620.0 and prints as "620", while 870.06 becomes 870.1 and keeps its decimal.
    auto seconds = [](double t) {
        const double tenths = std::round(t * 10) / 10;
        return QString::number(tenths, 'f', tenths == std::round(tenths) ? 0 : 1);
    };
    return QStringLiteral("%1–%2 s")
        .arg(seconds(std::min(markers.first, markers.second)), seconds(std::max(markers.first, markers.second)));
}

} // namespace

EvaluationSession::SavedCalibration EvaluationSession::calibrationInUse() const {
    return {analysis_.calibration(), calibrationSource_};
}

// Shared by both ways back to a kept calibration. The slot is emptied, so a second call returns
// false until something is kept again.
bool EvaluationSession::bringBack(std::optional<SavedCalibration>& kept) {
    if (!kept) return false;
    const SavedCalibration saved = *kept;
    kept.reset();
    setCalibration(saved.calibration);
    // Must follow setCalibration, which overwrites the source with "given".
    calibrationSource_ = saved.source;
    recomputeIntegral();
    return true;
}

// Needs the two done flags as they were before the press, because the press itself may change
// them; comparing before and after shows whether a calibration was begun or completed by it.
void EvaluationSession::noteCalibration(AnalysisStep step, bool lineWasDone, bool expWasDone, PressResult& result) {
    if (result.kind == PressResult::Kind::Selecting && step == AnalysisStep::Baseline && lineWasDone) {
        // Set aside, never lost: "Use the previous calibration" brings it back.
        if (expWasDone) previousCalibration_ = calibrationInUse();
        // If the calibration under way was not complete, nothing new is set aside, and one kept
        // earlier stays. The text is read after that decision and so names whichever calibration
        // can be brought back.
        result.newCalibration = expWasDone ? NewCalibration::SetAside : NewCalibration::Begun;
        result.setAside = previousCalibration();
        calibrationSource_ = {};
        methodCalibration_.reset();
        balanceInUse_ = false;
    }
    // Only successful intervals are remembered here; recomputeIntegral repeats the integral from
    // them.
    if (result.succeeded()) ranMarkers_[static_cast<std::size_t>(step)] = result.markers;
    if (!result.succeeded()) return;
    if (step == AnalysisStep::HeatingLine) {
        latestLine_ = intervalText(result.markers);
        // The first heating line of a calibration gives the interval named in its source. A later
        // fit changes latestLine_ alone, which useLatestFits names instead.
        if (!lineWasDone) heatingLine_ = latestLine_;
    }
    if (step == AnalysisStep::CoolingCurve) {
        latestCooling_ = intervalText(result.markers);
        // True just for the press that completes the calibration. Further cooling fits update
        // latestCooling_ but leave the calibration's source as it is.
        if (!expWasDone && analysis_.EXPDONE) {
            previousCalibration_.reset(); // the new calibration is complete
            coolingCurve_ = latestCooling_;
            calibrationSource_ = {"Session",
                                  QT_TRANSLATE_NOOP("Session", "the method's, from %1 (heating line %2, cooling curve %3)"),
                                  {name_, numberArgument(heatingLine_), numberArgument(coolingCurve_)}};
        }
    }
}

bool EvaluationSession::useLatestFits() {
    const AnalysisState& s = analysis_;
    // Both fits must come from the present measurement, since the source text names it for both
    // intervals.
    if (!s.ran[static_cast<int>(AnalysisStep::HeatingLine)] || !s.ran[static_cast<int>(AnalysisStep::CoolingCurve)]) return false;
    setCalibration({s.C_P, s.ALPHA, s.budget.C_P, s.budget.ALPHA});
    calibrationSource_ = {"Session",
                          QT_TRANSLATE_NOOP("Session", "the latest fits of %1 (heating line %2, cooling curve %3), chosen"),
                          {name_, numberArgument(latestLine_), numberArgument(latestCooling_)}};
    methodCalibration_.reset();
    previousCalibration_.reset();
    recomputeIntegral();
    return true;
}

void EvaluationSession::useEnergyBalance(const EnergyBalance& balance) {
    // Kept only if none is kept yet: using a balance twice in a row would otherwise replace the
    // method's calibration with the first balance's, and useMethodCalibration could not return to
    // it.
    if (!methodCalibration_ && analysis_.LINEDONE && analysis_.EXPDONE) methodCalibration_ = calibrationInUse();
    setCalibration(balanceCalibration(balance));
    // Set after setCalibration, which clears this flag.
    balanceInUse_ = true;
    balanceMeasurement_ = measurement_->number;
    calibrationSource_ = {"Session", QT_TRANSLATE_NOOP("Session", "the energy balance's, from %1 (the whole run)"), {name_}};
    previousCalibration_.reset();
    recomputeIntegral();
}

void EvaluationSession::useStoredCalibration(const StoredCalibration& stored, const QString& fileName) {
    setCalibration(stored.calibration);
    calibrationSource_ = stored.source.isEmpty()
                             ? DeferredText{"Session", QT_TRANSLATE_NOOP("Session", "from %1"), {fileName}}
                             : DeferredText{"Session", QT_TRANSLATE_NOOP("Session", "from %1: %2"), {fileName, stored.source}};
    methodCalibration_.reset();
    previousCalibration_.reset();
    recomputeIntegral();
}

StoredCalibration EvaluationSession::storedCalibration() const {
    // The instruments are those of the latest fit where there is one, so the stored uncertainties
    // are not paired with settings changed afterwards.
    return {analysis_.calibration(), calibrationSource(), latestInputs().instruments};
}

bool EvaluationSession::useMethodCalibration() { return bringBack(methodCalibration_); }

// The baseline fitted since stays this measurement's: only the calibration returns.
bool EvaluationSession::usePreviousCalibration() { return bringBack(previousCalibration_); }

QString EvaluationSession::previousCalibration() const {
    if (!previousCalibration_) return {};
    return QStringLiteral("C_p = %1 J/°C, %2")
        .arg(QString::number(previousCalibration_->calibration.C_P, 'f', 2), previousCalibration_->source.text());
}

// With no earlier integral there is nothing to repeat, and integralFollows_ stays true. Otherwise
// it turns false only when the repetition fails.
void EvaluationSession::recomputeIntegral() {
    integralFollows_ = true;
    const int integral = static_cast<int>(AnalysisStep::Integral);
    if (!analysis_.ran[integral] || !ranMarkers_[static_cast<std::size_t>(integral)]) return;
    // A copy, because the evaluation below writes to the same slot when it succeeds.
    const MarkerPositions markers = *ranMarkers_[static_cast<std::size_t>(integral)];
    const PressResult again = evaluate(AnalysisStep::Integral, markers);
    if (again.succeeded()) return;
    // It cannot be computed with this calibration: no Q is shown beside it.
    analysis_.ran[integral] = false;
    analysis_.INTB = false;
    integralFollows_ = false;
}

// Returns the steps that were being selected, in the order of ANALYSIS_STEPS, so a caller can tell
// what was interrupted.
std::vector<AnalysisStep> EvaluationSession::endSelections() {
    std::vector<AnalysisStep> ended;
    for (AnalysisStep step : ANALYSIS_STEPS) {
        bool& selecting = analysis_.selecting[static_cast<int>(step)];
        if (selecting) ended.push_back(step);
        selecting = false;
    }
    return ended;
}

// One press either opens the selection of an interval or runs the step on it. The done flags are
// read first, before the button logic can change them.
PressResult EvaluationSession::press(AnalysisStep step, double timeMin, double timeMax, MarkerPositions markers) {
    const bool lineWasDone = analysis_.LINEDONE, expWasDone = analysis_.EXPDONE;
    PressResult result = pressAnalysisButton(step, analysis_, markers_, *measurement_, R_, timeMin, timeMax, markers);
    noteCalibration(step, lineWasDone, expWasDone, result);
    // A step whose fit failed gets the markers back where the student had placed them, to
    // move them a little rather than from the start again.
    std::optional<MarkerPositions>& placed = failedMarkers_[static_cast<std::size_t>(step)];
    if (result.kind == PressResult::Kind::Selecting && placed) result.markers = *placed;
    // A failure stores its markers for the next selection and a success clears them. Opening a
    // selection leaves them stored, so they survive if it is ended without a run.
    if (result.kind == PressResult::Kind::Ran)
        placed = result.succeeded() ? std::nullopt : std::optional(result.markers);
    if (result.kind == PressResult::Kind::Ran) {
        // A marker in a gap ends the interval at a sample on the gap's far side: said.
        const double ends[] = {measurement_->DATA_LIST[analysis_.N0].MTIME, measurement_->DATA_LIST[analysis_.N1].MTIME};
        // Sorted, because the markers may have been placed in either order; index 0 then belongs
        // to N0 and index 1 to N1. With samples at 100 s and 160 s around a gap, a marker at 130 s
        // is reported with both times and the sample time used.
        const double placedAt[] = {std::min(markers.first, markers.second), std::max(markers.first, markers.second)};
        for (int end = 0; end < 2; ++end)
            if (const std::optional<TimeStep> gap = gapAround(timeGaps_, placedAt[end]))
                result.markersInGaps.push_back({placedAt[end], gap->from, gap->to, ends[end], end == 1});
    }
    return result;
}

// Does in one call what takes two presses. If the step was already selecting, the first press runs
// it and its result is returned. The second press passes the given times again, so markers
// restored from an earlier failure do not replace them.
PressResult EvaluationSession::evaluate(AnalysisStep step, MarkerPositions times) {
    if (measurement_->DATANUM == 0) return {.kind = PressResult::Kind::Ignored};
    const PressResult first = press(step, times.first, times.second, times);
    if (first.kind != PressResult::Kind::Selecting) return first;
    return press(step, times.first, times.second, times);
}

PressResult EvaluationSession::evaluateCooling(MarkerPositions times) {
    if (measurement_->DATANUM == 0) return {.kind = PressResult::Kind::Ignored};
    // Ends other selections first, so that the cooling curve is the one step selecting when the
    // press comes.
    endSelections();
    // As the second press of "Fit exp", which comes after the order's check.
    analysis_.selecting[static_cast<int>(AnalysisStep::CoolingCurve)] = true;
    return press(AnalysisStep::CoolingCurve, times.first, times.second, times);
}

Calibration givenCalibration(double C_P, double ALPHA, std::optional<double> uC_P, std::optional<double> uALPHA,
                             double covariance, double P0, std::optional<double> uP0) {
    // Uncertainties start as unknown, which differs from zero: a P₀ of 0.5 without uP0 stays
    // unknown, whereas 0 without uP0 gets empty parts.
    Calibration given{C_P, ALPHA, std::nullopt, std::nullopt, P0, std::nullopt};
    // A P₀ of 0 not given (the method's calibration) is exact; a given one is as uncertain
    // as said, independent of C_p and α.
    if (uP0) given.uP0 = ErrorParts(ErrorSource::GivenCalibration3, *uP0);
    else if (P0 == 0) given.uP0 = ErrorParts();
    // The covariance counts only when both uncertainties are given; with one alone it is ignored
    // and the other stays unknown.
    if (uC_P && uALPHA) {
        const GivenParts parts = givenCalibrationParts(*uC_P, *uALPHA, covariance);
        given.uC_P = parts.C_P;
        given.uALPHA = parts.ALPHA;
    } else if (uC_P) {
        given.uC_P = ErrorParts(ErrorSource::GivenCalibration1, *uC_P);
    } else if (uALPHA) {
        given.uALPHA = ErrorParts(ErrorSource::GivenCalibration2, *uALPHA);
    }
    return given;
}

void EvaluationSession::setCalibration(double C_P_BASE, double ALPHA_BASE, std::optional<double> uC_P_BASE,
                                       std::optional<double> uALPHA_BASE, double covariance) {
    setCalibration(givenCalibration(C_P_BASE, ALPHA_BASE, uC_P_BASE, uALPHA_BASE, covariance));
}

// Every change of calibration in this class that brings its own values passes through here. It
// resets the source to "given", so callers that know better set source and balance flag
// afterwards.
void EvaluationSession::setCalibration(const Calibration& calibration) {
    analysis_.setCalibration(calibration);
    balanceInUse_ = false;
    calibrationSource_ = {"Session", QT_TRANSLATE_NOOP("Session", "given")};
}

} // namespace core
