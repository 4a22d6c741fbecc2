#pragma once
// Outside input read whole (an interval table), bounded in time and memory: a regular file,
// standard input or a FIFO, at most `maxBytes`; a FIFO or pipe that nobody writes to is
// given up after `writerWait`, and a device or directory is refused. The open never blocks.

#include "base/result.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace core {

// The contents, or why there are none, in the system's words where it has them.
using BoundedRead = Result<QByteArray>;

// `path` "-" is standard input.
BoundedRead readBounded(const QByteArray& path, qint64 maxBytes, std::chrono::milliseconds writerWait);

} // namespace core
