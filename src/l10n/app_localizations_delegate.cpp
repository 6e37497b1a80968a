#include "l10n/app_localizations_delegate.h"

namespace korvella {

QCoro::Task<AppLocalizations> AppLocalizationsDelegate::load(AppLocale locale) const {
    co_return lookupAppLocalizations(locale);
}

}  // namespace korvella
