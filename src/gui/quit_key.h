#pragma once
// Ctrl+Q from every window and message of the program. The main window's own shortcut
// serves while it is the active window; this filter serves everywhere else: a notice, a
// modal message or question (which the window's shortcut cannot reach), the Results
// window. An open modal dialog is answered as cancelled, and the program quits as from
// the Quit button once it is back in its event loop; while the start-up questions are
// asked, the quit waits until they have returned, and they ask no more.

#include <QObject>

#include <functional>

namespace gui {

class QuitKey : public QObject {
    Q_OBJECT
public:
    // `quit` ends the program as the Quit button does.
    explicit QuitKey(std::function<void()> quit);
    ~QuitKey() override;

    // Whether Ctrl+Q (or a close of the window) came while the start-up questions were open.
    bool quitAsked() const { return quitAsked_; }
    // The start-up questions begin (true) or have returned (false): a quit meanwhile only
    // answers the open question and is noted.
    void setQuestionsOpen(bool open);
    bool questionsOpen() const { return questionsOpen_; }
    // A quit from outside the key (the window closed) while a modal dialog is open.
    void quitFromModal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> quit_;
    bool questionsOpen_ = false;
    bool quitAsked_ = false;
};

} // namespace gui
