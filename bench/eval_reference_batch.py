#!/usr/bin/env python3
"""The evaluation of a class with numpy and scipy in one process, for a speed comparison
with warmbox-eval on many files: for each file the same four steps as
eval_reference.py, one JSON line each."""
import sys

from eval_reference import evaluate

if __name__ == "__main__":
    for path in sys.argv[1:]:
        print(evaluate(path))
