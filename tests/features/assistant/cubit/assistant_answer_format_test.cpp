#include "features/assistant/cubit/assistant_answer_format.h"

#include "domain/enums.h"
#include "l10n/translations.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace assistant_answer_format_test {

using namespace korvella;

const QTimeZone kBerlin("Europe/Berlin");
QDateTime at(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(12, 0), kBerlin); }
AnswerValue height(double cm, const char *system) {
    return AnswerValue::map({{QStringLiteral("heightCm"), AnswerValue::real(cm)},
                             {QStringLiteral("unitSystem"), AnswerValue::of(*tryFromString<UnitSystem>(system), "UnitSystem")}});
}
AnswerValue t(const char *text) { return AnswerValue::text(QString::fromUtf8(text)); }

struct BubbleCase {
    const char *name;
    AnswerValue value;
    QString expected;
};
void PrintTo(const BubbleCase &c, std::ostream *os) { *os << c.name; }

TEST(UserAnswerBubbles, ReadTheAnswerBack) {
    const AppLocalizations &l = Translations();
    const BubbleCase cases[] = {
        {"Text", t("Ada"), QStringLiteral("Ada")},
        {"Minutes", AnswerValue::integer(45), QStringLiteral("45")},
        {"WeightToOneDigit", AnswerValue::real(72.46), QStringLiteral("72.5 kg")},
        {"ImperialHeight", height(180, "imperial"), QStringLiteral("5'11\"")},
        {"ImperialHeightCarriesTwelveInches", height(182.5, "imperial"), QStringLiteral("6'0\"")},
        {"MetricHeight", height(170, "metric"), QStringLiteral("170 cm")},
        {"MapWithoutHeight", AnswerValue::map({{QStringLiteral("weight"), AnswerValue::real(3)}}), l.answerSubmitted()},
        {"PaceLabel", AnswerValue::map({{QStringLiteral("paceLabel"), t("Steady")}}), QStringLiteral("Steady")},
        {"EmptyList", AnswerValue::list({}), l.answerNone()},
        {"OnlyNone", AnswerValue::list({t("none")}), l.noneImGood()},
        {"Muscles", AnswerValue::list({AnswerValue::of(SplitCategory::chest, "SplitCategory"), t("none")}),
         SplitCategoryExtension::translatedString(SplitCategory::chest) + QStringLiteral(", ") + l.noneImGood()},
        {"Days", AnswerValue::list({AnswerValue::of(WeekDay::monday, "WeekDay"), AnswerValue::of(WeekDay::friday, "WeekDay")}),
         WeekDayExtension::translatedNarrowString(WeekDay::monday) + QStringLiteral(", ") +
             WeekDayExtension::translatedNarrowString(WeekDay::friday)},
        {"Goal", AnswerValue::of(GoalType::strength, "GoalType"), GoalTypeExtension::translatedString(GoalType::strength)},
        {"Personality", AnswerValue::of(TrainerPersonality::toughLove, "TrainerPersonality"),
         TrainerPersonalityExtension::displayName(TrainerPersonality::toughLove)},
    };
    for (const BubbleCase &c : cases) EXPECT_EQ(formatUserAnswer(c.value, at(2025, 3, 10)), c.expected) << c.name;
}

TEST(UserAnswerBubbles, ABirthDateGivesTheRealAge) {
    const QDateTime march2025 = at(2025, 3, 10);
    EXPECT_EQ(formatUserAnswer(AnswerValue::date(at(2000, 12, 20)), march2025), QStringLiteral("24 years old"));
    EXPECT_EQ(formatUserAnswer(AnswerValue::date(at(2000, 3, 10)), march2025), QStringLiteral("25 years old"))
        << "the birthday itself counts";
}

}  // namespace assistant_answer_format_test
