#pragma once
// Whether each reading of a measurement can be trusted: one model for the calorimeter's
// temperature T and the outside temperature T_out, which every step, --auto and the energy
// balance take alike. A reading is wild when it lies far off a robust local estimate of
// its column, the median of the 2·12 + 1 readings around it: far by more than ten times the
// sensor's noise (from the median successive difference, which a few wild readings do not
// move), five steps of its resolution and 0.02 °C, plus what the curve's own bending allows
// there. Runs of wild readings (a burst, a dropout to 0 °C) up to twelve samples long are
// found as well as single ones, on a ramp as on a flat stretch. Within twelve samples of an
// end of the file a single reading is wild when it jumps off its neighbours by more than
// that and three times the largest step beside it (the steep start of a cooling is no
// jump). An outside column that reads one value throughout while T changes, and that value
// no room's (0, or far from every T), holds no readings at all.
//
// What a wild reading does: every result takes the local estimate in its place (the
// repaired measurement), so that no single reading, nor a run of them, moves a result; on a
// measurement whose readings are all sound the repaired measurement is the measurement
// itself, and every result is as before to the bit.

#include "measurement/sample.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace core {

enum class ReadingColumn { T, T_OUT };

struct SensorResolution {
    double T = 0, T_OUT = 0;
};

struct WildReading {
    std::int32_t sample; // 1-based
    ReadingColumn column;
    double value; // as recorded
    double local; // the local estimate that stands for it
};

// The longest run of wild readings that is found as such.
inline constexpr std::int32_t LONGEST_WILD_RUN = 12;

struct ReadingSoundness {
    std::vector<WildReading> wild; // by sample, T before T_out
    // T_out never changes while T does: an outside sensor that gives no reading.
    bool outsideStuck = false;
    // The resolution q of each sensor, found from the smallest step its column shows (°C;
    // 0 where it shows none): a reading is known to ±q/2 at best, a standard uncertainty
    // of q/√12 that no number of readings of a slow signal averages away.
    SensorResolution resolution;
    // The measurement with every wild reading replaced by its local estimate; none when
    // every reading is sound.
    std::unique_ptr<Measurement> repaired;

    // The readings that results take: the repaired measurement, or `m` itself.
    const Measurement& readings(const Measurement& m) const { return repaired ? *repaired : m; }

    // Which measurement this is of (its number, length and newest time), so that a cache
    // knows when it is stale.
    std::uint64_t measurement = 0;
    std::int32_t samples = -1;
    double newestTime = 0;
    bool isOf(const Measurement& m) const {
        return measurement == m.number && samples == m.DATANUM && (m.DATANUM == 0 || newestTime == m.last().MTIME);
    }
};

ReadingSoundness assessReadings(const Measurement& m);

// Why the integral and the energy balance refuse a measurement whose outside column is
// stuck (%1: the one value it reads), untranslated (context "Readings").
inline constexpr const char* OUTSIDE_STUCK = QT_TRANSLATE_NOOP(
    "Readings", "The outside temperature reads %1 °C throughout while the calorimeter's changes: its sensor gives no "
                "reading (is it plugged in?), and the heat exchanged with the surroundings cannot be told.");
// That text in the UI language, for a sensor that reads `temperature`.
QString outsideStuckText(double temperature);

} // namespace core
