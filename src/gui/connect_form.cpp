/*
 * Shows which port is being tried and counts its wait down by the second. Each new port starts
 * again from the longest wait, and without one no time is shown. The Cancel button's enabled state
 * also records the cancellation: nothing here enables it again, so the text stays at
 * "Cancelling…".
 */
#include "gui/connect_form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace gui {

Tconnectform::Tconnectform() {
    setWindowTitle(tr("Connecting"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setGeometry(584, 186, 340, 172);
    trying_ = new QLabel(tr("Looking for the instrument…"), this);
    trying_->setGeometry(16, 24, 308, 72);
    trying_->setWordWrap(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setGeometry(236, 120, 88, 32);
    connect(cancel_, &QPushButton::clicked, this, &Tconnectform::cancel);
    countdown_.setInterval(1000);
    connect(&countdown_, &QTimer::timeout, this, [this] {
        // Stops at zero, so a port that overruns its wait never shows negative seconds.
        if (left_ > std::chrono::seconds(0)) --left_;
        showTimeLeft();
    });
}

void Tconnectform::cancel() {
    // Closing the window after pressing Cancel comes here again; the request still goes out once.
    if (!cancel_->isEnabled()) return;
    countdown_.stop();
    cancel_->setEnabled(false);
    trying_->setText(tr("Cancelling…"));
    emit cancelRequested();
}

void Tconnectform::closeEvent(QCloseEvent* event) {
    cancel();
    QWidget::closeEvent(event);
}

void Tconnectform::showTrying(const QString& portName, const QString& device) {
    port_ = QStringLiteral("%1 (%2)").arg(portName, device);
    left_ = longestWait_;
    if (left_ > std::chrono::seconds(0)) countdown_.start();
    showTimeLeft();
}

void Tconnectform::showTimeLeft() {
    if (!cancel_->isEnabled()) return; // "Cancelling…" stays
    QString text = tr("Looking for the instrument on %1…").arg(port_);
    if (longestWait_ > std::chrono::seconds(0))
        text += tr("\nThis port answers within %1 s, or is passed over.").arg(left_.count());
    trying_->setText(text);
}

} // namespace gui
