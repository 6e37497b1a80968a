#pragma once

// Count texts of the history screens: the catalogue message with the count
// as its plural count and as the number written by the integer formatter.

#include "core/number_formatters.h"
#include "l10n/translations.h"

namespace korvella {

inline QString historyCountText(QString (AppLocalizations::*message)(qint64, const QString &) const, int count) {
    return (Translations().*message)(count, integerNumberFormatter().format(static_cast<long long>(count)));
}

}  // namespace korvella
