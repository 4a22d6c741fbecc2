/*
 * Asks and tells the user things through Qt's stock modal boxes, and builds a form by hand where
 * two values are typed at once. A call blocks in a nested event loop until the dialog ends and
 * then returns the answer, so the service keeps no state between calls. The parent window is
 * looked up anew per dialog, so one opened from another dialog stacks above it. Cancelling shows
 * in the return value: an empty string, an empty optional or false.
 */
#include "widgets/dialog_service.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace gui {

namespace {

// Null while no window of the program is active; the dialog then opens as a top-level window of
// its own.
QWidget* dialogParent() { return QApplication::activeWindow(); }

} // namespace

// Looked up at each call, so a change of translator shows in the next dialog. Translation files
// must keep this context and source text.
QString dialogTitle() { return QCoreApplication::translate("gui::DialogService", "Calorimetry"); }

void QtDialogService::message(const QString& text) {
    QMessageBox::information(dialogParent(), dialogTitle(), text);
}

void QtDialogService::detailedMessage(const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::Information, dialogTitle(), text, QMessageBox::Ok,
                    dialogParent());
    box.setInformativeText(details);
    box.exec();
}

// Escape counts as No, the box's only button with a rejecting role, so the caller gets false.
bool QtDialogService::question(const QString& caption, const QString& text) {
    return QMessageBox::question(dialogParent(), caption, text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

int QtDialogService::choice(const QString& caption, const QString& text, const QStringList& answers) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, dialogParent());
    QList<QAbstractButton*> buttons;
    for (const QString& answer : answers) buttons << box.addButton(answer, QMessageBox::AcceptRole);
    box.exec();
    // The index follows `answers`, wherever the platform places the buttons: pressing the second
    // answer gives 1. The box owns the buttons, so the lookup has to come before it goes out of
    // scope.
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

QString QtDialogService::openFile(const QString& initialDirectory) {
    return QFileDialog::getOpenFileName(dialogParent(), QString(), initialDirectory);
}

// The dialog asks before it replaces an existing file: "No" returns to the dialog, so that
// no other measurement is destroyed without a question.
QString QtDialogService::saveFile(const QString& initialDirectory) {
    return QFileDialog::getSaveFileName(dialogParent(), QString(), initialDirectory);
}

QString QtDialogService::chooseDirectory(const QString& caption, const QString& initialDirectory) {
    return QFileDialog::getExistingDirectory(dialogParent(), caption, initialDirectory);
}

std::optional<QString> QtDialogService::number(const QString& caption, const QString& label, const QString& text) {
    bool ok = false;
    // A plain text input: a number spin box would read "620.5" as 6205 in a decimal-comma
    // locale, where "." groups thousands. The caller reads the number and checks its range.
    const QString typed = QInputDialog::getText(dialogParent(), caption, label, QLineEdit::Normal, text, &ok);
    // The text is empty after a cancel and also after OK on an empty field; only `ok` tells them
    // apart. The second case returns an optional that holds an empty string.
    return ok ? std::optional(typed) : std::nullopt;
}

std::optional<std::pair<QString, QString>> QtDialogService::twoNumbers(const QString& caption,
                                                                       const QString& firstLabel,
                                                                       const QString& firstText,
                                                                       const QString& secondLabel,
                                                                       const QString& secondText) {
    QDialog dialog(dialogParent());
    dialog.setWindowTitle(caption);
    auto* form = new QFormLayout(&dialog);
    // Plain text inputs, as number() has them: the caller reads either decimal point.
    auto* first = new QLineEdit(firstText, &dialog);
    auto* second = new QLineEdit(secondText, &dialog);
    form->addRow(firstLabel, first);
    form->addRow(secondLabel, second);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // The button box only emits signals; without these two connections OK and Cancel would leave
    // the dialog open.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // text() returns copies, which outlive the fields destroyed with the dialog here.
    return std::pair{first->text(), second->text()};
}

QString QtDialogService::saveFileAs(const QString& caption, const QString& suggested, const QString& filter) {
    return QFileDialog::getSaveFileName(dialogParent(), caption, suggested, filter);
}

// The print dialog writes the user's choices into `printer`, so `paint` may run only after it is
// accepted. The printer lives on this stack frame: `paint` must finish drawing before it returns
// and keep no reference. True means that `paint` was called, not that the pages came out.
bool QtDialogService::print(const QString& name, const std::function<void(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    QPrintDialog dialog(&printer, dialogParent());
    if (dialog.exec() != QDialog::Accepted) return false;
    paint(printer);
    return true;
}

} // namespace gui
