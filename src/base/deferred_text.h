#pragma once
// A text for people worded when it is shown rather than when it is made: its source text,
// marked for the translations with QT_TRANSLATE_NOOP, and the values of its %1…%9. What a
// session notes at loading (a wild reading, a gap, where a calibration came from) is so
// said in the language of whatever shows it, the window's or that of warmbox-eval's report,
// and its numbers with the decimal separator that that shows.

#include <QString>
#include <QStringList>

#include <utility>

#include <vector>

namespace core {

struct DeferredText {
    // A value of a %n: words, or a number written with "." (times, intervals, counts).
    struct Argument {
        Argument(QString text, bool number = false) : text(std::move(text)), number(number) {}
        QString text;
        bool number;
    };

    const char* context = nullptr;
    const char* source = nullptr; // none: the empty text
    std::vector<Argument> arguments{};

    // The source in the UI language, each %1…%9 replaced by its argument in one pass (an
    // argument's own "%1" stays as it is), numbers with `decimalPoint`.
    QString text(QChar decimalPoint = '.') const;
};

// A number as an argument: its "." shown as the decimal separator asked for.
inline DeferredText::Argument numberArgument(QString text) { return {std::move(text), true}; }

QStringList texts(const std::vector<DeferredText>& deferred, QChar decimalPoint = '.');

} // namespace core
