#pragma once
// The window's non-modal notices: each a message box of its own name, made at its first
// use and shown again with new words; the window goes on while one is shown.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace gui {

class Notices {
  public:
    // The notices are children of `owner`, which outlives them.
    explicit Notices(QWidget& owner) : owner_(owner) {}

    // The notice of this name, made without buttons where it is new.
    QMessageBox* notice(const QString& objectName, QMessageBox::Icon icon);
    // A warning with an OK button.
    void warn(const QString& objectName, const QString& text);
    void hide(const QString& objectName);

  private:
    QWidget& owner_;
};

} // namespace gui
