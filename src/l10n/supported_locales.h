#pragma once

// The locales the app offers, in their fixed order.

#include "l10n/app_locale.h"

#include <vector>

namespace korvella {

// "en" first, then one locale per code of the app's list ("ar", "ar-SA", ...
// "zh-Hans", "zh-Hant"): the language is the part before "-", the country the
// part after it (empty without "-"). "zh-Hans" and "zh-Hant" therefore carry
// their script in the country position. 48 in all.
std::vector<AppLocale> buildSupportedLocales();

}  // namespace korvella
