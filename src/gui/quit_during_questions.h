#pragma once
// Quit while a start-up question is open: the question is modal, so the window's own
// Ctrl+Q cannot reach it. While one of these lives, Ctrl+Q anywhere in the program answers
// the open question as cancelled and notes that the user wants to quit.

#include <QObject>

namespace gui {

class QuitDuringQuestions : public QObject {
    Q_OBJECT
public:
    QuitDuringQuestions();
    ~QuitDuringQuestions() override;

    bool quitAsked() const { return quitAsked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool quitAsked_ = false;
};

} // namespace gui
