#pragma once
// Files evaluated on several threads and handed on in the order of the arguments, so that
// the output is the same as with one job.

#include "eval_file.h"

#include <functional>

// How many files can be evaluated at once: at most `requested` (0: no bound asked), the
// files, the cores, and what the address space and the free memory allow at a budget
// per job (its stack, its allocator's arena and a file in flight).
int jobsToRun(int requested, int files);

// Evaluates `count` files on `jobs` threads (each thread has its own numerical state) and
// hands each report to `print` in the order of the files, at most a few files ahead of it,
// so that memory stays bounded. `print` returns false to stop (the output failed). A
// thread that cannot be started is said on standard error, and the files go on with the
// threads that did start, or on this one.
void evaluateInOrder(int count, int jobs, const std::function<void(FileReport&, int)>& evaluate,
                     const std::function<bool(FileReport&)>& print);
