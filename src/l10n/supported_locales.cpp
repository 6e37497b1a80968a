#include "l10n/supported_locales.h"

#include <array>

namespace korvella {

namespace {
constexpr std::array kCodes{
    "ar", "ar-SA", "ar-EG", "ca", "cs", "da", "de", "de-DE", "el", "en-AU", "en-CA", "en-GB",
    "en-US", "es", "es-ES", "es-MX", "fi", "fr", "fr-CA", "fr-FR", "he", "hi", "hr", "hu",
    "id", "it", "ja", "ko", "ms", "nl", "nl-NL", "no", "pl", "pt", "pt-BR", "pt-PT",
    "ro", "ru", "sk", "sv", "th", "tr", "uk", "vi", "zh", "zh-Hans", "zh-Hant"};
}  // namespace

std::vector<AppLocale> buildSupportedLocales() {
    std::vector<AppLocale> locales;
    locales.reserve(kCodes.size() + 1);
    locales.push_back(AppLocale{QStringLiteral("en"), QString(), QString()});
    for (const char *code : kCodes) {
        const QString text = QString::fromLatin1(code);
        const qsizetype dash = text.indexOf(QLatin1Char('-'));
        AppLocale locale;
        locale.languageCode = dash < 0 ? text : text.left(dash);
        if (dash >= 0) locale.countryCode = text.mid(dash + 1);
        locales.push_back(std::move(locale));
    }
    return locales;
}

}  // namespace korvella
