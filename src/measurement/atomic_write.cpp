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

bool writeFileAtomically(const QString& path, const QByteArray& contents, QString* why) {
    QSaveFile file(path);
    errno = 0;
    // The system's words for the failure ("No space left on device"), where Qt has none.
    auto failed = [&file, why] {
        const int error = errno;
        if (why) {
            *why = file.errorString();
            if (error != 0 && (why->isEmpty() || *why == QLatin1String("Unknown error")))
                *why = QString::fromLocal8Bit(std::strerror(error));
        }
        file.cancelWriting();
        return false;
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
    if (!file.flush()) return failed();
    return file.commit() || failed();
}

bool writeOutputFile(const QByteArray& path, const QByteArray& contents, QString* why) {
    struct stat status;
    if (::stat(path.constData(), &status) != 0 || S_ISREG(status.st_mode))
        return writeFileAtomically(QFile::decodeName(path), contents, why);
    auto failed = [why](int error) {
        if (why) *why = QString::fromLocal8Bit(std::strerror(error));
        return false;
    };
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
    return ::close(descriptor) == 0 || failed(errno);
}

} // namespace core
