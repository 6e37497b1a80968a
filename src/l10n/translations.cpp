#include "l10n/translations.h"

#include "l10n/translations_changes.h"

namespace korvella {

namespace {

constinit AppLocalizations current = AppLocalizationsEnUs();

AppLocale &appLocale() {
    static AppLocale locale{QStringLiteral("en"), QString(), QStringLiteral("US")};
    return locale;
}

const l10n::CatalogueLocale *find(QStringView language, QStringView country, QStringView script) {
    for (const l10n::CatalogueLocale &c : l10n::kCatalogueLocales)
        if (language == QStringView(c.language) && country == QStringView(c.country) &&
            script == QStringView(c.script))
            return &c;
    return nullptr;
}

}  // namespace

AppLocalizations lookupAppLocalizations(const AppLocale &locale) {
    const AppLocale l = locale.canonical();
    const l10n::CatalogueLocale *found = nullptr;
    if (!l.scriptCode.isEmpty()) found = find(l.languageCode, u"", l.scriptCode);
    if (!found && !l.countryCode.isEmpty()) found = find(l.languageCode, l.countryCode, u"");
    if (!found) found = find(l.languageCode, u"", u"");
    if (!found) {
        throw UnsupportedLocaleError(
            QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". This is "
                           "likely an issue with the localizations generation tool. Please report this "
                           "problem with a reproducible sample and the generator configuration that was used.")
                .arg(l.toString())
                .toStdString());
    }
    return AppLocalizations(*found->data);
}

bool isSupportedLocale(const AppLocale &locale) {
    return find(canonicalLanguageCode(locale.languageCode), u"", u"") != nullptr;
}

const AppLocalizations &Translations() noexcept { return current; }

namespace {

// Replaces the catalogue and, when given, the locale, between aboutToChange
// and changed: a text read under the former language is read with the former
// locale too. The locale alone changes silently when the catalogue stays.
void replaceCatalogue(const AppLocalizations &catalogue, const AppLocale *locale) {
    if (catalogue == current) {
        if (locale) appLocale() = *locale;
        return;
    }
    Q_EMIT translationsChanges().aboutToChange();
    current = catalogue;
    if (locale) appLocale() = *locale;
    Q_EMIT translationsChanges().changed();
}

}  // namespace

void setTranslations(const AppLocalizations &catalogue) noexcept { replaceCatalogue(catalogue, nullptr); }

const AppLocale &currentAppLocale() noexcept { return appLocale(); }

void setAppLocale(const AppLocale &locale) {
    replaceCatalogue(lookupAppLocalizations(locale), &locale);
}

TranslationsChanges &translationsChanges() {
    static TranslationsChanges changes;
    return changes;
}

}  // namespace korvella
