/*
 * Turns the state of an evaluation into what is shown and copied: rows of results, the same rows
 * as tab-separated text with a second table of the fits, and the residuals of the latest fit as
 * points. The row list decides which results appear, and the text is built from it, so a result
 * added there reaches the text too. Residuals are computed anew from the measurement and the
 * fitted functions at each call.
 */
#include "core/result_table.h"

#include "core/analysis_steps.h"

#include <QLocale>

namespace core {

std::vector<ResultRow> resultRows(const AnalysisState& s) {
    std::vector<ResultRow> rows;
    const Uncertainties& u = s.u;
    if (s.baseResiduals.n > 0) {
        rows.push_back({"a_zero", s.A0, u.A0, "°C/s"});
        rows.push_back({"T0", s.T0, u.T0, "°C"});
    }
    // A residual count above 0 stands for a fit that has run; without it these rows are left out,
    // not shown as zeros.
    if (s.lineResiduals.n > 0) {
        rows.push_back({"a", s.A, u.A, "°C/s"});
        rows.push_back({"T_zero", s.T_ZERO, u.T_ZERO, "°C"});
        rows.push_back({"U_H", s.U_H, std::nullopt, "V"});
        rows.push_back({"C_p", s.C_P, u.C_P, "J/°C"});
    }
    // The calibration value depends on its own flag, so it can appear without a linear fit in the
    // state, and the other way round.
    if (s.LINEDONE) rows.push_back({"C_p (calibration)", s.C_P_BASE, u.C_P_BASE, "J/°C"});
    if (s.expResiduals.n > 0) {
        rows.push_back({"T_b", s.T_0, u.T_0, "°C"});
        rows.push_back({"β", s.BETA, u.BETA, "1/s"});
        rows.push_back({"T_out", s.T_OUT, u.T_OUT, "°C"});
        rows.push_back({"α", s.ALPHA, u.ALPHA, "W/°C"});
    }
    if (s.EXPDONE) rows.push_back({"α (calibration)", s.ALPHA_BASE, u.ALPHA_BASE, "W/°C"});
    if (s.T_INFT > s.T1) { // an integral has been taken
        rows.push_back({"I", s.INT, std::nullopt, "°C·s"});
        rows.push_back({"ΔT", s.DELTAT, u.DELTAT, "°C"});
        rows.push_back({"Q", s.Q, u.Q, "J"});
    }
    return rows;
}

QString tabSeparatedResults(const AnalysisState& s, QChar decimalPoint) {
    auto number = [decimalPoint](double value) {
        // The shortest digits that read back as the same double: 0.1 stays "0.1", or "0,1" with a
        // decimal comma. QString::number ignores the locale and writes no group separators, so the
        // one "." is the decimal point.
        return QString::number(value, 'g', QLocale::FloatingPointShortest).replace('.', decimalPoint);
    };
    QString text = QStringLiteral("Result\tValue\tUncertainty\tUnit\n");
    // An unknown uncertainty leaves its cell empty but keeps the tabs, so the unit stays in the
    // fourth column.
    for (const ResultRow& row : resultRows(s))
        text += row.name + '\t' + number(row.value) + '\t' + (row.uncertainty ? number(*row.uncertainty) : QString()) +
                '\t' + row.unit + '\n';
    text += QStringLiteral("Fit\tSamples\tResidual standard deviation\tUnit\n");
    const std::pair<const char*, const Residuals*> fits[] = {
        {"base", &s.baseResiduals}, {"linear", &s.lineResiduals}, {"exp", &s.expResiduals}};
    for (const auto& [name, residuals] : fits)
        if (residuals->n > 0)
            text += QString::fromLatin1(name) + '\t' + QString::number(residuals->n) + '\t' + number(residuals->s) +
                    QStringLiteral("\t°C\n");
    return text;
}

QVector<QPointF> latestResiduals(const AnalysisState& s, const Measurement& m) {
    QVector<QPointF> points;
    const LatestFit& fit = s.latestFit;
    if (fit.step < 0 || fit.N1 > m.DATANUM) return points;
    // The straight lines were fitted to N0..N1−1, the cooling curve to N0+1..N1.
    const bool cooling = fit.step == static_cast<int>(AnalysisStep::Exp);
    // Both ends are inclusive here. With N0 = 10 and N1 = 20 a straight line gives samples 10 to
    // 19 and the cooling curve 11 to 20, ten points either way.
    const std::int32_t first = cooling ? fit.N0 + 1 : fit.N0, last = cooling ? fit.N1 : fit.N1 - 1;
    for (std::int32_t i = first; i <= last; ++i) {
        const DATA_T& x = m.DATA_LIST[i];
        const double model = fit.step == static_cast<int>(AnalysisStep::Base)     ? s.BASEFUNC(x.MTIME)
                             : fit.step == static_cast<int>(AnalysisStep::Linear) ? s.LINFUNC(x.MTIME)
                                                                                   : s.EXPFUNC(x.MTIME);
        // Measured minus fitted: a point above zero is a sample warmer than the curve.
        points.append(QPointF(x.MTIME, x.T - model));
    }
    return points;
}

} // namespace core
