/*
 * Builds the picture of an evaluation on one renderer: the constructor registers the series and
 * sets the starting axes, and later calls move the axes, fill in points and switch curves and
 * markers on. Text is not a series: the renderer calls back after drawing, and that callback
 * paints the notice of hidden samples and the result lines. The axis limits are shared state,
 * since the notice reads them back from the renderer while the points are filtered by a window
 * passed in. That window must therefore be the one given to the axes, or the notice and the points
 * disagree.
 */
#include "plots/temperature_chart.h"

#include "chart/colors.h"
#include "numerics/vector_state.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace plots {

namespace {

// The alpha of 200 out of 255 leaves the ground about 78 % opaque.
const QColor TEXT_GROUND(255, 255, 240, 200);
constexpr int TEXT_PADDING = 2;

} // namespace

// The curve functions hold a reference to the analysis and the renderer holds pointers to the
// member series, so the analysis must outlive the chart and the chart must stay at its address.
TemperatureChart::TemperatureChart(const core::AnalysisState& analysis,
                                   std::function<std::vector<core::ResultLine>()> resultText,
                                   const core::Measurement* measurement)
    : marker1(10, chart::clLime), marker2(200, chart::clRed), samples(chart::clGreen), leftOut(chart::clRed),
      heatingLine([&analysis](double x) { return analysis.LINFUNC(x); }, QPen(chart::clRed, 1, Qt::DashDotLine, Qt::FlatCap)),
      coolingCurve([&analysis](double x) { return analysis.EXPFUNC(x); },
                   QPen(chart::clRed, 1, Qt::DashDotLine, Qt::FlatCap)),
      baseline([&analysis](double x) { return analysis.BASEFUNC(x); }, QPen(Qt::black, 1)),
      resultText_(std::move(resultText)), measurement_(measurement) {
    marker1.setLabelUnit(QStringLiteral("s"));
    marker2.setLabelUnit(QStringLiteral("s"));
    renderer.setAxisTitle(chart::ChartRenderer::LEFT_AXIS, tr("Temp [°C]"));
    renderer.setAxisMin(chart::ChartRenderer::LEFT_AXIS, core::START_TEMPMIN);
    renderer.setAxisMax(chart::ChartRenderer::LEFT_AXIS, core::START_TEMPMAX);
    renderer.setAxisTitle(chart::ChartRenderer::BOTTOM_AXIS, tr("Time [s]"));
    renderer.setAxisMin(chart::ChartRenderer::BOTTOM_AXIS, 0);
    renderer.setAxisMax(chart::ChartRenderer::BOTTOM_AXIS, core::START_TIMEMAX);
    for (chart::Series* series : std::initializer_list<chart::Series*>{&marker1, &marker2, &samples, &leftOut, &heatingLine,
                                                         &coolingCurve, &baseline}) {
        // Samples and left-out readings may show from the start because they are empty until
        // filled; markers and curves stay hidden until a caller shows them.
        series->setVisible(series == &samples || series == &leftOut);
        renderer.addSeries(series);
    }
    renderer.setAfterDraw([this](QPainter& painter, const QSize& size) {
        return drawResultText(painter, size, painter.font());
    });
}

// The time axis keeps the lower limit of 0 set in the constructor.
void TemperatureChart::setWindow(const core::PlotWindow& window) {
    renderer.setAxisMin(chart::ChartRenderer::LEFT_AXIS, window.tempMin);
    renderer.setAxisMax(chart::ChartRenderer::LEFT_AXIS, window.tempMax);
    renderer.setAxisMax(chart::ChartRenderer::BOTTOM_AXIS, window.timeMax);
}

void TemperatureChart::plot(const core::DATA_T& sample, const core::PlotWindow& window) {
    if (window.contains(sample)) samples.append(sample.MTIME, sample.T);
}

void TemperatureChart::showMarkers(const core::MarkerPositions& interval) {
    marker1.setPosition(interval.first);
    marker2.setPosition(interval.second);
    marker1.setVisible(true);
    marker2.setVisible(true);
}

// One window serves both the axes and the filter, which keeps the notice of hidden samples in step
// with the points.
void TemperatureChart::showAsReloaded(const core::Measurement& m, const core::ReadingSoundness& sound) {
    const core::PlotWindow window = core::reloadedWindow(m);
    setWindow(window);
    plotAll(m, window, &sound.wild);
}

void TemperatureChart::plotAll(const core::Measurement& m, const core::PlotWindow& window,
                               const std::vector<core::WildReading>* wild) {
    // After a paint the processor may run plain double arithmetic slowly (see
    // numerics/vector_state.h); the loop over 20000 samples goes first.
    numerics::clearUpperVectorState();
    // The list counts from 1, so DATANUM itself is a valid index. Points are added to those
    // already there; a caller that plots anew has to clear the samples first.
    for (std::int32_t i = 1; i <= m.DATANUM; ++i) plot(m.DATA_LIST[i], window);
    // Cleared before the test for null, so that a call without wild readings also removes the old
    // marks.
    leftOut.clear();
    if (!wild) return;
    for (const core::WildReading& reading : *wild) {
        core::DATA_T taken = m.DATA_LIST[reading.sample];
        // The value taken instead replaces T in a copy, so the window test applies to the point
        // that is drawn and not to the wild reading.
        taken.T = reading.local;
        if (reading.column == core::ReadingColumn::T && window.contains(taken)) leftOut.append(taken.MTIME, taken.T);
    }
}

QString TemperatureChart::hiddenSamples() const {
    if (!measurement_) return {};
    const chart::Axis& temperature = renderer.axis(chart::ChartRenderer::LEFT_AXIS);
    const double timeMax = renderer.axis(chart::ChartRenderer::BOTTOM_AXIS).max;
    std::int32_t above = 0, below = 0;
    for (std::int32_t i = 1; i <= measurement_->DATANUM; ++i) {
        const core::DATA_T& x = measurement_->DATA_LIST[i];
        // Written as a negation so that a time that is not a number is skipped too.
        if (!(x.MTIME <= timeMax)) continue;
        // Values on a limit count as inside. With an axis from 20 to 40, the temperatures 19, 40
        // and 41 give one below and one above.
        above += x.T > temperature.max;
        below += x.T < temperature.min;
    }
    if (above + below == 0) return {};
    const QLocale locale = QLocale::system();
    const QString over = locale.toString(temperature.max, 'g', 6);
    const QString under = locale.toString(temperature.min, 'g', 6);
    if (below == 0)
        return above == 1 ? tr("1 sample above %1 °C is not shown").arg(over)
                          : tr("%1 samples above %2 °C are not shown").arg(above).arg(over);
    if (above == 0)
        return below == 1 ? tr("1 sample below %1 °C is not shown").arg(under)
                          : tr("%1 samples below %2 °C are not shown").arg(below).arg(under);
    // Each arg fills the lowest place marker left, so the calls must follow the numbers %1 to %5,
    // whatever order a translation puts them in.
    return tr("%1 samples (%2 above %3 °C, %4 below %5 °C) are not shown")
        .arg(above + below)
        .arg(above)
        .arg(over)
        .arg(below)
        .arg(under);
}

chart::TextRects TemperatureChart::drawResultText(QPainter& painter, const QSize& size, const QFont& font) {
    chart::TextRects drawn;
    // Samples beyond the temperature axis are said at the foot of the plot, so that a
    // chart never looks empty or cut without a word.
    if (const QString hidden = hiddenSamples(); !hidden.isEmpty()) {
        resultDrawer_.setFont(font, chart::clRed);
        const QRectF plot = renderer.plotArea(size, font);
        const QSizeF extent = resultDrawer_.measure(hidden);
        const QPointF at(plot.left() + 6, plot.bottom() - 6 - extent.height());
        // Rounded outward to whole pixels, so the ground covers the full extent of the text.
        const QRect ground = QRectF(at, extent).toAlignedRect().adjusted(-TEXT_PADDING, 0, TEXT_PADDING, 0);
        painter.fillRect(ground, TEXT_GROUND);
        resultDrawer_.draw(painter, at, hidden);
        drawn.push_back(ground);
    }
    // Asked for at every paint, so the text follows the analysis without being stored here.
    const std::vector<core::ResultLine> lines = resultText_();
    if (lines.empty()) return drawn;
    const int width = size.width();
    constexpr int defaultscale = 1;
    const int SCALE = defaultscale;
    const int X0 = 100 * SCALE;
    const int Y0 = 20 * SCALE;
    const int DX = width / 2 + 10;
    // The result font is the chart's own, in blue; line spacing 1.5 × the height of "A",
    // rounded half to even.
    resultDrawer_.setFont(font, chart::clBlue);
    // Measured after the font is set, as the height depends on it. A height of 15 gives 22.5 and
    // so 22; 17 gives 25.5 and so 26.
    const int DY = static_cast<int>(std::nearbyint(1.5 * resultDrawer_.measure("A").height()));
    QRect blocks[2]; // what each column covers, from its first line to its last
    for (const core::ResultLine& line : lines) {
        int X = X0 + (line.rightColumn ? DX : 0);
        const int Y = Y0 + line.line * DY;
        // A light, partly transparent ground behind the line keeps it readable over the
        // data and the curves.
        int width = 0;
        // Each piece is rounded up by itself, just as X advances below, so the ground ends where
        // the text does: widths of 10.2 and 5.5 take 11 + 6 = 17 pixels.
        for (const QString& piece : line.pieces) width += static_cast<int>(std::ceil(resultDrawer_.measure(piece).width()));
        const QRect ground(X - TEXT_PADDING, Y, width + 2 * TEXT_PADDING, DY);
        painter.fillRect(ground, TEXT_GROUND);
        // The flag serves as index, 0 for left and 1 for right; uniting with a still null
        // rectangle gives the ground itself.
        blocks[line.rightColumn] |= ground;
        for (const QString& piece : line.pieces) {
            resultDrawer_.draw(painter, QPointF(X, Y), piece);
            X += static_cast<int>(std::ceil(resultDrawer_.measure(piece).width()));
        }
    }
    // A column without lines has a null block and is not reported as covered.
    for (const QRect& block : blocks)
        if (!block.isNull()) drawn.push_back(block);
    return drawn;
}

QImage TemperatureChart::image(const chart::ChartStyle& style) {
    // A new QImage has undefined pixels, so the picture relies on the renderer painting the whole
    // area.
    QImage picture(WIDTH, HEIGHT, QImage::Format_RGB32);
    QPainter painter(&picture);
    renderer.render(painter, picture.size(), style);
    return picture;
}

} // namespace plots
