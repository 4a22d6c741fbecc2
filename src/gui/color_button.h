/*
 * Provides a push button that remembers its face colour, and a few named colours as inline
 * constants, one object each for the whole program.
 */
#pragma once
// A push button whose face colour can be set.

#include <QColor>
#include <QPushButton>

namespace gui {

inline const QColor clSilver(192, 192, 192);
inline const QColor clOlive(128, 128, 0);
inline const QColor clRed(255, 0, 0);
// Full green; clGreen below is about half as bright.
inline const QColor clLime(0, 255, 0);
inline const QColor clGreen(0, 128, 0);
inline const QColor clBlue(0, 0, 255);

class ColorButton : public QPushButton {
    Q_OBJECT
public:
    ColorButton(const QString& caption, const QColor& face, QWidget* parent);

    void setFaceColor(const QColor& face);
    QColor faceColor() const { return face_; }

private:
    QColor face_;
};

} // namespace gui
