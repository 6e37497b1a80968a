// The generator's single exercises and equipment filter, its supersets, and
// fitting a workout into its time budget, over the fixture catalogue served by
// the real exercise service.

#include "domain/user/korvella_user.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "support/await_task.h"
#include "support/generator_fixture_catalogue.h"
#include "services/workout_plan/generator_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace korvella::test::workout_generator_items_test {
namespace {

using T = ExerciseCounterType;
using Items = WorkoutPlanGeneratorService::Items;
using ExercisePtr = WorkoutPlanGeneratorService::ExercisePtr;

// A log service whose history is set by the test: the latest logged
// repetitions and weight per exercise id. It records every prefill request
// with what the exercise looked like at that moment.
class HistoryLogs : public ExerciseLogServiceProtocol {
public:
    struct Logged {
        int reps;
        double weight;
    };
    struct Call {
        UnitSystem unitSystem;
        QString exerciseId;
        std::optional<ExerciseCounterType> counterType;
        std::size_t workingSets;
    };

    void updateAdvancedExerciseLogsFromWorkout(Workout &, WorkoutSessionItem &) override {
        ADD_FAILURE() << "logs rewritten";
    }
    void reset() override { ADD_FAILURE() << "logs reset"; }
    void updateWorkoutExerciseWithMostRecentValues(UnitSystem unitSystem, WorkoutExercise &exercise) override {
        calls.push_back({unitSystem, exercise.exerciseId, exercise.exerciseCounterType, exercise.workingSets().size()});
        const auto it = latest.find(exercise.exerciseId);
        if (it == latest.end()) return;
        for (const auto &set : exercise.workingSets()) {
            set->reps = it->second.reps;
            set->trackedValue->measurement->value = it->second.weight;
        }
        exercise.exerciseCycleIndex = 1;
    }

    std::map<QString, Logged> latest;
    std::vector<Call> calls;
};

class GeneratorItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&appIds);
        catalogue = std::make_unique<GeneratorFixtureCatalogue>(users, time);
        WorkoutPlanGeneratorService::Options options;
        options.clock = &time;
        options.ids = &ids;
        options.random = &random;
        options.appVersion = kTestAppVersion;
        generator = std::make_unique<WorkoutPlanGeneratorService>(logs, catalogue->service(), profiles, users, options);
    }
    void TearDown() override {
        generator.reset();
        catalogue.reset();
        setAppIdGenerator(nullptr);
    }

    const ExerciseItem &entry(const char *id) const { return *catalogue->entry(id); }

    // Makes a signed-in user of the imperial system current and announces it.
    void signInImperial() {
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        users.user->setUnitSystem(UnitSystem::imperial);
        users.userId = QStringLiteral("u1");
        users.announce();
    }

    // An exercise of a reps-only bodyweight entry (nothing drawn at random):
    // `sets` working sets of 10 repetitions resting `rest` s, and `warmups`
    // warm-up sets resting `warmupRest` s.
    ExercisePtr plain(const char *id, int sets, int rest = 60, int warmups = 0, int warmupRest = 30) {
        auto exercise = generator->createSingleWorkoutExercise(entry(id), 0, 0, 10, rest, sets);
        std::vector<ExerciseStandardSetPtr> warmupSets;
        for (int i = 0; i < warmups; ++i) {
            auto set = ExerciseStandardSet::create();
            set->restTime = warmupRest;
            set->warmupSet = true;
            warmupSets.push_back(set);
        }
        exercise->setWarmupSets(std::move(warmupSets));
        return exercise;
    }

    static std::vector<std::size_t> setCounts(const WorkoutExercise &exercise) {
        return {exercise.warmupSets().size(), exercise.workingSets().size()};
    }
    static std::vector<int> rests(const std::vector<ExerciseStandardSetPtr> &sets) {
        std::vector<int> out;
        for (const auto &set : sets) out.push_back(set->restTime);
        return out;
    }
    static std::vector<int> orders(const Items &items) {
        std::vector<int> out;
        for (const auto &item : items) out.push_back(item->workoutOrder);
        return out;
    }

    VirtualTime time{QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC)};
    SequentialIds ids{QStringLiteral("gen-")};
    SequentialIds appIds{QStringLiteral("app-")};
    ScriptedRandom random;
    HistoryLogs logs;
    UnaskedEquipmentProfiles profiles;
    FakeUserService users;
    std::unique_ptr<GeneratorFixtureCatalogue> catalogue;
    std::unique_ptr<WorkoutPlanGeneratorService> generator;
};

// --- The equipment filter beside the catalogue's own filter ---

struct EquipmentCase {
    const char *name;
    QStringList equipment;
    bool bodyweightOnly;
    QStringList filtered;  // filterExerciseForEquipment: main and every other piece
    QStringList anyPiece;  // returnExercises: any one piece
};
void PrintTo(const EquipmentCase &c, std::ostream *os) { *os << c.name; }

const char *const kEquipmentInput[] = {"Bench_Press",   "Dumbbell_Fly",    "Barbell_Curl", "Push_Up",
                                       "Band_Push_Up",  "Pike_Push_Up",    "Walking_Lunge", "Pull_Up",
                                       "Weighted_Sit_Up", "Plank",         "Dumbbell_Row", "Treadmill_Run",
                                       "Bench_Press"};

std::vector<EquipmentCase> equipmentCases() {
    const auto L = [](std::initializer_list<const char *> names) {
        QStringList out;
        for (const char *n : names) out << QString::fromLatin1(n);
        return out;
    };
    return {
        {"MainWithoutItsOtherPiece", L({"barbell"}), false, L({"Barbell_Curl"}),
         L({"Bench_Press", "Barbell_Curl", "Push_Up", "Pike_Push_Up", "Walking_Lunge", "Plank"})},
        {"MainAndOtherPieceOncePerId", L({"barbell", "bench"}), false, L({"Bench_Press", "Barbell_Curl"}),
         L({"Bench_Press", "Dumbbell_Fly", "Barbell_Curl", "Push_Up", "Pike_Push_Up", "Walking_Lunge", "Plank",
            "Dumbbell_Row"})},
        {"OtherPieceWithoutTheMain", L({"dumbbell", "bench"}), false, L({"Dumbbell_Fly", "Dumbbell_Row"}),
         L({"Bench_Press", "Dumbbell_Fly", "Push_Up", "Pike_Push_Up", "Walking_Lunge", "Weighted_Sit_Up", "Plank",
            "Dumbbell_Row"})},
        {"BodyweightAcceptsBodyweightMatAndMotion", L({"bodyweight", "resistance_band", "dumbbell"}), false,
         L({"Push_Up", "Band_Push_Up", "Pike_Push_Up", "Walking_Lunge", "Plank"}),
         L({"Dumbbell_Fly", "Push_Up", "Band_Push_Up", "Pike_Push_Up", "Walking_Lunge", "Pull_Up",
            "Weighted_Sit_Up", "Plank", "Dumbbell_Row"})},
        {"BodyweightWithBarAndMat", L({"bodyweight", "pull_up_bar", "exercise_mat", "dumbbell"}), false,
         L({"Push_Up", "Pike_Push_Up", "Walking_Lunge", "Pull_Up", "Weighted_Sit_Up", "Plank"}),
         L({"Dumbbell_Fly", "Push_Up", "Band_Push_Up", "Pike_Push_Up", "Walking_Lunge", "Pull_Up",
            "Weighted_Sit_Up", "Plank", "Dumbbell_Row"})},
        {"BodyweightOnly", L({"bodyweight"}), true, L({"Push_Up", "Pike_Push_Up", "Walking_Lunge", "Plank"}),
         L({"Push_Up", "Band_Push_Up", "Pike_Push_Up", "Walking_Lunge", "Pull_Up", "Plank"})},
        {"BodyweightOnlyWhateverThePieces", L({"barbell", "bench"}), true,
         L({"Push_Up", "Pike_Push_Up", "Walking_Lunge", "Plank"}),
         L({"Bench_Press", "Dumbbell_Fly", "Barbell_Curl", "Push_Up", "Pike_Push_Up", "Walking_Lunge", "Plank",
            "Dumbbell_Row"})},
        {"NoEquipment", {}, false, {}, L({"Push_Up", "Pike_Push_Up", "Walking_Lunge", "Plank"})},
    };
}

class EquipmentRules : public GeneratorItemsTest, public ::testing::WithParamInterface<EquipmentCase> {};

TEST_P(EquipmentRules, EveryPieceBesideAnyPiece) {
    const auto &c = GetParam();
    ExerciseItemList input;
    for (const char *id : kEquipmentInput) input.push_back(catalogue->entry(id));
    const auto profile = catalogue->profile(c.equipment, c.bodyweightOnly);
    EXPECT_EQ(GeneratorFixtureCatalogue::ids(WorkoutPlanGeneratorService::filterExerciseForEquipment(*profile, input)),
              c.filtered);
    EXPECT_EQ(GeneratorFixtureCatalogue::ids(ExerciseService::returnExercises(*profile, input)), c.anyPiece);
}
INSTANTIATE_TEST_SUITE_P(Table, EquipmentRules, ::testing::ValuesIn(equipmentCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeneratorItemsTest, BodyweightOnlyProfileNeverGetsOtherEquipment) {
    const auto profile = catalogue->profile({QStringLiteral("bodyweight")}, true);
    const auto kept = WorkoutPlanGeneratorService::filterExerciseForEquipment(*profile, catalogue->entries());
    ASSERT_FALSE(kept.empty());
    const QStringList allowed{QStringLiteral("bodyweight"), QStringLiteral("exercise_mat"),
                              QStringLiteral("motion_capture")};
    for (const auto &item : kept) {
        EXPECT_EQ(item->mainEquipment, QStringLiteral("bodyweight")) << item->id.toStdString();
        for (const QString &other : item->otherEquipment) EXPECT_TRUE(allowed.contains(other)) << item->id.toStdString();
    }
}

// --- Single automatic exercises: working time and sets per counter type ---

enum class Duration { none, cardio, timedSet };

struct SingleCase {
    const char *name;
    const char *id;
    GoalType goal;
    bool bodyweightOnly;
    std::size_t repsIndex, setsIndex, restIndex;
    Duration duration;
    std::size_t durationIndex;
    std::size_t startRange;  // the size of the starting-value row drawn from; 0: none
    bool oneSet;
    ExerciseCounterType counterType;  // after the bodyweight rule
    // The entry's counter type when it is not the catalogue's (a catalogue
    // bodyweight entry that is not timed always reads as reps_only).
    std::optional<ExerciseCounterType> entryType = std::nullopt;
};
void PrintTo(const SingleCase &c, std::ostream *os) { *os << c.name; }

const SingleCase kSingleCases[] = {
    {"CardioOneSet", "Treadmill_Run", GoalType::weight_loss, false, 0, 1, 0, Duration::cardio, 4, 2, true,
     T::time_and_distance},
    {"CardioWithResistance", "Rowing_Machine", GoalType::strength, false, 1, 0, 1, Duration::cardio, 0, 2, true,
     T::time_and_distance_and_resistance},
    {"TimedSetsStayTimed", "Plank", GoalType::abs_and_stomach, false, 2, 1, 0, Duration::timedSet, 3, 0, false,
     T::time_and_sets},
    {"TimeOnlyIsATimedSet", "Jumping_Jacks", GoalType::general_fitness, false, 0, 0, 0, Duration::timedSet, 0, 0,
     false, T::time_only},
    {"TimeAndWeight", "Lateral_Raise", GoalType::bodybuilding, false, 1, 1, 1, Duration::timedSet, 2, 3, false,
     T::time_and_weight},
    {"BandAndTime", "Band_Curl_Hold", GoalType::strength, false, 0, 2, 0, Duration::timedSet, 1, 0, false,
     T::resistance_band_strength_and_time},
    {"RepsAndWeightWorksNoTime", "Bench_Press", GoalType::strength, false, 2, 1, 0, Duration::none, 0, 3, false,
     T::reps_and_weight},
    {"Reps", "Dumbbell_Row", GoalType::bodybuilding, false, 0, 0, 1, Duration::none, 0, 3, false, T::reps},
    {"BodyweightRepsAndWeightBecomesBodyweight", "Bodyweight_Squat", GoalType::strength, false, 1, 1, 1,
     Duration::none, 0, 3, false, T::bodyweight, T::reps_and_weight},
    {"BodyweightRepsOnlyBecomesBodyweight", "Push_Up", GoalType::strength, true, 2, 2, 1, Duration::none, 0, 0, false,
     T::bodyweight},
    {"BodyweightOnlyRowForTimedSets", "Plank", GoalType::strength, true, 1, 0, 1, Duration::timedSet, 1, 0, false,
     T::time_and_sets},
};

class SingleExerciseTable : public GeneratorItemsTest, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(SingleExerciseTable, DrawsTimeAndSetsByCounterType) {
    const auto &c = GetParam();
    const auto &ranges = generator->getRepsSetsRestRanges(c.goal, c.bodyweightOnly);
    random.pushIndex(c.repsIndex);
    random.pushIndex(c.setsIndex);
    random.pushIndex(c.restIndex);
    std::vector<std::size_t> asked{ranges.reps.size(), ranges.sets.size(), ranges.rest.size()};
    double exerciseTime = 0;
    if (c.duration != Duration::none) {
        const auto &list = c.duration == Duration::cardio ? generator->cardioDurations() : generator->timedSetDurations();
        random.pushIndex(c.durationIndex);
        asked.push_back(list.size());
        exerciseTime = list[c.durationIndex];
    }
    if (c.startRange) {
        random.pushIndex(0);
        asked.push_back(c.startRange);
    }
    auto item = catalogue->entry(c.id);
    if (c.entryType) {
        item = std::make_shared<ExerciseItem>(*item);
        item->exerciseCounterType = *c.entryType;
    }
    const ExercisePtr exercise =
        awaitTask(generator->createAutomaticSingleWorkoutExercise(item, c.goal, 4, c.bodyweightOnly));
    EXPECT_EQ(random.askedRanges, asked);
    EXPECT_EQ(random.remaining(), 0u);

    const int sets = c.oneSet ? 1 : int(ranges.sets[c.setsIndex]);
    ASSERT_EQ(exercise->workingSets().size(), std::size_t(sets));
    EXPECT_TRUE(exercise->warmupSets().empty());
    for (std::size_t i = 0; i < exercise->workingSets().size(); ++i) {
        const auto &set = *exercise->workingSets()[i];
        EXPECT_EQ(set.exerciseTime, int(exerciseTime)) << i;
        EXPECT_EQ(set.reps, int(ranges.reps[c.repsIndex])) << i;
        EXPECT_EQ(set.restTime, int(ranges.rest[c.restIndex])) << i;
        EXPECT_EQ(set.setIndex, int(i));
    }
    EXPECT_EQ(exercise->exerciseCounterType, c.counterType);
    // The record: stamps, order, identity and copies of the entry's fields.
    EXPECT_EQ(exercise->workoutOrder, 4);
    EXPECT_EQ(exercise->exerciseId, item->id);
    EXPECT_EQ(exercise->exerciseItem()->id, item->id);
    EXPECT_EQ(exercise->exerciseCycleIndex, 0);
    EXPECT_EQ(exercise->exerciseName, item->name);
    EXPECT_EQ(exercise->exerciseEquipment, item->mainEquipment);
    EXPECT_EQ(exercise->exercisePrimaryMuscles, item->primaryMuscles);
    EXPECT_EQ(exercise->exerciseSecondaryMuscles, item->secondaryMuscles);
    EXPECT_EQ(exercise->exercisePrimaryMuscleFocus, item->primaryMuscleFocus);
    EXPECT_EQ(exercise->dateCreated.dateTime(), time.now());
    EXPECT_EQ(exercise->createdByAppVersion, kTestAppVersion);
    ASSERT_EQ(logs.calls.size(), 1u);
    EXPECT_EQ(logs.calls[0].exerciseId, item->id);
}
INSTANTIATE_TEST_SUITE_P(Table, SingleExerciseTable, ::testing::ValuesIn(kSingleCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeneratorItemsTest, BodyweightOverrideComesAfterTheSetsAndThePrefill) {
    // A bodyweight squat counted with weight: its sets start from the
    // default weight row, as for its own type, and the prefill sees that
    // type; only then does it become a bodyweight exercise.
    ExerciseItem squat = entry("Bodyweight_Squat");
    squat.exerciseCounterType = T::reps_and_weight;
    random.pushIndex(2);
    const ExercisePtr exercise = generator->createSingleWorkoutExercise(squat, 0, 0, 12, 60, 2);
    ASSERT_EQ(exercise->workingSets().size(), 2u);
    const double start = generator->beginningWeights(Equipment::bodyweight, UnitSystem::metric)[2];
    for (const auto &set : exercise->workingSets()) {
        EXPECT_EQ(set->trackedValue->measurement->value, start);
        EXPECT_EQ(&set->trackedValue->measurement->unit(), &UnitKilograms::instance());
    }
    ASSERT_EQ(logs.calls.size(), 1u);
    EXPECT_EQ(logs.calls[0].counterType, T::reps_and_weight);
    EXPECT_EQ(logs.calls[0].workingSets, 2u);
    EXPECT_EQ(exercise->exerciseCounterType, T::bodyweight);
}

TEST_F(GeneratorItemsTest, LoggedExerciseStartsFromItsLatestLog) {
    signInImperial();
    logs.latest[QStringLiteral("Bench_Press")] = {7, 62.5};
    random.pushIndex(0);
    const ExercisePtr logged = generator->createSingleWorkoutExercise(entry("Bench_Press"), 0, 0, 10, 90, 3);
    random.pushIndex(0);
    const ExercisePtr fresh = generator->createSingleWorkoutExercise(entry("Dumbbell_Fly"), 1, 0, 10, 90, 3);
    ASSERT_EQ(logs.calls.size(), 2u);
    EXPECT_EQ(logs.calls[0].unitSystem, UnitSystem::imperial);
    for (const auto &set : logged->workingSets()) {
        EXPECT_EQ(set->reps, 7);
        EXPECT_EQ(set->trackedValue->measurement->value, 62.5);
    }
    EXPECT_EQ(logged->exerciseCycleIndex, 1);
    for (const auto &set : fresh->workingSets()) {
        EXPECT_EQ(set->reps, 10);
        EXPECT_EQ(set->trackedValue->measurement->value,
                  generator->beginningWeights(Equipment::dumbbell, UnitSystem::imperial)[0]);
        EXPECT_EQ(&set->trackedValue->measurement->unit(), &UnitPounds::instance());
    }
    EXPECT_EQ(fresh->exerciseCycleIndex, 0);
}

TEST_F(GeneratorItemsTest, SetDetailsReplaceTheNumbers) {
    const std::vector<SetDetails> details{
        SetDetails::fromJson(Json{{"set_type", "warmup"}, {"reps", 15}, {"rest_time", 30}}),
        SetDetails::fromJson(Json{{"set_type", "working"}, {"reps", 8}, {"rest_time", 120}})};
    const ExercisePtr exercise =
        generator->createSingleWorkoutExercise(entry("Push_Up"), 2, 99, 99, 99, 9, details);
    // The built sets are all working sets of the exercise, warm-ups first.
    ASSERT_EQ(exercise->workingSets().size(), 2u);
    EXPECT_EQ(exercise->workingSets()[0]->reps, 15);
    EXPECT_EQ(exercise->workingSets()[0]->setType, ExerciseSetType::warmup);
    EXPECT_EQ(exercise->workingSets()[1]->reps, 8);
    EXPECT_EQ(exercise->workingSets()[1]->restTime, 120);
    EXPECT_TRUE(random.askedRanges.empty());
}

// --- The group-first copy of the primary muscles ---

struct GroupCase {
    const char *name;
    const char *id;
    std::optional<SplitCategory> group;
    QStringList primary;
};
void PrintTo(const GroupCase &c, std::ostream *os) { *os << c.name; }

const GroupCase kGroupCases[] = {
    {"GroupMovesFirst", "Push_Up", SplitCategory::chest, {"chest", "triceps"}},
    {"GroupAlreadyFirst", "Push_Up", SplitCategory::triceps, {"triceps", "chest"}},
    {"SpacedNameMovesFirst", "Back_Extension", SplitCategory::lower_back, {"lower back", "glutes"}},
    {"SecondaryGroupChangesNothing", "Push_Up", SplitCategory::shoulders, {"triceps", "chest"}},
    {"NoGroup", "Pull_Up", std::nullopt, {"lats", "biceps"}},
};

class GroupFirstTable : public GeneratorItemsTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupFirstTable, OwnCopyListsTheGroupFirst) {
    const auto &c = GetParam();
    const auto item = catalogue->entry(c.id);
    const QStringList before = item->primaryMuscles;
    random.pushIndex(0, 3);
    const ExercisePtr automatic =
        awaitTask(generator->createAutomaticSingleWorkoutExercise(item, GoalType::strength, 0, false, c.group));
    EXPECT_EQ(automatic->exercisePrimaryMuscles, c.primary);
    const ExercisePtr single = generator->createSingleWorkoutExercise(*item, 0, 0, 10, 60, 1, std::nullopt, c.group);
    EXPECT_EQ(single->exercisePrimaryMuscles, c.primary);
    EXPECT_EQ(item->primaryMuscles, before) << "the catalogue entry is never reordered";
}
INSTANTIATE_TEST_SUITE_P(Table, GroupFirstTable, ::testing::ValuesIn(kGroupCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Supersets of given exercises ---

struct AlignCase {
    const char *name;
    // Per member: working sets, their rest, warm-up sets, their rest.
    std::vector<std::array<int, 4>> members;
    std::size_t warmups, working;
    int warmupRest, workingRest;
};
void PrintTo(const AlignCase &c, std::ostream *os) { *os << c.name; }

const AlignCase kAlignCases[] = {
    {"ThreeAndFourGiveThreeResting90", {{3, 60, 0, 0}, {4, 90, 0, 0}}, 0, 3, 0, 90},
    {"FourAndThreeRestAsTheLast", {{4, 90, 0, 0}, {3, 45, 0, 0}}, 0, 3, 0, 45},
    {"WarmupsCutToTheFewest", {{3, 60, 2, 40}, {3, 60, 1, 20}, {3, 75, 3, 25}}, 1, 3, 25, 75},
    {"OneMemberWithoutWarmups", {{3, 60, 2, 40}, {3, 60, 0, 0}}, 0, 3, 0, 60},
    {"LastWithoutSetsLeavesNone", {{3, 60, 1, 30}, {0, 0, 1, 30}}, 1, 0, 30, 0},
    {"OneMemberKeepsItsCounts", {{4, 50, 2, 20}}, 2, 4, 20, 50},
};

class SuperSetAlignment : public GeneratorItemsTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(SuperSetAlignment, AlignsCountsAndRests) {
    const auto &c = GetParam();
    const char *const ids[] = {"Push_Up", "Crunch", "Pike_Push_Up"};
    std::vector<ExercisePtr> members;
    for (std::size_t i = 0; i < c.members.size(); ++i) {
        const auto &[working, rest, warmups, warmupRest] = c.members[i];
        auto member = plain(ids[i], working, rest, warmups, warmupRest);
        member->workoutOrder = 9;
        members.push_back(member);
    }
    const auto superSet = generator->createWorkoutSuperSet(members);
    EXPECT_EQ(superSet->workoutItemType, WorkoutItemType::superset);
    EXPECT_EQ(superSet->dateCreated.dateTime(), time.now());
    EXPECT_FALSE(superSet->createdByAppVersion) << "supersets carry no app version";
    ASSERT_EQ(superSet->exercises.size(), members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto &member = *superSet->exercises[i];
        EXPECT_EQ(superSet->exercises[i], members[i]) << "members changed in place, in the given order";
        EXPECT_EQ(member.workoutOrder, int(i));
        EXPECT_EQ(setCounts(member), (std::vector<std::size_t>{c.warmups, c.working})) << i;
        EXPECT_EQ(rests(member.warmupSets()), std::vector<int>(c.warmups, c.warmupRest)) << i;
        EXPECT_EQ(rests(member.workingSets()), std::vector<int>(c.working, c.workingRest)) << i;
    }
}
INSTANTIATE_TEST_SUITE_P(Table, SuperSetAlignment, ::testing::ValuesIn(kAlignCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Supersets of catalogue entries ---

TEST_F(GeneratorItemsTest, AutomaticSuperSetTimesFollowTheCounterType) {
    const auto &ranges = generator->getRepsSetsRestRanges(GoalType::strength);
    const auto &cardio = generator->cardioDurations();
    // Shared sets and rest; then per member its time (cardio for time_only,
    // none for reps), its repetitions and, for the dumbbell row, its weight.
    random.pushIndex(1);  // sets
    random.pushIndex(0);  // rest
    random.pushIndex(3);  // Jumping_Jacks: cardio duration
    random.pushIndex(2);  // Jumping_Jacks: reps
    random.pushIndex(0);  // Dumbbell_Row: reps
    random.pushIndex(1);  // Dumbbell_Row: starting weight
    const auto entries = WorkoutPlanGeneratorService::CatalogueEntries{catalogue->entry("Jumping_Jacks"),
                                                                       catalogue->entry("Dumbbell_Row")};
    const auto superSet = awaitTask(generator->createAutomaticSingleSuperSet(entries, GoalType::strength, false));
    EXPECT_EQ(random.askedRanges, (std::vector<std::size_t>{ranges.sets.size(), ranges.rest.size(), cardio.size(),
                                                            ranges.reps.size(), ranges.reps.size(), 3}));
    ASSERT_EQ(superSet->exercises.size(), 2u);
    const auto &jacks = *superSet->exercises[0];
    const auto &row = *superSet->exercises[1];
    EXPECT_EQ(jacks.exerciseId, QStringLiteral("Jumping_Jacks"));
    EXPECT_EQ(row.workoutOrder, 1);
    for (const auto *member : {&jacks, &row}) {
        ASSERT_EQ(member->workingSets().size(), std::size_t(ranges.sets[1]));
        for (const auto &set : member->workingSets()) EXPECT_EQ(set->restTime, int(ranges.rest[0]));
    }
    for (const auto &set : jacks.workingSets()) {
        EXPECT_EQ(set->exerciseTime, int(cardio[3]));
        EXPECT_EQ(set->reps, int(ranges.reps[2]));
    }
    for (const auto &set : row.workingSets()) {
        EXPECT_EQ(set->exerciseTime, 0);
        EXPECT_EQ(set->reps, int(ranges.reps[0]));
    }
    EXPECT_EQ(row.exerciseCounterType, T::reps);
}

TEST_F(GeneratorItemsTest, OverriddenCounterTypeAndSplitCategory) {
    const auto &ranges = generator->getRepsSetsRestRanges(GoalType::weight_loss);
    const auto &timed = generator->timedSetDurations();
    random.pushIndex(0);  // sets
    random.pushIndex(1);  // rest
    random.pushIndex(0);  // Treadmill_Run: timed duration
    random.pushIndex(0);  //   reps
    random.pushIndex(1);  //   starting distance (its own type)
    random.pushIndex(3);  // Bench_Press: timed duration
    random.pushIndex(1);  //   reps
    random.pushIndex(0);  //   starting weight
    const auto entries = WorkoutPlanGeneratorService::CatalogueEntries{catalogue->entry("Treadmill_Run"),
                                                                       catalogue->entry("Bench_Press")};
    const auto superSet = awaitTask(generator->createAutomaticSingleSuperSet(
        entries, GoalType::weight_loss, false, T::time_and_sets, SplitCategory::cardio));
    EXPECT_EQ(random.remaining(), 0u);
    ASSERT_EQ(superSet->exercises.size(), 2u);
    const auto &run = *superSet->exercises[0];
    const auto &press = *superSet->exercises[1];
    for (const auto &set : run.workingSets()) EXPECT_EQ(set->exerciseTime, int(timed[0]));
    for (const auto &set : press.workingSets()) EXPECT_EQ(set->exerciseTime, int(timed[3]));
    EXPECT_EQ(run.workingSets().size(), std::size_t(ranges.sets[0]));
    // Sets follow each entry's own counter type.
    EXPECT_EQ(run.exerciseCounterType, T::time_and_distance);
    EXPECT_EQ(run.workingSets()[0]->trackedValue->measurement->value,
              generator->startDistances(UnitSystem::metric)[1]);
    EXPECT_EQ(press.exerciseCounterType, T::reps_and_weight);
    EXPECT_EQ(run.exercisePrimaryMuscles, (QStringList{"cardio", "cardio"}));
    EXPECT_EQ(press.exercisePrimaryMuscles, (QStringList{"cardio", "chest", "triceps"}));
}

TEST_F(GeneratorItemsTest, EmptySetsSuperSet) {
    random.pushIndex(0, 6);
    const auto entries = WorkoutPlanGeneratorService::CatalogueEntries{catalogue->entry("Push_Up"),
                                                                       catalogue->entry("Plank")};
    const auto superSet = awaitTask(generator->createAutomaticSingleSuperSet(entries, GoalType::strength, true));
    ASSERT_EQ(superSet->exercises.size(), 2u);
    for (const auto &member : superSet->exercises) {
        EXPECT_TRUE(member->workingSets().empty());
        EXPECT_TRUE(member->warmupSets().empty());
    }
    // Never the bodyweight-only row: sets and rest from the goal's lists.
    const auto &ranges = generator->getRepsSetsRestRanges(GoalType::strength);
    ASSERT_GE(random.askedRanges.size(), 2u);
    EXPECT_EQ(random.askedRanges[0], ranges.sets.size());
    EXPECT_EQ(random.askedRanges[1], ranges.rest.size());
}

// --- Random supersets ---

class RandomSuperSets : public GeneratorItemsTest {
protected:
    // Plain exercises numbered from 10 on, so that a renumbering shows.
    Items plainItems(const std::vector<std::pair<const char *, int>> &exercises) {
        Items items;
        for (const auto &[id, sets] : exercises) {
            auto exercise = plain(id, sets);
            exercise->workoutOrder = 10 + int(items.size());
            items.push_back(exercise);
        }
        return items;
    }
    static std::vector<std::vector<int>> snapshot(const Items &items) {
        std::vector<std::vector<int>> out;
        for (const auto &item : items) {
            std::vector<int> row{item->workoutOrder};
            for (const auto &set : item->returnSequentialSets()) row.push_back(set->restTime);
            out.push_back(row);
        }
        return out;
    }
};

TEST_F(RandomSuperSets, UnchangedWithoutASuperSet) {
    const Items five = plainItems({{"Push_Up", 3}, {"Crunch", 3}, {"Pull_Up", 3}, {"Pike_Push_Up", 3}, {"Burpee", 3}});
    const auto before = snapshot(five);
    // A beginner: no coin.
    EXPECT_EQ(generator->addRandomSuperSets(ExperienceLevel::beginner, five), five);
    // One plain exercise (and a superset): no coin either.
    const Items one{five[0], generator->createWorkoutSuperSet({plain("Crunch", 2), plain("Pull_Up", 2)})};
    EXPECT_EQ(generator->addRandomSuperSets(ExperienceLevel::advanced, one), one);
    EXPECT_EQ(random.coinsAsked, 0);
    // The coin says no.
    random.push(ScriptedRandom::coin(false));
    EXPECT_EQ(generator->addRandomSuperSets(ExperienceLevel::intermediate, five), five);
    // No partner: every other exercise has another working-set count, or
    // another warm-up count.
    Items mixed = plainItems({{"Push_Up", 3}, {"Crunch", 4}, {"Pull_Up", 2}});
    mixed.push_back(plain("Pike_Push_Up", 3, 60, 1));
    const auto mixedBefore = snapshot(mixed);
    random.push(ScriptedRandom::coin(true));
    random.pushIndex(0);
    EXPECT_EQ(generator->addRandomSuperSets(ExperienceLevel::advanced, mixed), mixed);
    EXPECT_EQ(random.askedRanges, std::vector<std::size_t>{3});
    EXPECT_EQ(snapshot(mixed), mixedBefore);
    EXPECT_EQ(snapshot(five), before);
    EXPECT_EQ(random.remaining(), 0u);
}

struct PlaceCase {
    const char *name;
    std::size_t first;     // among the first four
    std::size_t position;  // among the three left
    std::vector<int> layout;  // per item: the plain exercise's index, or -1 for the superset
    std::pair<int, int> members;
};
void PrintTo(const PlaceCase &c, std::ostream *os) { *os << c.name; }

const PlaceCase kPlaceCases[] = {
    {"FirstPairedWithSecondAtTheFront", 0, 0, {-1, 2, 3, 4}, {0, 1}},
    {"SecondPairedWithFirstInTheMiddle", 1, 1, {2, -1, 3, 4}, {1, 0}},
    {"FourthPairedWithFirstNeverLast", 3, 2, {1, 2, -1, 4}, {3, 0}},
};

class SuperSetPlacement : public RandomSuperSets, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SuperSetPlacement, FiveExercisesGiveFourItems) {
    const auto &c = GetParam();
    const Items five = plainItems({{"Push_Up", 3}, {"Crunch", 3}, {"Pull_Up", 3}, {"Pike_Push_Up", 3}, {"Burpee", 3}});
    // A circuit created ahead of the plain exercises stays first.
    const auto circuit = generator->createWorkoutSuperSet({plain("Jumping_Jacks", 2), plain("Mountain_Climber", 2)});
    circuit->workoutOrder = 0;
    Items input{circuit};
    input.insert(input.end(), five.begin(), five.end());
    random.push(ScriptedRandom::coin(true));
    random.pushIndex(c.first);
    random.pushIndex(c.position);
    const Items result = generator->addRandomSuperSets(ExperienceLevel::intermediate, input);
    EXPECT_EQ(random.askedRanges, (std::vector<std::size_t>{4, 3}));
    ASSERT_EQ(result.size(), 5u);
    EXPECT_EQ(result[0], circuit);
    EXPECT_EQ(orders(result), (std::vector<int>{0, 1, 2, 3, 4}));
    for (std::size_t i = 0; i < c.layout.size(); ++i) {
        const auto &item = result[i + 1];
        if (c.layout[i] >= 0) {
            EXPECT_EQ(item, five[std::size_t(c.layout[i])]) << i;
            continue;
        }
        const auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item);
        ASSERT_TRUE(superSet) << i;
        ASSERT_EQ(superSet->exercises.size(), 2u);
        EXPECT_EQ(superSet->exercises[0], five[std::size_t(c.members.first)]);
        EXPECT_EQ(superSet->exercises[1], five[std::size_t(c.members.second)]);
    }
    EXPECT_FALSE(std::dynamic_pointer_cast<WorkoutSuperSet>(result.back())) << "the superset is never last";
}
INSTANTIATE_TEST_SUITE_P(Table, SuperSetPlacement, ::testing::ValuesIn(kPlaceCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RandomSuperSets, PartnerNeedsEqualCountsAndNoCardio) {
    Items items = plainItems({{"Push_Up", 3}, {"Crunch", 4}, {"Pull_Up", 3}, {"Pike_Push_Up", 3}});
    auto *cardioFirst = static_cast<WorkoutExercise *>(items[2].get());
    cardioFirst->exercisePrimaryMuscles = {QStringLiteral("cardio"), QStringLiteral("lats")};
    random.push(ScriptedRandom::coin(true));
    random.pushIndex(0);  // Push_Up; Crunch differs, Pull_Up is cardio first
    random.pushIndex(1);
    const Items result = generator->addRandomSuperSets(ExperienceLevel::advanced, items);
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0], items[1]);
    const auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(result[1]);
    ASSERT_TRUE(superSet);
    EXPECT_EQ(superSet->exercises[0], items[0]);
    EXPECT_EQ(superSet->exercises[1], items[3]);
    EXPECT_EQ(result[2], items[2]);
    EXPECT_EQ(orders(result), (std::vector<int>{0, 1, 2}));
}

TEST_F(RandomSuperSets, CardioFirstMemberMayPairAndTwoGiveOne) {
    Items items = plainItems({{"Jumping_Jacks", 2}, {"Crunch", 2}});
    static_cast<WorkoutExercise *>(items[0].get())->exercisePrimaryMuscles = {QStringLiteral("cardio")};
    random.push(ScriptedRandom::coin(true));
    random.pushIndex(0);
    const Items result = generator->addRandomSuperSets(ExperienceLevel::advanced, items);
    EXPECT_EQ(random.askedRanges, std::vector<std::size_t>{1}) << "no position to draw among no exercises";
    ASSERT_EQ(result.size(), 1u);
    const auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(result[0]);
    ASSERT_TRUE(superSet);
    EXPECT_EQ(superSet->workoutOrder, 0);
    EXPECT_EQ(superSet->exercises, (std::vector<ExercisePtr>{std::static_pointer_cast<WorkoutExercise>(items[0]),
                                                             std::static_pointer_cast<WorkoutExercise>(items[1])}));
}

// --- Fitting into the time budget ---

class Fitting : public GeneratorItemsTest {
protected:
    // Reps-only exercises of 10 repetitions resting 60 s: 160 s a set.
    Items exercises(const std::vector<std::pair<const char *, int>> &list) {
        Items items;
        for (const auto &[id, sets] : list) {
            auto exercise = plain(id, sets);
            exercise->workoutOrder = 20 - int(items.size());
            items.push_back(exercise);
        }
        return items;
    }
    static double minutesFor(int seconds) { return seconds / 60.0; }
};

TEST_F(Fitting, ItemsThatFitStayAsTheyAre) {
    const Items items = exercises({{"Crunch", 3}, {"Push_Up", 2}});
    ASSERT_EQ(items[0]->returnEstimateDuration(), 480);
    ASSERT_EQ(estimatedWorkoutTime(items), 480 + 320 + 90);
    for (double minutes : {minutesFor(890), 60.0}) {
        const Items fitted = generator->fitWorkoutItemsToDurationBudget({SplitCategory::chest}, items, minutes);
        EXPECT_EQ(fitted, items) << minutes;
        EXPECT_EQ(orders(fitted), (std::vector<int>{20, 19})) << "not renumbered";
    }
}

TEST_F(Fitting, ReordersByCoverageThenDurationTrimsAndRenumbers) {
    // Chest scores: Crunch 0, Burpee 2 (secondary), Push_Up 4 (primary),
    // Pike_Push_Up 0.
    const Items items = exercises({{"Crunch", 2}, {"Burpee", 2}, {"Push_Up", 5}, {"Pike_Push_Up", 2}, {"Push_Up", 2}});
    // Sorted: Push_Up (2 sets), Push_Up (5), Burpee, then the zero scores,
    // Crunch and Pike_Push_Up, equal in score and duration, in their order.
    const Items sorted{items[4], items[2], items[1], items[0], items[3]};
    int upToCrunch = 0;
    for (std::size_t i = 0; i < 4; ++i) upToCrunch += sorted[i]->returnEstimateDuration() + 45;
    ASSERT_EQ(upToCrunch, 320 + 800 + 320 + 320 + 4 * 45);
    const Items fitted =
        generator->fitWorkoutItemsToDurationBudget({SplitCategory::chest}, items, minutesFor(upToCrunch));
    EXPECT_EQ(fitted, (Items{sorted.begin(), sorted.begin() + 4})) << "Crunch stays ahead of its equal";
    EXPECT_EQ(orders(fitted), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(items.size(), 5u) << "the caller's list stays";
    const Items tighter =
        generator->fitWorkoutItemsToDurationBudget({SplitCategory::chest}, items, minutesFor(upToCrunch - 1));
    EXPECT_EQ(tighter, (Items{sorted.begin(), sorted.begin() + 3}));
}

TEST_F(Fitting, EqualItemsKeepTheirOrder) {
    // Twenty equal exercises (160 + 45 s each) over 2700 s: the first
    // thirteen stay, in their order.
    std::vector<std::pair<const char *, int>> list(20, {"Crunch", 1});
    const Items items = exercises(list);
    const Items fitted = generator->fitWorkoutItemsToDurationBudget({SplitCategory::abs}, items, 45);
    EXPECT_EQ(fitted, (Items{items.begin(), items.begin() + 13}));
}

TEST_F(Fitting, SuperSetScoresItsMembers) {
    // Against [chest]: the superset of Burpee and Crunch scores 2, ahead of
    // Pike_Push_Up (0) even though it lasts longer.
    const Items items{plain("Pike_Push_Up", 1),
                      generator->createWorkoutSuperSet({plain("Burpee", 3), plain("Crunch", 3)})};
    const Items fitted = generator->fitWorkoutItemsToDurationBudget({SplitCategory::chest}, items, 5);
    ASSERT_EQ(fitted.size(), 1u);
    EXPECT_EQ(fitted[0], items[1]);
    EXPECT_EQ(fitted[0]->workoutOrder, 0);
}

TEST_F(Fitting, SingleLongItemIsKept) {
    const Items items = exercises({{"Push_Up", 30}});
    ASSERT_GT(estimatedWorkoutTime(items), 300);
    const Items fitted = generator->fitWorkoutItemsToDurationBudget({SplitCategory::chest}, items, 5);
    EXPECT_EQ(fitted, items);
    EXPECT_EQ(fitted[0]->workoutOrder, 0);
}

TEST_F(Fitting, BudgetsBelowFiveMinutesCountAsFortyFive) {
    // 16 sets of Crunch and one of Push_Up: 2560 + 160 + 90 = 2810 s; over
    // 2700 s. Without the Push_Up set: 2560 + 45 s fits 2700 s.
    const Items over = exercises({{"Crunch", 16}, {"Push_Up", 1}});
    ASSERT_EQ(estimatedWorkoutTime(over), 2810);
    for (double minutes : {0.0, 3.0, 4.99, 45.0}) {
        const Items fitted = generator->fitWorkoutItemsToDurationBudget({SplitCategory::abs}, over, minutes);
        ASSERT_EQ(fitted.size(), 1u) << minutes;
        EXPECT_EQ(fitted[0], over[0]) << minutes;
    }
    const Items fits = exercises({{"Crunch", 16}});
    for (double minutes : {3.0, 45.0}) {
        const Items fitted = generator->fitWorkoutItemsToDurationBudget({SplitCategory::abs}, fits, minutes);
        EXPECT_EQ(orders(fitted), std::vector<int>{20}) << minutes;
    }
    // 5 minutes is a budget of its own.
    const Items fitted = generator->fitWorkoutItemsToDurationBudget({SplitCategory::abs}, over, 5);
    EXPECT_EQ(fitted.size(), 1u);
}

}  // namespace
}  // namespace korvella::test::workout_generator_items_test
