#include "gui/connect_form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace gui {

Tconnectform::Tconnectform() {
    setWindowTitle(QStringLiteral("Connecting"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setGeometry(584, 186, 340, 172);
    trying_ = new QLabel(QStringLiteral("Looking for the instrument…"), this);
    trying_->setGeometry(16, 24, 308, 72);
    trying_->setWordWrap(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(236, 120, 88, 32);
    connect(cancel_, &QPushButton::clicked, this, &Tconnectform::cancel);
}

void Tconnectform::cancel() {
    if (!cancel_->isEnabled()) return;
    cancel_->setEnabled(false);
    trying_->setText(QStringLiteral("Cancelling…"));
    emit cancelRequested();
}

void Tconnectform::closeEvent(QCloseEvent* event) {
    cancel();
    QWidget::closeEvent(event);
}

void Tconnectform::showTrying(const QString& portName, const QString& device) {
    trying_->setText(QStringLiteral("Looking for the instrument on %1 (%2)…").arg(portName, device));
}

} // namespace gui
