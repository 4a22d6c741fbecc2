#pragma once
// The instrument is looked for under the names "COM1" to "COM4". On POSIX systems each
// name stands for the device in the environment variable WARMBOX_COM1 ... WARMBOX_COM4
// when it is set, otherwise for /dev/ttyUSB0 ... /dev/ttyUSB3; on Windows the names are
// used as they are.

#include <QString>
#include <QStringList>

namespace device {

// The order in which the names are tried.
inline const QStringList PORT_SEARCH_ORDER = {"COM3", "COM2", "COM1", "COM4"};

QString deviceForPortName(const QString& portName);

} // namespace device
