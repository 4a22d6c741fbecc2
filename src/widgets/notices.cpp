/*
 * Finds each message box by its object name among the owner's children, so the owner itself is the
 * only record of which notices exist.
 */
#include "widgets/notices.h"

#include "widgets/dialog_service.h"

#include <QWidget>

namespace gui {

QMessageBox* Notices::notice(const QString& objectName, QMessageBox::Icon icon) {
    // An existing box keeps its first icon; the one passed in is ignored.
    if (auto* made = owner_.findChild<QMessageBox*>(objectName)) return made;
    auto* box = new QMessageBox(icon, dialogTitle(), QString(),
                                QMessageBox::NoButton, &owner_);
    box->setObjectName(objectName);
    box->setWindowModality(Qt::NonModal);
    return box;
}

void Notices::warn(const QString& objectName, const QString& text) {
    QMessageBox* box = notice(objectName, QMessageBox::Warning);
    // The box is reused, so without this test each warning would add another OK.
    if (box->buttons().isEmpty()) box->addButton(QMessageBox::Ok);
    box->setText(text);
    box->show();
}

void Notices::hide(const QString& objectName) {
    if (auto* box = owner_.findChild<QMessageBox*>(objectName)) box->hide();
}

} // namespace gui
