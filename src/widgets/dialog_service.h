#pragma once
// Every modal interaction of the program goes through this interface, so tests can answer
// the dialogs without a user.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QPagedPaintDevice;

namespace gui {

// The title of the program's dialogs and notices.
QString dialogTitle();

class DialogService {
public:
    virtual ~DialogService() = default;

    // A plain message with an OK button.
    virtual void message(const QString& text) = 0;
    // The same with details below it (what was tried, how to fix it).
    virtual void detailedMessage(const QString& text, const QString& details) = 0;
    // A Yes/No question with a question icon; true for Yes.
    virtual bool question(const QString& caption, const QString& text) = 0;
    // A question with the given answers as buttons; the index of the one chosen, −1 when
    // the box was closed.
    virtual int choice(const QString& caption, const QString& text, const QStringList& answers) = 0;
    // The chosen file, or an empty text when the dialog was cancelled.
    virtual QString openFile(const QString& initialDirectory) = 0;
    virtual QString saveFile(const QString& initialDirectory) = 0;
    // The chosen directory, or an empty text when the dialog was cancelled; `caption` says
    // what it is for.
    virtual QString chooseDirectory(const QString& caption, const QString& initialDirectory) = 0;
    // The text of a number typed into a small input that starts with `text`; none when
    // cancelled. The caller reads it (core::readTypedNumber), as the edits do.
    virtual std::optional<QString> number(const QString& caption, const QString& label, const QString& text) = 0;
    // The texts of two numbers typed into one small dialog, each under its label and
    // starting with its text; none when cancelled. The caller reads them, as the edits do.
    virtual std::optional<std::pair<QString, QString>> twoNumbers(const QString& caption, const QString& firstLabel,
                                                                  const QString& firstText, const QString& secondLabel,
                                                                  const QString& secondText) = 0;
    // The file to write, from a save dialog titled `caption` that starts at `suggested` and
    // lists the files of `filter` ("PDF files (*.pdf)"); empty when cancelled.
    virtual QString saveFileAs(const QString& caption, const QString& suggested, const QString& filter) = 0;
    // The desktop's print dialog for the document `name`; when the user prints, `paint`
    // draws onto the printer chosen. False when cancelled.
    virtual bool print(const QString& name, const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};

// The dialogs of the platform: QMessageBox, QFileDialog, QInputDialog and QPrintDialog.
class QtDialogService : public DialogService {
public:
    void message(const QString& text) override;
    void detailedMessage(const QString& text, const QString& details) override;
    bool question(const QString& caption, const QString& text) override;
    int choice(const QString& caption, const QString& text, const QStringList& answers) override;
    QString openFile(const QString& initialDirectory) override;
    QString saveFile(const QString& initialDirectory) override;
    QString chooseDirectory(const QString& caption, const QString& initialDirectory) override;
    std::optional<QString> number(const QString& caption, const QString& label, const QString& text) override;
    std::optional<std::pair<QString, QString>> twoNumbers(const QString& caption, const QString& firstLabel,
                                                          const QString& firstText, const QString& secondLabel,
                                                          const QString& secondText) override;
    QString saveFileAs(const QString& caption, const QString& suggested, const QString& filter) override;
    bool print(const QString& name, const std::function<void(QPagedPaintDevice&)>& paint) override;
};

} // namespace gui
