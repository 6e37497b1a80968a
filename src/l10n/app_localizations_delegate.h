#pragma once
// What the app frame installs to get the catalogue for its resolved locale.
#include "l10n/translations.h"

#include <QCoro/QCoroTask>

namespace korvella {

class AppLocalizationsDelegate {
public:
    // True when the locale's canonical language is one of the 32 base languages
    // (the country and script are not looked at).
    bool isSupported(const AppLocale &locale) const { return isSupportedLocale(locale); }
    // The catalogue for the locale, already complete when returned: loading never waits.
    QCoro::Task<AppLocalizations> load(AppLocale locale) const;
    // Replacing the delegate never reloads the catalogue.
    bool shouldReload(const AppLocalizationsDelegate &) const { return false; }
};

}  // namespace korvella
