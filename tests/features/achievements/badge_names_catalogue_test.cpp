// In every locale of the app the badge names that repeat a general word are
// that word: "Consistency" and "Century" read the same on the badge as
// elsewhere.

#include "l10n/supported_locales.h"
#include "l10n/translations.h"

#include <gtest/gtest.h>

namespace korvella::test::badge_names_catalogue_test {

namespace {

TEST(BadgeNamesCatalogueTest, ConsistencyAndCenturyMatchTheirBadgesInEveryLocale) {
    const auto locales = buildSupportedLocales();
    ASSERT_EQ(locales.size(), 48u);
    for (const AppLocale &locale : locales) {
        const AppLocalizations l = lookupAppLocalizations(locale);
        const std::string name = (locale.languageCode + QLatin1Char('_') + locale.countryCode).toStdString();
        EXPECT_EQ(l.badgeConsistency(), l.consistency()) << name;
        EXPECT_EQ(l.badgeCentury(), l.century()) << name;
    }
}

}  // namespace

}  // namespace korvella::test::badge_names_catalogue_test
