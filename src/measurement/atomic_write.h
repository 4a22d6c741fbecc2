#pragma once
// Every file the program writes for the user goes through here: the contents go to a
// temporary file beside the target, every write and the final flush are checked, and only
// a complete file replaces the target. A full disk or a lost medium therefore leaves the
// old file untouched and is reported as a failure, never as success.

#include "base/result.h"

#include <QByteArray>
#include <QString>

namespace core {

// Writes contents to path atomically; when any step failed (the target is then unchanged),
// the system's reason.
Result<void> writeFileAtomically(const QString& path, const QByteArray& contents);

// Writes an output that the user named (a command-line tool's --csv): a regular file, or
// a name that does not exist yet, atomically as above; anything else (a device, a FIFO, a
// socket, standard output under another name) is written through, never renamed over, and
// a FIFO without a reader is refused at once instead of waited on.
Result<void> writeOutputFile(const QByteArray& path, const QByteArray& contents);

// Test seam: every later atomic write fails once this many bytes of it have been written,
// as a full disk does; a negative limit (the default) lets every write through.
void setWriteFailureAfterBytes(qint64 limit);

} // namespace core
