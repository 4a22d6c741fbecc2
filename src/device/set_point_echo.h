#pragma once
// Whether the instrument took a set-point, read from what its data blocks report of its
// set-points (the output voltage and the heater's target). A set-point written with the
// locale's decimal comma that is not taken within three blocks is sent once more with ".";
// when the instrument takes that, every later set-point goes out with "." for the rest of
// the session. A set-point taken in neither form is said with what was sent and what the
// instrument reports.

#include "measurement/sample.h"

#include <QString>

#include <array>
#include <optional>

namespace device {

class SetPointEcho {
public:
    enum class Kind { Voltage, Target };
    // Blocks after which a set-point that the instrument does not report counts as not taken.
    static constexpr int BLOCKS = 3;

    struct Outcome {
        enum class What {
            Resend,  // `command`: the set-point again, with "."
            Adopted, // the instrument took the "." form: set-points go out so from now on
            NotTaken // neither form was taken
        };
        What what;
        Kind kind;
        QString command;        // Resend: what to send; else what was sent last
        QString firstCommand;   // the form sent first
        double reported = 0;    // the set-point that the instrument reports
    };

    // The set-point `command` ("TTARGET 25,500") went out for `value`.
    void sent(Kind kind, double value, const QString& command);
    // Set-points that the instrument does not follow (manual mode) are not watched.
    void forget() { pending_ = {}; }
    // Whether a set-point of this kind still waits to be reported.
    bool awaiting(Kind kind) const { return pending_[index(kind)].has_value(); }
    // One data block; what it tells of the set-points in flight, where it tells something.
    std::optional<Outcome> observe(const core::DATA_T& block);
    // Whether set-points go out with "." whatever the locale writes.
    bool pointDecimal() const { return pointDecimal_; }

private:
    struct Pending {
        double value;
        QString command, firstCommand;
        int blocks = 0;
        bool resent = false;
    };
    static std::size_t index(Kind kind) { return static_cast<std::size_t>(kind); }

    std::array<std::optional<Pending>, 2> pending_;
    bool pointDecimal_ = false;
};

} // namespace device
