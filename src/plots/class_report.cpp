/*
 * Builds the class PDF in one pass, from the top of the first A4 page downwards. The spread of
 * each result across the files is computed first and then serves both the list of outlying files
 * and the strips, so the two agree. ClassPages carries the shared state, the painter and the
 * height reached on the page: drawing code asks it for room first and moves the height on
 * afterwards. The index r picks the same result in a file's values and uncertainties, in RESULTS
 * and in Spreads, and the number printed for a file is its position plus one.
 */
#include "plots/class_report.h"

#include "plots/a4_page.h"
#include "base/number_format.h"
#include "analysis/class_spread.h"
#include "chart/axis_marks.h"
#include "chart/colors.h"
#include "report/session_text.h"
#include "report/uncertainty_text.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace plots {

namespace {

// The texts of this file, for the translations.
struct ClassReportTexts {
    // Gives the free functions below a static tr() without a QObject. Translations are looked up
    // under the context ClassReport, so renaming it here alone would lose them.
    Q_DECLARE_TR_FUNCTIONS(ClassReport)
};

using a4::font;
using a4::MARGIN;
using a4::PAGE_HEIGHT;
using a4::WIDTH;

constexpr double STRIP_HEIGHT = 150.0, STRIP_LEFT = 58.0; // a strip, and the room of its scale
constexpr double ROW = 11.0;                               // a row of the table

struct Result {
    const char* symbol;
    const char* unit;
};
// The order is that of ClassFile::values. The texts are UTF-8 and have to be decoded with fromUtf8
// where they are drawn.
constexpr Result RESULTS[3] = {{"C_p", "J/°C"}, {"α", "W/°C"}, {"Q", "J"}};

// One entry per result, in the order of RESULTS; an empty one gets no strip and puts no file on
// the far list.
struct Spreads {
    std::array<std::optional<core::ClassSpread>, 3> of;
};

Spreads spreadsOf(const std::vector<ClassFile>& files) {
    Spreads spreads;
    for (std::size_t r = 0; r < 3; ++r) {
        std::vector<std::optional<double>> values, uncertainties;
        for (const ClassFile& f : files) {
            // Missing values are pushed too, so that position i stays file i: the indices in
            // ClassSpread::far are used to look up files.
            values.push_back(f.values[r]);
            uncertainties.push_back(f.uncertainties[r]);
        }
        spreads.of[r] = core::classSpread(values, uncertainties);
    }
    return spreads;
}

// u is a standard uncertainty and is widened by the coverage here: 0.2 at coverage 2 is passed on
// as 0.4. Callers must not multiply it beforehand.
QString withUnit(double value, std::optional<double> u, const Result& result, double coverage) {
    return core::valueWithUncertainty(value, u ? std::optional(coverage * *u) : std::nullopt) + ' ' +
           QString::fromUtf8(result.unit);
}

// The files far from the class, each with the result that puts it there and by how much.
QStringList farFiles(const std::vector<ClassFile>& files, const Spreads& spreads, double coverage) {
    QStringList lines;
    for (std::size_t i = 0; i < files.size(); ++i) {
        QStringList reasons;
        for (std::size_t r = 0; r < 3; ++r) {
            const std::optional<core::ClassSpread>& s = spreads.of[r];
            if (!s || std::find(s->far.begin(), s->far.end(), i) == s->far.end()) continue;
            // The value is read without a test, which relies on far naming only files that have
            // this result.
            const double off = *files[i].values[r] - s->median;
            const QString value = withUnit(*files[i].values[r], files[i].uncertainties[r], RESULTS[r], coverage);
            const QString median = QString::number(s->median, 'g', 5) + ' ' + QString::fromUtf8(RESULTS[r].unit);
            const QString symbol = QString::fromUtf8(RESULTS[r].symbol);
            // Without a positive spread the distance cannot be counted in spreads, as that would
            // divide by zero, so the text names just the median. Otherwise a value of 57 with
            // median 50 and spread 2 reads as 3.5 spreads above.
            if (!(s->spread > 0))
                reasons << ClassReportTexts::tr("%1 = %2, away from the median %3").arg(symbol, value, median);
            else
                reasons << (off > 0 ? ClassReportTexts::tr("%1 = %2, %3 spreads above the median %4")
                                    : ClassReportTexts::tr("%1 = %2, %3 spreads below the median %4"))
                               .arg(symbol, value, QString::number(std::fabs(off) / s->spread, 'f', 1), median);
        }
        if (!reasons.isEmpty())
            lines << QStringLiteral("%1. %2: %3").arg(i + 1).arg(QFileInfo(files[i].file).fileName(), reasons.join("; "));
    }
    return lines;
}

// One result across the class: each file (by its number) with its ±, the median and the
// band of FAR_SPREADS spreads; files far from it in red.
void paintStrip(QPainter& painter, const QRectF& area, const std::vector<ClassFile>& files, std::size_t r,
                const core::ClassSpread& spread, double coverage) {
    // The scale reaches a fifth beyond the band on both sides, then grows to take in every finite
    // value with its ±. For median 50, spread 2 and a FAR_SPREADS of 3 it starts as 42.8 to 57.2,
    // around a band from 44 to 56.
    double low = spread.median - 1.2 * core::FAR_SPREADS * spread.spread;
    double high = spread.median + 1.2 * core::FAR_SPREADS * spread.spread;
    for (const ClassFile& f : files)
        if (f.values[r] && std::isfinite(*f.values[r])) {
            const double u = f.uncertainties[r] ? coverage * *f.uncertainties[r] : 0.0;
            low = std::min(low, *f.values[r] - u);
            high = std::max(high, *f.values[r] + u);
        }
    // Equal values without uncertainties leave a range of zero, by which y() would divide; one
    // unit either way puts them at mid-height.
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    // Of the strip's height, 14 points above the plot hold the title and 14 below it the file
    // numbers; the room on the left holds the scale.
    const QRectF plot(area.left() + STRIP_LEFT, area.top() + 14, area.width() - STRIP_LEFT, area.height() - 28);
    // Painter coordinates grow downwards, so low maps to the bottom edge and high to the top.
    auto y = [&](double value) { return plot.bottom() - (value - low) / (high - low) * plot.height(); };
    // Each file has a slot of equal width and is drawn at its centre: four files stand at 1/8,
    // 3/8, 5/8 and 7/8 of the plot. A file without the value leaves its slot empty, so a file has
    // the same place in every strip.
    auto x = [&](std::size_t i) { return plot.left() + (i + 0.5) / files.size() * plot.width(); };

    painter.setFont(font(9, true));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 12), Qt::AlignLeft,
                     ClassReportTexts::tr("%1 [%2]: median %3, spread %4")
                         .arg(QString::fromUtf8(RESULTS[r].symbol), QString::fromUtf8(RESULTS[r].unit),
                              QString::number(spread.median, 'g', 5), QString::number(spread.spread, 'g', 2)));
    // The band of the class and its median.
    const double bandTop = y(std::min(high, spread.median + core::FAR_SPREADS * spread.spread));
    const double bandBottom = y(std::max(low, spread.median - core::FAR_SPREADS * spread.spread));
    // The band is filled before anything else in the plot, since it would cover whatever was drawn
    // there earlier.
    painter.fillRect(QRectF(plot.left(), bandTop, plot.width(), bandBottom - bandTop), QColor(225, 235, 250));
    painter.setPen(QPen(chart::clBlue, 0.8));
    painter.drawLine(QPointF(plot.left(), y(spread.median)), QPointF(plot.right(), y(spread.median)));
    painter.setPen(QPen(Qt::black, 0.6));
    painter.drawRect(plot);
    painter.setFont(font(7));
    for (const chart::AxisMark& mark : chart::axisMarks(low, high, plot.height(), 40)) {
        painter.drawLine(QPointF(plot.left() - 3, y(mark.value)), QPointF(plot.left(), y(mark.value)));
        painter.drawText(QRectF(area.left(), y(mark.value) - 5, STRIP_LEFT - 5, 10), Qt::AlignRight | Qt::AlignVCenter,
                         mark.label);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].values[r] || !std::isfinite(*files[i].values[r])) continue;
        const bool far = std::find(spread.far.begin(), spread.far.end(), i) != spread.far.end();
        painter.setPen(QPen(far ? chart::clRed : chart::clGreen, 0.8));
        const double value = *files[i].values[r];
        if (files[i].uncertainties[r]) {
            const double u = coverage * *files[i].uncertainties[r];
            painter.drawLine(QPointF(x(i), y(value - u)), QPointF(x(i), y(value + u)));
        }
        painter.setBrush(far ? chart::clRed : chart::clGreen);
        painter.drawEllipse(QPointF(x(i), y(value)), 1.8, 1.8);
        // The painter is shared by all strips: a brush left set would make the next strip's
        // drawRect fill the plot and hide its band.
        painter.setBrush(Qt::NoBrush);
        // With 40 files a slot is about 11 points wide (453 / 40). Beyond that the numbers would
        // run into each other, so only far files keep theirs.
        if (far || files.size() <= 40)
            painter.drawText(QRectF(x(i) - 10, plot.bottom() + 1, 20, 10), Qt::AlignCenter, QString::number(i + 1));
    }
}

// The writing position on the current page, together with the painter. y() hands out a reference
// because code that paints for itself must advance the position by what it used.
class ClassPages {
public:
    // Painting begins here, so resolution, page size and margins have to be set on the writer
    // before this object is made.
    explicit ClassPages(QPdfWriter& pdf) : pdf_(pdf), painter_(&pdf) {}
    QPainter& painter() { return painter_; }
    double& y() { return y_; }

    // Room for `height` more points on this page, or a new page.
    void need(double height) {
        // The lower limit is 842 - 42 = 800 points: a strip of 150 fits at 640 but moves to a new
        // page from 700. Nothing is split, so a block must be no taller than a page between its
        // margins.
        if (y_ + height <= PAGE_HEIGHT - MARGIN) return;
        pdf_.newPage();
        y_ = MARGIN;
    }
    void paragraph(const QString& text, const QFont& f, double after = 3) {
        painter_.setFont(f);
        painter_.setPen(Qt::black);
        // The height after wrapping depends on the font, which therefore is set first. Room is
        // requested only once the height is known, which keeps a paragraph in one piece.
        const double h = painter_.boundingRect(QRectF(0, 0, WIDTH, PAGE_HEIGHT), Qt::TextWordWrap, text).height();
        need(h);
        painter_.drawText(QRectF(MARGIN, y_, WIDTH, h), Qt::TextWordWrap, text);
        y_ += h + after;
    }

private:
    QPdfWriter& pdf_;
    QPainter painter_;
    double y_ = MARGIN;
};

void paintTable(ClassPages& pages, const std::vector<ClassFile>& files, double coverage) {
    // Offsets from the left margin. Each width is the gap to the next column, and the last takes
    // the remaining 101 points; change both arrays together.
    const double columns[] = {0, 18, 150, 245, 330, 410};
    const double widths[] = {18, 132, 95, 85, 80, WIDTH - 410};
    auto row = [&](const QStringList& cells, bool bold) {
        // Room is requested row by row, so the table can break between any two rows.
        pages.need(ROW);
        QPainter& p = pages.painter();
        p.setFont(font(7.5, bold));
        p.setPen(Qt::black);
        for (int c = 0; c < cells.size(); ++c) {
            // Cut 3 points short of the column's width, so that a long file name or warning does
            // not touch the next cell.
            const QString text = p.fontMetrics().elidedText(cells[c], Qt::ElideRight, static_cast<int>(widths[c] - 3));
            p.drawText(QRectF(MARGIN + columns[c], pages.y(), widths[c], ROW), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        pages.y() += ROW;
    };
    row({"#", ClassReportTexts::tr("File"), "C_p [J/°C]", "α [W/°C]", "Q [J]", ClassReportTexts::tr("Warnings")}, true);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ClassFile& f = files[i];
        QStringList cells{QString::number(i + 1), QFileInfo(f.file).fileName()};
        for (std::size_t r = 0; r < 3; ++r) {
            const std::optional<double> u = f.uncertainties[r] ? std::optional(coverage * *f.uncertainties[r]) : std::nullopt;
            cells << (f.values[r] ? core::valueWithUncertainty(*f.values[r], u) : QStringLiteral("—"));
        }
        // The number of warnings and the first one's text; the cell has no room for more.
        cells << (f.warnings.isEmpty() ? QString()
                                       : QStringLiteral("%1: %2").arg(f.warnings.size()).arg(f.warnings.front()));
        row(cells, false);
    }
}

} // namespace

QByteArray classReportPdf(const std::vector<ClassFile>& files, const ClassDetails& details) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72); // its units are points; text and lines stay vectors
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // Without page margins the origin is the corner of the paper, and MARGIN is the only margin
    // applied.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(ClassReportTexts::tr("Class report"));
    pdf.setCreator(QStringLiteral("warmbox %1").arg(details.version));
    ClassPages pages(pdf);
    const Spreads spreads = spreadsOf(files);
    pages.paragraph(ClassReportTexts::tr("Class report: %1 files").arg(files.size()), font(14, true), 2);
    pages.paragraph(QStringLiteral("warmbox %1, %2")
                        .arg(details.version, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
                    font(8));
    pages.paragraph(details.calibration ? core::calibrationLine(*details.calibration, core::userDecimalPoint())
                                        : ClassReportTexts::tr("Calibration: none"),
                    font(9), 6);
    const QStringList far = farFiles(files, spreads, details.coverage);
    pages.paragraph(far.isEmpty() ? ClassReportTexts::tr("Far from the class: none") : ClassReportTexts::tr("Far from the class:"), font(10, true), 2);
    for (const QString& line : far) pages.paragraph(line, font(9), 1);
    pages.paragraph(ClassReportTexts::tr("(more than %1 robust spreads from the median; the spread is 1.4826 times the median "
                         "absolute deviation, at least the median of the files' own uncertainty)")
                        .arg(core::FAR_SPREADS),
                    font(7), 8);
    for (std::size_t r = 0; r < 3; ++r) {
        if (!spreads.of[r]) continue;
        // This must come before pages.y() is read, because it may start a new page and move the
        // position to its top.
        pages.need(STRIP_HEIGHT);
        paintStrip(pages.painter(), QRectF(MARGIN, pages.y(), WIDTH, STRIP_HEIGHT), files, r, *spreads.of[r],
                   details.coverage);
        pages.y() += STRIP_HEIGHT + 6;
    }
    paintTable(pages, files, details.coverage);
    return bytes;
}

} // namespace plots
