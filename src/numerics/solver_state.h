#pragma once
// The state of the nonlinear fit driver: internal to the library. Its routines and the
// loops that nlfit.h builds for a model known at compile time read it; callers fit
// through numerics/fit.h, which returns what a fit found instead.

#include "numerics/procedures.h"

#include <cstdint>

namespace numerics {

// One set per thread (so that files can be fitted on several threads, each exactly as
// alone); set up anew by every fit and kept afterwards.
extern thread_local TVector GX, GY;                   // the caller's observations (shared, not copied)
extern thread_local std::int32_t GLB, GUB;            // first and last observation
extern thread_local std::int32_t GFIRSTPAR, GLASTPAR; // first and last fitted parameter
extern thread_local TVector GYCALC, GR; // model values and residuals of the latest evaluation inside the box
extern thread_local TVector GD;         // derivative vector handed to the derivative procedure
extern thread_local TREGFUNC GREGFUNC;
extern thread_local TDERIVPROC GDERIVPROC;
extern thread_local TVector GBMIN, GBMAX; // bounds, 0..MAXPARAM; they persist between fits

// What the latest MARQUARDT call found: its iterations and the objective at its solution.
extern thread_local std::int32_t GITERATIONS;
extern thread_local double GOBJECTIVE;

} // namespace numerics
