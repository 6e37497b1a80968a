#include "l10n/supported_locales.h"

#include <QStringList>

namespace korvella {

const std::vector<SupportedLanguage> &supportedLanguages() {
    static const std::vector<SupportedLanguage> table = [] {
        const char *const entries[][2] = {
            {"ar", "العربية"},
            {"ar-SA", "العربية (المملكة العربية السعودية)"},
            {"ar-EG", "العربية (مصر)"},
            {"ca", "Català"},
            {"cs", "Čeština"},
            {"da", "Dansk"},
            {"de", "Deutsch"},
            {"de-DE", "Deutsch (Deutschland)"},
            {"el", "Ελληνικά"},
            {"en", "English"},
            {"en-AU", "English (Australia)"},
            {"en-CA", "English (Canada)"},
            {"en-GB", "English (United Kingdom)"},
            {"en-US", "English (United States)"},
            {"es", "Español"},
            {"es-ES", "Español (España)"},
            {"es-MX", "Español (México)"},
            {"fi", "Suomi"},
            {"fr", "Français"},
            {"fr-CA", "Français (Canada)"},
            {"fr-FR", "Français (France)"},
            {"he", "עברית"},
            {"hi", "हिन्दी"},
            {"hr", "Hrvatski"},
            {"hu", "Magyar"},
            {"id", "Bahasa Indonesia"},
            {"it", "Italiano"},
            {"ja", "日本語"},
            {"ko", "한국어"},
            {"ms", "Bahasa Melayu"},
            {"nl", "Nederlands"},
            {"nl-NL", "Nederlands (Nederland)"},
            {"no", "Norsk"},
            {"pl", "Polski"},
            {"pt", "Português"},
            {"pt-BR", "Português (Brasil)"},
            {"pt-PT", "Português (Portugal)"},
            {"ro", "Română"},
            {"ru", "Русский"},
            {"sk", "Slovenčina"},
            {"sv", "Svenska"},
            {"th", "ไทย"},
            {"tr", "Türkçe"},
            {"uk", "Українська"},
            {"vi", "Tiếng Việt"},
            {"zh", "中文"},
            {"zh-Hans", "简体中文"},
            {"zh-Hant", "繁體中文"},
        };
        std::vector<SupportedLanguage> languages;
        languages.reserve(std::size(entries));
        for (const auto &entry : entries)
            languages.push_back({QString::fromLatin1(entry[0]), QString::fromUtf8(entry[1])});
        return languages;
    }();
    return table;
}

const SupportedLanguage *findSupportedLanguage(const QString &code) {
    for (const SupportedLanguage &language : supportedLanguages())
        if (language.code == code) return &language;
    return nullptr;
}

AppLocale localeOfLanguageTag(const QString &code) {
    AppLocale locale;
    const QStringList parts = code.split(QLatin1Char('-'));
    locale.languageCode = parts.at(0);
    if (parts.size() > 1) {
        const QString &second = parts.at(1);
        const bool script = second.size() == 4 && second.at(0).isUpper();
        (script ? locale.scriptCode : locale.countryCode) = second;
    }
    return locale;
}

std::vector<AppLocale> buildSupportedLocales() {
    std::vector<AppLocale> locales;
    locales.reserve(supportedLanguages().size());
    locales.push_back(AppLocale{QStringLiteral("en"), QString(), QString()});
    for (const SupportedLanguage &language : supportedLanguages()) {
        if (language.code == QLatin1String("en")) continue;
        const qsizetype dash = language.code.indexOf(QLatin1Char('-'));
        AppLocale locale;
        locale.languageCode = dash < 0 ? language.code : language.code.left(dash);
        if (dash >= 0) locale.countryCode = language.code.mid(dash + 1);
        locales.push_back(std::move(locale));
    }
    return locales;
}

}  // namespace korvella
