#include "shell/root/setup_shell_hooks.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "features/setup/domain/setup_models.h"

#include <gtest/gtest.h>

// The analysis-complete step's record: the current user's profile with the
// questionnaire's answers copied over it by the welcome's rules.
namespace setup_shell_hooks_test {

using namespace korvella;

double metric(const TrackedValuePtr &value) {
    return value ? value->returnValue(UnitSystem::metric).value_or(-1) : -1;
}

KorvellaUserPtr ada() {
    auto user = KorvellaUser::create();
    user->accountDetails = std::make_shared<UserAccountDetails>();
    user->accountDetails->firstName = QStringLiteral("Ada");
    user->bodyMetrics = std::make_shared<UserBodyMetrics>();
    user->bodyMetrics->height = TrackedValue::fromValueAndUnit(180, UnitCentimeters::instance());
    user->bodyMetrics->weight = TrackedValue::fromValueAndUnit(90, UnitKilograms::instance());
    user->bodyMetrics->targetWeight = TrackedValue::fromValueAndUnit(85, UnitKilograms::instance());
    user->bodyMetrics->gender = UserGender::male;
    user->bodyMetrics->activityLevel = ActivityLevel::sedentary;
    user->setUnitSystem(UnitSystem::imperial);
    return user;
}

TEST(SetupWelcomeRecord, TheAnswersOverTheUsersProfileWhereTheyHoldSomething) {
    const KorvellaUserPtr user = ada();
    SetupAnswers answers;
    answers.weight = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
    answers.targetWeight = TrackedValue::fromValueAndUnit(70, UnitKilograms::instance());
    answers.height = std::make_shared<TrackedValue>();
    answers.height->measurement.reset();  // no measurement: the user's stays
    answers.birthDate = QDateTime(QDate(1990, 6, 1), QTime(0, 0), Qt::UTC);
    answers.gender = UserGender::female;
    answers.activityLevel = ActivityLevel::veryActive;
    answers.nutritionGoal = NutritionGoalType::lose_weight;

    const OnboardingInformationPtr record = setupWelcomeRecord(user.get(), answers, nullptr);
    ASSERT_TRUE(record && record->bodyMetrics);
    EXPECT_EQ(record->firstName, QStringLiteral("Ada"));
    EXPECT_DOUBLE_EQ(metric(record->bodyMetrics->height), 180);
    EXPECT_DOUBLE_EQ(metric(record->bodyMetrics->weight), 80);
    EXPECT_DOUBLE_EQ(metric(record->bodyMetrics->targetWeight), 70);
    EXPECT_EQ(record->bodyMetrics->birthDate, *answers.birthDate);
    EXPECT_EQ(record->bodyMetrics->gender, UserGender::female);
    EXPECT_EQ(record->activityLevel, ActivityLevel::veryActive);
    EXPECT_EQ(record->unitSystem, UnitSystem::imperial) << "no unit answered: the user's own";
    EXPECT_EQ(record->nutritionGoal, NutritionGoalType::lose_weight);
    // A copy: the user's profile is untouched.
    EXPECT_DOUBLE_EQ(metric(user->bodyMetrics->weight), 90);
    EXPECT_EQ(user->bodyMetrics->gender, UserGender::male);

    answers.unitSystem = UnitSystem::metric;
    answers.nutritionGoal.reset();
    const OnboardingInformationPtr again = setupWelcomeRecord(user.get(), answers, nullptr);
    EXPECT_EQ(again->unitSystem, UnitSystem::metric);
    EXPECT_FALSE(again->nutritionGoal) << "none answered stays none";
}

TEST(SetupWelcomeRecord, WithoutAUserTheDefaultsTakeTheAnswers) {
    SetupAnswers answers;
    answers.height = TrackedValue::fromValueAndUnit(165, UnitCentimeters::instance());
    const OnboardingInformationPtr record = setupWelcomeRecord(nullptr, answers, nullptr);
    ASSERT_TRUE(record && record->bodyMetrics);
    EXPECT_EQ(record->firstName, QString());
    EXPECT_DOUBLE_EQ(metric(record->bodyMetrics->height), 165);
    // The rest as a fresh record has it.
    const OnboardingInformation defaults(nullptr);
    EXPECT_DOUBLE_EQ(metric(record->bodyMetrics->weight), metric(defaults.bodyMetrics->weight));
    EXPECT_EQ(record->bodyMetrics->targetWeight == nullptr, defaults.bodyMetrics->targetWeight == nullptr);
    EXPECT_FALSE(record->nutritionGoal);
}

}  // namespace setup_shell_hooks_test
