#pragma once
// Intervals per measurement file, for marking a class whose runs heat at different times:
// a CSV table with the header "file,base,linear,exp,integral", one row per file, each step's
// cell "T1:T2" in seconds or empty where the step is not run. Fields may be quoted as in
// RFC 4180, so any file name fits.

#include "cli/eval_arguments.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace core {

class IntervalTable {
public:
    // Longest line and largest table read.
    static constexpr qsizetype MAX_LINE = 64 * 1024;
    static constexpr qint64 MAX_SIZE = 16 * 1024 * 1024;

    // The table in `contents`, or the message that names the first bad line.
    static Result<IntervalTable> parse(const QByteArray& contents);

    // The intervals of a FILE argument, given as the system's bytes of its name: the row
    // whose file is the argument exactly, or else the row whose file is the argument's base
    // name, byte for byte (two names that display alike are two files).
    std::optional<StepIntervals> forFile(const QByteArray& file) const;

private:
    QHash<QByteArray, StepIntervals> rows_;
};

// The fields of one CSV line (without its line end).
QStringList csvFields(const QString& line);

} // namespace core
