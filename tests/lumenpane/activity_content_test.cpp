#include "activity_content.h"
#include "lumenpane/suite_fixture.h"

#include <QJsonValue>

#include <gtest/gtest.h>

namespace lumenpane::test {
namespace {

const QString kFirst = QStringLiteral("0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9");
const QString kSecond = QStringLiteral("F0E1D2C3-B4A5-4697-8889-7A6B5C4D3E2F");

ActivityContent readOne(SuiteFixture &fixture, const LiveActivitiesAppAttributes &a) {
    SharedSuite suite(fixture.suitePath());
    return suite.read([&](SharedSuite::Snapshot &s) { return readActivity(s, a); });
}

TEST(ActivityContent, FirstNamePresenceOfAnyKindMakesAnOnboarding) {
    SuiteFixture fixture;
    const auto named = fixture.addActivity(kFirst);
    fixture.setText(named, QStringLiteral("onboarding_first_name"), QStringLiteral(""));
    const auto numbered = fixture.addActivity(kSecond);
    fixture.setInteger(numbered, QStringLiteral("onboarding_first_name"), 7);
    const auto workout = fixture.addActivity(QStringLiteral("11111111-1111-4111-8111-111111111111"));
    fixture.setText(workout, QStringLiteral("onboarding_fallback_first_name"), QStringLiteral("there"));

    EXPECT_EQ(readOne(fixture, named).kind, ActivityKind::onboarding);
    EXPECT_EQ(readOne(fixture, numbered).kind, ActivityKind::onboarding);
    EXPECT_EQ(readOne(fixture, workout).kind, ActivityKind::workout);
}

TEST(ActivityContent, TwoActivitiesNeverReadEachOthersKeys) {
    SuiteFixture fixture;
    const auto first = fixture.addActivity(kFirst);
    const auto second = fixture.addActivity(kSecond);
    writeWorkout(fixture, first, 1000, 0, 0.25, QStringLiteral("Squat"), QStringLiteral("100 kg x 5"));
    fixture.setText(second, QStringLiteral("onboarding_first_name"), QStringLiteral("Ana"));
    fixture.setInteger(second, QStringLiteral("onboarding_current_step"), 4);
    // A key of the same name under a lower-case id belongs to no activity.
    fixture.exec(QStringLiteral("INSERT INTO suite_values VALUES ('%1_current_set', 'text', 'stray')").arg(kSecond.toLower()));

    const ActivityContent a = readOne(fixture, first);
    const ActivityContent b = readOne(fixture, second);
    EXPECT_EQ(a.kind, ActivityKind::workout);
    EXPECT_EQ(a.workout.currentExercise, QStringLiteral("Squat"));
    EXPECT_EQ(a.workout.workoutStartDate, 1000);
    EXPECT_EQ(b.kind, ActivityKind::onboarding);
    EXPECT_EQ(b.onboarding.currentStep, 4);

    // The second activity read as a workout finds none of the first one's values.
    SharedSuite suite(fixture.suitePath());
    const WorkoutContent none = suite.read([&](SharedSuite::Snapshot &s) { return readWorkout(s, second); });
    EXPECT_EQ(none.workoutStartDate, 0);
    EXPECT_EQ(none.workoutProgress, 0);
    EXPECT_FALSE(none.currentExercise.has_value());
    EXPECT_FALSE(none.currentSet.has_value());
}

TEST(ActivityContent, OnboardingWithoutTextsGetsEveryDefault) {
    SuiteFixture fixture;
    const auto a = fixture.addActivity(kFirst);
    fixture.setText(a, QStringLiteral("onboarding_first_name"), QStringLiteral("Ana"));
    const OnboardingContent c = readOne(fixture, a).onboarding;
    EXPECT_EQ(c.totalSteps, 0);
    EXPECT_EQ(c.currentStep, 0);
    EXPECT_EQ(c.progress, 0);
    EXPECT_FALSE(c.isComplete);
    EXPECT_EQ(c.stepTitle, QStringLiteral("Setup"));
    EXPECT_EQ(c.motivationalMessage, QStringLiteral("Just a few more steps!"));
    EXPECT_EQ(c.ofText, QStringLiteral("of"));
    EXPECT_EQ(c.completeText, QStringLiteral("Complete!"));
    EXPECT_EQ(c.setupText, QStringLiteral("Setup"));
    EXPECT_EQ(c.tapContinueText, QStringLiteral("Tap to continue \u2192"));
    EXPECT_EQ(c.tapContinueShortText, QStringLiteral("Tap to continue"));
    EXPECT_EQ(c.doneText, QStringLiteral("Done!"));
    EXPECT_EQ(c.celebrationEmoji, QString::fromUcs4(U"\U0001F389"));
}

struct StepTitleCase {
    const char *name;
    std::optional<QString> title;
    std::optional<QString> fallback;
    QString expected;
};
void PrintTo(const StepTitleCase &c, std::ostream *os) { *os << c.name; }
const StepTitleCase kStepTitles[] = {
    {"Neither", std::nullopt, std::nullopt, QStringLiteral("Setup")},
    {"FallbackOnly", std::nullopt, QStringLiteral("Getting started"), QStringLiteral("Getting started")},
    {"TitleWins", QStringLiteral("Your goals"), QStringLiteral("Getting started"), QStringLiteral("Your goals")},
    {"EmptyTitleStaysEmpty", QStringLiteral(""), QStringLiteral("Getting started"), QStringLiteral("")},
};
class OnboardingStepTitle : public ::testing::TestWithParam<StepTitleCase> {};
TEST_P(OnboardingStepTitle, FallsBackOnlyWhenNothingIsStored) {
    const auto &c = GetParam();
    SuiteFixture fixture;
    const auto a = fixture.addActivity(kFirst);
    fixture.setText(a, QStringLiteral("onboarding_first_name"), QStringLiteral("Ana"));
    if (c.title) fixture.setText(a, QStringLiteral("onboarding_current_step_title"), *c.title);
    if (c.fallback) fixture.setText(a, QStringLiteral("onboarding_fallback_step_title"), *c.fallback);
    EXPECT_EQ(readOne(fixture, a).onboarding.stepTitle, c.expected);
}
INSTANTIATE_TEST_SUITE_P(Table, OnboardingStepTitle, ::testing::ValuesIn(kStepTitles),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ActivityContent, JsonShowsAbsentRequiredTextsAsNullAndKeepsWholeDates) {
    SuiteFixture fixture;
    const auto a = fixture.addActivity(kFirst);
    fixture.setInteger(a, QStringLiteral("workout_start_date"), 1765000000123);
    fixture.setReal(a, QStringLiteral("workout_progress"), 1.5);
    fixture.setText(a, QStringLiteral("current_set"), QStringLiteral("100 kg x 8"));
    const QJsonObject json = readOne(fixture, a).toJson();
    EXPECT_EQ(json.value(QLatin1String("id")).toString(), kFirst);
    EXPECT_EQ(json.value(QLatin1String("kind")).toString(), QStringLiteral("workout"));
    const QJsonObject v = json.value(QLatin1String("values")).toObject();
    EXPECT_EQ(v.value(QLatin1String("workout_start_date")).toInteger(), 1765000000123);
    EXPECT_EQ(v.value(QLatin1String("rest_end_date")).toInteger(), 0);
    EXPECT_DOUBLE_EQ(v.value(QLatin1String("workout_progress")).toDouble(), 1.5);  // unclamped
    EXPECT_EQ(v.value(QLatin1String("current_set")).toString(), QStringLiteral("100 kg x 8"));
    EXPECT_TRUE(v.value(QLatin1String("current_exercise")).isNull());
    EXPECT_TRUE(v.value(QLatin1String("rest_string")).isNull());
}

TEST(LiveActivitiesAppAttributes, CodesTheIdAlone) {
    const auto a = LiveActivitiesAppAttributes::make(QUuid::fromString(kFirst.toLower()));
    EXPECT_EQ(a.encode(), QJsonObject({{QStringLiteral("id"), kFirst}}));
    EXPECT_EQ(a.key(QStringLiteral("current_set")), kFirst + QStringLiteral("_current_set"));
    EXPECT_EQ(LiveActivitiesAppAttributes::decode(a.encode()), a);
    EXPECT_EQ(LiveActivitiesAppAttributes::decode(QJsonObject{{QStringLiteral("id"), kFirst.toLower()}}), a);
    EXPECT_FALSE(LiveActivitiesAppAttributes::decode(QJsonObject{}).has_value());
    EXPECT_FALSE(LiveActivitiesAppAttributes::decode(QJsonObject{{QStringLiteral("id"), QStringLiteral("nope")}}));
    EXPECT_FALSE(LiveActivitiesAppAttributes::decode(QJsonObject{{QStringLiteral("id"), 5}}));
    EXPECT_TRUE(LiveActivitiesAppAttributes::codingKey(QStringView(u"id")).has_value());
    EXPECT_FALSE(LiveActivitiesAppAttributes::codingKey(QStringView(u"uuid")).has_value());
    EXPECT_FALSE(LiveActivitiesAppAttributes::codingKey(0).has_value());
    // A new activity without an id gets a random one.
    EXPECT_NE(LiveActivitiesAppAttributes::make().id, LiveActivitiesAppAttributes::make().id);
    EXPECT_TRUE(LiveActivitiesAppAttributes::ContentState::decode(QJsonObject{{QStringLiteral("x"), 1}}).has_value());
    EXPECT_FALSE(LiveActivitiesAppAttributes::ContentState::decode(QJsonValue(3)).has_value());
}

}  // namespace
}  // namespace lumenpane::test
