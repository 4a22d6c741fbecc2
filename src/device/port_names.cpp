/*
 * Maps a port name to a device path, preferring the environment variable over the numbered device
 * files.
 */
#include "device/port_names.h"

#include <QFileInfo>
#include <QtGlobal>

namespace device {

QString deviceForPortName(const QString& portName, const std::function<bool(const QString&)>& exists) {
#ifdef Q_OS_WIN
    Q_UNUSED(exists);
    return portName;
#else
    const QString variable = "WARMBOX_" + portName;
    const QString mapped = qEnvironmentVariable(variable.toLatin1().constData());
    if (!mapped.isEmpty()) return mapped;
    // The digits follow the three letters of "COM" and count from 1, the device files from 0:
    // "COM3" gives /dev/ttyUSB2.
    const int number = QStringView(portName).mid(3).toInt() - 1;
    const QString usb = QStringLiteral("/dev/ttyUSB%1").arg(number);
    const bool usbExists = exists ? exists(usb) : QFileInfo::exists(usb);
    return usbExists ? usb : QStringLiteral("/dev/ttyACM%1").arg(number);
#endif
}

} // namespace device
