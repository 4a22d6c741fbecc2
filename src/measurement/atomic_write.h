#pragma once
// Every file the program writes for the user goes through here: the contents go to a
// temporary file beside the target, every write, the final flush and the sync to the disk
// are checked, and only a complete file replaces the target. A full disk or a lost medium
// therefore leaves the old file untouched and is reported as a failure, never as success.
// Paths are the system's bytes, so a name the locale cannot decode is written as it was
// given.

#include "base/result.h"

#include <QByteArray>
#include <QString>

namespace core {

// Writes contents to path atomically; when any step failed (the target is then unchanged),
// the system's reason. A symbolic link is followed: its target is replaced, the link stays.
// An existing file keeps its permissions; a new one gets the usual 0666 less the umask.
Result<void> writeFileAtomically(const QByteArray& path, const QByteArray& contents);
Result<void> writeFileAtomically(const QString& path, const QByteArray& contents);

// Writes an output that the user named (a command-line tool's --csv): a regular file, or
// a name that does not exist yet, atomically as above; anything else (a character device,
// a FIFO) is written through, never renamed over, and a FIFO without a reader is refused
// at once instead of waited on.
Result<void> writeOutputFile(const QByteArray& path, const QByteArray& contents);

// Writes contents whole to an open descriptor (an inherited stream), at its position or
// appended as it was opened; a write that fails says why.
Result<void> writeToDescriptor(int descriptor, const QByteArray& contents);

// Test seam: every later atomic write fails once this many bytes of it have been written,
// as a full disk does; a negative limit (the default) lets every write through.
void setWriteFailureAfterBytes(qint64 limit);

} // namespace core
