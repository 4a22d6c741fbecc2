#include "measurement/atomic_write.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace core {

namespace {

std::atomic<qint64> writeFailureAfter{-1};

// Written in pieces so that the seam can fail a write in the middle, as a disk does.
constexpr qint64 PIECE = 64 * 1024;

} // namespace

void setWriteFailureAfterBytes(qint64 limit) { writeFailureAfter = limit; }

Result<void> writeFileAtomically(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    errno = 0;
    // The system's words for the failure ("No space left on device"), where Qt has none.
    auto failed = [&file]() -> Result<void> {
        const int error = errno;
        QString why = file.errorString();
        if (error != 0 && (why.isEmpty() || why == QLatin1String("Unknown error")))
            why = QString::fromLocal8Bit(std::strerror(error));
        file.cancelWriting();
        return Failure{why};
    };
    if (!file.open(QIODevice::WriteOnly)) return failed();
    const qint64 limit = writeFailureAfter;
    for (qint64 done = 0; done < contents.size();) {
        const qint64 piece = std::min(PIECE, contents.size() - done);
        const bool seamFails = limit >= 0 && done + piece > limit;
        const qint64 allowed = seamFails ? limit - done : piece;
        if (file.write(contents.constData() + done, allowed) != piece) return failed();
        done += piece;
    }
    // QSaveFile buffers; a write that fails only when the buffer goes to the disk shows
    // in flush(), and commit() alone may not report it.
    if (!file.flush() || !file.commit()) return failed();
    return {};
}

Result<void> writeOutputFile(const QByteArray& path, const QByteArray& contents) {
    struct stat status;
    if (::stat(path.constData(), &status) != 0 || S_ISREG(status.st_mode))
        return writeFileAtomically(QFile::decodeName(path), contents);
    auto failed = [](int error) -> Result<void> { return Failure{QString::fromLocal8Bit(std::strerror(error))}; };
    // Not blocking in the open: a FIFO that nobody reads gives ENXIO at once.
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return failed(errno == ENXIO ? EPIPE : errno);
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    for (qsizetype done = 0; done < contents.size();) {
        const ssize_t wrote = ::write(descriptor, contents.constData() + done, static_cast<std::size_t>(contents.size() - done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const int error = wrote < 0 ? errno : EIO;
            ::close(descriptor);
            return failed(error);
        }
        done += wrote;
    }
    if (::close(descriptor) != 0) return failed(errno);
    return {};
}

} // namespace core
