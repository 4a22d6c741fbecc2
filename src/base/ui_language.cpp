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

namespace {

// The program's translations and Qt's of the first of the user's UI languages that the
// program has; none for English.
std::vector<std::unique_ptr<QTranslator>> loadUiLanguage() {
    std::vector<std::unique_ptr<QTranslator>> translators;
    const QStringList languages = uiLanguages([](const char* name) { return qEnvironmentVariable(name); });
    for (const QString& language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) break; // the texts as written
        auto own = std::make_unique<QTranslator>();
        if (!own->load(locale, QStringLiteral("warmbox"), QStringLiteral("_"), QStringLiteral(":/i18n")))
            continue; // a language the program has no translation for: the next one wanted
        translators.push_back(std::move(own));
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            translators.push_back(std::move(qt));
        break;
    }
    return translators;
}

} // namespace

void installUiLanguage(QCoreApplication& application) {
    for (std::unique_ptr<QTranslator>& translator : loadUiLanguage()) {
        translator->setParent(&application);
        QCoreApplication::installTranslator(translator.release());
    }
}

ScopedUiLanguage::ScopedUiLanguage() : translators_(loadUiLanguage()) {
    for (const std::unique_ptr<QTranslator>& translator : translators_) QCoreApplication::installTranslator(translator.get());
}

ScopedUiLanguage::~ScopedUiLanguage() {
    for (const std::unique_ptr<QTranslator>& translator : translators_) QCoreApplication::removeTranslator(translator.get());
}

} // namespace core
