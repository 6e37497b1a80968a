#include "features/assistant/domain/onboarding/conversational_onboarding_draft_storage.h"

#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "support/prefs_on_virtual_time.h"

#include <gtest/gtest.h>

namespace conversational_onboarding_draft_storage_test {

using namespace korvella;
using namespace korvella::test;
using Draft = SharedPrefsConversationalOnboardingDraftStorage;

// Every field answered.
OnboardingInformation answered() {
    OnboardingInformation info(nullptr);
    info.firstName = QStringLiteral("Ada");
    info.goal = GoalType::weight_loss;
    info.trainerPersonality = TrainerPersonality::unfiltered;
    info.ageVerifiedFor17Plus = true;
    info.previousAttempt = QStringLiteral("No plan");
    info.obstacles = {QStringLiteral("workout_planning")};
    info.experienceLevel = ExperienceLevel::intermediate;
    info.onboardingEquipment = {OnboardingEquipment::dumbbells, OnboardingEquipment::kettlebells};
    info.workoutDays = {WeekDay::monday, WeekDay::thursday};
    info.workoutDuration = 60;
    info.activityLevel = ActivityLevel::veryActive;
    info.nutrientRatio = NutritionNutrientRatio::highProtein;
    info.bodyMetrics->gender = UserGender::female;
    info.bodyMetrics->birthDate = QDateTime(QDate(2000, 12, 1), QTime(0, 0));
    info.unitSystem = UnitSystem::imperial;
    info.bodyMetrics->height = TrackedValue::fromValueAndUnit(168, UnitCentimeters::instance());
    info.bodyMetrics->weight = TrackedValue::fromValueAndUnit(72.5, UnitKilograms::instance());
    info.bodyMetrics->targetWeight = TrackedValue::fromValueAndUnit(65, UnitKilograms::instance());
    info.calorieDeficit = 750;
    info.injuries = {SplitCategory::lower_back};
    return info;
}

const char *kGolden =
    R"({"flow_version":2,"next_step_id":"injuries","first_name":"Ada","goal":"weight_loss","personality":"unfiltered",)"
    R"("previous_attempt":"No plan","obstacles":["workout_planning"],"experience":"intermediate",)"
    R"("equipment":["dumbbells","kettlebells"],"workout_days":["monday","thursday"],"duration_minutes":60.0,)"
    R"("activity":"veryActive","nutrition_preference":"highProtein","gender":"female",)"
    R"("birth_date":"2000-12-01T00:00:00.000","unit_system":"imperial","height_cm":168.0,"weight_kg":72.5,)"
    R"("target_weight_kg":65.0,"calorie_deficit":750.0,"injuries":["lower_back"],"age_confirmed":true})";

class DraftTest : public PrefsOnVirtualTimeTest {
protected:
    void store(const std::string &text) { prefs.setString(Draft::key, QString::fromStdString(text)); }
    bool stored() const { return prefs.getString(Draft::key).has_value(); }
    Draft draft{prefs};
};

TEST_F(DraftTest, ARoundTripKeepsEveryAnswerInTheStoredOrder) {
    draft.save(answered(), QStringLiteral("goal"));
    draft.save(answered(), QStringLiteral("injuries"));  // the last save wins
    EXPECT_EQ(prefs.getString(Draft::key)->toStdString(), kGolden);
    OnboardingInformation back(nullptr);
    EXPECT_EQ(draft.restore(back), QStringLiteral("injuries"));
    EXPECT_EQ(Draft::draftObject(back, QStringLiteral("injuries")).dump(), kGolden);
    EXPECT_EQ(back.nutritionGoal, NutritionGoalType::lose_weight) << "derived from the restored goal";
    EXPECT_EQ(back.calorieDeficit, 750) << "the chosen pace stays";
    draft.clear();
    EXPECT_FALSE(stored());
}

TEST_F(DraftTest, NoDraftChangesNothing) {
    OnboardingInformation info = answered();
    EXPECT_EQ(draft.restore(info), std::nullopt);
    EXPECT_EQ(info.firstName, QStringLiteral("Ada"));
    store("");
    EXPECT_EQ(draft.restore(info), std::nullopt);
    EXPECT_TRUE(stored()) << "an empty text is not removed";
}

struct BadCase {
    const char *name;
    std::string text;
};
void PrintTo(const BadCase &c, std::ostream *os) { *os << c.name; }
const BadCase kBad[] = {
    {"NotJson", "{nope"},
    {"NotAnObject", "[1,2]"},
    {"VersionOne", R"({"flow_version":1,"next_step_id":"goal","first_name":"Ada"})"},
    {"NestedBeyondTheLimit", std::string(300, '[') + std::string(300, ']')},
    {"NameNotText", R"({"flow_version":2,"first_name":5})"},
    {"DurationNotANumber", R"({"flow_version":2,"duration_minutes":"long"})"},
};
class UnreadableDrafts : public DraftTest, public ::testing::WithParamInterface<BadCase> {};
TEST_P(UnreadableDrafts, AreRemoved) {
    store(GetParam().text);
    OnboardingInformation info(nullptr);
    EXPECT_EQ(draft.restore(info), std::nullopt);
    EXPECT_FALSE(stored());
    EXPECT_TRUE(info.firstName.isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Table, UnreadableDrafts, ::testing::ValuesIn(kBad),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DraftTest, InjuriesAsATextKeepTheEarlierFieldsAndRemoveTheDraft) {
    store(R"({"flow_version":2,"next_step_id":"height","first_name":"Ada","goal":"strength","calorie_deficit":-250,)"
          R"("injuries":"knees"})");
    OnboardingInformation info(nullptr);
    EXPECT_EQ(draft.restore(info), std::nullopt) << "the onboarding starts at its first step";
    EXPECT_FALSE(stored());
    EXPECT_EQ(info.firstName, QStringLiteral("Ada"));
    EXPECT_EQ(info.goal, GoalType::strength);
    EXPECT_EQ(info.calorieDeficit, -250);
}

TEST_F(DraftTest, SingleBadValuesFallBackToTheirDefaults) {
    store(R"({"flow_version":2,"next_step_id":"goal","goal":"flying","workout_days":["someday",3],)"
          R"("equipment":["dumbbells","anvil"],"weight_kg":null,"height_cm":null,"birth_date":"soon",)"
          R"("personality":"unfiltered","obstacles":["motivation",7]})");
    OnboardingInformation info(nullptr);
    info.bodyMetrics->weight.reset();
    const QDateTime birth = info.bodyMetrics->birthDate;
    EXPECT_EQ(draft.restore(info), QStringLiteral("goal"));
    EXPECT_EQ(info.goal, GoalType::bodybuilding);
    EXPECT_EQ(info.nutritionGoal, NutritionGoalType::gain_weight);
    EXPECT_EQ(info.workoutDays.size(), 7u);
    EXPECT_EQ(info.workoutDays.front(), WeekDay::sunday);
    EXPECT_EQ(info.onboardingEquipment, std::vector<OnboardingEquipment>{OnboardingEquipment::dumbbells});
    EXPECT_FALSE(info.bodyMetrics->weight) << "the TDEE then counts 70 kg";
    EXPECT_EQ(info.bodyMetrics->birthDate, birth);
    EXPECT_EQ(info.obstacles, QStringList{QStringLiteral("motivation")});
    // Without the age confirmation the unfiltered coach is not restored.
    EXPECT_EQ(info.trainerPersonality, TrainerPersonality::dataDriven);
    EXPECT_FALSE(info.ageVerifiedFor17Plus);
    EXPECT_TRUE(stored());
}

}  // namespace conversational_onboarding_draft_storage_test
