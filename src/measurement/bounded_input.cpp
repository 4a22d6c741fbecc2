/*
 * Reads a whole input into memory under a size limit and a limit on silence. readBounded turns "-"
 * into standard input or opens a path, both non-blocking, and readDescriptor then reads until the
 * end, a failure or a limit. When no bytes are ready, poll does the waiting, so a silent writer
 * cannot hold up a read.
 */
#include "measurement/bounded_input.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// Why an input cannot be read, in the UI language.
struct InputTexts {
    Q_DECLARE_TR_FUNCTIONS(Input)
};

} // namespace

namespace {

QString systemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

BoundedRead readDescriptor(int descriptor, qint64 maxBytes, std::chrono::milliseconds writerWait) {
    struct stat status;
    if (::fstat(descriptor, &status) != 0) return Failure{systemWords(errno)};
    // Checked before the first read, so a terminal on standard input is refused as well: it is a
    // character device.
    if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode) && !S_ISSOCK(status.st_mode))
        return Failure{InputTexts::tr("not a regular file, pipe or FIFO")};
    QByteArray contents;
    char piece[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(descriptor, piece, sizeof piece);
        if (got > 0) {
            // Tested before the append: exactly maxBytes bytes still pass, one more discards
            // everything read so far.
            if (contents.size() + got > maxBytes)
                return Failure{maxBytes >= 1024 * 1024 ? InputTexts::tr("larger than %1 MB").arg(maxBytes / (1024 * 1024))
                                                       : InputTexts::tr("larger than %1 KB").arg(maxBytes / 1024)};
            contents.append(piece, got);
            continue;
        }
        if (got == 0) {
            // A FIFO opened before its writer reads as ended until one comes: wait for it.
            if (!S_ISFIFO(status.st_mode) || !contents.isEmpty()) return contents;
        } else if (errno == EINTR) {
            continue;
        } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return Failure{systemWords(errno)};
        }
        // Each wait gets the full writerWait again, so it bounds one silence and not the whole
        // read. A signal during poll just leads to another read.
        pollfd readable{descriptor, POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(writerWait.count()));
        if (ready == 0)
            return Failure{InputTexts::tr("nothing came for %1 s").arg(writerWait.count() / 1000.0)};
        if (ready < 0 && errno != EINTR) return Failure{systemWords(errno)};
        // A hang-up reported together with POLLIN goes back to read, so bytes still in the pipe
        // are not lost.
        if (ready > 0 && !(readable.revents & POLLIN)) return contents; // the writer hung up
    }
}

} // namespace

BoundedRead readBounded(const QByteArray& path, qint64 maxBytes, std::chrono::milliseconds writerWait) {
    if (path == "-") {
        // O_NONBLOCK belongs to the open file description, which other processes may share, so the
        // old flags are put back after the read.
        const int flags = ::fcntl(STDIN_FILENO, F_GETFL);
        if (flags < 0) return Failure{systemWords(errno)};
        ::fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK);
        BoundedRead read = readDescriptor(STDIN_FILENO, maxBytes, writerWait);
        ::fcntl(STDIN_FILENO, F_SETFL, flags);
        return read;
    }
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return Failure{systemWords(errno)};
    BoundedRead read = readDescriptor(descriptor, maxBytes, writerWait);
    ::close(descriptor);
    return read;
}

} // namespace core
