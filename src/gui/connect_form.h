#pragma once
// The "Connecting" window, shown while the program starts and looks for the instrument: it
// says which port name and device is being tried, and "Cancel" (or closing the window)
// ends the search as a failed one. It stands above the main window while it is open.

#include <QWidget>

class QLabel;
class QPushButton;

namespace gui {

class Tconnectform : public QWidget {
    Q_OBJECT
public:
    Tconnectform();

    QLabel* trying() const { return trying_; }
    QPushButton* cancelButton() const { return cancel_; }

public slots:
    void showTrying(const QString& portName, const QString& device);

signals:
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cancel();

    QLabel* trying_;
    QPushButton* cancel_;
};

} // namespace gui
