/*
 * Words a stored text at the moment it is shown: the source is translated first, then scanned
 * once, copying characters and putting arguments in place of their markers. Inserted text is not
 * scanned again.
 */
#include "base/deferred_text.h"

#include <QCoreApplication>

namespace core {

QString DeferredText::text(QChar decimalPoint) const {
    if (!source) return {};
    const QString translated = QCoreApplication::translate(context, source);
    QString worded;
    worded.reserve(translated.size());
    for (qsizetype i = 0; i < translated.size(); ++i) {
        const QChar c = translated[i];
        // −1 for a non-digit or at the end of the text, so such a "%" is copied as it stands, like
        // a marker without an argument.
        const qsizetype n = i + 1 < translated.size() ? translated[i + 1].digitValue() : -1;
        if (c == QLatin1Char('%') && n >= 1 && n <= static_cast<qsizetype>(arguments.size())) {
            const Argument& argument = arguments[static_cast<std::size_t>(n - 1)];
            worded += argument.number ? QString(argument.text).replace(QLatin1Char('.'), decimalPoint) : argument.text;
            ++i;
        } else {
            worded += c;
        }
    }
    return worded;
}

QStringList texts(const std::vector<DeferredText>& deferred, QChar decimalPoint) {
    QStringList worded;
    worded.reserve(static_cast<qsizetype>(deferred.size()));
    for (const DeferredText& text : deferred) worded << text.text(decimalPoint);
    return worded;
}

} // namespace core
