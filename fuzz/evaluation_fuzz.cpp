// The whole evaluation on any measurement file: the intervals that --auto places, the four
// steps on them and the energy balance. Nothing may crash or hang; a placed interval is in
// time order and comes without a problem.
#include "analysis/auto_intervals.h"
#include "analysis/energy_balance.h"
#include "analysis/evaluation_session.h"
#include "fuzz_check.h"

#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes as a file that the session reads as it reads standard input.
    const int file = ::memfd_create("measurement", 0);
    FUZZ_CHECK(file >= 0);
    FUZZ_CHECK(::write(file, data, size) == static_cast<ssize_t>(size));
    ::lseek(file, 0, SEEK_SET);
    core::EvaluationSession session;
    const core::LoadResult loaded = session.loadDescriptor(file, QStringLiteral("the input"));
    ::close(file);
    FUZZ_CHECK(loaded.ok());
    const core::Measurement& m = session.measurement();
    if (m.DATANUM == 0) return 0;

    const core::PlacedIntervals placed = core::placeIntervals(m);
    for (core::AnalysisStep step : core::ANALYSIS_STEPS) {
        const std::optional<core::Interval>& interval = placed.intervals[static_cast<int>(step)];
        FUZZ_CHECK(!interval || placed.problems[static_cast<int>(step)].isEmpty());
        if (!interval) continue;
        FUZZ_CHECK(interval->first <= interval->second);
        session.evaluate(step, {interval->first, interval->second});
    }
    (void)core::energyBalance(m, session.R(), std::nullopt);
    return 0;
}
