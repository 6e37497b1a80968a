// Filters by muscle group and equipment, the widened exclusions, and the
// muscle groups of a list.

#include "domain/user/user_equipment.h"
#include "support/locale_scopes.h"
#include "services/workout_plan/catalogue/catalogue_fixture.h"

namespace korvella::test::catalogue_filter_test {
namespace {

using S = SplitCategory;

class CatalogueFilterTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        load("en");
    }
    QStringList matched(const ExerciseService::Matched &list) {
        QStringList out;
        for (const auto &[item, category] : list) out << item->id + QLatin1Char('/') + QLatin1String(toString(category));
        return out;
    }
    UserEquipmentProfilePtr profileWith(std::vector<const char *> kinds) {
        auto profile = std::make_shared<UserEquipmentProfile>(user, Json(), QStringLiteral("p"));
        for (const char *kind : kinds) profile->availableEquipment->push_back(UserEquipment::create(Json{{"equipment_id", kind}}));
        return profile;
    }
};

TEST_F(CatalogueFilterTest, PrimaryThenSecondaryMatchesWithoutReorderingEntries) {
    const auto pushUp = exercises->returnSingleExerciseItem("Close_Grip_Push_Up");
    const QStringList before = pushUp->primaryMuscles;
    struct Case {
        std::vector<S> exclusions, primary, secondary;
        QStringList expected;
    };
    const Case cases[] = {
        // [triceps, chest] is found for chest and stays as it is.
        {{}, {S::chest}, {}, {"Bench_Press/chest", "Cable_Crossover/chest", "Close_Grip_Push_Up/chest"}},
        // An entry matching two primary categories occurs twice.
        {{},
         {S::chest, S::triceps},
         {},
         {"Bench_Press/chest", "Cable_Crossover/chest", "Close_Grip_Push_Up/chest", "Bench_Press/triceps",
          "Close_Grip_Push_Up/triceps", "Ring_Dip/triceps"}},
        // Chest as primary and as secondary muscle: twice.
        {{},
         {S::chest},
         {S::chest},
         {"Bench_Press/chest", "Cable_Crossover/chest", "Close_Grip_Push_Up/chest", "Cable_Crossover/chest"}},
        {{}, {}, {}, {}},
        {{S::legs}, {}, {}, {}},
        // Exclusions stand for their groups and match split categories too.
        {{S::arms}, {S::chest}, {}, {"Cable_Crossover/chest"}},
        {{S::push}, {S::chest}, {}, {"Cable_Crossover/chest"}},
        {{S::upper_without_core}, {S::abs}, {}, {"Plank/abs"}},
        {{S::core}, {S::abs}, {S::obliques}, {}},
    };
    for (const Case &c : cases) {
        const auto result = exercises->filterExercisesBySplitCategoryMatched(c.exclusions, c.primary, c.secondary);
        EXPECT_EQ(matched(result), c.expected) << c.expected.join(',').toStdString();
        EXPECT_EQ(ids(exercises->filterExercisesBySplitCategory(c.exclusions, c.primary, c.secondary)).size(),
                  c.expected.size());
    }
    EXPECT_EQ(pushUp->primaryMuscles, before);
}

TEST_F(CatalogueFilterTest, TheLegsExclusionDropsEveryLegMuscleAndSplit) {
    const auto all = exercises->filterExercisesBySplitCategory(
        {S::legs}, {S::hamstrings, S::quadriceps, S::glutes, S::chest, S::lats, S::cardio, S::shoulders}, {});
    EXPECT_EQ(ids(all), (QStringList{"Bench_Press", "Cable_Crossover", "Close_Grip_Push_Up", "Dumbbell_Row",
                                     "Long_Distance_Running", "Band_Pull_Apart"}));
}

TEST_F(CatalogueFilterTest, ExclusionsWidenInTableOrderWithoutRepeats) {
    EXPECT_EQ(ExerciseService::expandExclusions({S::upper, S::arms}),
              (std::vector<S>{S::upper, S::chest, S::shoulders, S::biceps, S::triceps, S::lats, S::middle_back,
                              S::traps, S::arms, S::forearms}));
    EXPECT_EQ(ExerciseService::expandExclusions({S::legs, S::lower}),
              (std::vector<S>{S::legs, S::quadriceps, S::hamstrings, S::glutes, S::calves, S::adductors,
                              S::abductors, S::lower}));
    EXPECT_EQ(ExerciseService::expandExclusions({S::upper_without_core, S::upper_without_core}),
              std::vector<S>{S::upper_without_core});
}

TEST_F(CatalogueFilterTest, ExercisesUsableWithAProfile) {
    auto list = exercises->exerciseItemsArray();
    list.push_back(exercises->returnSingleExerciseItem("Plank"));  // a repeat is returned once
    EXPECT_EQ(ids(ExerciseService::returnExercises(*profileWith({}), list)),
              (QStringList{"Close_Grip_Push_Up", "Long_Distance_Running", "Motion_Lunge", "Plank",
                           "Standing_Leg_Swings_(Forward_and_Backward)"}));
    // Dumbbell as main or as other equipment.
    EXPECT_EQ(ids(ExerciseService::returnExercises(*profileWith({"dumbbell"}), list)),
              (QStringList{"Close_Grip_Push_Up", "Dumbbell_Row", "Goblet_Squat", "Long_Distance_Running",
                           "Motion_Lunge", "Plank", "Standing_Leg_Swings_(Forward_and_Backward)"}));
    // Bodyweight on a station needs the station.
    EXPECT_EQ(ids(ExerciseService::returnExercises(*profileWith({"gymnastics_rings"}), list)).contains("Ring_Dip"), true);
}

TEST_F(CatalogueFilterTest, PrimaryMuscleGroupsByLabelWithCardioLast) {
    ExerciseItemList list{exercises->returnSingleExerciseItem("Bench_Press"),
                          exercises->returnSingleExerciseItem("Long_Distance_Running"),
                          exercises->returnSingleExerciseItem("Plank")};
    auto odd = customExercise("odd", "Odd", "not_a_muscle");
    odd->primaryMuscles << QStringLiteral("custom");
    list.push_back(odd);
    EXPECT_EQ(ExerciseService::returnAllPrimaryMuscleGroups(list), (std::vector<S>{S::abs, S::chest, S::triceps, S::cardio}));

    // German labels: "Bauch", "Brust", "Trizeps".
    AppLocaleScope german(QStringLiteral("de_DE"));
    const auto groups = ExerciseService::returnAllPrimaryMuscleGroups(list);
    QStringList labels;
    for (S group : groups) labels << SplitCategoryExtension::translatedString(group);
    QStringList sorted = labels.mid(0, labels.size() - 1);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(labels.mid(0, labels.size() - 1), sorted);
    EXPECT_EQ(groups.back(), S::cardio);
    EXPECT_EQ(groups.size(), 4u);
}

}  // namespace
}  // namespace korvella::test::catalogue_filter_test
