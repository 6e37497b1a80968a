#pragma once

// Locale facts. Two locales are in play:
//  - the app locale (l10n/translations.h: currentAppLocale), which the texts,
//    list separators, relative times and the default unit system follow;
//  - the device locale (core/device_locale.h), which number formatting and
//    the decimal separator follow.
// A locale text is its language, optional script and optional country joined
// by "_" ("en_US", "zh_Hant_TW"); its base is the part before the first "_".

#include "l10n/app_locale.h"

#include <QString>
#include <QStringList>

namespace korvella {

// The app locale's text; "en_US" until the root view sets it.
QString returnCurrentLocale();
// The part of returnCurrentLocale() before the first "_" ("en").
QString returnCurrentBaseLocale();
// The device locale reduced to one the number-formatting data has: "ars_*"
// becomes "ar"; a text the data lacks becomes its first "_"-part when the data
// has that, else "en_US".
QString returnSystemLocale();
// The second "_"-part of the device locale's name ("Hant" for "zh_Hant_TW",
// a script being a part like any other); empty when there is none.
QString returnCurrentCountryCode();
// Language = the first "_"-part of the device locale's name, country = the
// second part when there is one (no script).
AppLocale getLocaleFromPlatform();
// Whether a new user in this app locale is proposed imperial units: the text
// contains, case-sensitively and anywhere, one of the 19 codes of the
// imperial regions ("US", "LR", "MM", "BS", ... "GS"), so "en_GB" does.
bool proposesImperialUnits(const QString &localeText);
// The separator between the items of a list joined for display (callers add
// the blank): "،" for the app locales "ar" and "ar_SA", else ",".
QString getListSeparator();
// The decimal separator of returnSystemLocale(), else of its first
// "_"-part, else of "en".
QString getDecimalSeparator();

// Day and month names of a language from the CLDR date-formatting data: the
// abbreviated ("Sun") and one-letter ("S") weekday names, Sunday first, and
// the one-letter month names, January first. Empty entries where the data
// has none.
QStringList shortWeekdayNames(const QString &language);
QStringList narrowWeekdayNames(const QString &language);
QStringList narrowMonthNames(const QString &language);

}  // namespace korvella
