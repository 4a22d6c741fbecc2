#include "device/port_names.h"

#include <QtGlobal>

namespace device {

QString deviceForPortName(const QString& portName) {
#ifdef Q_OS_WIN
    return portName;
#else
    const QString variable = "WARMBOX_" + portName;
    const QString mapped = qEnvironmentVariable(variable.toLatin1().constData());
    if (!mapped.isEmpty()) return mapped;
    const int number = QStringView(portName).mid(3).toInt();
    return QStringLiteral("/dev/ttyUSB%1").arg(number - 1);
#endif
}

} // namespace device
