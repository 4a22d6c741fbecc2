/*
 * Turns each markup piece into a QTextDocument and keeps it by its text, so measure() and draw()
 * share one layout. The font belongs to that layout, while the colour is supplied at drawing time.
 */
#include "chart/rich_text.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace chart {

namespace {

constexpr int CACHE_LIMIT = 256;

} // namespace

RichTextDrawer::RichTextDrawer() = default;
RichTextDrawer::~RichTextDrawer() = default;

void RichTextDrawer::setFont(const QFont& font, const QColor& color) {
    if (font == font_ && color == color_) return;
    font_ = font;
    color_ = color;
    // The key is the piece alone, so documents laid out with the old font must go.
    documents_.clear();
}

QString RichTextDrawer::toHtml(const QString& piece) {
    QString html = piece;
    html.replace("&alpha", "α").replace("&beta", "β").replace("&Delta", "Δ").replace("&int", "∫");
    // HTML would collapse runs of blanks. Blanks inside tags are replaced too, so the markup must
    // use tags without attributes.
    html.replace(' ', QStringLiteral("&nbsp;"));
    return html;
}

const QTextDocument& RichTextDrawer::document(const QString& piece) {
    auto found = documents_.constFind(piece);
    if (found != documents_.constEnd()) return **found;
    // Emptying the cache ends the references returned earlier; use each one before asking for
    // another piece.
    if (documents_.size() >= CACHE_LIMIT) documents_.clear();
    auto doc = std::make_shared<QTextDocument>();
    doc->setDocumentMargin(0);
    doc->setDefaultFont(font_);
    doc->setHtml(toHtml(piece));
    return *documents_.insert(piece, doc).value();
}

QSizeF RichTextDrawer::measure(const QString& piece) {
    const QTextDocument& doc = document(piece);
    return {doc.idealWidth(), doc.size().height()};
}

void RichTextDrawer::draw(QPainter& painter, const QPointF& topLeft, const QString& piece) {
    const QTextDocument& doc = document(piece);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, color_);
    painter.save();
    painter.translate(topLeft);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace chart
