#include "domain/workout_plan/exercise_item.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace exercise_item_test {

using namespace korvella;

namespace {
class ExerciseItemTest : public ::testing::Test {
protected:
    void SetUp() override { time.install(); }
    test::VirtualTime time{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime)};
};

struct CounterCase {
    const char *name;
    const char *map;
    ExerciseCounterType expected;
};
void PrintTo(const CounterCase &c, std::ostream *os) { *os << c.name; }
const CounterCase kCounters[] = {
    {"Missing", "{}", ExerciseCounterType::reps_only},
    {"Unknown", R"({"exerciseCounterType":"laps"})", ExerciseCounterType::reps_only},
    {"BodyweightForcesRepsOnly", R"({"mainEquipment":"bodyweight","exerciseCounterType":"reps_and_weight"})",
     ExerciseCounterType::reps_only},
    {"BodyweightKeepsTimed", R"({"mainEquipment":"bodyweight","exerciseCounterType":"time_and_sets"})",
     ExerciseCounterType::time_and_sets},
    {"CustomKeyWinsOverRule",
     R"({"mainEquipment":"bodyweight","exerciseCounterType":"reps_and_weight","exercise_counter_type":"reps_and_weight"})",
     ExerciseCounterType::reps_and_weight},
    {"CustomKeyUnknown", R"({"exerciseCounterType":"time","exercise_counter_type":"x"})",
     ExerciseCounterType::reps_only},
};
class ExerciseItemCounter : public ::testing::TestWithParam<CounterCase> {};
}  // namespace

TEST_P(ExerciseItemCounter, FollowsTheReadingSteps) {
    EXPECT_EQ(ExerciseItem(Json::parse(GetParam().map), "x").exerciseCounterType, GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, ExerciseItemCounter, ::testing::ValuesIn(kCounters),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExerciseItemTest, EmptyMapDefaults) {
    const ExerciseItem e(Json::object(), "x");
    EXPECT_EQ(e.id, QStringLiteral("x"));
    EXPECT_EQ(e.difficulty, 1);
    EXPECT_EQ(e.exerciseMechanics, ExerciseMechanics::compound);
    EXPECT_EQ(e.repSupplement, RepSupplement::total);
    EXPECT_FALSE(e.metabolicEquivalent);
    EXPECT_FALSE(e.userId);
    EXPECT_FALSE(e.dateAdded);
    EXPECT_TRUE(e.primaryMuscles.isEmpty());
}

TEST_F(ExerciseItemTest, ToleratesWrongKindsAndCustomKeys) {
    const ExerciseItem e(Json::parse(R"({"primaryMuscles":["chest","triceps",3],"primary_target_muscle":"shoulders",
        "secondaryMuscles":["abs"],"secondary_target_muscles":[],"metabolicEquivalent":8,"difficulty":2.0,
        "splitCategories":["push","sideways"],"date_added":"yesterday","repSupplement":"each_side","name":7})"),
                         "x");
    EXPECT_EQ(e.primaryMuscles, QStringList{"shoulders"});
    EXPECT_EQ(e.secondaryMuscles, QStringList{"abs"});
    EXPECT_EQ(e.metabolicEquivalent, 8.0);
    EXPECT_EQ(e.difficulty, 1);
    EXPECT_EQ(e.splitCategories, (std::vector{SplitCategory::push, SplitCategory::custom}));
    EXPECT_FALSE(e.dateAdded);
    EXPECT_EQ(e.repSupplement, RepSupplement::each_side);
    EXPECT_EQ(e.name, QString());
    for (const char *met : {R"({"metabolicEquivalent":0})", R"({"metabolicEquivalent":-3})",
                            R"({"metabolicEquivalent":"8"})"}) {
        EXPECT_FALSE(ExerciseItem(Json::parse(met), "x").metabolicEquivalent) << met;
    }
}

TEST_F(ExerciseItemTest, MuscleCoverage) {
    const ExerciseItem e(Json::parse(R"({"primaryMuscles":["chest","pecs"],"secondaryMuscles":["triceps"],
        "splitCategories":["push"]})"),
                         "x");
    EXPECT_EQ(e.returnSplitCategoriesFromPrimaryMuscles(), std::vector{SplitCategory::chest});
    std::vector targets{SplitCategory::chest, SplitCategory::triceps, SplitCategory::legs};
    EXPECT_EQ(e.numberOfContainedMuscles(targets), (std::array{1, 1}));
    EXPECT_EQ(e.returnMuscleCoverageScore(targets), 6);
    targets.push_back(SplitCategory::push);
    EXPECT_EQ(e.numberOfContainedMuscles(targets), (std::array{2, 1}));
    EXPECT_EQ(e.returnMuscleCoverageScore(targets), 10);
    EXPECT_TRUE(ExerciseItem(Json::parse(R"({"primaryMuscles":["custom"]})"), "x")
                    .returnSplitCategoriesFromPrimaryMuscles()
                    .empty());
}

TEST_F(ExerciseItemTest, CustomExerciseForms) {
    const ExerciseItem e(Json::parse(R"({"name":"Press","mainEquipment":"barbell","primaryMuscles":["chest"]})"), "x");
    EXPECT_FALSE(e.isCustomExercise());
    EXPECT_EQ(e.dictionaryObject().dump(),
              R"({"name":"Press","id":"x","primary_target_muscle":"chest","exercise_counter_type":"reps_only",)"
              R"("mainEquipment":"custom_exercise","instructionsArray":[],"date_added":"2024-03-05 14:07:09 "})");
    const Json stored = e.customExerciseDictionaryObject();
    EXPECT_EQ(stored["user_id"], "");
    EXPECT_EQ(stored["mainEquipment"], "custom_exercise");
    const ExerciseItem back(stored, "x");
    EXPECT_TRUE(back.isCustomExercise());
    EXPECT_EQ(back.primaryMuscles, QStringList{"chest"});
    EXPECT_FALSE(ExerciseItem(Json::parse(R"({"mainEquipment":"Custom_Exercise"})"), "x").isCustomExercise());
}

}  // namespace exercise_item_test
