#include "gui/quit_key.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>

namespace gui {

QuitKey::QuitKey(std::function<void()> quit) : quit_(std::move(quit)) { qApp->installEventFilter(this); }

QuitKey::~QuitKey() { qApp->removeEventFilter(this); }

void QuitKey::setQuestionsOpen(bool open) {
    questionsOpen_ = open;
    if (open) quitAsked_ = false;
}

void QuitKey::quitFromModal() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
    }
    if (questionsOpen_) {
        quitAsked_ = true;
        return;
    }
    // Once the handler that opened the dialog has returned.
    QTimer::singleShot(0, this, [this] { quit_(); });
}

bool QuitKey::eventFilter(QObject* watched, QEvent* event) {
    // Only a key press that no shortcut took: the main window's Ctrl+Q takes it there.
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Q || key->modifiers() != Qt::ControlModifier) return QObject::eventFilter(watched, event);
    quitFromModal();
    event->accept();
    return true;
}

} // namespace gui
