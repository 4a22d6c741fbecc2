#include "measurement/atomic_write.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

namespace core {

namespace {

std::atomic<qint64> writeFailureAfter{-1};

// Written in pieces so that the seam can fail a write in the middle, as a disk does.
constexpr qint64 PIECE = 64 * 1024;

// How often a temporary name is drawn again when one of that name exists already.
constexpr int TEMPORARY_NAME_TRIES = 100;

Failure systemFailure(int error) { return Failure{QString::fromLocal8Bit(std::strerror(error))}; }

// The file a write replaces: the target of a symbolic link (followed to its end), else the
// path itself.
QByteArray finalTarget(const QByteArray& path) {
    char resolved[PATH_MAX];
    struct stat status;
    if (::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode) && ::realpath(path.constData(), resolved))
        return QByteArray(resolved);
    return path;
}

// Writes every byte, retrying a write that a signal interrupted; `limit` bytes at most
// reach the file when the seam is set (the rest fails as a full disk would).
Result<void> writeAll(int descriptor, const QByteArray& contents, qint64 limit) {
    for (qint64 done = 0; done < contents.size();) {
        qint64 piece = std::min(PIECE, contents.size() - done);
        if (limit >= 0 && done + piece > limit) piece = limit - done;
        if (piece <= 0) return systemFailure(ENOSPC);
        const ssize_t wrote = ::write(descriptor, contents.constData() + done, static_cast<std::size_t>(piece));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return systemFailure(wrote < 0 ? errno : EIO);
        done += wrote;
    }
    return {};
}

// A new file of a free name beside `target` ("name.XXXXXX"), created exclusively; its path.
int createTemporary(const QByteArray& target, mode_t mode, QByteArray& path) {
    std::random_device seed;
    std::mt19937 draw(seed());
    for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
        path = target + '.' + QByteArray::number(static_cast<quint32>(draw()) & 0xffffff, 36);
        const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

void setWriteFailureAfterBytes(qint64 limit) { writeFailureAfter = limit; }

Result<void> writeFileAtomically(const QByteArray& path, const QByteArray& contents) {
    const QByteArray target = finalTarget(path);
    struct stat existing;
    const bool exists = ::stat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    QByteArray temporary;
    const int descriptor = createTemporary(target, exists ? existing.st_mode & 07777 : 0666, temporary);
    if (descriptor < 0) return systemFailure(errno);
    auto abandon = [&](Failure failure) -> Result<void> {
        ::close(descriptor);
        ::unlink(temporary.constData());
        return failure;
    };
    // The umask may have narrowed the existing file's permissions: they are kept exactly.
    if (exists && ::fchmod(descriptor, existing.st_mode & 07777) != 0) return abandon(systemFailure(errno));
    if (const Result<void> written = writeAll(descriptor, contents, writeFailureAfter); !written)
        return abandon(written.error());
    // Only a file that has reached the disk replaces the old one, so that a crash right after
    // the rename leaves the new contents and never an empty file.
    if (::fsync(descriptor) != 0) return abandon(systemFailure(errno));
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return systemFailure(error);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return systemFailure(error);
    }
    return {};
}

Result<void> writeFileAtomically(const QString& path, const QByteArray& contents) {
    return writeFileAtomically(QFile::encodeName(path), contents);
}

Result<void> writeToDescriptor(int descriptor, const QByteArray& contents) { return writeAll(descriptor, contents, -1); }

Result<void> writeOutputFile(const QByteArray& path, const QByteArray& contents) {
    struct stat status;
    if (::stat(path.constData(), &status) != 0 || S_ISREG(status.st_mode)) return writeFileAtomically(path, contents);
    // Not blocking in the open: a FIFO that nobody reads gives ENXIO at once.
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return systemFailure(errno == ENXIO ? EPIPE : errno);
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    const Result<void> written = writeToDescriptor(descriptor, contents);
    if (::close(descriptor) != 0 && written) return systemFailure(errno);
    return written;
}

} // namespace core
