#pragma once
// A push button whose face colour can be set.

#include "chart/colors.h"

#include <QPushButton>

namespace gui {

using chart::clBlue;
using chart::clGreen;
using chart::clLime;
using chart::clOlive;
using chart::clRed;
using chart::clSilver;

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
