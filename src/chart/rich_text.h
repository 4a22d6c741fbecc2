#pragma once
// Measures and draws short pieces of the chart's text markup: "<sub>", "<sup>" and the
// entities "&alpha", "&beta", "&Delta", "&int" (without semicolons). Blanks are kept.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class QPointF;
class QTextDocument;

namespace chart {

class RichTextDrawer {
public:
    RichTextDrawer();
    ~RichTextDrawer();

    // Font and colour of what is measured and drawn from now on.
    void setFont(const QFont& font, const QColor& color);

    QSizeF measure(const QString& piece);
    // Draws the piece with its top left corner at `topLeft`.
    void draw(QPainter& painter, const QPointF& topLeft, const QString& piece);

    // The markup as HTML for the text engine.
    static QString toHtml(const QString& piece);

private:
    const QTextDocument& document(const QString& piece);

    QFont font_;
    QColor color_;
    // Laid-out pieces, kept because the same pieces are drawn on every repaint.
    QHash<QString, std::shared_ptr<QTextDocument>> documents_;
};

} // namespace chart
