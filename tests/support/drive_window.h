#pragma once
// Drives a window as its user and its timers do: push buttons found by their object names
// and clicked, so that a button wired to the wrong handler fails the test that clicks it,
// and the handlers that a timer runs invoked by name, as the timer invokes them.

#include <QAbstractButton>
#include <QMetaObject>
#include <QTest>
#include <QWidget>

inline void clickButton(QWidget& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(QLatin1String(name));
    if (!button) qFatal("no button named %s", name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// One tick of a timer of the window: `handler` is the slot the timer is connected to.
inline void fireTimer(QObject& window, const char* handler) {
    if (!QMetaObject::invokeMethod(&window, handler, Qt::DirectConnection)) qFatal("no slot named %s", handler);
}
