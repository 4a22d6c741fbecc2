/*
 * Derives from the state of an analysis what people read: a list of result rows, the times of the
 * cooling curve and the residuals of the latest fit. resultRows adds rows step by step, each with
 * the reason to show should its uncertainty be missing, and ends with a pass over values that are
 * not finite. It takes τ and the half-life from coolingTimes, as the JSON does. latestResiduals
 * reads the measurement as well, and needs the one that the state was fitted to.
 */
#include "report/result_table.h"

#include "base/number_format.h"
#include "report/step_text.h"
#include "report/uncertainty_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

#include <cmath>

namespace core {

CoolingTimes coolingTimes(const AnalysisState& s) {
    const double ln2 = std::log(2.0);
    // A BETA of 0 gives infinite times and no error, so callers check that the curve has run or
    // that the value is finite.
    CoolingTimes times{1 / s.BETA, ln2 / s.BETA, std::nullopt, std::nullopt};
    if (s.u.BETA) {
        // The derivative of 1/β has the size 1/β². For β = 0.002 1/s with u = 0.00004 1/s, τ is
        // 500 s with 0.00004 / 0.000004 = 10 s; the half-life is about 346.6 s with 6.9 s.
        times.uTau = *s.u.BETA / (s.BETA * s.BETA);
        times.uHalfLife = ln2 * *times.uTau;
    }
    return times;
}

QString notFiniteText() { return QCoreApplication::translate("ResultTable", "not a finite number"); }

QString gapText(const RecordingGap& gap) {
    return QCoreApplication::translate("ResultTable", "No samples from %1 s to %2 s: the instrument was away.")
        .arg(formatFixed(gap.from, 1), formatFixed(gap.to, 1));
}

std::vector<ResultRow> resultRows(const AnalysisState& s) {
    // These reasons are handed to rows whether or not they have an uncertainty; they matter only
    // where the optional is empty.
    const QString exact = QCoreApplication::translate("ResultTable", "taken as exact");
    const QString noCalibrationU = QCoreApplication::translate("ResultTable", "no calibration uncertainty given");
    const QString singular = QCoreApplication::translate("ResultTable", "the fit's parameters are not determined separately");
    const QString noNoise = QCoreApplication::translate("ResultTable", "too few samples to tell the sensor noise");
    auto ran = [&s](AnalysisStep step) { return s.ran[static_cast<int>(step)]; };
    std::vector<ResultRow> rows;
    const Uncertainties& u = s.u;
    if (ran(AnalysisStep::Baseline)) {
        rows.push_back({"a_zero", s.A0, u.A0, "°C/s"});
        rows.push_back({"T0", s.T0, u.T0, "°C"});
    }
    if (ran(AnalysisStep::HeatingLine)) {
        rows.push_back({"a", s.A, u.A, "°C/s"});
        rows.push_back({"T_zero", s.T_ZERO, u.T_ZERO, "°C"});
        // The voltage's stated scale uncertainty, where one is stated.
        const double uVoltage = s.U_H * s.instruments.U;
        // The stated figure is relative: 12 V with 0.01 gives 0.12 V. With nothing stated the
        // product is 0, and the row says that the voltage is taken as exact instead of showing ±
        // 0.
        rows.push_back({"U_H", s.U_H, uVoltage > 0 ? std::optional(std::fabs(uVoltage)) : std::nullopt, "V", exact});
        rows.push_back({"C_p", s.C_P, u.C_P, "J/°C", QCoreApplication::translate("ResultTable", "the baseline's uncertainty is not known"),
                        s.budget.C_P, "C_p", AnalysisStep::HeatingLine});
    }
    // Hangs on LINEDONE and not on the heating line's own flag, so the calibration's C_p can be
    // listed next to a run that has no heating line, or beside that run's own C_p.
    if (s.LINEDONE) {
        const QString name = QCoreApplication::translate("ResultTable", "C_p (calibration)");
        rows.push_back({name, s.C_P_BASE, u.C_P_BASE, "J/°C", noCalibrationU, s.budget.C_P_BASE, name});
    }
    if (ran(AnalysisStep::CoolingCurve)) {
        rows.push_back({"T_b", s.T_0, u.T_0, "°C", singular});
        rows.push_back({"β", s.BETA, u.BETA, "1/s", singular});
        rows.push_back({"T_out", s.T_OUT, u.T_OUT, "°C", singular});
        const CoolingTimes times = coolingTimes(s);
        rows.push_back({"τ = 1/β", times.tau, times.uTau, "s", singular});
        rows.push_back({"t½ = ln 2/β", times.halfLife, times.uHalfLife, "s", singular});
        // The name tells where C_p came from. The reasons are tried in order: α itself may be
        // unknown; if β has an uncertainty, the gap must lie with C_p; otherwise the fit did not
        // determine β separately.
        rows.push_back({s.alphaFrom == AnalysisState::AlphaFrom::Calibration ? QCoreApplication::translate("ResultTable", "α (with the calibration's C_p)")
                                                                           : QStringLiteral("α"),
                        s.ALPHA, u.ALPHA, "W/°C",
                        s.alphaFrom == AnalysisState::AlphaFrom::Unknown ? alphaUnknownText()
                        : u.BETA ? QCoreApplication::translate("ResultTable", "C_p's uncertainty is not known")
                                 : singular,
                        s.budget.ALPHA, "α", AnalysisStep::CoolingCurve});
    }
    if (s.EXPDONE) {
        const QString name = QCoreApplication::translate("ResultTable", "α (calibration)");
        rows.push_back({name, s.ALPHA_BASE, u.ALPHA_BASE, "W/°C", noCalibrationU, s.budget.ALPHA_BASE, name});
    }
    // A P0_BASE of 0 stands for a calibration that knows no constant power, so it gets no row.
    if (s.EXPDONE && s.P0_BASE != 0) rows.push_back({QCoreApplication::translate("ResultTable", "P₀ (calibration)"), s.P0_BASE, u.P0_BASE, "W", noCalibrationU});
    if (ran(AnalysisStep::Integral)) {
        rows.push_back({"I", s.INT, std::nullopt, "°C·s", QCoreApplication::translate("ResultTable", "it enters the uncertainty of Q")});
        rows.push_back({"ΔT", s.DELTAT, u.DELTAT, "°C", noNoise});
        // Q needs the uncertainty of ΔT as well as the calibration's. If ΔT has one, the
        // calibration is named as the missing part, else the sensor noise.
        rows.push_back({"Q", s.Q, u.Q, "J", u.DELTAT ? noCalibrationU : noNoise, s.budget.Q, "Q", AnalysisStep::Integral});
    }
    // Comes last because it overrides the reasons given above. Dropping the parts also makes
    // budgetLineOf return an empty line for such a row.
    for (ResultRow& row : rows)
        if (!std::isfinite(row.value)) {
            row.noUncertainty = notFiniteText();
            row.parts.reset();
        }
    return rows;
}

QString budgetLineOf(const ResultRow& row, QChar decimalPoint) {
    return row.parts ? budgetLine(row.symbol, *row.parts, row.unit, 1, decimalPoint) : QString();
}

QVector<QPointF> latestResiduals(const AnalysisState& s, const Measurement& m) {
    QVector<QPointF> points;
    const LatestFit& fit = s.latestFit;
    // A negative step means that there is no latest fit, and it has to be caught before the cast
    // to AnalysisStep. An interval that ends beyond DATANUM does not fit this measurement, so no
    // points are given.
    if (fit.step < 0 || fit.N1 > m.DATANUM) return points;
    const auto step = static_cast<AnalysisStep>(fit.step);
    // The straight lines were fitted to N0..N1−1, the cooling curve from its first sample
    // (firstCoolingSample) to N1; the integral summed T − T_out over N0..N1−1.
    const bool cooling = step == AnalysisStep::CoolingCurve;
    // Both ends are inclusive in the loop. With N0 = 10 and N1 = 20 a straight line gives the ten
    // samples 10 to 19, while a cooling curve runs on to sample 20.
    const std::int32_t first = cooling ? firstCoolingSample({fit.N0, fit.N1}) : fit.N0;
    const std::int32_t last = cooling ? fit.N1 : fit.N1 - 1;
    for (std::int32_t i = first; i <= last; ++i) {
        const DATA_T& x = m.DATA_LIST[i];
        double value = 0;
        switch (step) {
        case AnalysisStep::Baseline:
            value = x.T - s.BASEFUNC(x.MTIME);
            break;
        case AnalysisStep::HeatingLine:
            value = x.T - s.LINFUNC(x.MTIME);
            break;
        case AnalysisStep::CoolingCurve:
            value = x.T - s.EXPFUNC(x.MTIME);
            break;
        case AnalysisStep::Integral:
            // No fitted function is involved here: the difference is the integrand itself, so the
            // points are not expected to scatter around zero.
            value = x.T - x.T_OUT;
            break;
        }
        points.append(QPointF(x.MTIME, value));
    }
    return points;
}

} // namespace core
