#pragma once
// The version of the programs, as the build gives it, and the answers to -h/--help and
// -v/--version that every program gives before it starts its work.

#include <QString>

#include <cstdio>
#include <cstring>
#include <optional>

namespace core {

inline constexpr const char* VERSION = WARMBOX_VERSION;

// "<program> <version>", e.g. "warmbox-eval 0.1".
inline QString versionLine(const QString& program) { return program + ' ' + QLatin1String(VERSION); }

// When the first argument asks for help or the version, prints it to standard output and
// gives the exit code 0; otherwise nothing. `usage` is the program's help text.
inline std::optional<int> answerHelpOrVersion(int argc, char** argv, const char* program, const char* usage) {
    if (argc < 2) return std::nullopt;
    const char* first = argv[1];
    if (!std::strcmp(first, "-h") || !std::strcmp(first, "--help")) {
        std::printf("%s", usage);
        return 0;
    }
    if (!std::strcmp(first, "-v") || !std::strcmp(first, "--version")) {
        std::printf("%s %s\n", program, VERSION);
        return 0;
    }
    return std::nullopt;
}

} // namespace core
