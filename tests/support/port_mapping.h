#pragma once
// Maps the port names COM1..4 to device paths through WARMBOX_COM1..4 for the lifetime
// of the object. Ports that a test does not map point at a missing device, so that no
// serial device of the machine answers.

#include <QByteArray>
#include <QList>
#include <QString>

class PortMapping {
public:
    PortMapping() {
        for (const char* name : {"COM1", "COM2", "COM3", "COM4"}) map(name, "/nonexistent/tty");
    }
    ~PortMapping() {
        for (const QByteArray& variable : mapped_) qunsetenv(variable.constData());
    }
    PortMapping(const PortMapping&) = delete;
    PortMapping& operator=(const PortMapping&) = delete;

    void map(const QString& name, const QString& path) {
        const QByteArray variable = ("WARMBOX_" + name).toLatin1();
        qputenv(variable.constData(), path.toLocal8Bit());
        if (!mapped_.contains(variable)) mapped_ << variable;
    }

private:
    QList<QByteArray> mapped_;
};
