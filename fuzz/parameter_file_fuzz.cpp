// The parameter-file reader on any bytes: a resistance it accepts is a positive number.
#include "measurement/settings.h"
#include "fuzz_check.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<double> R = core::parameterR(fuzz::text(data, size));
    FUZZ_CHECK(!R || (*R > 0 && std::isfinite(*R)));
    return 0;
}
