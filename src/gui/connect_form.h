#pragma once
// The "Connecting" window, shown while the program starts and looks for the instrument: it
// says which port name and device is being tried, and "Cancel" (or closing the window)
// ends the search as a failed one. It stands above the main window while it is open.

#include <QTimer>
#include <QWidget>

#include <chrono>

class QLabel;
class QPushButton;

namespace gui {

class Tconnectform : public QWidget {
    Q_OBJECT
public:
    Tconnectform();

    QLabel* trying() const { return trying_; }
    QPushButton* cancelButton() const { return cancel_; }

    // The longest a port's probe can wait; the window counts it down for each port.
    void setLongestWait(std::chrono::seconds wait) { longestWait_ = wait; }

public slots:
    void showTrying(const QString& portName, const QString& device);

signals:
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cancel();
    void showTimeLeft();

    QLabel* trying_;
    QPushButton* cancel_;
    QString port_;                            // "COM3 (/dev/ttyUSB0)", the port being tried
    std::chrono::seconds longestWait_{0}, left_{0};
    QTimer countdown_;
};

} // namespace gui
