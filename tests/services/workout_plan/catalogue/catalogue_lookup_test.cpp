// Lookups by identifier, alias and display name; the exercise of a workout
// exercise; the unit table.

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/workout_exercise.h"
#include "services/workout_plan/catalogue/catalogue_fixture.h"

namespace korvella::test::catalogue_lookup_test {
namespace {

class CatalogueLookupTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        load("en_US");
    }
    QString idOf(const MutableExerciseItemPtr &item) { return item ? item->id : QStringLiteral("<none>"); }
};

TEST_F(CatalogueLookupTest, IdentifiersAliasesAndBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"  Seated_Leg_Curl \t", "Seated_Leg_Curl"},
        {"machine-leg-curl", "Seated_Leg_Curl"},
        {"Machine Leg Curl", "Seated_Leg_Curl"},
        {"leg curl machine", "Seated_Leg_Curl"},
        {" Leg Curl (Machine) ", "Seated_Leg_Curl"},
        {"Leg Swings", "Standing_Leg_Swings_(Forward_and_Backward)"},
        {"seated leg curl", "Seated_Leg_Curl"},       // normalised identity
        {"standing leg swings forward and backward", "Standing_Leg_Swings_(Forward_and_Backward)"},
        {"", "<none>"},
        {"   ", "<none>"},
        {"---", "<none>"},
        {"Unknown Move", "<none>"},
        {"Seated Leg Curl", "Seated_Leg_Curl"},
    };
    for (const auto &[text, expected] : cases) {
        EXPECT_EQ(idOf(exercises->returnSingleExerciseItem(QString::fromUtf8(text))), QString::fromLatin1(expected))
            << text;
    }
}

TEST_F(CatalogueLookupTest, LookupsHandOutTheSharedEntries) {
    const auto a = exercises->returnSingleExerciseItem(QStringLiteral("Plank"));
    const auto b = exercises->returnSingleExerciseItemByDisplayName(QStringLiteral("plank"));
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(std::find(exercises->exerciseItemsArray().begin(), exercises->exerciseItemsArray().end(), a) !=
                  exercises->exerciseItemsArray().end(),
              true);
}

TEST_F(CatalogueLookupTest, CustomExercisesAreFoundByIdentifierOnly) {
    exercises->setCustomExerciseItemsArray({customExercise("Custom-Move-1", "Unique Custom Name")});
    EXPECT_EQ(idOf(exercises->returnSingleExerciseItem("Custom-Move-1")), "Custom-Move-1");
    EXPECT_EQ(idOf(exercises->returnSingleExerciseItem("custom move 1")), "Custom-Move-1");
    EXPECT_EQ(idOf(exercises->returnSingleExerciseItemByDisplayName("Unique Custom Name")), "<none>");
    EXPECT_EQ(idOf(exercises->returnSingleExerciseItemByDisplayName("custom move 1")), "Custom-Move-1");

    // A custom exercise that normalises like a catalogue entry loses the tie.
    exercises->setCustomExerciseItemsArray({customExercise("bench-press", "Own Bench")});
    EXPECT_EQ(idOf(exercises->returnSingleExerciseItem("BENCH PRESS")), "Bench_Press");
    EXPECT_EQ(idOf(exercises->returnSingleExerciseItem("bench-press")), "bench-press");  // exact id first
}

TEST_F(CatalogueLookupTest, DisplayNamesTryTheNameItsBareFormThenEachParenthesisedPart) {
    EXPECT_EQ(exercise_identity::displayNameLookupCandidates("  Bench Press (Barbell) "),
              (QStringList{"Bench Press (Barbell)", "Bench Press", "Barbell"}));
    EXPECT_EQ(exercise_identity::displayNameLookupCandidates("(Cable) Fly ( Low )"),
              (QStringList{"(Cable) Fly ( Low )", "Fly", "Cable", "Low"}));
    EXPECT_TRUE(exercise_identity::displayNameLookupCandidates("   ").isEmpty());

    const std::pair<const char *, const char *> cases[] = {
        {"Bench Press (Barbell)", "Bench_Press"},          // the bare name
        {"Something (Goblet Squat)", "Goblet_Squat"},     // a parenthesised part
        {"  BENCH   press ", "Bench_Press"},               // normalised name
        {"Flat Press", "Bench_Press"},                     // a keyword
        {"hamstring  curl", "Seated_Leg_Curl"},
        {"Nothing (At All)", "<none>"},
        {"", "<none>"},
    };
    for (const auto &[text, expected] : cases) {
        EXPECT_EQ(idOf(exercises->returnSingleExerciseItemByDisplayName(QString::fromLatin1(text))),
                  QString::fromLatin1(expected))
            << text;
    }
}

TEST_F(CatalogueLookupTest, TheExerciseOfAWorkoutExercise) {
    auto known = WorkoutExercise::create(exercises.get(), Json{{"exercise_id", "Plank"}});
    EXPECT_EQ(exercises->returnExerciseItem(*known).get(), exercises->returnSingleExerciseItem("Plank").get());
    auto byName = WorkoutExercise::create(exercises.get(), Json{{"exercise_id", "old-id"}, {"exercise_name", "Goblet Squat"}});
    EXPECT_EQ(exercises->returnExerciseItem(*byName)->id, QStringLiteral("Goblet_Squat"));

    auto unknown = WorkoutExercise::create(exercises.get(), Json{{"exercise_id", "x-1"},
                                                                 {"exercise_name", "Odd Move"},
                                                                 {"exercise_equipment", "kettlebell"},
                                                                 {"exercise_primary_muscles", {"glutes"}},
                                                                 {"exercise_secondary_muscles", {"hamstrings"}}});
    const auto made = exercises->returnExerciseItem(*unknown);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->id, QStringLiteral("x-1"));
    EXPECT_EQ(made->name, QStringLiteral("Odd Move"));
    EXPECT_EQ(made->mainEquipment, QStringLiteral("kettlebell"));
    EXPECT_EQ(made->primaryMuscles, QStringList{"glutes"});
    EXPECT_EQ(made->secondaryMuscles, QStringList{"hamstrings"});
    EXPECT_EQ(made->exerciseCounterType, ExerciseCounterType::reps_and_weight);
    EXPECT_TRUE(exercises->returnSingleExerciseItem("x-1") == nullptr);  // in no list

    // Before the first load there is nothing to make one from.
    makeExercises();
    EXPECT_FALSE(exercises->returnExerciseItem(*unknown));
}

TEST_F(CatalogueLookupTest, TrackedUnitsFollowTheUsersUnitSystem) {
    using T = ExerciseCounterType;
    struct Case {
        T type;
        const MeasurementUnit *none;
        const MeasurementUnit *metric;
        const MeasurementUnit *imperial;
    };
    const Case cases[] = {
        {T::time_and_distance_and_laps, &UnitMeters::instance(), &UnitMeters::instance(), &UnitFeet::instance()},
        {T::time, &UnitKilometers::instance(), &UnitKilometers::instance(), &UnitMiles::instance()},
        {T::time_and_floors_and_steps, &UnitKilometers::instance(), &UnitKilometers::instance(), &UnitMiles::instance()},
        {T::reps_and_weight, &UnitKilograms::instance(), &UnitKilograms::instance(), &UnitPounds::instance()},
        {T::resistance_band_strength_and_time, &UnitKilograms::instance(), &UnitKilograms::instance(),
         &UnitPounds::instance()},
    };
    for (const Case &c : cases) EXPECT_EQ(exercises->returnTrackedUnit(c.type), c.none) << toString(c.type);
    user.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
    user.announce();
    for (const Case &c : cases) EXPECT_EQ(exercises->returnTrackedUnit(c.type), c.metric) << toString(c.type);
    user.user->setUnitSystem(UnitSystem::imperial);
    user.announce();
    for (const Case &c : cases) EXPECT_EQ(exercises->returnTrackedUnit(c.type), c.imperial) << toString(c.type);
}

}  // namespace
}  // namespace korvella::test::catalogue_lookup_test
