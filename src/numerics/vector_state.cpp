/*
 * Runs VZEROUPPER only behind a processor check made once at start-up, since the instruction
 * faults without AVX; other builds get an empty function.
 */
#include "numerics/vector_state.h"

namespace numerics {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

namespace {

__attribute__((target("avx"))) void zeroUpper() { __builtin_ia32_vzeroupper(); }

const bool hasAvx = __builtin_cpu_supports("avx");

} // namespace

void clearUpperVectorState() {
    if (hasAvx) zeroUpper();
}

#else

void clearUpperVectorState() {}

#endif

} // namespace numerics
