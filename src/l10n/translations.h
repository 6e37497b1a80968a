#pragma once
// Choosing the message catalogue for a locale, and the app-wide current catalogue.
#include "l10n/app_locale.h"
#include "l10n/app_localizations.h"

#include <stdexcept>

namespace korvella {

// The catalogue asked for a language it has no class for.
class UnsupportedLocaleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The catalogue for a locale, after canonicalising its codes: "zh" with script
// "Hans"/"Hant" gives its script variant; a language with a country variant for
// the country (ar_EG, ar_SA, de_DE, en_AU, en_CA, en_GB, en_US, es_ES, es_MX,
// fr_CA, fr_FR, nl_NL, pt_BR, pt_PT) gives that variant; otherwise the language's
// base catalogue. Throws UnsupportedLocaleError for a language outside the 32
// base languages.
AppLocalizations lookupAppLocalizations(const AppLocale &locale);
// Whether the locale's canonical language is one of the 32 base languages.
bool isSupportedLocale(const AppLocale &locale);

// The current catalogue: every text outside view construction is read through
// it, at the moment it is shown. Until the app frame sets one it is en_US. The
// reference stays valid for the life of the process and follows later changes,
// which translationsChanges() (l10n/translations_changes.h) announces. UI thread.
const AppLocalizations &Translations() noexcept;
void setTranslations(const AppLocalizations &catalogue) noexcept;

// The app locale: the locale the app's texts are shown in, as the root view
// resolved it from the user's language (en_US until it is set). Locale texts,
// list separators, relative times and the default unit system follow it.
const AppLocale &currentAppLocale() noexcept;
// Sets the app locale and the catalogue that answers for it (throws
// UnsupportedLocaleError, changing nothing, for a language outside the 32).
void setAppLocale(const AppLocale &locale);

}  // namespace korvella
