#!/usr/bin/env python3
"""The evaluation of warmbox-eval with numpy and scipy, for a speed comparison: the same
file, the same four steps and intervals (samples N0..N1-1 for the lines, N0+1..N1 for the
cooling curve, N0..N1 for the heat integral), the same model, the results as one JSON
object."""
import json
import sys

import numpy as np
from scipy.optimize import curve_fit


def rows(t, first, second):
    return int(np.searchsorted(t, first)), int(np.searchsorted(t, second))


def evaluate(path):
    data = np.loadtxt(path, skiprows=2)
    t, T, u = data[:, 0], data[:, 1], data[:, 4]
    n0, n1 = rows(t, 50, 550)
    a0, t0 = np.polyfit(t[n0:n1], T[n0:n1], 1)
    n0, n1 = rows(t, 620, 880)
    a, t_zero = np.polyfit(t[n0:n1], T[n0:n1], 1)
    u_h = u[(n0 + n1) // 2]
    c_p = u_h * u_h / 4.6 / (a - a0)
    n0, n1 = rows(t, 1000, 6000)
    x, y = t[n0 + 1:n1 + 1], T[n0 + 1:n1 + 1]
    model = lambda x, amplitude, rate, asymptote: amplitude * np.exp(-rate * x) + asymptote
    start = (y[0] - (y[-1] - 0.1)) / np.exp(-1e-4 * x[0]), 1e-4, y[-1] - 0.1
    (t_b, beta, t_out), _ = curve_fit(model, x, y, p0=start)
    alpha = beta * c_p
    n0, n1 = rows(t, 550, 4000)
    integral = np.trapz(T[n0:n1 + 1] - data[n0:n1 + 1, 2], t[n0:n1 + 1])
    q = alpha * integral + c_p * (T[n1] - T[n0])
    return json.dumps({"A0": a0, "T0": t0, "A": a, "T_ZERO": t_zero, "C_P": c_p, "T_0": t_b,
                       "BETA": beta, "T_OUT": t_out, "ALPHA": alpha, "INT": integral, "Q": q})


if __name__ == "__main__":
    print(evaluate(sys.argv[1]))
