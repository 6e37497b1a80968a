// Workouts from the coach's data over the generator's fixture catalogue: the
// equipment filter of the coach's entries (beside the generator's and the
// exercise service's own rules), supersets that lose members, the entry cap
// of the target minutes, sets from set entries, exercises the catalogue does
// not know, and every value of the wrong kind failing the whole build.

#include "domain/enums.h"
#include "domain/record_reading.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "support/generator_fixture_catalogue.h"
#include "support/scripted_random_source.h"
#include "support/virtual_time.h"
#include "services/workout_plan/generator_fixture.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvella::test::workout_generator_coach_test {
namespace {

using Generator = WorkoutPlanGeneratorService;
using ProfilePtr = std::shared_ptr<UserEquipmentProfile>;

// A log service whose "latest log" of an exercise is whatever the test says.
class HistoryOnDemand : public FakeExerciseLogService {
public:
    void updateWorkoutExerciseWithMostRecentValues(UnitSystem, WorkoutExercise &exercise) override {
        prefilled.push_back(exercise.exerciseId);
        if (history) history(exercise);
    }
    std::function<void(WorkoutExercise &)> history;
    QStringList prefilled;
};

class CoachWorkouts : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&appIds);
        Generator::Options options;
        options.clock = &time;
        options.ids = &ids;
        options.random = &random;  // nothing here is random: any pick fails the test
        options.appVersion = kTestAppVersion;
        generator = std::make_unique<Generator>(logs, catalogue.service(), profiles, users, options);
    }
    void TearDown() override {
        generator.reset();
        setAppIdGenerator(nullptr);
        EXPECT_TRUE(random.askedRanges.empty());
        // Nothing the coach describes is ever saved.
        EXPECT_TRUE(catalogue.service().customExerciseItemsArray().empty());
    }

    ProfilePtr bodyweightOnly() { return catalogue.profile({QStringLiteral("bodyweight")}, true); }

    WorkoutPtr build(const Json &data, ProfilePtr profile = nullptr) {
        return generator->createWorkoutFromAssistantData(data, reminder, std::move(profile));
    }
    // Whether the coach's entry passes the equipment filter on its own.
    bool allowed(const ProfilePtr &profile, const Json &entry) {
        return !generator->filterAssistantExerciseDataForEquipment(profile, Json::array({entry})).empty();
    }

    static QStringList itemIds(const Workout &workout) {
        QStringList out;
        for (const auto &item : workout.workoutItems()) {
            if (const auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(item)) {
                out << exercise->exerciseId;
            } else if (const auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item)) {
                QStringList members;
                for (const auto &member : superSet->exercises) members << member->exerciseId;
                out << QStringLiteral("[") + members.join(QLatin1Char(',')) + QStringLiteral("]");
            }
        }
        return out;
    }
    static std::vector<int> orders(const Workout &workout) {
        std::vector<int> out;
        for (const auto &item : workout.workoutItems()) out.push_back(item->workoutOrder);
        return out;
    }
    static double kilograms(const ExerciseStandardSet &set) {
        return set.trackedValue ? set.trackedValue->returnValue(UnitSystem::metric).value_or(-1) : -1;
    }

    VirtualTime time{QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC)};
    const QDateTime reminder{QDate(2026, 3, 3), QTime(18, 15), Qt::UTC};
    SequentialIds ids{QStringLiteral("gen-")};
    SequentialIds appIds{QStringLiteral("app-")};
    ScriptedRandom random;
    HistoryOnDemand logs;
    FakeUserService users;
    GeneratorFixtureCatalogue catalogue{users, time};
    UnaskedEquipmentProfiles profiles;
    std::unique_ptr<Generator> generator;
};

// An exercise entry of a custom exercise the catalogue does not know.
Json unknownEntry(const char *id, const char *mainEquipment, Json otherEquipment = Json::array()) {
    return Json{{"id", id},
                {"name", std::string("Coach ") + id},
                {"main_equipment", mainEquipment},
                {"other_equipment", std::move(otherEquipment)},
                {"primary_target_muscle", "glutes"},
                {"secondary_target_muscles", {"hamstrings"}},
                {"counter_type", "reps_and_weight"}};
}

Json superSetEntry(Json members) { return Json{{"id", "superset"}, {"exercises", std::move(members)}}; }

Json set(const char *type, double reps, double weight, double rest = 60) {
    return Json{{"set_type", type}, {"reps", reps}, {"weight", weight}, {"rest_time", rest}};
}

// --- The workout ---

TEST_F(CoachWorkouts, BuildsTheWorkoutOfTheEntriesInOrder) {
    logs.history = [](WorkoutExercise &exercise) {
        if (exercise.exerciseId == QLatin1String("Push_Up")) exercise.workingSets().front()->reps = 21;
    };
    const Json data = {
        {"name", "Coach Push Day"},
        {"explanation", "Chest first, then a superset."},
        {"exercises",
         {{{"id", "Bench_Press"}, {"instructions", {"Grip.", "Press."}}, {"sets", {set("standard", 8, 60, 120)}}},
          superSetEntry({{{"id", "Dumbbell_Fly"}, {"sets", {set("standard", 12, 10, 30), set("standard", 12, 10, 30),
                                                          set("standard", 12, 10, 30)}}},
                         {{"id", "Push_Up"}, {"sets", {set("standard", 15, 0, 75), set("standard", 15, 0, 75)}}}}),
          unknownEntry("Coach_Bridge", "bodyweight")}}};
    const WorkoutPtr workout = build(data);

    EXPECT_EQ(workout->name, QStringLiteral("Coach Push Day"));
    EXPECT_EQ(workout->explanation, QStringLiteral("Chest first, then a superset."));
    EXPECT_EQ(workout->workoutReminderTime, reminder);
    EXPECT_TRUE(workout->reminderActivated);
    EXPECT_FALSE(workout->equipmentProfileId);
    EXPECT_TRUE(workout->workoutId && workout->workoutId->startsWith(QLatin1String("gen-")));
    EXPECT_EQ(itemIds(*workout), (QStringList{"Bench_Press", "[Dumbbell_Fly,Push_Up]", "Coach_Bridge"}));
    EXPECT_EQ(orders(*workout), (std::vector<int>{0, 1, 2}));

    const auto bench = std::dynamic_pointer_cast<WorkoutExercise>(workout->workoutItems()[0]);
    EXPECT_EQ(bench->exerciseInstructionsArray, (QStringList{"Grip.", "Press."}));
    ASSERT_EQ(bench->workingSets().size(), 1u);
    EXPECT_EQ(bench->workingSets()[0]->restTime, 120);
    EXPECT_EQ(kilograms(*bench->workingSets()[0]), 60);

    // The members are aligned as every superset is: the smaller set count,
    // the last member's rest, numbered in the superset.
    const auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(workout->workoutItems()[1]);
    for (std::size_t m = 0; m < 2; ++m) {
        const auto &member = superSet->exercises[m];
        EXPECT_EQ(member->workoutOrder, int(m));
        ASSERT_EQ(member->workingSets().size(), 2u) << m;
        for (const auto &s : member->workingSets()) EXPECT_EQ(s->restTime, 75);
        EXPECT_TRUE(member->exerciseInstructionsArray.isEmpty());  // none given
    }
    // Filled in from the latest log after the coach's sets were written.
    EXPECT_EQ(superSet->exercises[1]->workingSets()[0]->reps, 21);
    EXPECT_EQ(logs.prefilled, (QStringList{"Bench_Press", "Dumbbell_Fly", "Push_Up", "Coach_Bridge"}));
}

TEST_F(CoachWorkouts, AWorkoutWithoutANameHasNone) {
    const WorkoutPtr workout = build(Json{{"exercises", {{{"id", "Plank"}}}}});
    EXPECT_FALSE(workout->name);
    EXPECT_FALSE(workout->explanation);
    EXPECT_EQ(itemIds(*workout), QStringList{"Plank"});
}

// [warmup, standard, dropset, dropset, standard]: the warm-up first, the
// first standard set holding both drop sets; a drop set before any standard
// set is ignored. Every value comes from its entry.
TEST_F(CoachWorkouts, SetEntriesBecomeWarmupThenWorkingSetsWithDropSets) {
    const Json sets = {set("warmup", 12, 20, 45), set("standard", 10, 60, 90), set("dropset", 8, 50, 0),
                       set("dropset", 6, 40, 0), set("standard", 8, 65, 90)};
    const auto exercise = generator->createWorkoutExerciseFromAssistantData(
        Json{{"id", "Bench_Press"}, {"sets", sets}}, 4);
    EXPECT_EQ(exercise->workoutOrder, 4);
    EXPECT_TRUE(exercise->warmupSets().empty());
    const auto &working = exercise->workingSets();
    ASSERT_EQ(working.size(), 3u);
    std::vector<ExerciseSetType> types;
    std::vector<int> indexes, reps, rests;
    std::vector<double> weights;
    std::vector<std::size_t> drops;
    for (const auto &s : working) {
        types.push_back(s->setType);
        indexes.push_back(s->setIndex);
        reps.push_back(s->reps);
        rests.push_back(s->restTime);
        weights.push_back(kilograms(*s));
        drops.push_back(s->dropSets.size());
    }
    using T = ExerciseSetType;
    EXPECT_EQ(types, (std::vector<T>{T::warmup, T::standard, T::standard}));
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(reps, (std::vector<int>{12, 10, 8}));
    EXPECT_EQ(rests, (std::vector<int>{45, 90, 90}));
    EXPECT_EQ(weights, (std::vector<double>{20, 60, 65}));
    EXPECT_EQ(drops, (std::vector<std::size_t>{0, 2, 0}));
    const auto &dropSets = working[1]->dropSets;
    EXPECT_EQ(dropSets[0]->setType, T::dropset);
    EXPECT_EQ(dropSets[0]->setIndex, 0);
    EXPECT_EQ(dropSets[1]->setIndex, 1);
    EXPECT_EQ(dropSets[0]->reps, 8);
    EXPECT_EQ(kilograms(*dropSets[1]), 40);

    const auto leading = generator->createWorkoutExerciseFromAssistantData(
        Json{{"id", "Bench_Press"}, {"sets", {set("dropset", 8, 50), set("standard", 10, 60)}}}, 0);
    ASSERT_EQ(leading->workingSets().size(), 1u);
    EXPECT_TRUE(leading->workingSets()[0]->dropSets.empty());
}

// An id neither in the catalogue nor among the custom exercises becomes an
// exercise on a custom item made from the entry, which is not saved (the
// fixture's tear-down checks the custom list).
TEST_F(CoachWorkouts, AnUnknownIdGivesAnExerciseOnAnUnsavedCustomItem) {
    Json entry = unknownEntry("Coach_Hip_Thrust", "barbell", {"bench"});
    entry["instructions"] = {"Sit against the bench.", "Drive the hips up."};
    entry["sets"] = {set("standard", 10, 40), set("standard", 10, 45)};
    const auto exercise = generator->createWorkoutExerciseFromAssistantData(entry, 2);

    EXPECT_EQ(exercise->exerciseId, QStringLiteral("Coach_Hip_Thrust"));
    EXPECT_EQ(exercise->exerciseName, QStringLiteral("Coach Coach_Hip_Thrust"));
    EXPECT_EQ(exercise->exerciseEquipment, QStringLiteral("custom_exercise"));
    EXPECT_EQ(exercise->exercisePrimaryMuscles, QStringList{"glutes"});
    EXPECT_EQ(exercise->exerciseSecondaryMuscles, QStringList{"hamstrings"});
    EXPECT_EQ(exercise->exerciseCounterType, ExerciseCounterType::reps_and_weight);
    EXPECT_EQ(exercise->exerciseInstructionsArray, (QStringList{"Sit against the bench.", "Drive the hips up."}));
    ASSERT_EQ(exercise->workingSets().size(), 2u);
    // The weights are kept: the custom item counts reps and weight.
    EXPECT_EQ(kilograms(*exercise->workingSets()[1]), 45);
    EXPECT_FALSE(catalogue.service().returnSingleExerciseItem(QStringLiteral("Coach_Hip_Thrust")));
}

// --- The equipment filter ---

TEST_F(CoachWorkouts, BodyweightProfileKeepsBodyweightWithAMatAndDropsDumbbell) {
    const Json kept = unknownEntry("Coach_Bridge", "bodyweight", {"exercise_mat"});
    const Json dropped = unknownEntry("Coach_Press", "dumbbell");
    const WorkoutPtr workout = build(Json{{"exercises", {dropped, kept}}}, bodyweightOnly());
    EXPECT_EQ(itemIds(*workout), QStringList{"Coach_Bridge"});
    EXPECT_EQ(orders(*workout), std::vector<int>{0});
}

// A superset keeps its allowed members and goes when none is left; the
// caller's data is not changed.
TEST_F(CoachWorkouts, ASupersetKeepsItsAllowedMembersAndGoesWithoutAny) {
    const Json emptied = superSetEntry({{{"id", "Goblet_Squat"}}, {{"id", "Bench_Press"}}, "Push_Up"});
    const Json thinned = superSetEntry({{{"id", "Dumbbell_Fly"}}, {{"id", "Push_Up"}}, 7});
    const Json entries = {emptied, {{"id", "Crunch"}}, thinned, superSetEntry("Plank"), "Plank"};
    const Json before = entries;

    const Json filtered = generator->filterAssistantExerciseDataForEquipment(bodyweightOnly(), entries);
    EXPECT_EQ(filtered, (Json{{{"id", "Crunch"}}, superSetEntry({{{"id", "Push_Up"}}})}));
    EXPECT_EQ(entries, before);

    const WorkoutPtr workout = build(Json{{"exercises", entries}}, bodyweightOnly());
    EXPECT_EQ(itemIds(*workout), (QStringList{"Crunch", "[Push_Up]"}));
    EXPECT_EQ(orders(*workout), (std::vector<int>{0, 1}));
}

TEST_F(CoachWorkouts, NothingAllowedFailsWithTheExactMessage) {
    const char *message = "Generated workout contains no exercises compatible with the selected equipment profile.";
    const std::vector<std::pair<Json, ProfilePtr>> cases = {
        {Json{{"exercises", {{{"id", "Goblet_Squat"}}, superSetEntry({{{"id", "Bench_Press"}}}),
                             unknownEntry("Coach_Press", "dumbbell")}}},
         bodyweightOnly()},
        {Json{{"exercises", Json::array()}}, nullptr},
        {Json{{"exercises", {1, "Plank", superSetEntry(Json::array())}}}, nullptr},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        try {
            build(cases[i].first, cases[i].second);
            ADD_FAILURE() << "case " << i << " built a workout";
        } catch (const Generator::NoCompatibleExercisesError &error) {
            EXPECT_STREQ(error.what(), message) << i;
        }
    }
}

// The coach's entry rule beside the generator's equipment filter and the
// exercise service's: an entry of a catalogue id is judged as the generator
// judges that exercise; an entry the catalogue does not know, with the same
// equipment, needs every piece in the profile (or, bodyweight-only, the body
// with a mat or motion capture at most).
struct RuleCase {
    const char *name;
    QStringList equipment;
    bool bodyweightOnly;
    const char *exercise;
    bool generatorFilter;
    bool returnExercises;
    bool coachById;
    bool coachUnknown;
};
void PrintTo(const RuleCase &c, std::ostream *os) { *os << c.name; }

class CoachEquipmentRules : public CoachWorkouts, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(CoachEquipmentRules, AgreeAndDifferAsTheyShould) {
    const RuleCase &c = GetParam();
    const ProfilePtr profile = catalogue.profile(c.equipment, c.bodyweightOnly);
    const auto item = catalogue.entry(c.exercise);
    ASSERT_TRUE(item);
    EXPECT_EQ(!Generator::filterExerciseForEquipment(*profile, {item}).empty(), c.generatorFilter);
    EXPECT_EQ(!ExerciseService::returnExercises(*profile, {item}).empty(), c.returnExercises);
    EXPECT_EQ(allowed(profile, Json{{"id", c.exercise}}), c.coachById);
    Json other = Json::array();
    for (const QString &piece : item->otherEquipment) other.push_back(piece.toStdString());
    const Json unknown = unknownEntry("Coach_Exercise", item->mainEquipment.toStdString().c_str(), other);
    EXPECT_EQ(allowed(profile, unknown), c.coachUnknown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CoachEquipmentRules,
    ::testing::Values(
        //                                                                     filter returnEx  byId  unknown
        RuleCase{"BodyweightOnlyMat", {"bodyweight"}, true, "Pike_Push_Up", true, true, true, true},
        RuleCase{"BodyweightOnlyMotionCapture", {"bodyweight"}, true, "Walking_Lunge", true, true, true, true},
        RuleCase{"BodyweightOnlyPullUpBar", {"bodyweight"}, true, "Pull_Up", false, true, false, false},
        RuleCase{"BodyweightOnlyDumbbell", {"bodyweight"}, true, "Goblet_Squat", false, false, false, false},
        RuleCase{"AllPieces", {"dumbbell", "bench"}, false, "Dumbbell_Fly", true, true, true, true},
        RuleCase{"MainWithoutOther", {"dumbbell"}, false, "Dumbbell_Fly", false, true, false, false},
        RuleCase{"OtherWithoutMain", {"bench"}, false, "Dumbbell_Fly", false, true, false, false},
        RuleCase{"NoOtherEquipment", {"cable_machine"}, false, "Cable_Crossover", true, true, true, true},
        // A profile holding bodyweight lets a bodyweight exercise of the
        // catalogue use a mat; an unknown one needs the mat in the profile.
        RuleCase{"BodyweightPieceMat", {"bodyweight"}, false, "Pike_Push_Up", true, true, true, false},
        RuleCase{"BodyweightPieceAndMat", {"bodyweight", "exercise_mat"}, false, "Pike_Push_Up", true, true, true,
                 true},
        RuleCase{"BodyweightWithoutThePiece", {"barbell"}, false, "Push_Up", false, true, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CoachWorkouts, UnknownEntriesNeedReadableEquipment) {
    const ProfilePtr profile = catalogue.profile({QStringLiteral("dumbbell"), QStringLiteral("bench")});
    Json entry = unknownEntry("Coach_Press", "dumbbell", {"bench"});
    EXPECT_TRUE(allowed(profile, entry));
    EXPECT_TRUE(allowed(nullptr, Json{{"id", "Coach_Anything"}}));  // no profile: everything

    Json noOther = entry;
    noOther.erase("other_equipment");
    EXPECT_TRUE(allowed(profile, noOther));
    Json noMain = entry;
    noMain.erase("main_equipment");
    EXPECT_FALSE(allowed(profile, noMain));
    Json emptyMain = entry;
    emptyMain["main_equipment"] = "";
    EXPECT_FALSE(allowed(profile, emptyMain));
    Json otherAText = entry;
    otherAText["other_equipment"] = "bench";
    EXPECT_FALSE(allowed(profile, otherAText));
}

// --- The entry cap of the target minutes ---

struct CapCase {
    const char *name;
    std::optional<Json> minutes;
    std::size_t kept;
};
void PrintTo(const CapCase &c, std::ostream *os) { *os << c.name; }

class EntryCap : public CoachWorkouts, public ::testing::WithParamInterface<CapCase> {};

// Fifteen entries, the second a superset (one entry).
TEST_P(EntryCap, KeepsTheFirstEntries) {
    const CapCase &c = GetParam();
    const std::vector<const char *> ids = {"Bench_Press", "", "Cable_Crossover", "Push_Up", "Overhead_Press",
                                           "Lateral_Raise", "Pike_Push_Up", "Goblet_Squat", "Bodyweight_Squat",
                                           "Walking_Lunge", "Dumbbell_Row", "Pull_Up", "Barbell_Curl", "Plank",
                                           "Crunch"};
    Json entries = Json::array();
    QStringList expected;
    for (const char *id : ids) {
        if (*id) {
            entries.push_back(Json{{"id", id}});
        } else {
            entries.push_back(superSetEntry({{{"id", "Dumbbell_Fly"}}, {{"id", "Band_Push_Up"}}}));
        }
        if (std::size_t(expected.size()) < c.kept) {
            expected << (*id ? QString::fromLatin1(id) : QStringLiteral("[Dumbbell_Fly,Band_Push_Up]"));
        }
    }
    Json data = {{"exercises", entries}};
    if (c.minutes) data["target_duration_minutes"] = *c.minutes;
    const WorkoutPtr workout = build(data);
    EXPECT_EQ(itemIds(*workout), expected);
    std::vector<int> numbered(c.kept);
    for (std::size_t i = 0; i < c.kept; ++i) numbered[i] = int(i);
    EXPECT_EQ(orders(*workout), numbered);
}

INSTANTIATE_TEST_SUITE_P(Table, EntryCap,
                         ::testing::Values(CapCase{"Twenty", Json(20), 4}, CapCase{"Twelve", Json(12), 3},
                                           CapCase{"Zero", Json(0), 15}, CapCase{"Absent", std::nullopt, 15},
                                           CapCase{"Null", Json(), 15}, CapCase{"Negative", Json(-30), 15},
                                           CapCase{"One", Json(1), 3}, CapCase{"Ten", Json(10), 3},
                                           CapCase{"TwentyTwo", Json(22), 4}, CapCase{"TwentyThree", Json(23), 5},
                                           CapCase{"FortyFive", Json(45), 9}, CapCase{"Sixty", Json(60), 12},
                                           CapCase{"Ninety", Json(90), 12},
                                           CapCase{"Huge", Json(std::numeric_limits<std::uint64_t>::max()), 12}),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Values of the wrong kind ---

struct TypeCase {
    const char *name;
    std::function<void(Json &data)> spoil;  // changes the good workout below
    const char *key;
};
void PrintTo(const TypeCase &c, std::ostream *os) { *os << c.name; }

class WrongKinds : public CoachWorkouts, public ::testing::WithParamInterface<TypeCase> {};

// A good exercise, then the entry each case spoils: the whole build fails
// with a read error naming the key.
TEST_P(WrongKinds, FailTheWholeBuildNamingTheKey) {
    const TypeCase &c = GetParam();
    Json data = {{"name", "Coach Day"},
                 {"target_duration_minutes", 45},
                 {"exercises",
                  {{{"id", "Bench_Press"}, {"sets", {set("standard", 8, 60)}}},
                   {{"id", "Bench_Press"}, {"sets", {set("standard", 8, 60)}}, {"instructions", {"Press."}}}}}};
    c.spoil(data);
    try {
        build(data);
        ADD_FAILURE() << "a workout was built";
    } catch (const RecordReadError &error) {
        EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.key + "\""), std::string::npos)
            << error.what();
    }
}

Json &second(Json &data) { return data["exercises"][1]; }
Json &secondSet(Json &data) { return second(data)["sets"][0]; }
// The second entry becomes one of an unknown id whose key is replaced (or,
// without a value, removed).
std::function<void(Json &)> unknownWith(const char *key, std::optional<Json> value) {
    return [key, value](Json &data) {
        second(data) = unknownEntry("Coach_Hip_Thrust", "barbell");
        if (value) {
            second(data)[key] = *value;
        } else {
            second(data).erase(key);
        }
    };
}

INSTANTIATE_TEST_SUITE_P(
    Table, WrongKinds,
    ::testing::Values(
        TypeCase{"ExercisesAMap", [](Json &d) { d["exercises"] = Json::object(); }, "exercises"},
        TypeCase{"ExercisesMissing", [](Json &d) { d.erase("exercises"); }, "exercises"},
        TypeCase{"NameANumber", [](Json &d) { d["name"] = 7; }, "name"},
        TypeCase{"MinutesAReal", [](Json &d) { d["target_duration_minutes"] = 45.0; }, "target_duration_minutes"},
        TypeCase{"MinutesAText", [](Json &d) { d["target_duration_minutes"] = "45"; }, "target_duration_minutes"},
        TypeCase{"IdANumber", [](Json &d) { second(d)["id"] = 42; }, "id"},
        TypeCase{"IdMissing", [](Json &d) { second(d).erase("id"); }, "id"},
        TypeCase{"SetTypeANumber", [](Json &d) { secondSet(d)["set_type"] = 1; }, "set_type"},
        TypeCase{"SetTypeMissing", [](Json &d) { secondSet(d).erase("set_type"); }, "set_type"},
        TypeCase{"RepsAText", [](Json &d) { secondSet(d)["reps"] = "ten"; }, "reps"},
        TypeCase{"WeightAList", [](Json &d) { secondSet(d)["weight"] = Json::array({60}); }, "weight"},
        TypeCase{"RestNotFinite",
                 [](Json &d) { secondSet(d)["rest_time"] = std::numeric_limits<double>::infinity(); }, "rest_time"},
        TypeCase{"SetsAMap", [](Json &d) { second(d)["sets"] = Json::object(); }, "sets"},
        TypeCase{"SetEntryAText", [](Json &d) { second(d)["sets"] = {"standard"}; }, "sets"},
        TypeCase{"InstructionsAText", [](Json &d) { second(d)["instructions"] = "Press."; }, "instructions"},
        TypeCase{"InstructionsHoldANumber", [](Json &d) { second(d)["instructions"] = {"Press.", 2}; },
                 "instructions"},
        TypeCase{"SecondaryMusclesAText", unknownWith("secondary_target_muscles", "hamstrings"),
                 "secondary_target_muscles"},
        TypeCase{"UnknownWithoutName", unknownWith("name", std::nullopt), "name"},
        TypeCase{"UnknownNameANumber", unknownWith("name", 3), "name"},
        TypeCase{"UnknownWithoutMainEquipment", unknownWith("main_equipment", std::nullopt), "main_equipment"},
        TypeCase{"UnknownPrimaryMuscleAList", unknownWith("primary_target_muscle", Json::array({"glutes"})),
                 "primary_target_muscle"},
        TypeCase{"UnknownCounterTypeNull", unknownWith("counter_type", Json()), "counter_type"},
        TypeCase{"SupersetMemberRepsAText",
                 [](Json &d) {
                     Json member = second(d);
                     member["sets"][0]["reps"] = "ten";
                     second(d) = superSetEntry({{{"id", "Push_Up"}}, member});
                 },
                 "reps"}),
    [](const auto &info) { return std::string(info.param.name); });

// A superset member that is not a map fails the superset. In a workout the
// equipment filter has already dropped it, as it drops every entry that is
// not a map.
TEST_F(CoachWorkouts, ASupersetMemberThatIsNotAMap) {
    const Json entry = superSetEntry({{{"id", "Push_Up"}}, "Crunch"});
    try {
        generator->createWorkoutSuperSetFromAssistantData(entry, 0);
        ADD_FAILURE() << "a superset was built";
    } catch (const RecordReadError &error) {
        EXPECT_NE(std::string(error.what()).find("\"exercises\""), std::string::npos) << error.what();
    }
    const WorkoutPtr workout = build(Json{{"exercises", {entry}}});
    EXPECT_EQ(itemIds(*workout), QStringList{"[Push_Up]"});

    // Anything but a list is no members.
    const auto none = generator->createWorkoutSuperSetFromAssistantData(Json{{"id", "superset"}, {"exercises", 3}}, 5);
    EXPECT_TRUE(none->exercises.empty());
    EXPECT_EQ(none->workoutOrder, 5);
}

}  // namespace
}  // namespace korvella::test::workout_generator_coach_test
