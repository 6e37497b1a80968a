// Counted texts as a reader sees them, read through the real catalogue and
// ICU's plural rules: for each language with more forms than one and other,
// the counts 0, 1, 2, 3, 5, 11, 21, 22 and 101 (and 1.5 where the language has
// a rule of its own for fractions), each with the text the grammar of the
// language asks for. The exact-count zero and one forms are read too.
#include "l10n/app_locale.h"
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <string>

namespace korvella::plural_cases_test {
namespace {

using namespace Qt::StringLiterals;

enum class Message { Day, Week, Set, Step, Exercise, Lap, Floor, Minute };

struct PluralCase {
    const char16_t *locale;
    Message message;
    double count;
    const char16_t *expected;
};

std::string nameOf(const PluralCase &c) {
    static const char *const kNames[] = {"day", "week", "set", "step", "exercise", "lap", "floor", "minute"};
    std::string count = QString::number(c.count).replace(u'.', u'_').toStdString();
    return QString::fromUtf16(c.locale).toStdString() + "_" + kNames[int(c.message)] + "_" + count;
}
void PrintTo(const PluralCase &c, std::ostream *os) { *os << nameOf(c); }

QString textOf(const AppLocalizations &l, Message m, double count) {
    const qint64 whole = qint64(count);
    const QString shown = QString::number(count);
    switch (m) {
        case Message::Day: return l.dayCount(whole, shown);
        case Message::Week: return l.week_count(whole, shown);
        case Message::Set: return l.setCount(whole, shown);
        case Message::Step: return l.stepCount(whole, shown);
        case Message::Exercise: return l.exercise_count(whole, shown);
        case Message::Lap: return l.lapCount(shown, count);
        case Message::Floor: return l.floorCount(shown, count);
        case Message::Minute: return l.minuteCount(whole, shown);
    }
    return {};
}

using M = Message;

const PluralCase kCases[] = {
    // Russian: 1, 21, 101 one; 2-4, 22 few; 0, 5-20 many; fractions other.
    {u"ru", M::Day, 0, u"0 дней"}, {u"ru", M::Day, 1, u"1 день"}, {u"ru", M::Day, 2, u"2 дня"},
    {u"ru", M::Day, 3, u"3 дня"}, {u"ru", M::Day, 5, u"5 дней"}, {u"ru", M::Day, 11, u"11 дней"},
    {u"ru", M::Day, 21, u"21 день"}, {u"ru", M::Day, 22, u"22 дня"}, {u"ru", M::Day, 101, u"101 день"},
    {u"ru", M::Week, 22, u"22 недели"}, {u"ru", M::Week, 12, u"12 недель"},
    {u"ru", M::Lap, 2, u"2 круга"}, {u"ru", M::Lap, 5, u"5 кругов"}, {u"ru", M::Lap, 1.5, u"1.5 круга"},
    // Ukrainian, the same categories.
    {u"uk", M::Set, 0, u"0 наборів"}, {u"uk", M::Set, 1, u"1 набір"}, {u"uk", M::Set, 2, u"2 набори"},
    {u"uk", M::Set, 3, u"3 набори"}, {u"uk", M::Set, 5, u"5 наборів"}, {u"uk", M::Set, 11, u"11 наборів"},
    {u"uk", M::Set, 21, u"21 набір"}, {u"uk", M::Set, 22, u"22 набори"}, {u"uk", M::Set, 101, u"101 набір"},
    {u"uk", M::Floor, 3, u"3 поверхи"}, {u"uk", M::Floor, 1.5, u"1.5 поверху"},
    // Polish: only 1 is one; 21 is many.
    {u"pl", M::Set, 0, u"0 zestawów"}, {u"pl", M::Set, 1, u"1 zestaw"}, {u"pl", M::Set, 2, u"2 zestawy"},
    {u"pl", M::Set, 3, u"3 zestawy"}, {u"pl", M::Set, 5, u"5 zestawów"}, {u"pl", M::Set, 11, u"11 zestawów"},
    {u"pl", M::Set, 21, u"21 zestawów"}, {u"pl", M::Set, 22, u"22 zestawy"}, {u"pl", M::Set, 101, u"101 zestawów"},
    {u"pl", M::Step, 5, u"5 kroków"}, {u"pl", M::Step, 24, u"24 kroki"},
    {u"pl", M::Lap, 1.5, u"1.5 okrążenia"},
    // Czech: 2-4 few, fractions many, 0 and 5 and more other.
    {u"cs", M::Set, 0, u"0 setů"}, {u"cs", M::Set, 1, u"1 set"}, {u"cs", M::Set, 2, u"2 sety"},
    {u"cs", M::Set, 3, u"3 sety"}, {u"cs", M::Set, 5, u"5 setů"}, {u"cs", M::Set, 11, u"11 setů"},
    {u"cs", M::Set, 21, u"21 setů"}, {u"cs", M::Set, 22, u"22 setů"}, {u"cs", M::Set, 101, u"101 setů"},
    {u"cs", M::Day, 4, u"4 dny"}, {u"cs", M::Lap, 1.5, u"1.5 kola"},
    // Slovak, the same categories.
    {u"sk", M::Day, 0, u"0 dní"}, {u"sk", M::Day, 1, u"1 deň"}, {u"sk", M::Day, 2, u"2 dni"},
    {u"sk", M::Day, 3, u"3 dni"}, {u"sk", M::Day, 5, u"5 dní"}, {u"sk", M::Day, 11, u"11 dní"},
    {u"sk", M::Day, 21, u"21 dní"}, {u"sk", M::Day, 22, u"22 dní"}, {u"sk", M::Day, 101, u"101 dní"},
    {u"sk", M::Minute, 5, u"5 minút"}, {u"sk", M::Minute, 3, u"3 minúty"}, {u"sk", M::Lap, 1.5, u"1.5 kola"},
    // Croatian: 1, 21, 101 one; 2-4, 22 few; the rest other.
    {u"hr", M::Exercise, 0, u"0 vježbi"}, {u"hr", M::Exercise, 1, u"1 vježba"},
    {u"hr", M::Exercise, 2, u"2 vježbe"}, {u"hr", M::Exercise, 3, u"3 vježbe"},
    {u"hr", M::Exercise, 5, u"5 vježbi"}, {u"hr", M::Exercise, 11, u"11 vježbi"},
    {u"hr", M::Exercise, 21, u"21 vježba"}, {u"hr", M::Exercise, 22, u"22 vježbe"},
    {u"hr", M::Exercise, 101, u"101 vježba"}, {u"hr", M::Minute, 2, u"2 minute"},
    // Romanian: 0, 2-19, 101-119 and fractions few; 20 and more take "de".
    {u"ro", M::Day, 0, u"0 zile"}, {u"ro", M::Day, 1, u"1 zi"}, {u"ro", M::Day, 2, u"2 zile"},
    {u"ro", M::Day, 3, u"3 zile"}, {u"ro", M::Day, 5, u"5 zile"}, {u"ro", M::Day, 11, u"11 zile"},
    {u"ro", M::Day, 20, u"20 de zile"}, {u"ro", M::Day, 21, u"21 de zile"}, {u"ro", M::Day, 22, u"22 de zile"},
    {u"ro", M::Day, 101, u"101 zile"}, {u"ro", M::Set, 100, u"100 de seturi"},
    {u"ro", M::Lap, 1.5, u"1.5 tururi"},
    // Hebrew: the dual for two days and two weeks.
    {u"he", M::Day, 0, u"0 ימים"}, {u"he", M::Day, 1, u"1 יום"}, {u"he", M::Day, 2, u"יומיים"},
    {u"he", M::Day, 3, u"3 ימים"}, {u"he", M::Day, 5, u"5 ימים"}, {u"he", M::Day, 11, u"11 ימים"},
    {u"he", M::Day, 21, u"21 ימים"}, {u"he", M::Day, 22, u"22 ימים"}, {u"he", M::Day, 101, u"101 ימים"},
    {u"he", M::Week, 2, u"שבועיים"}, {u"he", M::Set, 2, u"2 סטים"},
    // Arabic: two the dual, 3-10 the plural, 11-99 the accusative singular,
    // 100-102 and fractions the genitive singular.
    {u"ar", M::Day, 0, u"0 أيام"}, {u"ar", M::Day, 1, u"1 يوم"}, {u"ar", M::Day, 2, u"يومان"},
    {u"ar", M::Day, 3, u"3 أيام"}, {u"ar", M::Day, 5, u"5 أيام"}, {u"ar", M::Day, 11, u"11 يومًا"},
    {u"ar", M::Day, 21, u"21 يومًا"}, {u"ar", M::Day, 22, u"22 يومًا"}, {u"ar", M::Day, 101, u"101 يوم"},
    {u"ar", M::Set, 10, u"10 مجموعات"}, {u"ar", M::Set, 99, u"99 مجموعةً"}, {u"ar", M::Set, 103, u"103 مجموعات"},
    {u"ar", M::Lap, 1.5, u"1.5 جولة"},
    // The regional Arabic catalogues that hold counted texts of their own.
    {u"ar_EG", M::Week, 2, u"أسبوعين"}, {u"ar_EG", M::Week, 4, u"4 أسابيع"}, {u"ar_EG", M::Week, 11, u"11 أسبوع"},
    {u"ar_EG", M::Step, 7, u"7 خطوات"}, {u"ar_EG", M::Day, 11, u"11 يومًا"},
    {u"ar_SA", M::Floor, 2, u"طابقان"}, {u"ar_SA", M::Floor, 15, u"15 طابقًا"}, {u"ar_SA", M::Floor, 3, u"3 طوابق"},
};

class PluralCases : public ::testing::TestWithParam<PluralCase> {};

TEST_P(PluralCases, ReadsAsTheLanguageCounts) {
    const PluralCase &c = GetParam();
    const AppLocalizations l = lookupAppLocalizations(AppLocale::fromName(c.locale));
    ASSERT_EQ(l.localeName(), QStringView(c.locale));
    EXPECT_EQ(textOf(l, c.message, c.count), QStringView(c.expected));
}
INSTANTIATE_TEST_SUITE_P(Table, PluralCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return nameOf(info.param); });

}  // namespace
}  // namespace korvella::plural_cases_test
