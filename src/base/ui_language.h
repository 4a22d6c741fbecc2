#pragma once
// The language of the window programs: the user's UI languages as the system's locale
// gives them (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), with a C or POSIX LC_ALL or
// LC_MESSAGES keeping English whatever LANGUAGE says; the program's own texts from its
// translations, and Qt's for its standard dialogs. English, the texts as written, needs
// no translation.

#include <QLocale>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCoreApplication;
class QTranslator;

namespace core {

// The UI languages to look for a translation in, first the most wanted; empty: English.
// `environment` gives a variable's value (empty where unset).
QStringList uiLanguages(const std::function<QString(const char*)>& environment);

// Installs the translations of the first of the user's UI languages that the program has
// (its own and Qt's), on the application for the rest of its run; none for English or a
// language it has not.
void installUiLanguage(QCoreApplication& application);

// The same translations, installed while it lives: for what warmbox-eval draws for people
// (its pictures and reports), while its messages and tables stay in the English that
// scripts read.
class ScopedUiLanguage {
  public:
    ScopedUiLanguage();
    ~ScopedUiLanguage();
    ScopedUiLanguage(const ScopedUiLanguage&) = delete;
    ScopedUiLanguage& operator=(const ScopedUiLanguage&) = delete;

  private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

} // namespace core
