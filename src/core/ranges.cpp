/*
 * Derives axis limits from the samples and steps them on as the temperature moves.
 */
#include "core/ranges.h"

#include <cmath>

namespace core {

std::optional<TemperatureBounds> temperatureBounds(const Measurement& m) {
    double MIN = defaultmin, MAX = defaultmax;
    bool found = false;
    for (std::int32_t i = 1; i <= m.DATANUM; ++i) {
        const double T = m.DATA_LIST[i].T;
        // The limits start from the defaults, so only samples beyond one of them count as found.
        if (T < MIN) MIN = T, found = true;
        if (T > MAX) MAX = T, found = true;
    }
    if (!found) return std::nullopt;
    return TemperatureBounds{MIN - TEMPERATURE_MARGIN, MAX + TEMPERATURE_MARGIN};
}

double TIMEMAX(const Measurement& m) { return 1.05 * m.last().MTIME; }

// Adding 1 after floor keeps the limit strictly above T: exactly four steps gives five.
double followingMaximum(double T) { return (std::floor(T / FOLLOW_STEP) + 1) * FOLLOW_STEP; }

double followingMinimum(double T) { return (std::ceil(T / FOLLOW_STEP) - 1) * FOLLOW_STEP; }

} // namespace core
