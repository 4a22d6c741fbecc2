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

// The contrast ratio of two colours as readers see it, 1 (none) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

class ColorButton : public QPushButton {
    Q_OBJECT
public:
    ColorButton(const QString& caption, const QColor& face, QWidget* parent);

    void setFaceColor(const QColor& face);
    QColor faceColor() const { return face_; }
    // Black or white, whichever reads better on the face, in any palette.
    QColor textColor() const;

    // A button that only labels what stands beside it, in a mode where pressing it does
    // nothing: out of the keyboard's chain, and a label to a screen reader.
    void setLabelOnly(bool labelOnly);
    bool labelOnly() const { return labelOnly_; }

signals:
    // Enter (or Return) was pressed while the button had the keyboard: a press by keyboard.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor face_;
    bool labelOnly_ = false;
};

} // namespace gui
