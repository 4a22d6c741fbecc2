#pragma once
// A dialog service for tests: it answers from prepared queues and records every dialog.

#include "widgets/dialog_service.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QStringList>

#include <deque>
#include <functional>

class ScriptedDialogs : public gui::DialogService {
public:
    // Answers handed out in order; an exhausted queue answers No / Cancel.
    std::deque<bool> questionAnswers;
    std::deque<QString> openAnswers, saveAnswers, directoryAnswers;
    std::deque<QString> numberAnswers; // as typed; a null string cancels
    std::deque<int> choiceAnswers;
    std::deque<QString> saveAsAnswers; // of saveFileAs
    std::deque<bool> printAnswers;     // true prints (into `printed`), false cancels
    std::deque<std::optional<std::pair<QString, QString>>> twoNumberAnswers; // none cancels

    // Everything asked, as "kind: text or initial directory".
    QStringList log;
    QString directoryCaption; // of the latest folder question
    QStringList messages;
    QStringList details; // of the detailed messages
    QByteArray printed;  // what the latest print drew, as a PDF
    // Runs while the directory question is open, as events would in its own loop.
    std::function<void()> whileChoosingDirectory;

    void message(const QString& text) override {
        log << "message: " + text;
        messages << text;
    }
    void detailedMessage(const QString& text, const QString& details) override {
        message(text);
        this->details << details;
    }
    bool question(const QString& caption, const QString& text) override {
        log << "question: " + caption + ": " + text;
        return take(questionAnswers, false);
    }
    int choice(const QString& caption, const QString& text, const QStringList& answers) override {
        log << "choice: " + caption + ": " + text + " [" + answers.join('/') + "]";
        return take(choiceAnswers, -1);
    }
    QString openFile(const QString& initialDirectory) override {
        log << "open: " + initialDirectory;
        return take(openAnswers, QString());
    }
    QString saveFile(const QString& initialDirectory) override {
        log << "save: " + initialDirectory;
        return take(saveAnswers, QString());
    }
    QString chooseDirectory(const QString& caption, const QString& initialDirectory) override {
        directoryCaption = caption;
        log << "directory: " + initialDirectory;
        if (whileChoosingDirectory) whileChoosingDirectory();
        return take(directoryAnswers, QString());
    }

    std::optional<QString> number(const QString& caption, const QString& label, const QString& text) override {
        log << "number: " + caption + ": " + label + " " + text;
        const QString answer = take(numberAnswers, QString());
        return answer.isNull() ? std::nullopt : std::optional<QString>(answer);
    }

    std::optional<std::pair<QString, QString>> twoNumbers(const QString& caption, const QString& firstLabel,
                                                          const QString& firstText, const QString& secondLabel,
                                                          const QString& secondText) override {
        log << "two numbers: " + caption + ": " + firstLabel + " " + firstText + ", " + secondLabel + " " + secondText;
        return take(twoNumberAnswers, std::optional<std::pair<QString, QString>>());
    }
    QString saveFileAs(const QString& caption, const QString& suggested, const QString& filter) override {
        log << "save as: " + caption + ": " + suggested + " [" + filter + "]";
        return take(saveAsAnswers, QString());
    }
    bool print(const QString& name, const std::function<void(QPagedPaintDevice&)>& paint) override {
        log << "print: " + name;
        if (!take(printAnswers, false)) return false;
        printed.clear();
        QBuffer buffer(&printed);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(300); // a printer's resolution, not the points of a saved report
        paint(pdf);
        return true;
    }

private:
    template <class T>
    static T take(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
};
