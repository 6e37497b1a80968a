#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/number_formatters.h"
#include "platform/device/device_locale_info.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/record_fixtures.h"
#include "support/fake_record_texts.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace workout_items_test {

using namespace korvella;

namespace {
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);

class ItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&ids);
        DeviceLocaleInfo::setLocaleName(QStringLiteral("en_US"));
    }
    void TearDown() override { setAppIdGenerator(nullptr); }

    // "10 8{6,4} 12": sets by their reps, drop sets in braces.
    static std::vector<ExerciseStandardSetPtr> sets(const std::string &shape, bool warmup) {
        std::vector<ExerciseStandardSetPtr> out;
        std::istringstream in(shape);
        std::string token;
        while (in >> token) {
            const auto brace = token.find('{');
            auto set = ExerciseStandardSet::create(Json::parse("{\"reps\":" + token.substr(0, brace) + "}"), warmup);
            if (brace != std::string::npos) {
                std::istringstream drops(token.substr(brace + 1, token.size() - brace - 2));
                std::string drop;
                while (std::getline(drops, drop, ',')) {
                    auto d = ExerciseStandardSet::create(Json::parse("{\"reps\":" + drop + "}"));
                    d->setType = ExerciseSetType::dropset;
                    set->dropSets.push_back(d);
                }
            }
            out.push_back(set);
        }
        return out;
    }
    static std::string shapeOf(const std::vector<ExerciseStandardSetPtr> &list) {
        std::string out;
        for (const auto &s : list) {
            if (!out.empty()) out += ' ';
            out += std::to_string(s->reps);
            if (!s->dropSets.empty()) {
                out += '{';
                for (std::size_t i = 0; i < s->dropSets.size(); ++i) {
                    out += (i ? "," : "") + std::to_string(s->dropSets[i]->reps);
                }
                out += '}';
            }
        }
        return out;
    }
    WorkoutExercisePtr exercise(const std::string &warmups, const std::string &working,
                                const char *extra = R"({"exercise_counter_type":"reps_and_weight"})") {
        auto e = WorkoutExercise::create(&catalogue, Json::parse(extra));
        e->setWarmupSets(sets(warmups, true));
        e->setWorkingSets(sets(working, false));
        e->orderAllSets();
        return e;
    }

    test::VirtualTime time{kNow};
    test::SequentialIds ids{QStringLiteral("id-")};
    test::FakeRecordTexts texts;
    test::FakeExerciseService catalogue;
    test::FakeExerciseLogService logs;
};

enum class Op { add, duplicate, addDrop, remove };
struct EditCase {
    const char *name;
    const char *warmups;
    const char *working;
    Op op;
    bool warmup;
    int set;   // position in the chosen list
    int drop;  // position in its drop sets, -1 for the set itself
    const char *expectedWarmups;
    const char *expectedWorking;
};
void PrintTo(const EditCase &c, std::ostream *os) { *os << c.name; }

const EditCase kEdits[] = {
    {"AddCopiesTheLastSet", "", "10 12", Op::add, false, 0, -1, "", "10 12 12"},
    {"AddWarmupToEmptyList", "", "10", Op::add, true, 0, -1, "0", "10"},
    {"DuplicateInsertsAfterSource", "", "10 12", Op::duplicate, false, 0, -1, "", "10 10 12"},
    {"DuplicateWarmup", "5 6", "10", Op::duplicate, true, 1, -1, "5 6 6", "10"},
    {"DuplicateDropSet", "", "10{8,6}", Op::duplicate, false, 0, 0, "", "10{8,8,6}"},
    {"AddDropToSetWithout", "", "10 12", Op::addDrop, false, 1, -1, "", "10 12{12}"},
    {"AddDropAfterLastDrop", "", "10{8}", Op::addDrop, false, 0, -1, "", "10{8,8}"},
    {"AddDropOnDropSet", "", "10{8,6}", Op::addDrop, false, 0, 0, "", "10{8,6,8}"},
    {"AddDropOnWarmupDrop", "5{4}", "10", Op::addDrop, true, 0, 0, "5{4,4}", "10"},
    {"DeleteWorkingSet", "5", "10 12 14", Op::remove, false, 1, -1, "5", "10 14"},
    {"DeleteSecondDropOfThirdSet", "", "10 12 14{12,10,8}", Op::remove, false, 2, 1, "", "10 12 14{12,8}"},
    {"DeleteWarmupSet", "5 6", "10", Op::remove, true, 0, -1, "6", "10"},
};
class SetEditing : public ItemsTest, public ::testing::WithParamInterface<EditCase> {};
}  // namespace

TEST_P(SetEditing, ChangesTheListsAndRenumbers) {
    const auto &c = GetParam();
    auto e = exercise(c.warmups, c.working);
    int notified = 0;
    e->addListener([&](const auto &) { ++notified; });
    const auto &list = e->setList(c.warmup);
    ExerciseStandardSetPtr target;
    if (!list.empty()) target = c.drop < 0 ? list[std::size_t(c.set)] : list[std::size_t(c.set)]->dropSets[std::size_t(c.drop)];
    switch (c.op) {
    case Op::add: e->addSet(&logs, false, nullptr, c.warmup); break;
    case Op::duplicate: e->duplicateSet(&logs, c.warmup, false, target, nullptr); break;
    case Op::addDrop: e->addDropSet(&logs, c.warmup, false, target, nullptr); break;
    case Op::remove: e->deleteSet(&logs, c.warmup, false, target, nullptr); break;
    }
    EXPECT_EQ(shapeOf(e->warmupSets()), c.expectedWarmups);
    EXPECT_EQ(shapeOf(e->workingSets()), c.expectedWorking);
    EXPECT_GT(notified, 0);
    EXPECT_TRUE(logs.calls.empty());
    for (bool warm : {true, false}) {
        const auto &sets = warm ? e->warmupSets() : e->workingSets();
        for (std::size_t i = 0; i < sets.size(); ++i) {
            EXPECT_EQ(sets[i]->setIndex, int(i));
            EXPECT_EQ(sets[i]->workoutExercise, e.get());
            for (std::size_t d = 0; d < sets[i]->dropSets.size(); ++d) {
                EXPECT_EQ(sets[i]->dropSets[d]->setIndex, int(d));
                EXPECT_EQ(sets[i]->dropSets[d]->parentSetIndex, int(i));
                EXPECT_EQ(sets[i]->dropSets[d]->setType, ExerciseSetType::dropset);
            }
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Table, SetEditing, ::testing::ValuesIn(kEdits),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ItemsTest, NewSetIsClearedAndMarked) {
    auto e = exercise("", "10 12");
    e->workingSets()[1]->setUpForTracking();
    e->workingSets()[1]->setLogged = true;
    e->addSet(&logs, false, nullptr);
    const auto &added = e->workingSets().back();
    EXPECT_TRUE(added->isNewSet);
    EXPECT_FALSE(added->setLogged);
    EXPECT_EQ(added->actualReps, 12);
    EXPECT_NE(added->itemId, e->workingSets()[1]->itemId);
}

TEST_F(ItemsTest, EditingAPastWorkoutLogsTheNewSetAndRewritesTheLogs) {
    auto workout = Workout::create(&catalogue, nullptr);
    auto e = exercise("", "10 12");
    workout->setWorkoutItems({e});
    auto *session = reinterpret_cast<WorkoutSessionItem *>(workout.get());  // only passed through
    e->duplicateSet(&logs, false, true, e->workingSets()[0], session);
    EXPECT_TRUE(e->workingSets()[1]->setLogged);
    EXPECT_EQ(e->workingSets()[1]->timeStamp, kNow);
    EXPECT_TRUE(workout->pastWorkoutModified);
    ASSERT_EQ(logs.calls.size(), 1u);
    EXPECT_EQ(logs.calls[0].first, workout.get());
    EXPECT_EQ(logs.calls[0].second, session);
}

TEST_F(ItemsTest, ExerciseReadsAndWritesItsStoredForm) {
    const Json stored = test::loadFixture("workout_stored.json")["workout_items"][0];
    const auto e = WorkoutExercise::create(&catalogue, stored);
    EXPECT_EQ(e->exercisePrimaryMuscleFocus, QStringLiteral("upper chest"));
    EXPECT_EQ(e->dictionaryObject().dump(2), stored.dump(2));
    EXPECT_EQ(e->workingSets()[0]->dropSets[0]->parentSetIndex, 0);
    EXPECT_EQ(WorkoutExercise(&catalogue, stored).itemID, QStringLiteral("id-2"));  // never stored
    const Json tracked = e->trackedDictionaryObject();
    EXPECT_EQ(tracked["working_sets"][0], e->workingSets()[0]->trackedDictionaryObject());
    const Json massive = e->massiveDictionaryObject();
    EXPECT_EQ(massive["warmup_sets"][0], e->warmupSets()[0]->massiveDictionaryObject());
    const auto copy = e->copyExercise();
    EXPECT_FALSE(copy->exercisePrimaryMuscleFocus);
    EXPECT_NE(copy->itemID, e->itemID);
    EXPECT_EQ(copy->workingSets()[1]->reps, 8);
}

TEST_F(ItemsTest, ExerciseFieldsReadTolerantly) {
    const auto e = WorkoutExercise::create(&catalogue, Json::parse(R"({"exercise_counter_type":"treadmill",
        "exercise_increment":2,"working_sets":[{"reps":5},"x"],"exercise_cycle_index":1.5})"));
    EXPECT_EQ(e->exerciseCounterType, ExerciseCounterType::reps_and_weight);
    EXPECT_EQ(e->exerciseIncrement, 2.0);
    EXPECT_EQ(e->dictionaryObject()["exercise_increment"].dump(), "2.0");
    EXPECT_EQ(e->workingSets().size(), 1u);
    EXPECT_EQ(e->exerciseCycleIndex, 0);
    EXPECT_EQ(WorkoutExercise(&catalogue, Json::parse(R"({"exercise_increment":"2"})")).exerciseIncrement, 1.0);
    // Without a counter type or a catalogue entry: weight and reps.
    EXPECT_EQ(WorkoutExercise(&catalogue).returnSetFieldSequence(), (std::vector{SetFieldType::weight, SetFieldType::reps}));
}

TEST_F(ItemsTest, CatalogueLookupRefreshesTheCopyButNeverTheEntry) {
    catalogue.add("bench", Json::parse(R"({"name":"Bench Press","instructionsArray":["a","b"],
        "exerciseCounterType":"time_and_distance","primaryMuscles":["chest","pecs"]})"));
    const auto entry = catalogue.entries["bench"];
    WorkoutExercise e(&catalogue, Json::parse(R"({"exercise_id":"bench","exercise_name":"Old name"})"));
    EXPECT_EQ(e.returnSetFieldSequence(), (std::vector{SetFieldType::long_distance, SetFieldType::time}));
    EXPECT_EQ(e.exerciseName, QStringLiteral("Bench Press"));
    EXPECT_EQ(e.exerciseInstructionsArray, (QStringList{"a", "b"}));
    EXPECT_EQ(e.returnSplitCategoriesFromPrimaryMuscles(), (std::vector{SplitCategory::chest, SplitCategory::custom}));
    e.exerciseInstructionsArray.append("c");
    EXPECT_EQ(entry->instructionsArray, (QStringList{"a", "b"}));
    EXPECT_EQ(entry->name, QStringLiteral("Bench Press"));
    EXPECT_EQ(entry->primaryMuscles, (QStringList{"chest", "pecs"}));
}

TEST_F(ItemsTest, SetsAndRepsTexts) {
    EXPECT_EQ(exercise("", "10 10 10")->returnSetsAndRepsString(false), QStringLiteral("3 sets x 10 reps"));
    EXPECT_EQ(exercise("", "10 10 8")->returnSetsAndRepsString(false), QStringLiteral("3 sets"));
    EXPECT_EQ(exercise("12 12", "12 12 12")->returnSetsAndRepsString(false), QStringLiteral("5 sets x 12 reps"));
    EXPECT_EQ(exercise("", "")->returnSetsAndRepsString(false), QStringLiteral("0 sets"));
    auto timed = exercise("", "0 0");
    for (const auto &s : timed->workingSets()) s->exerciseTime = 90;
    EXPECT_EQ(timed->returnSetsAndRepsString(true), QStringLiteral("2 sets x 1m 30s"));
}

TEST_F(ItemsTest, EstimateVolumeAndCounts) {
    auto e = exercise("", "10 10");
    EXPECT_EQ(e->returnEstimateDuration(), 320);
    EXPECT_EQ(e->returnEstimateDuration(true), 200);
    auto weighted = exercise("", "5 5");
    weighted->workingSets()[0]->setUpForTracking();
    weighted->workingSets()[0]->actualTrackedValue = TrackedValue::fromValueAndUnit(100, UnitPounds::instance());
    weighted->workingSets()[0]->setLogged = true;
    weighted->workingSets()[1]->actualTrackedValue = TrackedValue::fromValueAndUnit(100, UnitPounds::instance());
    EXPECT_NEAR(weighted->returnTotalTrackedWeightVolumeKg(), 226.796185, 1e-9);
    auto drops = exercise("", "10{8,6}");
    EXPECT_EQ(drops->returnNumberOfTotalSets(), 3);
    const auto sequence = drops->returnSequentialSets();
    ASSERT_EQ(sequence.size(), 3u);
    EXPECT_EQ(sequence[2]->reps, 6);
    drops->workingSets()[0]->dropSets[0]->setLogged = true;
    drops->incrementExerciseCycleIndexIfLogged();
    EXPECT_EQ(drops->exerciseCycleIndex, 1);
    EXPECT_FALSE(drops->isLoggingCompleted());
    EXPECT_TRUE(exercise("", "")->isLoggingCompleted());
}

TEST_F(ItemsTest, KeyboardFollowsTheEquipment) {
    const std::pair<const char *, WorkoutKeyboardEntryType> cases[] = {
        {"smith_machine", WorkoutKeyboardEntryType::barbell_weight},
        {"dumbbell", WorkoutKeyboardEntryType::dumbbell_weight},
        {"exercise_ball", WorkoutKeyboardEntryType::medicine_ball_weight},
        {"cable_machine", WorkoutKeyboardEntryType::decimal},
        {"hoverboard", WorkoutKeyboardEntryType::decimal},
    };
    for (const auto &[equipment, expected] : cases) {
        WorkoutExercise e(&catalogue);
        e.exerciseEquipment = QString::fromLatin1(equipment);
        EXPECT_EQ(e.returnWorkoutKeyboardEntryType(SetFieldType::added_weight), expected) << equipment;
    }
    EXPECT_EQ(WorkoutExercise(&catalogue).returnWorkoutKeyboardEntryType(SetFieldType::rest_time),
              WorkoutKeyboardEntryType::restTime);
}

// A set's watch payload names its exercise as the exercise's own payload
// does: the catalogue name, else the exercise's own name.
TEST_F(ItemsTest, SetWatchPayloadTakesTheCatalogueNameElseTheOwnName) {
    catalogue.add("bench", Json::parse(R"({"name":"Bench Press"})"));
    const std::vector<SetFieldType> sequence{SetFieldType::weight, SetFieldType::reps};
    auto set = sets("10", false).front();
    const WorkoutExercise listed(&catalogue, Json::parse(R"({"exercise_id":"bench","exercise_name":"my bench"})"));
    const WorkoutExercise own(&catalogue, Json::parse(R"({"exercise_id":"mine","exercise_name":"my row"})"));
    EXPECT_EQ(set->watchObject(listed, sequence, UnitSystem::metric)["exerciseName"], "Bench Press");
    EXPECT_EQ(set->watchObject(own, sequence, UnitSystem::metric)["exerciseName"], "my row");
}

TEST_F(ItemsTest, WatchEditUpdatesOnlyMatchingSets) {
    auto e = exercise("", "10 10");
    Json payload = e->watchObject(UnitSystem::metric);
    ASSERT_EQ(payload["workingSets"].size(), 2u);
    payload["workingSets"].push_back(payload["workingSets"][1]);
    for (auto &set : payload["workingSets"]) set["setFields"][2]["value"] = "7";
    int notified = 0;
    e->addListener([&](const auto &) { ++notified; });
    e->updateFromWatchObject(UnitSystem::metric, payload);
    EXPECT_EQ(e->workingSets()[0]->reps, 7);
    EXPECT_EQ(e->workingSets()[1]->reps, 7);
    EXPECT_EQ(notified, 1);
}

TEST_F(ItemsTest, SupersetRoundsAndMarks) {
    auto superSet = WorkoutSuperSet::create(&catalogue);
    auto a = exercise("3", "10 10");
    auto b = exercise("", "12 12 12");
    superSet->exercises = {a, b};
    std::vector<std::string> order;
    for (const auto &s : superSet->returnSequentialSets()) {
        const bool inA = s->workoutExercise == a.get();
        order.push_back(std::string(inA ? "A" : "B") + (s->warmupSet ? "-wu" : "") + std::to_string(s->setIndex + 1) +
                        (s->isLastInSuperSetRound ? "*" : ""));
        EXPECT_TRUE(s->isSuperSetSet);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A-wu1", "A1", "B1*", "A2", "B2*", "B3*"}));
    // Rest shows the superset word except in the round's last member.
    const NumberFormatter integer = integerNumberFormatter();
    EXPECT_EQ(a->workingSets()[0]->returnEntry(SetUnits::of(UnitSystem::metric), integer, SetFieldType::rest_time),
              QStringLiteral("0s (Superset)"));
    EXPECT_EQ(b->workingSets()[0]->returnEntry(SetUnits::of(UnitSystem::metric), integer, SetFieldType::rest_time),
              QStringLiteral("1m"));
}

TEST_F(ItemsTest, SupersetRestTimesFollowTheLastMember) {
    auto superSet = WorkoutSuperSet::create(&catalogue);
    auto a = exercise("", "10 10 10");
    auto b = exercise("", "12 12");
    for (const auto &s : a->workingSets()) s->restTime = 90;
    b->workingSets()[0]->restTime = 60;
    b->workingSets()[1]->restTime = 120;
    superSet->exercises = {b, a};
    superSet->exercises = {a, b};
    superSet->orderWorkoutItems();
    EXPECT_EQ(a->workingSets()[0]->restTime, 60);
    EXPECT_EQ(a->workingSets()[1]->restTime, 120);
    EXPECT_EQ(a->workingSets()[2]->restTime, 90);
    EXPECT_EQ(a->workoutOrder, 0);
    EXPECT_EQ(b->workoutOrder, 1);
    superSet->exercises = {b, a};
    superSet->orderWorkoutItems();  // not sorted by the old orders
    EXPECT_EQ(b->workoutOrder, 0);
    auto single = WorkoutSuperSet::create(&catalogue);
    single->exercises = {exercise("", "10")};
    single->exercises[0]->workingSets()[0]->restTime = 33;
    single->orderWorkoutItems();
    EXPECT_EQ(single->exercises[0]->workingSets()[0]->restTime, 33);
}

TEST_F(ItemsTest, SupersetRoundCompletion) {
    auto superSet = WorkoutSuperSet::create(&catalogue);
    EXPECT_FALSE(superSet->allSetsLogged(0, false));
    EXPECT_TRUE(superSet->isLoggingCompleted());
    EXPECT_EQ(superSet->returnEstimateDuration(), 0);
    EXPECT_TRUE(superSet->returnSequentialSets().empty());
    auto a = exercise("", "10 10"), b = exercise("", "10 10 10"), c = exercise("", "10 10 10");
    superSet->exercises = {a, b, c};
    EXPECT_TRUE(superSet->allSetsLogged(2, false));  // A has no third set
    a->workingSets()[0]->setLogged = true;
    a->workingSets()[0]->dropSets.push_back(ExerciseStandardSet::create());
    EXPECT_FALSE(superSet->allSetsLogged(0, false));
}

TEST_F(ItemsTest, SupersetEstimateEditsAndRecords) {
    auto superSet = WorkoutSuperSet::create(&catalogue);
    auto a = exercise("", "10 10 10"), b = exercise("", "12 12 12");
    for (const auto &s : b->workingSets()) s->restTime = 90;
    superSet->exercises = {a, b};
    EXPECT_EQ(superSet->returnEstimateDuration(), 930);
    superSet->deleteSet(&logs, false, false, b->workingSets()[1], nullptr);
    EXPECT_EQ(shapeOf(a->workingSets()), "10 10");
    EXPECT_EQ(shapeOf(b->workingSets()), "12 12");
    a->workingSets()[0]->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}, {SetFieldType::reps, false}});
    a->workingSets()[1]->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, false}, {SetFieldType::reps, true}});
    b->workingSets()[0]->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}, {SetFieldType::reps, true}});
    EXPECT_EQ(superSet->getNumberOfPersonalRecords(), 2);
    EXPECT_EQ(superSet->aiDictionaryObject()["id"], "superset");
    superSet->addDropSet(&logs, false, false, a->workingSets()[0], nullptr);
    EXPECT_TRUE(a->workingSets()[0]->dropSets.empty());
    EXPECT_EQ(superSet->returnLatestSequentialSetIndex(), 0);
    for (const auto &s : superSet->returnSequentialSets()) s->setLogged = true;
    EXPECT_EQ(superSet->returnLatestSequentialSetIndex(), 3);
    const auto copy = superSet->copyObject();
    EXPECT_EQ(copy->massiveDictionaryObject(), superSet->massiveDictionaryObject());
    EXPECT_NE(copy->itemID, superSet->itemID);
}

namespace {
// Every set of an item: per exercise (each member of a superset) the warm-up
// sets, then the working sets, each followed by its drop sets.
std::vector<ExerciseStandardSetPtr> everySet(const WorkoutItem &item) {
    std::vector<const WorkoutExercise *> exercises;
    if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(&item)) {
        for (const auto &member : superSet->exercises) exercises.push_back(member.get());
    } else if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(&item)) {
        exercises.push_back(exercise);
    }
    std::vector<ExerciseStandardSetPtr> out;
    for (const auto *exercise : exercises) {
        for (const auto &set : exercise->allSets()) {
            out.push_back(set);
            out.insert(out.end(), set->dropSets.begin(), set->dropSets.end());
        }
    }
    return out;
}
}  // namespace

// The copy made for a workout rebuilt from its logs and for progression: the
// same item as stored, down to each set's id, baseline, records map (absent,
// empty or filled) and time stamp, and nothing of it shared with the
// original.
TEST_F(ItemsTest, CopyKeepingIdentityKeepsEveryStoredFieldAndSharesNothing) {
    const auto loggedExercise = [&] {
        auto e = exercise("5", "10 8{6,4} 12",
                          R"({"exercise_counter_type":"reps_and_weight","exercise_primary_muscle_focus":"upper chest"})");
        e->trackedNotes = QStringLiteral("Felt strong");
        const auto sets = everySet(*e);
        for (std::size_t i = 0; i < sets.size(); ++i) {
            ExerciseStandardSet &set = *sets[i];
            set.trackedValue = TrackedValue::fromValueAndUnit(40 + double(i), defaultMassUnit(UnitSystem::metric));
            set.setUpForTracking();
            set.baseLineReps = 20 + int(i);  // never the repetitions
            set.actualReps = set.reps + 1;
            set.setLogged = i % 2 == 0;
            set.timeStamp = kNow.addMSecs(qint64(i) * 1001 + 7);
            if (i % 3 == 1) set.recordsMap = std::make_shared<RecordsMap>();
            if (i % 3 == 2) set.recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}});
        }
        return e;
    };
    const auto single = loggedExercise();
    const auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->exercises = {loggedExercise(), loggedExercise()};
    const auto workout = Workout::create(&catalogue, nullptr);
    workout->setWorkoutItems({single, superSet});
    single->sourceLogId = QStringLiteral("log-1");
    superSet->sourceLogId = QStringLiteral("log-2");

    for (const WorkoutItemPtr &original : std::vector<WorkoutItemPtr>{single, superSet}) {
        SCOPED_TRACE(toString(original->workoutItemType));
        const Json massiveBefore = original->massiveDictionaryObject();
        const auto sets = everySet(*original);
        std::vector<Json> storedBefore;
        for (const auto &set : sets) storedBefore.push_back(set->dictionaryObject());

        const WorkoutItemPtr copy = original->copyKeepingIdentity();
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, original);
        EXPECT_EQ(copy->itemID, original->itemID);
        EXPECT_EQ(copy->sourceLogId, original->sourceLogId);
        EXPECT_EQ(copy->workout, workout.get());
        EXPECT_EQ(copy->massiveDictionaryObject(), massiveBefore);
        if (const auto members = std::dynamic_pointer_cast<WorkoutSuperSet>(copy)) {
            ASSERT_EQ(members->exercises.size(), 2u);
            for (std::size_t m = 0; m < 2; ++m) {
                EXPECT_EQ(members->exercises[m]->itemID, superSet->exercises[m]->itemID);
                EXPECT_NE(members->exercises[m], superSet->exercises[m]);
            }
        }

        const auto copied = everySet(*copy);
        ASSERT_EQ(copied.size(), sets.size());
        for (std::size_t i = 0; i < sets.size(); ++i) {
            SCOPED_TRACE("set " + std::to_string(i));
            const ExerciseStandardSet &from = *sets[i];
            const ExerciseStandardSet &to = *copied[i];
            EXPECT_NE(&to, &from);
            EXPECT_EQ(to.itemId, from.itemId);
            EXPECT_EQ(to.baseLineReps, from.baseLineReps);
            EXPECT_EQ(to.timeStamp, from.timeStamp);
            EXPECT_EQ(to.dictionaryObject(), from.dictionaryObject());
            EXPECT_EQ(to.trackedDictionaryObject(), from.trackedDictionaryObject());
            ASSERT_EQ(bool(to.recordsMap), bool(from.recordsMap));
            if (from.recordsMap) {
                EXPECT_EQ(*to.recordsMap, *from.recordsMap);
            }
            EXPECT_NE(to.trackedValue, from.trackedValue);
            EXPECT_EQ(to.workoutExercise == nullptr, from.workoutExercise == nullptr);
            EXPECT_NE(to.workoutExercise, from.workoutExercise);
        }

        // Editing the copy's sets leaves the original as it was.
        for (const auto &set : copied) {
            set->reps += 100;
            set->baseLineReps = -1;
            set->itemId = QStringLiteral("edited");
            set->trackedValue->measurement->value += 5;
            if (set->recordsMap) set->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::reps, true}});
        }
        for (const auto &set : copied) set->dropSets.clear();
        EXPECT_EQ(original->massiveDictionaryObject(), massiveBefore);
        for (std::size_t i = 0; i < sets.size(); ++i) EXPECT_EQ(sets[i]->dictionaryObject(), storedBefore[i]) << i;
    }
}

}  // namespace workout_items_test
