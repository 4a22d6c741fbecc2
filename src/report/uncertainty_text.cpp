#include "report/uncertainty_text.h"

#include <cmath>

namespace core {

namespace {

QString fixed(double value, int decimals, QChar decimalPoint) {
    return QString::number(value, 'f', decimals).replace('.', decimalPoint);
}

} // namespace

QString valueWithUncertainty(double value, std::optional<double> uncertainty, QChar decimalPoint) {
    if (!uncertainty || !(*uncertainty > 0) || !std::isfinite(*uncertainty) || !std::isfinite(value))
        return QString::number(value, 'g', 5).replace('.', decimalPoint);
    // The place of the uncertainty's second significant digit.
    const int last = static_cast<int>(std::floor(std::log10(*uncertainty))) - 1;
    const double largest = std::max(std::fabs(value), *uncertainty);
    const int magnitude = static_cast<int>(std::floor(std::log10(largest)));
    if (magnitude >= -3 && magnitude < 6) {
        // Above the units the digits past the uncertainty's are rounded away too.
        auto rounded = [last](double x) {
            const double unit = std::pow(10.0, last);
            return last > 0 ? std::round(x / unit) * unit : x;
        };
        const int decimals = std::max(0, -last);
        return fixed(rounded(value), decimals, decimalPoint) + QStringLiteral(" ± ") +
               fixed(rounded(*uncertainty), decimals, decimalPoint);
    }
    const double scale = std::pow(10.0, magnitude);
    const int decimals = std::max(0, magnitude - last);
    return '(' + fixed(value / scale, decimals, decimalPoint) + QStringLiteral(" ± ") +
           fixed(*uncertainty / scale, decimals, decimalPoint) + QStringLiteral(")E") + QString::number(magnitude);
}

QString mainResultLine(AnalysisStep step, const AnalysisState& s) {
    struct Line {
        const char* name;
        double value;
        std::optional<double> uncertainty;
        const char* unit;
    };
    const Line line = [&s, step]() -> Line {
        switch (step) {
        case AnalysisStep::Base:
            return {"a_zero", s.A0, s.u.A0, "°C/s"};
        case AnalysisStep::Linear:
            return {"C_p", s.C_P, s.u.C_P, "J/°C"};
        case AnalysisStep::Exp:
            // Without a C_p (a cooling-only run) the cooling constant itself.
            if (!std::isfinite(s.ALPHA)) return {"β", s.BETA, s.u.BETA, "1/s"};
            return {"α", s.ALPHA, s.u.ALPHA, "W/°C"};
        case AnalysisStep::Integral:
            break;
        }
        return {"Q", s.Q, s.u.Q, "J"};
    }();
    QString text = QString::fromUtf8(line.name) + " = " + valueWithUncertainty(line.value, line.uncertainty) + ' ' +
                   QString::fromUtf8(line.unit);
    if (line.uncertainty) return text;
    if (step == AnalysisStep::Integral && !s.u.DELTAT) return text + " (uncertainty unknown: too few samples to tell the sensor noise)";
    if (step == AnalysisStep::Integral)
        return text + " (uncertainty unknown: the calibration's is not known; give --cp-base-u and --alpha-base-u)";
    return text + " (uncertainty unknown)";
}

QString energyBalanceLine(const EnergyBalance& b, QChar decimalPoint) {
    return QStringLiteral("Energy balance: C_p = %1 J/°C, α = %2 W/°C")
        .arg(valueWithUncertainty(b.C_P, b.uC_P, decimalPoint), valueWithUncertainty(b.ALPHA, b.uALPHA, decimalPoint));
}

QString methodComparison(const AnalysisState& s, const EnergyBalance& b, QChar decimalPoint) {
    if (!s.ran[static_cast<int>(AnalysisStep::Linear)] || !std::isfinite(s.C_P)) return {};
    const double percent = 100 * (s.C_P / b.C_P - 1);
    const QString amount = QString::number(std::fabs(percent), 'f', 1).replace('.', decimalPoint);
    if (percent >= 0)
        return QStringLiteral("the method's C_p is %1 % higher: its heating line ignores the heat lost meanwhile")
            .arg(amount);
    return QStringLiteral("the method's C_p is %1 % lower than the energy balance's").arg(amount);
}

} // namespace core
