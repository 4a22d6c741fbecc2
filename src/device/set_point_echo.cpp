/*
 * Checks whether the set-points sent come back in the instrument's data blocks. One command per
 * kind is pending, and a newer one replaces it. Each block either confirms it or counts against
 * it; a command with a decimal comma gets a second try with a point before it is given up.
 */
#include "device/set_point_echo.h"

#include <cmath>

namespace device {

namespace {

// The instrument reports its set-points to three decimals, as they are sent.
constexpr double REPORTED_TO = 0.0005;

} // namespace

void SetPointEcho::sent(Kind kind, double value, const QString& command) {
    pending_[index(kind)] = Pending{value, command, command};
}

std::optional<SetPointEcho::Outcome> SetPointEcho::observe(const core::DATA_T& block) {
    for (const Kind kind : {Kind::Voltage, Kind::Target}) {
        std::optional<Pending>& pending = pending_[index(kind)];
        if (!pending) continue;
        const double reported = kind == Kind::Voltage ? block.UOUT_SET : block.T_TARGET;
        // A value of 1.2344 reported as 1.234 differs by 0.0004 and matches; 1.235 does not.
        if (std::fabs(reported - pending->value) <= REPORTED_TO) {
            // Evaluated before pointDecimal_ changes, so only the first success with a point is
            // announced.
            const bool adopted = pending->resent && !pointDecimal_;
            pointDecimal_ = pointDecimal_ || pending->resent;
            const Outcome outcome{Outcome::What::Adopted, kind, pending->command, pending->firstCommand, reported};
            pending.reset();
            if (adopted) return outcome;
            continue;
        }
        if (++pending->blocks < BLOCKS) continue;
        if (!pending->resent && pending->command.contains(',')) {
            pending->command.replace(',', '.');
            pending->resent = true;
            // The resent command gets a full count of blocks of its own.
            pending->blocks = 0;
            return Outcome{Outcome::What::Resend, kind, pending->command, pending->firstCommand, reported};
        }
        const Outcome outcome{Outcome::What::NotTaken, kind, pending->command, pending->firstCommand, reported};
        pending.reset();
        return outcome;
    }
    return std::nullopt;
}

} // namespace device
