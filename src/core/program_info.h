#pragma once
// The version of the programs, as the build gives it.

#include <QString>

namespace core {

// "<program> <version>", e.g. "warmbox-eval 0.1".
inline QString versionLine(const QString& program) { return program + ' ' + QStringLiteral(WARMBOX_VERSION); }

} // namespace core
