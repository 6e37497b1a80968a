#include "core/locale_helpers.h"
#include "l10n/app_localizations.h"
#include "support/locale_scopes.h"

#include <gtest/gtest.h>

#include <set>

namespace locale_helpers_test {

using namespace korvella;
using korvella::test::AppLocaleScope;
using korvella::test::DeviceLocaleScope;

TEST(AppLocaleFacts, EnUsUntilTheRootViewSetsOne) {
    EXPECT_EQ(returnCurrentLocale(), QStringLiteral("en_US"));
    EXPECT_EQ(returnCurrentBaseLocale(), QStringLiteral("en"));
    AppLocaleScope app(QStringLiteral("zh_Hant_TW"));
    EXPECT_EQ(returnCurrentLocale(), QStringLiteral("zh_Hant_TW"));
    EXPECT_EQ(returnCurrentBaseLocale(), QStringLiteral("zh"));
}

TEST(AppLocaleFacts, ImperialProposedByTheNineteenCodesAnywhereInTheText) {
    for (const char *imperial : {"en_US", "en_GB", "es_PR", "en_GI", "my_MM", "en_LR", "xUSx"}) {
        EXPECT_TRUE(proposesImperialUnits(QString::fromLatin1(imperial))) << imperial;
    }
    // "ms" holds "MS" only in other case: case-sensitive.
    for (const char *metric : {"en_AU", "de_DE", "fr_CA", "ms", "en_us", ""}) {
        EXPECT_FALSE(proposesImperialUnits(QString::fromLatin1(metric))) << metric;
    }
}

TEST(AppLocaleFacts, ArabicCommaOnlyForArAndArSa) {
    const std::pair<const char *, const char *> cases[] = {
        {"ar", "\u060C"}, {"ar_SA", "\u060C"}, {"ar_EG", ","}, {"en_US", ","}, {"he", ","}};
    for (const auto &[locale, separator] : cases) {
        AppLocaleScope app(QString::fromLatin1(locale));
        EXPECT_EQ(getListSeparator(), QString::fromUtf8(separator)) << locale;
    }
}

TEST(DeviceLocaleFacts, SystemLocaleReducedToNumberFormattingData) {
    const std::pair<const char *, const char *> cases[] = {
        {"de_DE", "de_DE"},       {"en_US", "en_US"},   {"ars_SA", "ar"},  {"zh_Hant_TW", "zh_Hant_TW"},
        {"de_XX", "de"},          {"qq_ZZ", "en_US"},   {"C", "en_US"},    {"", "en_US"},
    };
    for (const auto &[device, expected] : cases) {
        DeviceLocaleScope scope(QString::fromLatin1(device));
        EXPECT_EQ(returnSystemLocale(), QString::fromLatin1(expected)) << device;
    }
}

TEST(DeviceLocaleFacts, CountryCodeIsTheSecondPartWhateverItIs) {
    const std::pair<const char *, const char *> cases[] = {
        {"en", ""}, {"en_US", "US"}, {"zh_Hant_TW", "Hant"}, {"", ""}};
    for (const auto &[device, expected] : cases) {
        DeviceLocaleScope scope(QString::fromLatin1(device));
        EXPECT_EQ(returnCurrentCountryCode(), QString::fromLatin1(expected)) << device;
    }
}

TEST(DeviceLocaleFacts, LocaleFromPlatformIsLanguageAndSecondPart) {
    {
        DeviceLocaleScope scope(QStringLiteral("pt_BR"));
        EXPECT_EQ(getLocaleFromPlatform(), (AppLocale{QStringLiteral("pt"), QString(), QStringLiteral("BR")}));
    }
    DeviceLocaleScope scope(QStringLiteral("fr"));
    EXPECT_EQ(getLocaleFromPlatform(), (AppLocale{QStringLiteral("fr"), QString(), QString()}));
}

TEST(DeviceLocaleFacts, DecimalSeparatorFollowsTheDeviceNotTheApp) {
    AppLocaleScope app(QStringLiteral("en_US"));
    const std::pair<const char *, const char *> cases[] = {
        {"en_US", "."}, {"de_DE", ","}, {"fr_FR", ","}, {"de_XX", ","}, {"qq_ZZ", "."}, {"ars_SA", "\u066B"}};
    for (const auto &[device, expected] : cases) {
        DeviceLocaleScope scope(QString::fromLatin1(device));
        EXPECT_EQ(getDecimalSeparator(), QString::fromUtf8(expected)) << device;
    }
}

TEST(DateNames, EveryBaseLanguageOfTheCatalogueHasShortAndNarrowNames) {
    std::set<QString> languages;
    for (const auto &c : l10n::kCatalogueLocales) languages.insert(QString::fromUtf16(c.language));
    ASSERT_EQ(languages.size(), 32u);
    for (const QString &language : languages) {
        const QStringList shortDays = shortWeekdayNames(language);
        const QStringList narrowDays = narrowWeekdayNames(language);
        const QStringList narrowMonths = narrowMonthNames(language);
        ASSERT_EQ(shortDays.size(), 7) << language.toStdString();
        ASSERT_EQ(narrowDays.size(), 7) << language.toStdString();
        ASSERT_EQ(narrowMonths.size(), 12) << language.toStdString();
        for (const QString &n : shortDays + narrowDays + narrowMonths) EXPECT_FALSE(n.isEmpty()) << language.toStdString();
    }
    EXPECT_EQ(shortWeekdayNames(QStringLiteral("en")).first(), QStringLiteral("Sun"));
    EXPECT_EQ(narrowWeekdayNames(QStringLiteral("en")).last(), QStringLiteral("S"));
    EXPECT_EQ(narrowMonthNames(QStringLiteral("en")).first(), QStringLiteral("J"));
    EXPECT_EQ(shortWeekdayNames(QStringLiteral("de")).at(1), QStringLiteral("Mo."));
}

}  // namespace locale_helpers_test
