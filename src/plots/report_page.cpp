#include "plots/report_page.h"

#include "base/number_format.h"
#include "plots/a4_page.h"
#include "plots/temperature_chart.h"
#include "report/chart_text.h"
#include "report/result_table.h"
#include "report/session_text.h"
#include "report/step_text.h"
#include "report/uncertainty_text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace plots {

namespace {

using a4::MARGIN;
using a4::PAGE_HEIGHT;
using a4::WIDTH;
// The chart at 0.78 of its screen size in points: 511 × 350.
constexpr double CHART_SCALE = WIDTH / TemperatureChart::WIDTH;
// Room kept at the foot of the page for the version line.
constexpr double FOOTER = 18.0;

// Text set from the top of the page down, each paragraph wrapped to the page's width.
class PageText {
public:
    PageText(QPainter& painter, double dotsPerInch) : painter_(painter), dotsPerInch_(dotsPerInch) {}

    double y() const { return y_; }
    void skip(double points) { y_ += points; }

    // The font of what follows: a size in points, bold or not.
    // A device of more than 72 dots per inch enlarges point sizes by its resolution, which
    // the painter's scale to points does again.
    void font(double size, bool bold = false) { painter_.setFont(a4::font(size, bold, 72.0 / dotsPerInch_)); }

    // Height of a paragraph at this width, in the current font.
    double height(const QString& text, double width = WIDTH) const {
        return painter_.boundingRect(QRectF(0, 0, width, PAGE_HEIGHT), Qt::TextWordWrap, text).height();
    }
    bool fits(const QString& text) const { return y_ + height(text) <= PAGE_HEIGHT - MARGIN - FOOTER; }

    void paragraph(const QString& text, double after = 4) {
        const double h = height(text);
        painter_.drawText(QRectF(MARGIN, y_, WIDTH, h), Qt::TextWordWrap, text);
        y_ += h + after;
    }

    // A row of cells at the given offsets and widths; the row as high as its highest cell.
    void row(const std::vector<std::pair<double, double>>& columns, const QStringList& cells, double after = 1) {
        double h = 0;
        for (int i = 0; i < cells.size(); ++i) h = std::max(h, height(cells[i], columns[i].second));
        for (int i = 0; i < cells.size(); ++i)
            painter_.drawText(QRectF(MARGIN + columns[i].first, y_, columns[i].second, h), Qt::TextWordWrap, cells[i]);
        y_ += h + after;
    }

private:
    QPainter& painter_;
    const double dotsPerInch_;
    double y_ = MARGIN;
};

QString stepName(core::AnalysisStep step) {
    switch (step) {
    case core::AnalysisStep::Baseline: return QCoreApplication::translate("ReportPage", "Baseline");
    case core::AnalysisStep::HeatingLine: return QCoreApplication::translate("ReportPage", "Heating line");
    case core::AnalysisStep::CoolingCurve: return QCoreApplication::translate("ReportPage", "Cooling curve");
    case core::AnalysisStep::Integral: return QCoreApplication::translate("ReportPage", "Integral");
    }
    return {};
}

// The area that the integral summed, between T and T_out over its interval, shaded in the
// chart's axes (at most about 500 corners, whatever the samples).
void paintIntegralArea(QPainter& painter, const chart::Mapping& mapping, const core::Measurement& m,
                       const core::MarkerPositions& interval) {
    const double from = std::min(interval.first, interval.second), to = std::max(interval.first, interval.second);
    std::vector<const core::DATA_T*> inside;
    for (std::int32_t k = 1; k <= m.DATANUM; ++k)
        if (m.DATA_LIST[k].MTIME >= from && m.DATA_LIST[k].MTIME <= to) inside.push_back(&m.DATA_LIST[k]);
    if (inside.size() < 2) return;
    const std::size_t stride = std::max<std::size_t>(1, inside.size() / 250);
    QPolygonF area;
    for (std::size_t i = 0; i < inside.size(); i += stride)
        area << QPointF(mapping.xPixel(inside[i]->MTIME), mapping.yPixel(inside[i]->T));
    for (std::size_t i = inside.size(); i-- > 0;)
        if (i % stride == 0) area << QPointF(mapping.xPixel(inside[i]->MTIME), mapping.yPixel(inside[i]->T_OUT));
    painter.save();
    painter.setClipRect(mapping.area());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255, 45));
    painter.drawPolygon(area);
    painter.restore();
}

// The chart of the evaluation with the curve of every step that ran, and the markers and
// result text of the step that ran last, as the window shows them (the table below holds
// every result).
void paintChart(QPainter& painter, const core::EvaluationSession& session, double top, double dotsPerInch) {
    const core::AnalysisState& shown = session.analysis();
    const auto ran = [&shown](core::AnalysisStep step) { return shown.ran[static_cast<int>(step)]; };
    TemperatureChart chart(shown, [&shown] { return core::resultText(shown); }, &session.measurement());
    chart.showAsReloaded(session.measurement(), session.readingSoundness());
    chart.baseline.setVisible(ran(core::AnalysisStep::Baseline));
    chart.heatingLine.setVisible(ran(core::AnalysisStep::HeatingLine));
    chart.coolingCurve.setVisible(ran(core::AnalysisStep::CoolingCurve));
    if (const int latest = shown.latestFit.step; latest >= 0)
        if (const std::optional<core::MarkerPositions> markers = session.markersOf(core::ANALYSIS_STEPS[latest]))
            chart.showMarkers(*markers);
    painter.save();
    painter.translate(MARGIN, top);
    painter.scale(CHART_SCALE, CHART_SCALE);
    // The chart's own font, as on screen, where the scale to points does not enlarge it.
    QFont font = QGuiApplication::font();
    font.setPointSizeF(font.pointSizeF() * 72.0 / dotsPerInch);
    const QSize size(TemperatureChart::WIDTH, TemperatureChart::HEIGHT);
    chart.renderer.render(painter, size, chart::ChartStyle{font});
    if (const std::optional<core::MarkerPositions> integral = session.markersOf(core::AnalysisStep::Integral);
        integral && ran(core::AnalysisStep::Integral))
        paintIntegralArea(painter, chart.renderer.mapping(size, font), session.measurement(), *integral);
    painter.restore();
}

void paintPage(QPainter& painter, double dotsPerInch, const core::EvaluationSession& session,
               const ReportDetails& details) {
    const core::AnalysisState& state = session.analysis();
    PageText page(painter, dotsPerInch);
    const QChar point = core::userDecimalPoint(); // as on the chart
    page.font(14, true);
    page.paragraph(QCoreApplication::translate("ReportPage", "Calorimetry: ") + session.measurementName(), 2);
    page.font(9);
    const QString measured = details.measured.isValid()
                                 ? details.measured.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                 : QCoreApplication::translate("ReportPage", "unknown");
    page.paragraph(QCoreApplication::translate("ReportPage", "Measurement of %1 (%2 samples)").arg(measured).arg(session.measurement().DATANUM), 2);
    if (!details.names.isEmpty()) page.paragraph(QCoreApplication::translate("ReportPage", "Names: ") + details.names, 2);
    page.paragraph(core::statedInputsLine(session.latestInputs(), point), 2);
    page.paragraph(core::calibrationLine(session, point), 6);

    paintChart(painter, session, page.y(), dotsPerInch);
    page.skip(TemperatureChart::HEIGHT * CHART_SCALE + 8);

    // Each step that ran: its interval and samples.
    page.font(10, true);
    page.paragraph(QCoreApplication::translate("ReportPage", "Steps"), 2);
    page.font(9);
    const std::vector<std::pair<double, double>> stepColumns = {{0, 110}, {110, 200}, {310, 200}};
    for (const core::AnalysisStep step : core::ANALYSIS_STEPS) {
        const std::optional<core::MarkerPositions> markers = session.markersOf(step);
        if (!state.ran[static_cast<int>(step)] || !markers) continue;
        page.row(stepColumns, {stepName(step),
                               QCoreApplication::translate("ReportPage", "%1 s to %2 s")
                                   .arg(core::formatFixed(markers->first, 1), core::formatFixed(markers->second, 1)),
                               QCoreApplication::translate("ReportPage", "%1 samples").arg(core::samplesWithin(session.measurement(), markers->first, markers->second))});
    }
    page.skip(4);

    // The results with their ± and the shares of their budget.
    page.font(10, true);
    page.paragraph(QCoreApplication::translate("ReportPage", "Results"), 2);
    page.font(9);
    const std::vector<std::pair<double, double>> resultColumns = {{0, 120}, {120, 150}, {270, 45}, {315, 196}};
    for (const core::ResultRow& row : core::resultRows(state)) {
        const std::optional<double> u = row.uncertainty ? std::optional(*row.uncertainty * details.coverage) : std::nullopt;
        QString budget = core::budgetLineOf(row, point);
        if (const qsizetype colon = budget.indexOf(QStringLiteral(": ")); colon >= 0) budget = budget.mid(colon + 2);
        const QString value = std::isfinite(row.value) ? core::valueWithUncertainty(row.value, u, point)
                                                       : QCoreApplication::translate("ReportPage", "unknown: ") + row.noUncertainty;
        page.row(resultColumns, {row.name, value, row.unit, row.parts ? budget : QString()});
    }
    page.skip(3);
    if (const core::EnergyBalanceResult balance = session.energyBalance())
        page.paragraph(core::energyBalanceLine(*balance, point, details.coverage));
    // What the ± holds, smaller where a long table and a longer language leave less room.
    const QString scope = core::uncertaintyScope(session.latestInputs().instruments, details.coverage);
    page.font(8);
    if (!page.fits(scope)) page.font(6.5);
    page.paragraph(scope, 6);

    // Every warning that fits, then how many more.
    const QStringList warnings = core::evaluationWarnings(session, point);
    if (!warnings.isEmpty()) {
        page.font(10, true);
        page.paragraph(QCoreApplication::translate("ReportPage", "Warnings"), 2);
        page.font(8);
        for (qsizetype i = 0; i < warnings.size(); ++i) {
            const QString more = QCoreApplication::translate("ReportPage", "… and %1 more").arg(warnings.size() - i);
            const bool last = i + 1 == warnings.size();
            if (!page.fits(warnings[i] + (last ? QString() : '\n' + more))) {
                page.paragraph(more);
                break;
            }
            page.paragraph(QStringLiteral("• ") + warnings[i], 2);
        }
    }
    page.font(7);
    painter.drawText(QRectF(MARGIN, PAGE_HEIGHT - MARGIN - FOOTER + 6, WIDTH, FOOTER), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("warmbox %1").arg(details.version));
}

} // namespace

void paintReport(QPagedPaintDevice& device, const core::EvaluationSession& session, const ReportDetails& details) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&device);
    // Points whatever the device's resolution.
    const double dotsPerInch = device.logicalDpiY();
    painter.scale(dotsPerInch / 72.0, dotsPerInch / 72.0);
    paintPage(painter, dotsPerInch, session, details);
}

QByteArray reportPdf(const core::EvaluationSession& session, const ReportDetails& details) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72); // its units are points; text and lines stay vectors
    pdf.setTitle(QCoreApplication::translate("ReportPage", "Calorimetry: ") + session.measurementName());
    pdf.setCreator(QStringLiteral("warmbox %1").arg(details.version));
    paintReport(pdf, session, details);
    return bytes;
}

} // namespace plots
