// The parameter-file reader on any bytes: a resistance it accepts is a positive number, and
// every stated uncertainty it takes lies within its bound.
#include "measurement/parameter_file.h"
#include "fuzz_check.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const core::ParameterFile file = core::parseParameterFile(fuzz::text(data, size), QStringLiteral("param.dat"));
    FUZZ_CHECK(!file.R || (*file.R > 0 && std::isfinite(*file.R)));
    FUZZ_CHECK(file.R || !file.problems.isEmpty());
    const auto within = [](std::optional<double> u, double maximum) { return !u || (*u >= 0 && *u <= maximum); };
    FUZZ_CHECK(within(file.stated.R, core::MAX_U_R) && within(file.stated.T, core::MAX_U_T));
    FUZZ_CHECK(within(file.stated.Tscale, core::MAX_U_T_SCALE) && within(file.stated.Toffset, core::MAX_U_T));
    FUZZ_CHECK(!file.stated.U || (*file.stated.U >= 0 && *file.stated.U < 1));
    return 0;
}
