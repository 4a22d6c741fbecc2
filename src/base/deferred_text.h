#pragma once
// A text for people worded when it is shown rather than when it is made: its source text,
// marked for the translations with QT_TRANSLATE_NOOP, and the values of its %1…%9. What a
// session notes at loading (a wild reading, a gap, where a calibration came from) is so
// said in the language of whatever shows it: the window's, or that of warmbox-eval's report.

#include <QString>
#include <QStringList>

#include <vector>

namespace core {

struct DeferredText {
    const char* context = nullptr;
    const char* source = nullptr; // none: the empty text
    QStringList arguments{};

    // The source in the UI language, each %1…%9 replaced by its argument in one pass (an
    // argument's own "%1" stays as it is).
    QString text() const;
};

QStringList texts(const std::vector<DeferredText>& deferred);

} // namespace core
