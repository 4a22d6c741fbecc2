#include "widgets/color_button.h"

namespace gui {

ColorButton::ColorButton(const QString& caption, const QColor& face, QWidget* parent)
    : QPushButton(caption, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFaceColor(face);
}

void ColorButton::setFaceColor(const QColor& face) {
    face_ = face;
    // A style sheet, since most styles ignore the palette's button colour.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }"
                                 "QPushButton:focus { border: 2px solid black; }"
                                 "QPushButton:pressed { background-color: %2; }")
                      .arg(face.name(), face.darker(120).name()));
}

} // namespace gui
