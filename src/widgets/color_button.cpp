#include "widgets/color_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

#include <cmath>

namespace gui {

namespace {

// The relative luminance of a colour (sRGB), 0 for black to 1 for white.
double luminance(const QColor& color) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// A label-only button is a label to a screen reader.
QAccessibleInterface* labelOnlyButton(const QString& className, QObject* object) {
    auto* button = qobject_cast<ColorButton*>(object);
    if (className != QLatin1String("gui::ColorButton") || !button || !button->labelOnly()) return nullptr;
    return new QAccessibleWidget(button, QAccessible::StaticText, button->text());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColorButton::ColorButton(const QString& caption, const QColor& face, QWidget* parent)
    : QPushButton(caption, parent) {
    static const bool factory = (QAccessible::installFactory(labelOnlyButton), true);
    (void)factory;
    setFocusPolicy(Qt::StrongFocus);
    setFaceColor(face);
}

QColor ColorButton::textColor() const {
    return contrastRatio(face_, Qt::black) >= contrastRatio(face_, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

void ColorButton::setFaceColor(const QColor& face) {
    face_ = face;
    // A style sheet, since most styles ignore the palette's button colour; the text's colour
    // with it, since a dark palette's white text would not read on a light face.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %3; border: 1px solid gray; }"
                                 "QPushButton:focus { border: 2px solid black; }"
                                 "QPushButton:pressed { background-color: %2; }")
                      .arg(face.name(), face.darker(120).name(), textColor().name()));
}

void ColorButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !labelOnly_ && isEnabled()) {
        event->accept();
        emit enterPressed();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ColorButton::setLabelOnly(bool labelOnly) {
    labelOnly_ = labelOnly;
    setFocusPolicy(labelOnly ? Qt::NoFocus : Qt::StrongFocus);
}

} // namespace gui
