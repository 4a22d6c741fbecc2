// warmbox-eval's argument parser on any arguments: it gives either a request that holds
// only usable values or a message, never both.
#include "cli/eval_arguments.h"
#include "fuzz_check.h"

#include <cmath>

namespace {

bool positive(const std::optional<double>& value) { return !value || (*value > 0 && std::isfinite(*value)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const core::ParsedArguments parsed = core::parseEvalArguments(fuzz::arguments(data, size));
    FUZZ_CHECK(parsed || !parsed.error().reason.isEmpty());
    if (!parsed) return 0;
    const core::EvalRequest& r = *parsed;
    FUZZ_CHECK(r.help || r.version || !r.files.isEmpty());
    FUZZ_CHECK(positive(r.R) && positive(r.cpBase) && positive(r.alphaBase));
    FUZZ_CHECK(r.cpBase.has_value() == r.alphaBase.has_value());
    for (const std::optional<core::Interval>& interval : r.intervals)
        FUZZ_CHECK(!interval || (std::isfinite(interval->first) && std::isfinite(interval->second)));
    return 0;
}
