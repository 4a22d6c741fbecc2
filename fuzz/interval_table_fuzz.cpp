// The interval-table reader on any bytes: it gives a table or names a line, and a table's
// rows hold only intervals of two finite times.
#include "cli/interval_table.h"
#include "fuzz_check.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray contents(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const core::Result<core::IntervalTable> table = core::IntervalTable::parse(contents);
    FUZZ_CHECK(table || table.error().reason.startsWith(QStringLiteral("line ")));
    if (!table) return 0;
    // Every row's file is found by its own bytes.
    for (const QByteArray& line : contents.split('\n')) {
        const qsizetype comma = line.indexOf(',');
        if (comma <= 0 || line.startsWith('"')) continue;
        const std::optional<core::StepIntervals> row = table->forFile(line.left(comma).trimmed());
        if (!row) continue;
        for (const std::optional<core::Interval>& interval : *row)
            FUZZ_CHECK(!interval || (std::isfinite(interval->first) && std::isfinite(interval->second)));
    }
    return 0;
}
