#include "base/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <functional>

namespace core {

namespace {

bool isPlainC(const QString& locale) {
    return locale == QLatin1String("C") || locale.startsWith(QLatin1String("C.")) || locale == QLatin1String("POSIX");
}

} // namespace

QStringList uiLanguages(const std::function<QString(const char*)>& environment) {
    // The category of messages as the C library decides it: LC_ALL over LC_MESSAGES over LANG.
    QString messages = environment("LC_ALL");
    if (messages.isEmpty()) messages = environment("LC_MESSAGES");
    if (messages.isEmpty()) messages = environment("LANG");
    if (messages.isEmpty() || isPlainC(messages)) return {};
    QStringList languages;
    // LANGUAGE lists the languages wanted, first the most ("de:en").
    for (const QString& language : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        languages << language;
    languages << messages.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return languages;
}

void installUiLanguage(QCoreApplication& application) {
    const QStringList languages = uiLanguages([](const char* name) { return qEnvironmentVariable(name); });
    for (const QString& language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) return; // the texts as written
        auto* own = new QTranslator(&application);
        if (!own->load(locale, QStringLiteral("warmbox"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            delete own;
            continue; // a language the program has no translation for: the next one wanted
        }
        QCoreApplication::installTranslator(own);
        auto* qt = new QTranslator(&application);
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        return;
    }
}

} // namespace core
