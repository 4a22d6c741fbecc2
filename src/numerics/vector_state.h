#pragma once
// Guards heavy floating-point work against a slow processor state.
//
// Qt's raster drawing leaves the upper halves of the AVX registers in use. While they are,
// recent Intel processors run every SSE instruction of code built for plain x86-64 (all
// of this project's double arithmetic) many times slower: a cooling fit measured 300 ms
// instead of 12 ms after a paint. VZEROUPPER clears that state.

namespace numerics {

// Clears the upper halves of the vector registers when the processor has AVX; does
// nothing elsewhere. Heavy routines call it first.
void clearUpperVectorState();

} // namespace numerics
