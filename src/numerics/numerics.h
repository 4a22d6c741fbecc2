#pragma once
// The numerical library: vectors and matrices, error state, linear and nonlinear
// least squares.

#include "numerics/compvec.h"
#include "numerics/errors.h"
#include "numerics/fit.h"
#include "numerics/gauss_jordan.h"
#include "numerics/linmin.h"
#include "numerics/marquardt.h"
#include "numerics/mulfit.h"
#include "numerics/nlfit.h"
#include "numerics/procedures.h"
#include "numerics/types.h"
