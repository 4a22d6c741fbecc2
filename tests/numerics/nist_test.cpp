// Reference data sets of the NIST Statistical Reference Datasets (public domain), fitted
// from the published starting values and compared with the certified results.
#include "numerics/errors.h"
#include "numerics/mulfit.h"
#include "numerics/nlfit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace numerics;

namespace {

// The vectors run in parallel and count from 0; the tests copy element k - 1 into position k of
// the library's 1-based vectors.
struct Observations {
    std::vector<double> x, y;
};

// Reads the data block (lines from `firstDataLine`, 1-based): y then x on every line.
Observations readNist(const std::string& name, int firstDataLine) {
    // A file that cannot be opened yields no lines and so an empty result, which the size
    // assertion in each test turns into a failure.
    std::ifstream in(std::string(NIST_DATA_DIR) + "/" + name);
    Observations obs;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (n < firstDataLine) continue;
        std::istringstream fields(line);
        double y, x;
        // A line that does not begin with two numbers, such as a blank one at the end, adds
        // nothing, so both vectors keep the same length.
        if (fields >> y >> x) {
            obs.y.push_back(y);
            obs.x.push_back(x);
        }
    }
    return obs;
}

// Counts agreeing digits as minus the decimal logarithm of the relative error: 1.001 against 1
// gives about 3. The certified value must not be 0, and an exact match returns 17 because the
// logarithm of 0 is infinite.
double correctDigits(double value, double certified) {
    const double rel = std::fabs(value - certified) / std::fabs(certified);
    return rel == 0 ? 17.0 : -std::log10(rel);
}

double misra(double X, const TVector& B) { return B[1] * (1.0 - std::exp(-B[2] * X)); }

void misraDerivatives(double X, double, const TVector& B, const TVector& D) {
    const double e = std::exp(-B[2] * X);
    D[1] = 1.0 - e;
    D[2] = B[1] * X * e;
}

} // namespace

TEST(Nist, NorrisStraightLine) {
    const Observations obs = readNist("Norris.dat", 61);
    ASSERT_EQ(obs.x.size(), 36u);
    const int n = 36;
    TMatrix x, v;
    TVector y, b;
    DIMMATRIX(x, n, 2);
    DIMVECTOR(y, n);
    DIMVECTOR(b, 2);
    DIMMATRIX(v, 2, 2);
    for (int k = 1; k <= n; ++k) {
        // The column order decides the parameter order: b[1] is the slope and b[2] the intercept,
        // hence B0 is compared with b[2] below.
        x[k][1] = obs.x[k - 1];
        x[k][2] = 1.0;
        y[k] = obs.y[k - 1];
    }
    MULFIT(x, y, 1, n, 2, false, b, v); // the program's form: a column of ones
    ASSERT_EQ(MATHERR(), MATOK);
    const double digitsB0 = correctDigits(b[2], -0.262323073774029);
    const double digitsB1 = correctDigits(b[1], 1.00211681802045);
    RecordProperty("digits_B0", std::to_string(digitsB0));
    RecordProperty("digits_B1", std::to_string(digitsB1));
    std::printf("Norris: B0 %.15g (%.1f digits), B1 %.15g (%.1f digits)\n", b[2], digitsB0, b[1],
                digitsB1);
    EXPECT_GE(digitsB0, 9.0);
    EXPECT_GE(digitsB1, 12.0);
}

TEST(Nist, Misra1aFromBothStarts) {
    const Observations obs = readNist("Misra1a.dat", 61);
    ASSERT_EQ(obs.x.size(), 14u);
    const int n = 14;
    // The vectors are dimensioned anew for each start, so the second fit cannot profit from the
    // solution of the first.
    for (const auto& start : {std::pair{500.0, 1e-4}, std::pair{250.0, 5e-4}}) {
        TVector x, y, b;
        TMatrix v;
        DIMVECTOR(x, n);
        DIMVECTOR(y, n);
        DIMVECTOR(b, 2);
        DIMMATRIX(v, 2, 2);
        for (int k = 1; k <= n; ++k) {
            x[k] = obs.x[k - 1];
            y[k] = obs.y[k - 1];
        }
        b[1] = start.first;
        b[2] = start.second;
        SETPARAMBOUNDS(0, 1, 0); // makes sure the bound vectors exist
        // The bounds are global, and limits set by an earlier test in the same process would
        // otherwise still confine this fit.
        GBMIN[1] = GBMAX[1] = GBMIN[2] = GBMAX[2] = 0; // unset: the default box
        NLFIT(misra, misraDerivatives, x, y, 1, n, 1000, 1e-8, b, 1, 2, v);
        EXPECT_EQ(MATHERR(), OPTOK);
        const double d1 = correctDigits(b[1], 2.3894212918E+02);
        const double d2 = correctDigits(b[2], 5.5015643181E-04);
        std::printf("Misra1a from (%g, %g): b1 %.11g (%.1f digits), b2 %.11g (%.1f digits)\n",
                    start.first, start.second, b[1], d1, b[2], d2);
        // Six digits allow a relative error of 1e-6, about 2.4e-4 in b1.
        EXPECT_GE(d1, 6.0);
        EXPECT_GE(d2, 6.0);
    }
}
