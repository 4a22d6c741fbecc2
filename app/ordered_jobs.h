#pragma once
// Files evaluated on several threads and handed on in the order of the arguments, so that
// the output is the same as with one job.

#include "eval_file.h"

#include <functional>

// Evaluates `count` files on `jobs` threads (each thread has its own numerical state) and
// hands each report to `print` in the order of the files, at most a few files ahead of it,
// so that memory stays bounded. `print` returns false to stop (the output failed).
void evaluateInOrder(int count, int jobs, const std::function<void(FileReport&, int)>& evaluate,
                     const std::function<bool(FileReport&)>& print);
