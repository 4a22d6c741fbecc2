#pragma once
// Invariants of the fuzz targets: a broken one ends the run with a message, so that the
// fuzzer keeps the input that broke it.

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input as command-line arguments: NUL bytes separate them.
inline QStringList arguments(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList list;
    for (const QByteArray& argument : bytes.split('\0')) list << QString::fromUtf8(argument);
    return list;
}

} // namespace fuzz
