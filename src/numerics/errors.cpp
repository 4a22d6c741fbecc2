/*
 * Keeps the latest error code separately for each thread, starting at 0.
 */
#include "numerics/errors.h"

namespace numerics {

thread_local std::int32_t GERRCODE = 0;

void SETERRCODE(std::int32_t ErrCode) { GERRCODE = ErrCode; }

std::int32_t MATHERR() { return GERRCODE; }

} // namespace numerics
