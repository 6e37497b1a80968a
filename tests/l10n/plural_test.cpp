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
