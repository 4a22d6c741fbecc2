#include "report/chart_text.h"

#include "base/number_format.h"

#include <QCoreApplication>

#include <cmath>

namespace core {

namespace {

QString g(double value) { return formatGeneral(value); }

// Said for the heat capacity of a body that gave no heat.
QString notApplicable() { return QCoreApplication::translate("ChartText", "n/a"); }

} // namespace

QString heatCapacityText(const AnalysisState& s) {
    if (s.T_CHAM == s.T_T) return notApplicable();
    const double C_m = s.Q / (s.T_CHAM - s.T_T);
    // A body brought in from the heater gives its heat as it cools from T_m to T(t): Q and
    // T_m − T(t) have one sign. Otherwise (a reaction in the calorimeter, the heater left
    // cold) no such body gave Q, and a negative heat capacity would mean nothing.
    if (!(C_m > 0)) return notApplicable();
    return g(C_m) + QStringLiteral(" J/°C");
}

std::vector<ResultLine> resultText(const AnalysisState& s) {
    std::vector<ResultLine> lines;
    int y = 0; // the line the blocks drawn so far end on
    if (s.BASEFITB) {
        lines.push_back({0, false, {"a<sub>zero</sub>", "=", g(s.A0) + " °C/s"}});
    }
    if (s.LINFITB) {
        lines.push_back({0, false, {"T(t)=at+T<sub>zero</sub>"}});
        lines.push_back({0, true, {"C<sub>p</sub>=U<sub>p</sub><sup>2</sup>/(Ra)"}});
        lines.push_back({1, false, {"a", "=", g(s.A) + " °C/s"}});
        lines.push_back({1, true, {"T<sub>zero</sub>= " + g(s.T_ZERO) + " °C"}});
        lines.push_back({2, false, {"C<sub>p</sub>= " + g(s.C_P) + "J/°C"}});
        y = 2;
    }
    if (s.EXPFITB) {
        lines.push_back({y, false, {"T(t)=T<sub>b</sub> exp(-", "&beta", "t)+T<sub>out</sub>"}});
        lines.push_back({y, true, {"&beta", "=", g(s.BETA) + " 1/s"}});
        lines.push_back({y + 1, false, {"T<sub>b</sub>= " + g(s.T_0) + " °C"}});
        lines.push_back({y + 1, true, {"T<sub>out</sub>= " + g(s.T_OUT) + " °C"}});
        const bool calibrationsHeatCapacity = s.alphaFrom == AnalysisState::AlphaFrom::Calibration;
        lines.push_back({y + 2, false, {"&alpha", "=", "&beta", calibrationsHeatCapacity ? QCoreApplication::translate("ChartText", "C<sub>p</sub> (calibration)") : "C<sub>p</sub>"}});
        lines.push_back({y + 2, true, {"&alpha", "=", std::isfinite(s.ALPHA) ? g(s.ALPHA) + " W/°C" : QCoreApplication::translate("ChartText", "unknown (no C<sub>p</sub>)")}});
        y += 2;
    }
    if (s.INTB) {
        lines.push_back({y, false, {"I=", "&int", "<sub>t0</sub><sup>t</sup>[T(t)-T<sub>out</sub>]dt"}});
        lines.push_back({y, true, {"I=", g(s.INT) + " °Cs"}});
        lines.push_back({y + 1, false,
                         {"t<sub>0</sub>=", g(s.T1) + " s,   t=", g(s.T_INFT) + " s,   T<sub>m</sub>=",
                          g(s.T_CHAM) + " °C,  T(t)=" + g(s.T_T) + " °C,"}});
        lines.push_back({y + 1, true, {"&Delta", "T=T(t)-T(t<sub>0</sub>)=" + g(s.DELTAT) + " °C"}});
        lines.push_back({y + 2, false, {"Q=C<sub>p</sub>[T(t)-T(t<sub>0</sub>)]+", "&alpha", "I"}});
        lines.push_back({y + 2, true, {"Q=", g(s.Q) + " J,   C<sub>m</sub>=", heatCapacityText(s)}});
    }
    return lines;
}

QString plainText(const QString& piece) {
    QString text = piece;
    text.replace("&alpha", "α").replace("&beta", "β").replace("&Delta", "Δ").replace("&int", "∫");
    text.replace("<sub>", "_").replace("</sub>", "").replace("<sup>", "^").replace("</sup>", "");
    return text;
}

} // namespace core
