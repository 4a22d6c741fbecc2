/*
 * Renders one evaluation as a picture file in memory, in the format the file name's extension asks
 * for. A TemperatureChart is built for the call alone and put into the state of the last step
 * shown; then either the chart makes the bitmap itself, or its renderer draws through a QPainter
 * onto an SVG or PDF device that writes to a buffer.
 */
#include "plots/evaluation_picture.h"

#include "chart/picture_bytes.h"
#include "plots/temperature_chart.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace plots {

namespace {

// Screen pixels per inch: a vector page has the chart's size at this resolution.
constexpr int PIXELS_PER_INCH = 96;

void showEvaluation(TemperatureChart& chart, const core::EvaluationSession& session, const EvaluationView& view) {
    chart.showAsReloaded(session.measurement(), session.readingSoundness());
    // With no step done, the chart stays as reloaded, without markers or a fitted line.
    if (!view.lastStep) return;
    chart.showMarkers(view.markers);
    switch (*view.lastStep) {
    case core::AnalysisStep::Baseline:
        chart.baseline.setVisible(true);
        break;
    case core::AnalysisStep::HeatingLine:
        chart.heatingLine.setVisible(true);
        break;
    case core::AnalysisStep::CoolingCurve:
        chart.coolingCurve.setVisible(true);
        break;
    // The integral has no line of its own to switch on; the markers set above are all it adds.
    case core::AnalysisStep::Integral:
        break;
    }
}

template <class Device>
void paint(Device& device, TemperatureChart& chart, const chart::ChartStyle& style) {
    // The painter ends with this function, which finishes the output before the caller returns the
    // bytes.
    QPainter painter(&device);
    chart.renderer.render(painter, QSize(TemperatureChart::WIDTH, TemperatureChart::HEIGHT), style);
}

} // namespace

QByteArray evaluationPicture(const core::EvaluationSession& session, const EvaluationView& view,
                             const QString& fileName) {
    TemperatureChart chart(session.analysis(), [&session] { return core::resultText(session.analysis()); },
                           &session.measurement());
    showEvaluation(chart, session, view);
    const chart::ChartStyle style{QGuiApplication::font()};
    // Lower case lets "Plot.PDF" count as pdf.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == "jpg" || extension == "jpeg") return chart::imageBytes(chart.image(style), "JPG");
    if (extension == "png") return chart::imageBytes(chart.image(style), "PNG");

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (extension == "svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(TemperatureChart::WIDTH, TemperatureChart::HEIGHT));
        svg.setViewBox(QRect(0, 0, TemperatureChart::WIDTH, TemperatureChart::HEIGHT));
        svg.setResolution(PIXELS_PER_INCH);
        svg.setTitle(QCoreApplication::translate("EvaluationPicture", "Calorimetry"));
        paint(svg, chart, style);
        return bytes;
    }
    if (extension == "pdf") {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(PIXELS_PER_INCH);
        // Pixels become points at 72 / 96: 960 pixels make 720 points, or 10 inches, which at 96
        // units per inch are 960 units again, so the chart fills the page exactly.
        pdf.setPageSize(QPageSize(QSizeF(TemperatureChart::WIDTH, TemperatureChart::HEIGHT) * 72.0 / PIXELS_PER_INCH,
                                  QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(QCoreApplication::translate("EvaluationPicture", "Calorimetry"));
        paint(pdf, chart, style);
        return bytes;
    }
    // Any other extension, or none, yields an empty array, which callers must take as no picture.
    return {};
}

} // namespace plots
