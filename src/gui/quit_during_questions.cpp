/*
 * Filters the events of the whole application while the object lives; Ctrl+Q sets a flag, which
 * offerRecovery reads after each choice, and rejects or closes the active modal window.
 */
#include "gui/quit_during_questions.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

namespace gui {

QuitDuringQuestions::QuitDuringQuestions() { qApp->installEventFilter(this); }

QuitDuringQuestions::~QuitDuringQuestions() { qApp->removeEventFilter(this); }

bool QuitDuringQuestions::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends ShortcutOverride ahead of KeyPress; both are handled so that neither passes on.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Q || key->modifiers() != Qt::ControlModifier) return QObject::eventFilter(watched, event);
    quitAsked_ = true;
    if (QWidget* question = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(question)) dialog->reject();
        else question->close();
    }
    event->accept();
    return true;
}

} // namespace gui
