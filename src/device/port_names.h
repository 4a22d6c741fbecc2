#pragma once
// The instrument is looked for under the names "COM1" to "COM4". On POSIX systems each
// name stands for the device in the environment variable WARMBOX_COM1 ... WARMBOX_COM4
// when it is set, otherwise for /dev/ttyUSB0 ... /dev/ttyUSB3 when that device exists,
// else for /dev/ttyACM0 ... /dev/ttyACM3 (USB modems, as many USB-serial gadgets present
// themselves); on Windows the names are used as they are.

#include <QString>
#include <QStringList>

#include <functional>

namespace device {

// The order in which the names are tried.
inline const QStringList PORT_SEARCH_ORDER = {"COM3", "COM2", "COM1", "COM4"};

// `exists` tells whether a device file exists (the file system by default).
QString deviceForPortName(const QString& portName,
                          const std::function<bool(const QString&)>& exists = {});

} // namespace device
