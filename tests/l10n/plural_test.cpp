// Plural selection: explicit zero, one and two forms first, then the CLDR
// category of the catalogue's locale, then the other form.
#include "l10n/app_localizations.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

namespace korvella::plural_test {
namespace {

using namespace Qt::StringLiterals;
using l10n::PluralForm;

struct EnglishCase {
    const char *name;
    QString (*build)(const AppLocalizations &);
    const char16_t *expected;
};
void PrintTo(const EnglishCase &c, std::ostream *os) { *os << c.name; }

const EnglishCase kEnglish[] = {
    {"SetOne", [](const AppLocalizations &l) { return l.setCount(1, u"1"_s); }, u"1 set"},
    {"SetZeroFormShowsItsText", [](const AppLocalizations &l) { return l.setCount(0, u"0"_s); }, u"0 sets"},
    {"SetThree", [](const AppLocalizations &l) { return l.setCount(3, u"3"_s); }, u"3 sets"},
    {"SetNegativeOne", [](const AppLocalizations &l) { return l.setCount(-1, u"-1"_s); }, u"-1 sets"},
    {"RepsShowTheTextNotTheCount", [](const AppLocalizations &l) { return l.repCount(1000, u"1,000"_s); },
     u"1,000 reps"},
    {"RecordsZeroForm",
     [](const AppLocalizations &l) { return l.personal_records_broken_count(0, u"zero"_s); },
     u"0 Personal Records Broken"},
    {"RecordsOneForm",
     [](const AppLocalizations &l) { return l.personal_records_broken_count(1, u"one"_s); },
     u"1 Personal Record Broken"},
    {"RecordsTwo", [](const AppLocalizations &l) { return l.personal_records_broken_count(2, u"2"_s); },
     u"2 Personal Records Broken"},
    {"RecordsTwentyOne", [](const AppLocalizations &l) { return l.personal_records_broken_count(21, u"21"_s); },
     u"21 Personal Records Broken"},
    {"PhotosZeroWithoutZeroForm", [](const AppLocalizations &l) { return l.importPhotos(0); }, u"Import 0 Photos"},
    {"PhotosOne", [](const AppLocalizations &l) { return l.importPhotos(1); }, u"Import 1 Photo"},
    {"PhotosFive", [](const AppLocalizations &l) { return l.importPhotos(5); }, u"Import 5 Photos"},
    {"LapsWholeRealIsOne", [](const AppLocalizations &l) { return l.lapCount(u"1"_s, 1.0); }, u"1 lap"},
    {"LapsWholeRealIsZero", [](const AppLocalizations &l) { return l.lapCount(u"0"_s, 0.0); }, u"0 laps"},
    {"LapsFraction", [](const AppLocalizations &l) { return l.lapCount(u"1.5"_s, 1.5); }, u"1.5 laps"},
    {"LapsNearOne", [](const AppLocalizations &l) { return l.lapCount(u"1"_s, 1.0000001); }, u"1 laps"},
};

class EnglishPlural : public ::testing::TestWithParam<EnglishCase> {};

TEST_P(EnglishPlural, ChoosesForm) {
    EXPECT_EQ(GetParam().build(AppLocalizationsEn()), QStringView(GetParam().expected));
}
INSTANTIATE_TEST_SUITE_P(Table, EnglishPlural, ::testing::ValuesIn(kEnglish),
                         [](const auto &info) { return std::string(info.param.name); });

// The selection for any locale name and set of forms, on a locale of its own
// (the rules are read from the name alone).
struct SelectionCase {
    const char *name;
    const char16_t *locale;
    std::variant<qint64, double> count;
    const char *forms;  // letters of the forms the message has: z o t f m (other always)
    PluralForm expected;
};
void PrintTo(const SelectionCase &c, std::ostream *os) { *os << c.name; }

const SelectionCase kSelection[] = {
    {"EnglishTwentyOne", u"en", qint64(21), "zo", PluralForm::Other},
    {"NegativeCountIsOther", u"en", qint64(-1), "zo", PluralForm::Other},
    {"ExactTwoWhenPresent", u"en", qint64(2), "ot", PluralForm::Two},
    {"OneWithoutOneFormIsOther", u"en", qint64(1), "z", PluralForm::Other},
    {"FrenchZeroIsOneByRules", u"fr", qint64(0), "o", PluralForm::One},
    {"FrenchZeroFormFirst", u"fr", qint64(0), "zo", PluralForm::Zero},
    {"FrenchFractionIsOneByRules", u"fr", 1.5, "zo", PluralForm::One},
    {"FrenchMillionWithoutManyForm", u"fr", qint64(1000000), "zo", PluralForm::Other},
    {"FrenchMillionWithManyForm", u"fr", qint64(1000000), "zom", PluralForm::Many},
    {"RegionFallsBackToLanguage", u"fr_CA", qint64(0), "o", PluralForm::One},
    {"RegionHasItsOwnRules", u"pt_PT", qint64(0), "o", PluralForm::Other},
    {"BrazilianZeroIsOne", u"pt_BR", qint64(0), "o", PluralForm::One},
    {"RomanianFewWithoutFewForm", u"ro", qint64(2), "zo", PluralForm::Other},
    {"RomanianFew", u"ro", qint64(19), "zof", PluralForm::Few},
    {"RussianOne", u"ru", qint64(21), "ofm", PluralForm::One},
    {"RussianTwentyTwoIsFew", u"ru", qint64(22), "zofm", PluralForm::Few},
    {"RussianFew", u"ru", qint64(22), "ofm", PluralForm::Few},
    {"RussianMany", u"ru", qint64(25), "ofm", PluralForm::Many},
    {"RussianFractionOther", u"ru", 2.5, "ofm", PluralForm::Other},
    {"ArabicZeroCategoryWithoutZeroForm", u"ar", qint64(0), "otf", PluralForm::Other},
    {"ArabicFew", u"ar", qint64(3), "ztfm", PluralForm::Few},
    {"TwoCategoryFallsBackToFew", u"sl", qint64(102), "of", PluralForm::Few},
    {"TwoCategoryUsesTwo", u"sl", qint64(102), "otf", PluralForm::Two},
    {"ZeroCategory", u"lv", qint64(10), "zo", PluralForm::Zero},
    {"UnknownLanguageIsOther", u"xx", qint64(1), "", PluralForm::Other},
    {"UnknownLanguageOneForm", u"xx", qint64(1), "o", PluralForm::One},
    {"ChineseHasOnlyOther", u"zh_Hant", qint64(5), "zo", PluralForm::Other},
    // Consequences the Romance catalogues rely on: counts and fractions in the
    // languages whose one category holds 0 and fractions below 2, against those
    // whose one is exactly 1.
    {"PortugueseTwo", u"pt", qint64(2), "zo", PluralForm::Other},
    {"PortugueseFive", u"pt", qint64(5), "zo", PluralForm::Other},
    {"BrazilianTwentyOne", u"pt_BR", qint64(21), "zo", PluralForm::Other},
    {"SpanishMillionMany", u"es", qint64(1000000), "zom", PluralForm::Many},
    {"CatalanMillionWithoutManyForm", u"ca", qint64(1000000), "zo", PluralForm::Other},
    {"FrenchHalfIsOne", u"fr", 0.5, "zo", PluralForm::One},
    {"FrenchOneAndAQuarterIsOne", u"fr", 1.25, "zo", PluralForm::One},
    {"FrenchTwoAndAHalfIsOther", u"fr", 2.5, "zo", PluralForm::Other},
    {"PortugueseHalfIsOne", u"pt", 0.5, "zo", PluralForm::One},
    {"BrazilianOneAndAHalfIsOne", u"pt_BR", 1.5, "zo", PluralForm::One},
    {"CatalanHalfIsOther", u"ca", 0.5, "zo", PluralForm::Other},
    {"SpanishOneAndAHalfIsOther", u"es", 1.5, "zo", PluralForm::Other},
    {"ItalianOneAndAQuarterIsOther", u"it", 1.25, "zo", PluralForm::Other},
    {"PortugalHalfIsOther", u"pt_PT", 0.5, "zo", PluralForm::Other},
    {"RomanianHalfIsFew", u"ro", 0.5, "zof", PluralForm::Few},
    // Danish: a fraction below 2 is one.
    {"DanishHalfIsOne", u"da", 0.5, "zo", PluralForm::One},
    {"DanishOneAndThreeQuartersIsOne", u"da", 1.75, "zo", PluralForm::One},
    // Central and Eastern Europe: 21 and 22, a fraction in Croatian, the years
    // of an age.
    {"CroatianTwentyOneIsOne", u"hr", qint64(21), "zofm", PluralForm::One},
    {"UkrainianTwentyOneIsOne", u"uk", qint64(21), "zofm", PluralForm::One},
    {"CzechTwentyOneIsOther", u"cs", qint64(21), "zofm", PluralForm::Other},
    {"SlovakTwentyOneIsOther", u"sk", qint64(21), "zofm", PluralForm::Other},
    {"GreekTwentyOneIsOther", u"el", qint64(21), "zo", PluralForm::Other},
    {"HungarianTwentyOneIsOther", u"hu", qint64(21), "zo", PluralForm::Other},
    {"PolishTwentyOneIsMany", u"pl", qint64(21), "zofm", PluralForm::Many},
    {"PolishTwentyTwoIsFew", u"pl", qint64(22), "zofm", PluralForm::Few},
    {"CroatianTwentyTwoIsFew", u"hr", qint64(22), "zofm", PluralForm::Few},
    {"CzechTwentyTwoIsOther", u"cs", qint64(22), "zofm", PluralForm::Other},
    {"CroatianTwoPointOneIsOne", u"hr", 2.1, "zof", PluralForm::One},
    {"CzechYearsFew", u"cs", qint64(3), "zofm", PluralForm::Few},
    {"CzechFractionMany", u"cs", 1.5, "zofm", PluralForm::Many},
    {"PolishYearsFew", u"pl", qint64(4), "zofm", PluralForm::Few},
    {"PolishYearsMany", u"pl", qint64(5), "zofm", PluralForm::Many},
    {"SlovakYearsFew", u"sk", qint64(4), "zofm", PluralForm::Few},
    {"SlovakFractionMany", u"sk", 0.5, "zofm", PluralForm::Many},
    {"UkrainianYearsFew", u"uk", qint64(3), "zofm", PluralForm::Few},
    {"UkrainianYearsMany", u"uk", qint64(5), "zofm", PluralForm::Many},
    // Arabic and Hebrew.
    {"ArabicTwo", u"ar", qint64(2), "zotfm", PluralForm::Two},
    {"ArabicThreeIsFew", u"ar", qint64(3), "zotfm", PluralForm::Few},
    {"ArabicElevenIsMany", u"ar", qint64(11), "zotfm", PluralForm::Many},
    {"ArabicHundredIsOther", u"ar", qint64(100), "zotfm", PluralForm::Other},
    {"HebrewTwo", u"he", qint64(2), "zot", PluralForm::Two},
    {"HebrewTwoWithoutTwoForm", u"he", qint64(2), "zo", PluralForm::Other},
    // East Asian languages: every count but 0 and 1 is other.
    {"JapaneseTwo", u"ja", qint64(2), "zo", PluralForm::Other},
    {"KoreanTwentyOne", u"ko", qint64(21), "zofm", PluralForm::Other},
    {"ChineseMillion", u"zh", qint64(1000000), "zofm", PluralForm::Other},
    {"ChineseFraction", u"zh_Hans", 1.5, "zofm", PluralForm::Other},
    {"HugeIntegerCount", u"en", qint64(9000000000000000000), "zo", PluralForm::Other},
    {"NaNIsOther", u"en", std::numeric_limits<double>::quiet_NaN(), "zo", PluralForm::Other},
};

class PluralSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(PluralSelection, ChoosesForm) {
    const SelectionCase &c = GetParam();
    const QStringView name(c.locale);
    const l10n::LocaleData data{c.locale, name.size(), 0, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr};
    bool present[6] = {};
    present[int(PluralForm::Other)] = true;
    for (const char *f = c.forms; *f; ++f) {
        switch (*f) {
        case 'z': present[int(PluralForm::Zero)] = true; break;
        case 'o': present[int(PluralForm::One)] = true; break;
        case 't': present[int(PluralForm::Two)] = true; break;
        case 'f': present[int(PluralForm::Few)] = true; break;
        case 'm': present[int(PluralForm::Many)] = true; break;
        }
    }
    const PluralForm got = std::visit([&](auto n) { return l10n::choosePluralForm(data, n, present); }, c.count);
    EXPECT_EQ(int(got), int(c.expected));
}
INSTANTIATE_TEST_SUITE_P(Table, PluralSelection, ::testing::ValuesIn(kSelection),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvella::plural_test
