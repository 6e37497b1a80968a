// Choosing a catalogue for a locale, the delegate and the current catalogue.
#include "l10n/app_localizations_delegate.h"
#include "l10n/translations.h"
#include "support/qt_printers.h"

#include <QLocale>

#include <optional>

#include <gtest/gtest.h>

#include <functional>

namespace korvella::lookup_test {
namespace {

using namespace Qt::StringLiterals;

struct LookupCase {
    const char *name;
    const char16_t *language;
    const char16_t *script;
    const char16_t *country;
    const char16_t *expected;  // the catalogue's locale name; nullptr: unsupported
};
void PrintTo(const LookupCase &c, std::ostream *os) { *os << c.name; }

const LookupCase kLookups[] = {
    {"EnglishBritain", u"en", u"", u"GB", u"en_GB"},
    {"EnglishUnitedStates", u"en", u"", u"US", u"en_US"},
    {"EnglishAustralia", u"en", u"", u"AU", u"en_AU"},
    {"EnglishCanada", u"en", u"", u"CA", u"en_CA"},
    {"EnglishNewZealandIsBase", u"en", u"", u"NZ", u"en"},
    {"EnglishNoCountryIsBase", u"en", u"", u"", u"en"},
    {"EnglishScriptIgnored", u"en", u"Latn", u"GB", u"en_GB"},
    {"DeprecatedCountryEastGermany", u"de", u"", u"DD", u"de_DE"},
    {"DeprecatedCountryFranceMetropolitan", u"fr", u"", u"FX", u"fr_FR"},
    {"DeprecatedHebrew", u"iw", u"", u"", u"he"},
    {"DeprecatedHebrewWithCountry", u"iw", u"", u"IL", u"he"},
    {"DeprecatedIndonesian", u"in", u"", u"", u"id"},
    {"DeprecatedMoldavian", u"mo", u"", u"", u"ro"},
    {"DeprecatedMoldavianWithCountry", u"mo", u"", u"MD", u"ro"},
    {"ChineseTraditionalScript", u"zh", u"Hant", u"", u"zh_Hant"},
    {"ChineseSimplifiedScript", u"zh", u"Hans", u"", u"zh_Hans"},
    {"ChineseScriptBeforeCountry", u"zh", u"Hant", u"TW", u"zh_Hant"},
    {"ChineseTaiwanWithoutScriptIsBase", u"zh", u"", u"TW", u"zh"},
    {"ChineseScriptTextAsCountryIsBase", u"zh", u"", u"Hans", u"zh"},
    {"ScriptVariantOnlyForChinese", u"en", u"Hant", u"", u"en"},
    {"ArabicEgypt", u"ar", u"", u"EG", u"ar_EG"},
    {"ArabicEmiratesIsBase", u"ar", u"", u"AE", u"ar"},
    {"PortugueseBrazil", u"pt", u"", u"BR", u"pt_BR"},
    {"PortugueseAngolaIsBase", u"pt", u"", u"AO", u"pt"},
    {"SpanishLowerCaseCountryIsBase", u"es", u"", u"es", u"es"},
    {"SpanishMexico", u"es", u"", u"MX", u"es_MX"},
    {"CatalanAndorraIsBase", u"ca", u"", u"AD", u"ca"},
    {"NetherlandsVariant", u"nl", u"", u"NL", u"nl_NL"},
    {"CountryVariantOfAnotherLanguage", u"nl", u"", u"DE", u"nl"},
    {"Norwegian", u"no", u"", u"NO", u"no"},
    {"NorwegianBokmalUnsupported", u"nb", u"", u"NO", nullptr},
    {"DeprecatedYiddishStaysUnsupported", u"ji", u"", u"", nullptr},
    {"UpperCaseLanguageUnsupported", u"EN", u"", u"US", nullptr},
    {"EmptyLanguageUnsupported", u"", u"", u"", nullptr},
};

class Lookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, ChoosesCatalogue) {
    const LookupCase &c = GetParam();
    const AppLocale locale{QString::fromUtf16(c.language), QString::fromUtf16(c.script),
                           QString::fromUtf16(c.country)};
    EXPECT_EQ(isSupportedLocale(locale), c.expected != nullptr);
    if (c.expected) {
        EXPECT_EQ(lookupAppLocalizations(locale).localeName(), QStringView(c.expected));
    } else {
        EXPECT_THROW(lookupAppLocalizations(locale), UnsupportedLocaleError);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, Lookup, ::testing::ValuesIn(kLookups),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Lookup, SupportLooksAtTheLanguageOnly) {
    EXPECT_TRUE(isSupportedLocale({u"en"_s, {}, u"ZA"_s}));
    EXPECT_TRUE(isSupportedLocale({u"pt"_s, {}, u"AO"_s}));
    EXPECT_TRUE(isSupportedLocale({u"zh"_s, {}, u"TW"_s}));
    EXPECT_FALSE(isSupportedLocale({u"nb"_s, {}, {}}));
}

TEST(Lookup, UnsupportedLanguageFailsWithTheCanonicalLocaleInItsText) {
    const QString start =
        u"AppLocalizations.delegate failed to load unsupported locale \"%1\". "
        u"This is likely an issue with the localizations generation tool. "_s;
    for (auto [locale, shown] : {std::pair{AppLocale{u"xx"_s, {}, u"YY"_s}, u"xx_YY"_s},
                                 std::pair{AppLocale{u"nb"_s, {}, {}}, u"nb"_s},
                                 std::pair{AppLocale{u"jw"_s, {}, u"ZR"_s}, u"jv_CD"_s}}) {
        try {
            lookupAppLocalizations(locale);
            ADD_FAILURE() << "no error for " << shown.toStdString();
        } catch (const UnsupportedLocaleError &e) {
            const QString text = QString::fromStdString(e.what());
            EXPECT_TRUE(text.startsWith(start.arg(shown))) << e.what();
            EXPECT_GT(text.size(), start.arg(shown).size()) << "the closing sentence is missing";
        }
    }
}

TEST(Lookup, DeprecatedCodesAreReplaced) {
    const std::pair<QString, QString> languages[] = {
        {u"in"_s, u"id"_s}, {u"iw"_s, u"he"_s}, {u"ji"_s, u"yi"_s}, {u"jw"_s, u"jv"_s}, {u"mo"_s, u"ro"_s},
        {u"tlw"_s, u"weo"_s}, {u"aam"_s, u"aas"_s}, {u"en"_s, u"en"_s}, {u"no"_s, u"no"_s},
        {u"nb"_s, u"nb"_s}, {u"scr"_s, u"scr"_s}, {u"IW"_s, u"IW"_s}};
    for (const auto &[from, to] : languages) EXPECT_EQ(canonicalLanguageCode(from), to) << from.toStdString();
    const std::pair<QString, QString> countries[] = {
        {u"BU"_s, u"MM"_s}, {u"DD"_s, u"DE"_s}, {u"FX"_s, u"FR"_s}, {u"TP"_s, u"TL"_s},
        {u"YD"_s, u"YE"_s}, {u"ZR"_s, u"CD"_s}, {u"GB"_s, u"GB"_s}, {u"dd"_s, u"dd"_s}};
    for (const auto &[from, to] : countries) EXPECT_EQ(canonicalCountryCode(from), to) << from.toStdString();
}

TEST(AppLocale, ReadsNamesAndQtLocales) {
    EXPECT_EQ(AppLocale::fromName(u"en"), (AppLocale{u"en"_s, {}, {}}));
    EXPECT_EQ(AppLocale::fromName(u"en_US"), (AppLocale{u"en"_s, {}, u"US"_s}));
    EXPECT_EQ(AppLocale::fromName(u"zh-Hant-TW"), (AppLocale{u"zh"_s, u"Hant"_s, u"TW"_s}));
    EXPECT_EQ(AppLocale::fromName(u"es_419"), (AppLocale{u"es"_s, {}, u"419"_s}));
    EXPECT_EQ(AppLocale::fromQLocale(QLocale(QLocale::German, QLocale::Germany)),
              (AppLocale{u"de"_s, u"Latn"_s, u"DE"_s}));
    EXPECT_EQ(lookupAppLocalizations(AppLocale::fromQLocale(QLocale(QLocale::Chinese, QLocale::Taiwan))).localeName(),
              u"zh_Hant");
    EXPECT_EQ((AppLocale{u"en"_s, u"Latn"_s, u"GB"_s}).toString(), u"en_GB");
}

TEST(Translations, AnswersAmericanEnglishUntilSetAndFollowsChanges) {
    const AppLocalizations &current = Translations();
    EXPECT_EQ(current.localeName(), u"en_US");
    EXPECT_EQ(current.millilitre(), u"milliliter");
    setTranslations(AppLocalizationsEnGb());
    EXPECT_EQ(current.localeName(), u"en_GB");  // the same reference shows the new language
    EXPECT_EQ(Translations().pushUps(), u"Press-ups");
    setTranslations(AppLocalizationsEnUs());
    EXPECT_EQ(&Translations(), &current);
}

// A message bound to a copy of its catalogue is a function value: it gives what
// the call gives, and it keeps answering from that catalogue after the current
// one changes (every locale answers this key in English until its data lands, so
// the texts agree; the catalogues do not).
TEST(Translations, BoundMessageIsAValueOfItsCatalogue) {
    const auto reach = std::bind_front(&AppLocalizations::goalReachDate, Translations());
    const QString expected = AppLocalizationsEnUs().goalReachDate(u"12 March"_s);
    EXPECT_EQ(reach(u"12 March"_s), expected);
    EXPECT_EQ(reach(u"12 March"_s), u"At this rate, you'll reach your goal by 12 March");
    setTranslations(AppLocalizationsDe());
    EXPECT_EQ(Translations().localeName(), u"de");
    EXPECT_EQ(reach(u"12 March"_s), expected);
    const auto reachInGerman = std::bind_front(&AppLocalizations::goalReachDate, Translations());
    setTranslations(AppLocalizationsEnUs());
    EXPECT_EQ(reachInGerman(qint64(2027)), AppLocalizationsDe().goalReachDate(qint64(2027)));
}

// A plain text read by its name, in a language and in a variant class.
TEST(Catalogue, PlainTextByName) {
    EXPECT_EQ(AppLocalizationsEn().plainText("abs"), std::optional(u"Abs"_s));
    EXPECT_EQ(AppLocalizationsFrCa().plainText("abs"), AppLocalizationsFrCa().abs());
    EXPECT_EQ(AppLocalizationsEnGb().plainText("cancel"), std::optional(u"Cancel"_s));
    EXPECT_EQ(AppLocalizationsEn().plainText("abz"), std::nullopt);
    EXPECT_EQ(AppLocalizationsEn().plainText("goalReachDate"), std::nullopt) << "a message has no plain text";
}

TEST(AppLocalizationsDelegate, LoadsAtOnceAndNeverReloads) {
    const AppLocalizationsDelegate delegate;
    EXPECT_TRUE(delegate.isSupported({u"en"_s, {}, u"ZA"_s}));
    EXPECT_FALSE(delegate.isSupported({u"nb"_s, {}, {}}));
    auto task = delegate.load({u"de"_s, {}, u"DD"_s});
    ASSERT_TRUE(task.isReady());
    std::optional<AppLocalizations> loaded;
    task.then([&](AppLocalizations l) { loaded = l; });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->localeName(), u"de_DE");
    EXPECT_FALSE(delegate.shouldReload(AppLocalizationsDelegate()));
}

}  // namespace
}  // namespace korvella::lookup_test
