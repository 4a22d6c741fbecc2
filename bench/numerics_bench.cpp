// Costs of the fits against plain loops doing the same arithmetic (the floors).
#include "numerics/decay_passes.h"
#include "numerics/errors.h"
#include "numerics/fit.h"
#include "numerics/marquardt.h"
#include "numerics/mulfit.h"
#include "numerics/nlfit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace numerics;

namespace {

constexpr int LINE_ROWS = 20000;

struct LineData {
    TMatrix x, v;
    TVector y, b;
    LineData() {
        DIMMATRIX(x, LINE_ROWS, 4);
        DIMVECTOR(y, LINE_ROWS);
        DIMVECTOR(b, 4);
        DIMMATRIX(v, 4, 4);
        std::mt19937 gen(3);
        std::normal_distribution<double> noise(0, 0.01);
        for (int k = 1; k <= LINE_ROWS; ++k) {
            x[k][1] = k;
            x[k][2] = 1.0;
            y[k] = 20 + 0.002 * k + noise(gen);
        }
    }
};

void BM_MulfitLine(benchmark::State& state) {
    LineData d;
    for (auto _ : state) {
        MULFIT(d.x, d.y, 1, LINE_ROWS, 2, false, d.b, d.v);
        benchmark::DoNotOptimize(d.b[1]);
    }
    if (MATHERR() != MATOK) state.SkipWithError("fit failed");
}
BENCHMARK(BM_MulfitLine)->Unit(benchmark::kMicrosecond);

// Floor: one pass accumulating the same five sums from the same values, held in plain
// contiguous arrays (the fastest layout, whatever the library's own).
void BM_MulfitFloor(benchmark::State& state) {
    LineData d;
    std::vector<double> t(LINE_ROWS + 1), one(LINE_ROWS + 1), y(LINE_ROWS + 1);
    for (int k = 1; k <= LINE_ROWS; ++k) {
        t[k] = d.x[k][1];
        one[k] = d.x[k][2];
        y[k] = d.y[k];
    }
    for (auto _ : state) {
        double s11 = 0, s12 = 0, s22 = 0, b1 = 0, b2 = 0;
        for (int k = 1; k <= LINE_ROWS; ++k) {
            s11 += t[k] * t[k];
            s12 += t[k] * one[k];
            s22 += one[k] * one[k];
            b1 += t[k] * y[k];
            b2 += one[k] * y[k];
        }
        benchmark::DoNotOptimize(s11 + s12 + s22 + b1 + b2);
    }
}
BENCHMARK(BM_MulfitFloor)->Unit(benchmark::kMicrosecond);

// Cooling samples T = 20.5 + 12·exp(−0.0004·t) + noise (σ 0.01), t from 1000 s to 21000 s.
struct CoolingData {
    int n;
    TVector x, y, b;
    TMatrix v;
    double start[4] = {};

    explicit CoolingData(int points) : n(points) {
        DIMVECTOR(x, n);
        DIMVECTOR(y, n);
        DIMVECTOR(b, 4);
        DIMMATRIX(v, 4, 4);
        std::mt19937 gen(11);
        std::normal_distribution<double> noise(0, 0.01);
        for (int k = 1; k <= n; ++k) {
            x[k] = 1000.0 + 20000.0 * (k - 1) / (n - 1);
            y[k] = 20.5 + 12.0 * std::exp(-0.0004 * x[k]) + noise(gen);
        }
        // Initial guesses as "Fit exp." makes them: the asymptote from the outside sensor of
        // the last sample (reading 20.5 + noise; T − 0.1 when not below T), the rate from the
        // first and last points on a log scale, the amplitude extrapolated to t = 0.
        const double outside = 20.5 + noise(gen);
        start[3] = outside < y[n] ? outside : y[n] - 0.1;
        start[2] = -(std::log(y[n] - start[3]) - std::log(y[1] - start[3])) / (x[n] - x[1]);
        start[1] = (y[1] - start[3]) / std::exp(-start[2] * x[1]);
    }
    void resetStart() {
        for (int i = 1; i <= 3; ++i) b[i] = start[i];
    }
};

double model(double X, const TVector& B) { return std::exp(-B[2] * X) * B[1] + B[3]; }

void derivatives(double X, double Y, const TVector& B, const TVector& D) {
    if (Y < -1e-10) return;
    const double e = std::exp(-B[2] * X);
    D[1] = e;
    D[2] = e * (-X * B[1]);
    D[3] = 1.0;
}

// The passes a fit through the given objective and Gauss–Newton system makes from the
// start, counted in one fit through the same driver steps.
struct PassCount {
    long objective = 0, derivative = 0;
};
thread_local TFUNCNVAR countedObjective;
thread_local THESSGRAD countedHessGrad;
thread_local PassCount counted;

PassCount countPasses(CoolingData& d, TFUNCNVAR objective, THESSGRAD hessGrad) {
    d.resetStart();
    SETGLOBALVAR(model, derivatives, d.x, d.y, 1, d.n, 1, 3);
    countedObjective = objective;
    countedHessGrad = hessGrad;
    counted = {};
    TVector g;
    DIMVECTOR(g, 3);
    double fMin;
    MARQUARDT(
        [](const TVector& B) {
            ++counted.objective;
            return countedObjective(B);
        },
        [](const TVector& B, const TVector& G, const TMatrix& H) {
            ++counted.derivative;
            countedHessGrad(B, G, H);
        },
        d.b, 1, 3, 1000, 1e-8, fMin, g, d.v);
    if (MATHERR() != OPTOK) counted.objective = -1;
    return counted;
}

void reportFit(benchmark::State& state, const PassCount& passes, const CoolingData& d) {
    if (passes.objective < 0) state.SkipWithError("fit did not converge");
    state.counters["objective_evals"] = static_cast<double>(passes.objective);
    state.counters["derivative_passes"] = static_cast<double>(passes.derivative);
    state.counters["beta"] = d.b[2];
}

void setBounds() {
    SETPARAMBOUNDS(1, 0.01, 1000);
    SETPARAMBOUNDS(2, 0, 1e12);
    SETPARAMBOUNDS(3, 0.01, 1000);
}

void BM_Nlfit(benchmark::State& state) {
    CoolingData d(static_cast<int>(state.range(0)));
    setBounds();
    const PassCount passes = countPasses(d, OLS_OBJFUNC, OLS_HESSGRAD);
    const bool builtIn = state.range(1) != 0;
    for (auto _ : state) {
        d.resetStart();
        if (builtIn)
            NLFIT<model, derivatives>(d.x, d.y, 1, d.n, 1000, 1e-8, d.b, 1, 3, d.v);
        else
            NLFIT(model, derivatives, d.x, d.y, 1, d.n, 1000, 1e-8, d.b, 1, 3, d.v);
        benchmark::DoNotOptimize(d.b[2]);
    }
    reportFit(state, passes, d);
}
// Second argument: 1 with the model built in at compile time, 0 through function pointers.
BENCHMARK(BM_Nlfit)
    ->ArgsProduct({{20000, 2000}, {1, 0}})
    ->ArgNames({"samples", "built_in"})
    ->Unit(benchmark::kMillisecond);

// The cooling fit as the program runs it: the same method through the decay's own passes.
void BM_CoolingFit(benchmark::State& state) {
    CoolingData d(static_cast<int>(state.range(0)));
    setBounds();
    prepareDecayPasses(d.x, d.y, 1, d.n);
    const PassCount passes = countPasses(d, DECAY_OBJFUNC, DECAY_HESSGRAD);
    for (auto _ : state) {
        d.resetStart();
        fitDecay<model, derivatives>(d.x, d.y, 1, d.n, d.b, d.v, {.maxIterations = 1000, .tolerance = 1e-8});
        benchmark::DoNotOptimize(d.b[2]);
    }
    reportFit(state, passes, d);
}
BENCHMARK(BM_CoolingFit)->ArgName("samples")->Arg(20000)->Arg(2000)->Unit(benchmark::kMillisecond);

// One evaluation of the objective: 0 through a function pointer, 1 built in, 2 the decay's.
void BM_NlfitObjective(benchmark::State& state) {
    CoolingData d(static_cast<int>(state.range(0)));
    setBounds();
    d.resetStart();
    SETGLOBALVAR(model, derivatives, d.x, d.y, 1, d.n, 1, 3);
    prepareDecayPasses(d.x, d.y, 1, d.n);
    const TFUNCNVAR objectives[] = {OLS_OBJFUNC, detail::builtInObjective<model>, DECAY_OBJFUNC};
    const TFUNCNVAR objective = objectives[state.range(1)];
    for (auto _ : state) benchmark::DoNotOptimize(objective(d.b));
    state.counters["ns_per_sample"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * d.n,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NlfitObjective)
    ->ArgsProduct({{20000, 2000}, {1, 0, 2}})
    ->ArgNames({"samples", "passes"})
    ->Unit(benchmark::kMicrosecond);

// One derivative pass: 0 through a function pointer, 1 built in, 2 the decay's.
void BM_NlfitDerivativePass(benchmark::State& state) {
    CoolingData d(static_cast<int>(state.range(0)));
    setBounds();
    d.resetStart();
    SETGLOBALVAR(model, derivatives, d.x, d.y, 1, d.n, 1, 3);
    prepareDecayPasses(d.x, d.y, 1, d.n);
    OLS_OBJFUNC(d.b);
    TVector g;
    TMatrix h;
    DIMVECTOR(g, 3);
    DIMMATRIX(h, 3, 3);
    const THESSGRAD hessGrads[] = {OLS_HESSGRAD, detail::builtInHessGrad<derivatives>, DECAY_HESSGRAD};
    const THESSGRAD hessGrad = hessGrads[state.range(1)];
    for (auto _ : state) {
        hessGrad(d.b, g, h);
        benchmark::DoNotOptimize(g[1]);
    }
}
BENCHMARK(BM_NlfitDerivativePass)
    ->ArgsProduct({{20000, 2000}, {1, 0, 2}})
    ->ArgNames({"samples", "passes"})
    ->Unit(benchmark::kMicrosecond);

// Floor: the sum of squared residuals over the same arrays in the plainest loop, storing
// nothing (the objective also keeps the model values and residuals for the derivatives).
void BM_ObjectiveFloor(benchmark::State& state) {
    CoolingData d(static_cast<int>(state.range(0)));
    d.resetStart();
    const double b1 = d.b[1], b2 = d.b[2], b3 = d.b[3];
    const double* x = d.x.data();
    const double* y = d.y.data();
    for (auto _ : state) {
        double s = 0;
        for (int k = 1; k <= d.n; ++k) {
            const double r = y[k] - (std::exp(-b2 * x[k]) * b1 + b3);
            s += r * r;
        }
        benchmark::DoNotOptimize(s);
    }
    state.counters["ns_per_sample"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * d.n,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ObjectiveFloor)->ArgName("samples")->Arg(20000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Floor of the derivative pass: one loop over the same samples with one exp each, the
// three derivatives and the nine sums of the half gradient and the upper Hessian, in
// locals, storing nothing.
void BM_DerivativePassFloor(benchmark::State& state) {
    CoolingData d(static_cast<int>(state.range(0)));
    d.resetStart();
    const double b1 = d.b[1], b2 = d.b[2], b3 = d.b[3];
    const double* x = d.x.data();
    const double* y = d.y.data();
    for (auto _ : state) {
        double g1 = 0, g2 = 0, g3 = 0, h11 = 0, h12 = 0, h13 = 0, h22 = 0, h23 = 0, h33 = 0;
        for (int k = 1; k <= d.n; ++k) {
            const double e = std::exp(-b2 * x[k]);
            const double r = y[k] - (e * b1 + b3);
            const double d2 = e * (-x[k] * b1);
            g1 -= e * r;
            g2 -= d2 * r;
            g3 -= r;
            h11 += e * e;
            h12 += e * d2;
            h13 += e;
            h22 += d2 * d2;
            h23 += d2;
            h33 += 1.0;
        }
        benchmark::DoNotOptimize(g1 + g2 + g3 + h11 + h12 + h13 + h22 + h23 + h33);
    }
}
BENCHMARK(BM_DerivativePassFloor)->ArgName("samples")->Arg(20000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The exponentials of evenly spaced times as the decay's passes take them, in the plainest
// form: blocks of `size` times, each exp(−rate·first time) times a table of exp(−rate·k·Δ).
struct ProductExponentials {
    int size;
    double step;
    std::vector<double> table;
    explicit ProductExponentials(const CoolingData& d)
        : size(static_cast<int>(std::ceil(std::sqrt(double(d.n))))), step((d.x[d.n] - d.x[1]) / (d.n - 1)),
          table(static_cast<std::size_t>(size)) {}
    void fill(double rate) {
        for (int k = 0; k < size; ++k) table[static_cast<std::size_t>(k)] = std::exp(-rate * (k * step));
    }
};

// Floor of the decay's objective: its sum of squared residuals from product exponentials
// (the block's exponential folded into the amplitude), in four partial sums over contiguous
// arrays, storing nothing.
void BM_DecayObjectiveFloor(benchmark::State& state) {
    CoolingData d(static_cast<int>(state.range(0)));
    d.resetStart();
    ProductExponentials exponentials(d);
    const double b1 = d.b[1], b2 = d.b[2], b3 = d.b[3];
    const double* x = d.x.data();
    const double* y = d.y.data();
    for (auto _ : state) {
        exponentials.fill(b2);
        const double* table = exponentials.table.data();
        double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        for (int first = 1; first <= d.n; first += exponentials.size) {
            const double amplitude = std::exp(-b2 * x[first]) * b1; // of the block's exponentials
            const int count = std::min(exponentials.size, d.n - first + 1);
            const double* yb = y + first;
            auto squared = [&](int k) {
                const double r = yb[k] - (table[k] * amplitude + b3);
                return r * r;
            };
            int k = 0;
            for (; k + 3 < count; k += 4) {
                s0 += squared(k);
                s1 += squared(k + 1);
                s2 += squared(k + 2);
                s3 += squared(k + 3);
            }
            for (; k < count; ++k) s0 += squared(k);
        }
        benchmark::DoNotOptimize((s0 + s1) + (s2 + s3));
    }
    state.counters["ns_per_sample"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * d.n,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecayObjectiveFloor)->ArgName("samples")->Arg(20000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Floor of the decay's derivative pass: product exponentials, the three derivatives and the
// nine sums in locals, with the residuals of the latest objective read as the pass reads them.
void BM_DecayDerivativePassFloor(benchmark::State& state) {
    CoolingData d(static_cast<int>(state.range(0)));
    d.resetStart();
    ProductExponentials exponentials(d);
    const double b1 = d.b[1], b2 = d.b[2], b3 = d.b[3];
    const double* x = d.x.data();
    std::vector<double> r(static_cast<std::size_t>(d.n + 1));
    for (int k = 1; k <= d.n; ++k) r[static_cast<std::size_t>(k)] = d.y[k] - (std::exp(-b2 * x[k]) * b1 + b3);
    for (auto _ : state) {
        exponentials.fill(b2);
        const double* table = exponentials.table.data();
        double g1 = 0, g2 = 0, g3 = 0, h11 = 0, h12 = 0, h13 = 0, h22 = 0, h23 = 0, h33 = 0;
        for (int first = 1; first <= d.n; first += exponentials.size) {
            const double start = std::exp(-b2 * x[first]);
            const int count = std::min(exponentials.size, d.n - first + 1);
            for (int k = 0; k < count; ++k) {
                const double e = start * table[k], residual = r[static_cast<std::size_t>(first + k)];
                const double d2 = e * (-x[first + k] * b1);
                g1 -= e * residual;
                g2 -= d2 * residual;
                g3 -= residual;
                h11 += e * e;
                h12 += e * d2;
                h13 += e;
                h22 += d2 * d2;
                h23 += d2;
                h33 += 1.0;
            }
        }
        benchmark::DoNotOptimize(g1 + g2 + g3 + h11 + h12 + h13 + h22 + h23 + h33);
    }
}
BENCHMARK(BM_DecayDerivativePassFloor)->ArgName("samples")->Arg(20000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Floor of the whole fit: plain Gauss–Newton on the same model, samples and start, each
// step one fused pass (residuals, gradient and normal equations together) and a 3×3 solve
// by Cramer's rule, until the step changes every parameter by less than 1e-8 of it.
void BM_GaussNewtonFloor(benchmark::State& state) {
    CoolingData d(static_cast<int>(state.range(0)));
    const double* x = d.x.data();
    const double* y = d.y.data();
    int steps = 0;
    for (auto _ : state) {
        double p[3] = {d.start[1], d.start[2], d.start[3]};
        for (steps = 1; steps <= 100; ++steps) {
            double g[3] = {}, h[3][3] = {};
            for (int k = 1; k <= d.n; ++k) {
                const double e = std::exp(-p[1] * x[k]);
                const double r = y[k] - (e * p[0] + p[2]);
                const double j[3] = {e, e * (-x[k] * p[0]), 1.0};
                for (int a = 0; a < 3; ++a) {
                    g[a] += j[a] * r;
                    for (int b = a; b < 3; ++b) h[a][b] += j[a] * j[b];
                }
            }
            h[1][0] = h[0][1];
            h[2][0] = h[0][2];
            h[2][1] = h[1][2];
            auto det = [&h](const double* c0, const double* c1, const double* c2) {
                return c0[0] * (c1[1] * c2[2] - c1[2] * c2[1]) - c1[0] * (c0[1] * c2[2] - c0[2] * c2[1]) +
                       c2[0] * (c0[1] * c1[2] - c0[2] * c1[1]);
            };
            const double c0[3] = {h[0][0], h[1][0], h[2][0]}, c1[3] = {h[0][1], h[1][1], h[2][1]},
                         c2[3] = {h[0][2], h[1][2], h[2][2]};
            const double all = det(c0, c1, c2);
            const double step[3] = {det(g, c1, c2) / all, det(c0, g, c2) / all, det(c0, c1, g) / all};
            bool small = true;
            for (int a = 0; a < 3; ++a) {
                p[a] += step[a];
                small = small && std::fabs(step[a]) < 1e-8 * std::fabs(p[a]);
            }
            if (small) break;
        }
        benchmark::DoNotOptimize(p[1]);
    }
    state.counters["passes"] = steps;
}
BENCHMARK(BM_GaussNewtonFloor)->ArgName("samples")->Arg(20000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
