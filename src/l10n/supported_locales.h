#pragma once

// The languages the app offers, in their fixed order, and the locales the
// app frame declares from them.

#include "l10n/app_locale.h"

#include <QString>

#include <vector>

namespace korvella {

// One language of the app's list: its tag ("pt-BR", "zh-Hant") and its name
// in its own language.
struct SupportedLanguage {
    QString code;
    QString name;
};

// The one table of the app's languages, 48 entries, "ar" first and
// "zh-Hant" last: the settings page's list, the setup header's and the
// source of buildSupportedLocales().
const std::vector<SupportedLanguage> &supportedLanguages();
// The name of `code` in the table; none when the table lacks it.
const SupportedLanguage *findSupportedLanguage(const QString &code);

// The locale a language tag of the table names: the part before "-" is the
// language; a four-letter second part ("Hans", "Hant") is the script,
// anything else the country.
AppLocale localeOfLanguageTag(const QString &code);

// "en" first, then one locale per other code of the table ("ar", "ar-SA",
// ... "zh-Hans", "zh-Hant"): the language is the part before "-", the country
// the part after it (empty without "-"). "zh-Hans" and "zh-Hant" therefore
// carry their script in the country position. 48 in all.
std::vector<AppLocale> buildSupportedLocales();

}  // namespace korvella
