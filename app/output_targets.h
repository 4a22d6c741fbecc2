#pragma once
// What warmbox-eval's output names stand for once every name is resolved: standard output,
// standard error or another inherited descriptor (by its name "-", /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N, or a file that is the same object as one of
// them), a file replaced atomically, or a device or FIFO written through. Block devices,
// sockets and directories are refused, and so is every output that is the same object as
// an input, whatever --force says.

#include "base/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

#include <optional>

struct OutputTarget {
    enum class Kind {
        StandardOutput, // through the results' own stream, in order with them
        StandardError,
        Descriptor, // another inherited descriptor, written at its position
        File,       // a regular file or a new name: replaced atomically
        Through,    // a character device or a FIFO: written through
    };
    Kind kind = Kind::File;
    int descriptor = -1;
    QByteArray path; // the system's bytes of the name
};

// A named input or output: what the user calls it and its bytes.
struct NamedPath {
    QString option; // "--csv", or empty for a FILE argument
    QString text;   // as shown in messages
    QByteArray bytes;
};

// What `output` stands for, or why it cannot be written (a block device, a socket, a
// directory, a descriptor not open for writing, or the same object as one of `inputs`).
core::Result<OutputTarget> resolveOutput(const NamedPath& output, const QList<NamedPath>& inputs);

// Whether the regular file that `target` names holds a measurement (starts with "R="):
// looked at without waiting, for the --force rule.
bool holdsMeasurement(const OutputTarget& target);
