#include "output_targets.h"

#include "measurement/number_parse.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The descriptor that a stream's name stands for ("-" is the standard stream of its
// direction), or none for every other name.
std::optional<int> descriptorNamed(const QByteArray& path, int standardStream) {
    if (path == "-") return standardStream;
    if (path == "/dev/stdin") return STDIN_FILENO;
    if (path == "/dev/stdout") return STDOUT_FILENO;
    if (path == "/dev/stderr") return STDERR_FILENO;
    const QByteArray ownProcess = "/proc/" + QByteArray::number(::getpid()) + "/fd/";
    for (const QByteArray& folder : {QByteArray("/dev/fd/"), QByteArray("/proc/self/fd/"), ownProcess}) {
        if (!path.startsWith(folder)) continue;
        bool number = false;
        const int descriptor = path.mid(folder.size()).toInt(&number);
        if (number && descriptor >= 0) return descriptor;
    }
    return std::nullopt;
}

// The object behind a name: its descriptor's for a stream, the file's (links followed) for
// every other name; none when it does not exist.
std::optional<struct stat> objectOf(const QByteArray& path, int standardStream) {
    struct stat status;
    if (const std::optional<int> descriptor = descriptorNamed(path, standardStream))
        return ::fstat(*descriptor, &status) == 0 ? std::optional(status) : std::nullopt;
    return ::stat(path.constData(), &status) == 0 ? std::optional(status) : std::nullopt;
}

bool sameObject(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether a descriptor is open and takes writes.
bool writable(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

QString named(const NamedPath& output) { return output.option + ' ' + output.text; }

} // namespace

core::Result<OutputTarget> resolveOutput(const NamedPath& output, const QList<NamedPath>& inputs) {
    const std::optional<struct stat> object = objectOf(output.bytes, STDOUT_FILENO);
    // Only a file's contents can be lost by writing over them; a terminal or a pipe that is
    // both an input and an output (a tty) is not.
    if (object && S_ISREG(object->st_mode))
        for (const NamedPath& input : inputs) {
            const std::optional<struct stat> read = objectOf(input.bytes, STDIN_FILENO);
            if (read && sameObject(*read, *object))
                return core::Failure{named(output) + QStringLiteral(" would replace the input ") + input.text};
        }
    OutputTarget target;
    target.path = output.bytes;
    std::optional<int> descriptor = descriptorNamed(output.bytes, STDOUT_FILENO);
    // A file that standard output or error already goes to is written as that stream, so
    // that neither replaces nor truncates what the other wrote.
    struct stat stream;
    for (const int standard : {STDOUT_FILENO, STDERR_FILENO})
        if (!descriptor && object && S_ISREG(object->st_mode) && ::fstat(standard, &stream) == 0 &&
            sameObject(stream, *object))
            descriptor = standard;
    if (descriptor) {
        if (!writable(*descriptor))
            return core::Failure{named(output) + QStringLiteral(" is no descriptor open for writing")};
        target.kind = *descriptor == STDOUT_FILENO   ? OutputTarget::Kind::StandardOutput
                      : *descriptor == STDERR_FILENO ? OutputTarget::Kind::StandardError
                                                     : OutputTarget::Kind::Descriptor;
        target.descriptor = *descriptor;
        return target;
    }
    if (!object || S_ISREG(object->st_mode)) return target;
    if (S_ISBLK(object->st_mode))
        return core::Failure{named(output) + QStringLiteral(" is a block device (a disk): it is never written over")};
    if (S_ISSOCK(object->st_mode))
        return core::Failure{named(output) + QStringLiteral(" is a socket: write to standard output and pipe that")};
    if (S_ISDIR(object->st_mode)) return core::Failure{named(output) + QStringLiteral(" is a directory")};
    target.kind = OutputTarget::Kind::Through;
    return target;
}

bool holdsMeasurement(const OutputTarget& target) {
    if (target.kind != OutputTarget::Kind::File) return false;
    struct stat status;
    if (::stat(target.path.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const int descriptor = ::open(target.path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return false;
    char start[5] = {};
    const ssize_t got = ::read(descriptor, start, sizeof start);
    ::close(descriptor);
    // A byte-order mark before "R=" is a measurement too.
    return core::withoutByteOrderMark(std::string_view(start, got > 0 ? static_cast<std::size_t>(got) : 0)).substr(0, 2) == "R=";
}
