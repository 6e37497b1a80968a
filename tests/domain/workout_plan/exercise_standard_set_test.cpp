#include "domain/record_reading.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/record_error_reports.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "core/json_parse.h"
#include "domain/workout_plan/record_fixtures.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "platform/device/device_locale_info.h"
#include "support/fake_record_texts.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace exercise_standard_set_test {

using namespace korvella;

namespace {
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);

class SetTest : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&ids);
        DeviceLocaleInfo::setLocaleName(QStringLiteral("en_US"));
    }
    void TearDown() override { setAppIdGenerator(nullptr); }
    test::VirtualTime time{kNow};
    test::SequentialIds ids{QStringLiteral("new-")};
    test::FakeRecordTexts texts;
};
}  // namespace

TEST_F(SetTest, EachMapFormMatchesItsGoldenFixture) {
    const Json massive = test::loadFixture("set_massive.json");
    const auto set = ExerciseStandardSet::create(massive);
    EXPECT_EQ(set->massiveDictionaryObject().dump(2), massive.dump(2));
    EXPECT_EQ(set->dictionaryObject().dump(2), test::loadFixture("set_stored.json").dump(2));
    EXPECT_EQ(set->trackedDictionaryObject().dump(2), test::loadFixture("set_tracked.json").dump(2));
    EXPECT_EQ(set->aiDictionaryObject().dump(2), test::loadFixture("set_ai.json").dump(2));
    const std::vector<SetFieldType> sequence{SetFieldType::weight, SetFieldType::reps};
    const WorkoutExercise exercise(nullptr, Json{{"exercise_name", "Bench Press"}});
    EXPECT_EQ(set->watchObject(exercise, sequence, UnitSystem::metric).dump(2),
              test::loadFixture("set_watch.json").dump(2));
}

TEST_F(SetTest, StoredAndTrackedFormsReadBack) {
    const Json stored = test::loadFixture("set_stored.json");
    EXPECT_EQ(ExerciseStandardSet(stored).dictionaryObject().dump(2), stored.dump(2));
    // The tracked form has no template reps: only its "baseline_reps" (the
    // template reps) cannot come back from it.
    Json tracked = test::loadFixture("set_tracked.json");
    Json again = ExerciseStandardSet(tracked).trackedDictionaryObject();
    EXPECT_EQ(again["baseline_reps"], 0);
    EXPECT_EQ(again["drop_sets"][0]["baseline_reps"], 0);
    again["baseline_reps"] = tracked["baseline_reps"];
    again["drop_sets"][0]["baseline_reps"] = tracked["drop_sets"][0]["baseline_reps"];
    EXPECT_EQ(again.dump(2), tracked.dump(2));
}

TEST_F(SetTest, DefaultSet) {
    const ExerciseStandardSet set;
    EXPECT_EQ(set.itemId, QStringLiteral("new-1"));
    EXPECT_EQ(set.restTime, 60);
    EXPECT_EQ(set.planned().restTime, 60);
    EXPECT_EQ(set.resistanceBandStrength, ResistanceBandStrength::medium);
    EXPECT_EQ(set.trackedValue->measurement, Measurement(0, UnitKilograms::instance()));
    EXPECT_EQ(set.trackedValue->dateAdded, kNow);
    EXPECT_FALSE(set.timeStamp);
    EXPECT_FALSE(set.actualReps);
    EXPECT_FALSE(set.actualTrackedValue);
    ASSERT_TRUE(set.actualExtras().exerciseTimeInterval);
    EXPECT_EQ(*set.actualExtras().exerciseTimeInterval, ExerciseTimeInterval());
    ASSERT_TRUE(set.recordsMap);
    EXPECT_TRUE(set.recordsMap->empty());
    // A never-logged set gets no made-up time stamp, and its planned rest
    // time is kept.
    const Json tracked = set.trackedDictionaryObject();
    EXPECT_FALSE(tracked.contains("time_stamp"));
    EXPECT_EQ(tracked["planned_rest_time"], 60);
    EXPECT_FALSE(ExerciseStandardSet(set.massiveDictionaryObject()).timeStamp);
}

// Loaded histories hold many sets: the default interval is one shared
// object, with the stored form unchanged.
TEST_F(SetTest, ReadSetsShareTheDefaultInterval) {
    const Json stored = ExerciseStandardSet().massiveDictionaryObject();
    const ExerciseStandardSet a(stored), b(stored);
    EXPECT_EQ(a.templateExtras().exerciseTimeInterval, b.planned().exerciseTimeInterval);
    EXPECT_EQ(a.templateExtras().exerciseTimeInterval, b.actualExtras().exerciseTimeInterval);
    EXPECT_EQ(a.massiveDictionaryObject().dump(), stored.dump());

    Json own = stored;
    own["exercise_time_interval"] = Json{{"high", 30}, {"low", 10}, {"cycles", 4}};
    const ExerciseStandardSet c(own);
    EXPECT_NE(c.templateExtras().exerciseTimeInterval, a.templateExtras().exerciseTimeInterval);
    EXPECT_EQ(a.templateExtras().exerciseTimeInterval->high, 0);
    EXPECT_EQ(c.massiveDictionaryObject().dump(), own.dump());
}

TEST_F(SetTest, WrongKindsReadAsDefaults) {
    const ExerciseStandardSet set(Json::parse(R"({"item_id":7,"reps":5.0,"laps":5,"rest_time":"90",
        "resistance_band_strength":"Heavy","set_type":"super","exercise_time_type":3,
        "tracked_value":"80 kg","actual_tracked_value":{},"actual_tracked_records_map":[1],
        "planned_resistance_band_strength":"huge","set_logged":"yes","planned_rest_time":45})"));
    EXPECT_EQ(set.itemId, QStringLiteral("new-1"));
    EXPECT_EQ(set.reps, 0);
    EXPECT_EQ(set.templateExtras().laps, 5.0);
    EXPECT_EQ(set.restTime, 60);
    EXPECT_EQ(set.planned().restTime, 45);
    EXPECT_EQ(set.resistanceBandStrength, ResistanceBandStrength::medium);
    EXPECT_EQ(set.setType, ExerciseSetType::standard);
    EXPECT_EQ(set.planned().resistanceBandStrength, ResistanceBandStrength::medium);
    EXPECT_EQ(set.trackedValue->measurement, Measurement(0, UnitKilograms::instance()));
    EXPECT_FALSE(set.actualTrackedValue);
    EXPECT_FALSE(set.recordsMap);
    EXPECT_FALSE(set.setLogged);
    const Json tracked = set.trackedDictionaryObject();
    EXPECT_EQ(tracked["actual_tracked_value"], Json::object());
    EXPECT_FALSE(tracked.contains("actual_tracked_records_map"));
}

TEST_F(SetTest, UnreadableEntriesNameTheRecordAndKey) {
    const std::pair<const char *, const char *> cases[] = {
        {R"({"drop_sets":{"a":1}})", "drop_sets"},
        {R"({"time_stamp":"5 March"})", "time_stamp"},
        {R"({"drop_sets":[{"time_stamp":"bad"}]})", "time_stamp"},
        {R"({"actual_tracked_records_map":{"weight":1}})", "actual_tracked_records_map"},
    };
    for (const auto &[map, key] : cases) {
        try {
            ExerciseStandardSet set(Json::parse(map));
            ADD_FAILURE() << map << " was read";
        } catch (const RecordReadError &e) {
            EXPECT_NE(std::string(e.what()).find("ExerciseStandardSet"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
    }
}

TEST_F(SetTest, BaselineRepsDifferBetweenForms) {
    ExerciseStandardSet set;
    set.reps = 8;
    set.baseLineReps = 6;
    EXPECT_EQ(set.dictionaryObject()["baseline_reps"], 6);
    EXPECT_EQ(set.trackedDictionaryObject()["baseline_reps"], 8);
    EXPECT_EQ(set.massiveDictionaryObject()["baseline_reps"], 8);
}

TEST_F(SetTest, CopyIsIndependentAndNewlyIdentified) {
    const auto set = ExerciseStandardSet::create(test::loadFixture("set_massive.json"), true);
    const auto copy = set->copyObject();
    EXPECT_EQ(copy->itemId, QStringLiteral("new-1"));
    EXPECT_FALSE(*copy == *set);
    EXPECT_TRUE(copy->warmupSet);
    EXPECT_EQ(copy->dropSets.at(0)->itemId, QStringLiteral("drop-1"));
    Json copied = copy->massiveDictionaryObject();
    copied["item_id"] = "set-1";
    EXPECT_EQ(copied.dump(), set->massiveDictionaryObject().dump());
    EXPECT_NE(copy->trackedValue, set->trackedValue);
    copy->trackedValue->measurement->value = 100;
    EXPECT_EQ(set->trackedValue->measurement->value, 80);
}

TEST_F(SetTest, EqualityLeavesTheExerciseOut) {
    const Json map = test::loadFixture("set_stored.json");
    ExerciseStandardSet a(map), b(map);
    // The records map is compared by identity; two reads of one map hold
    // the one shared map, and an equal map of its own differs.
    EXPECT_EQ(a.recordsMap, b.recordsMap);
    EXPECT_TRUE(a == b);
    b.recordsMap = std::make_shared<RecordsMap>(*a.recordsMap);
    EXPECT_FALSE(a == b);
    b.recordsMap = a.recordsMap;
    EXPECT_EQ(a.hashCode(), b.hashCode());
    a.workoutExercise = reinterpret_cast<WorkoutExercise *>(&a);  // never dereferenced by equality
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    b.dropSets.front()->reps = 7;
    EXPECT_FALSE(a == b);
    b.dropSets.front()->reps = 6;
    b.isNewSet = true;  // not compared
    EXPECT_TRUE(a == b);
    b.trackedValue->measurement->value = 81;
    EXPECT_FALSE(a == b);
}

TEST_F(SetTest, TrackingSetUpAliasesTheTemplateObjects) {
    auto set = ExerciseStandardSet::create(test::loadFixture("set_stored.json"));
    set->setUpForTracking();
    EXPECT_EQ(set->planned().trackedValue, set->trackedValue);
    EXPECT_EQ(set->actualTrackedValue, set->trackedValue);
    EXPECT_EQ(set->actualReps, 8);
    EXPECT_FALSE(set->recordsMap);
    const SetUnits metric = SetUnits::of(UnitSystem::metric);
    set->updateSet(metric, QStringLiteral("90"), decimalNumberFormatter(), SetFieldType::weight);
    EXPECT_EQ(set->planned().trackedValue->measurement->value, 90);
    set->updateSet(metric, QStringLiteral("10"), integerNumberFormatter(), SetFieldType::reps);
    EXPECT_EQ(set->planned().reps, 8);
    EXPECT_EQ(set->reps, 10);
    // Drop sets are reset, not planned.
    EXPECT_EQ(set->dropSets[0]->actualReps, 6);
    EXPECT_EQ(set->dropSets[0]->planned().reps, 0);
}

TEST_F(SetTest, DropSetsOrderAndLoggedState) {
    auto set = ExerciseStandardSet::create(test::loadFixture("set_stored.json"));
    set->dropSets.push_back(ExerciseStandardSet::create());
    set->orderDropSets(3);
    EXPECT_EQ(set->dropSets[1]->setIndex, 1);
    EXPECT_EQ(set->dropSets[1]->parentSetIndex, 3);
    set->setLogged = true;
    set->dropSets[0]->setLogged = true;
    EXPECT_FALSE(set->setAndDropSetsLogged());
    set->dropSets.pop_back();
    EXPECT_TRUE(set->setAndDropSetsLogged());
    set->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, false}});
    EXPECT_FALSE(set->hasRecord());
    set->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, false}, {SetFieldType::reps, true}});
    EXPECT_TRUE(set->hasRecord());
    EXPECT_EQ(SetColorExtension::getSetColor(*set).rgba(),
              ColorBrightness::darken(QColor::fromRgba(0xFFFFEB3B), 0.3).rgba());
    set->setLogged = false;
    EXPECT_EQ(SetColorExtension::getSetColor(*set).rgba(), 0xFFFFFFFFu);
}

// Logged sets mostly repeat a few records maps: sets that read equal maps
// hold one object, each map still writes back as it was read (in its order),
// and an absent map reads as the shared empty one.
TEST_F(SetTest, EqualRecordsMapsReadAsOneSharedMap) {
    const auto read = [](const char *records) {
        return ExerciseStandardSet::create(
            Json::parse(std::string(R"({"set_logged":true,"actual_tracked_records_map":)") + records + "}"));
    };
    const auto first = read(R"({"weight":true,"reps":false})");
    const auto second = read(R"({"weight":true,"reps":false})");
    const auto reordered = read(R"({"reps":false,"weight":true})");
    EXPECT_EQ(first->recordsMap, second->recordsMap);
    EXPECT_NE(first->recordsMap, reordered->recordsMap);
    EXPECT_EQ(reordered->trackedDictionaryObject()["actual_tracked_records_map"].dump(),
              R"({"reps":false,"weight":true})");
    EXPECT_EQ(first->trackedDictionaryObject()["actual_tracked_records_map"].dump(), R"({"weight":true,"reps":false})");
    EXPECT_TRUE(first->hasRecord());

    const ExerciseStandardSet a{Json::object()}, b{Json::object()};
    ASSERT_TRUE(a.recordsMap);
    EXPECT_TRUE(a.recordsMap->empty());
    EXPECT_EQ(a.recordsMap, b.recordsMap);
    EXPECT_EQ(a.recordsMap, read("{}")->recordsMap);
}

// The sets of a read log share one planned block and one block of logged
// extras where theirs are the same; a change to one set's block leaves the
// others', and the log writes back as it was read.
TEST_F(SetTest, SetsOfOneLogShareTheirBlocksUntilOneChanges) {
    const Json planned{{"value", 60.0}, {"unit", "kg"}, {"date_added", "2024-03-01 10:00:00 "}};
    Json sets = Json::array();
    for (int i = 0; i < 3; ++i) {
        sets.push_back(Json{{"planned_reps", 8}, {"planned_tracked_value", planned}, {"actual_tracked_reps", 8},
                            {"set_logged", true}, {"time_stamp", "2024-03-01 10:00:00 "}});
    }
    sets.push_back(Json{{"planned_reps", 5}, {"actual_tracked_steps", 1200}, {"actual_tracked_incline", -0.0},
                        {"set_logged", true}});
    const Json map{{"workout_item", Json{{"exercise_id", "bench"}, {"working_sets", sets}}},
                   {"time_stamp", "2024-03-01 10:30:00 "}};
    const AdvancedExerciseLogItem log(nullptr, map, QStringLiteral("log-1"));
    const std::string stored = log.storedText();
    EXPECT_EQ(AdvancedExerciseLogItem(nullptr, parseJson(stored).value(), QStringLiteral("log-1")).storedText(), stored);
    const auto read = log.workoutItem->returnSequentialSets();
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(&read[0]->planned(), &read[1]->planned());
    EXPECT_EQ(&read[0]->planned(), &read[2]->planned());
    EXPECT_EQ(read[3]->planned().reps, 5);
    const ExerciseStandardSet fresh;
    EXPECT_EQ(&read[0]->actualExtras(), &fresh.actualExtras());  // none logged: the one block of none
    EXPECT_EQ(&read[0]->templateExtras(), &fresh.templateExtras());  // no laps, floors, ...: the zero block
    EXPECT_EQ(read[3]->actualExtras().steps, 1200);
    EXPECT_TRUE(std::signbit(*read[3]->actualExtras().incline));
    EXPECT_NE(stored.find(R"("actual_tracked_incline":-0.0)"), std::string::npos);

    const std::string firstSet = read[0]->trackedDictionaryObject().dump();
    const std::string thirdSet = read[2]->trackedDictionaryObject().dump();
    read[1]->editPlanned().reps = 12;
    read[1]->setSteps(900);
    const ExerciseStandardSetPtr copy = std::make_shared<ExerciseStandardSet>(*read[2]);
    copy->setIncline(4);
    EXPECT_EQ(read[0]->trackedDictionaryObject().dump(), firstSet);
    EXPECT_EQ(read[2]->trackedDictionaryObject().dump(), thirdSet);
    for (const auto &unchanged : {read[0], read[2]}) {
        EXPECT_EQ(unchanged->planned().reps, 8);
        EXPECT_FALSE(unchanged->actualExtras().steps);
        EXPECT_FALSE(unchanged->actualExtras().incline);
    }
    EXPECT_FALSE(fresh.actualExtras().steps);
    const Json changed = read[1]->trackedDictionaryObject();
    EXPECT_EQ(changed["planned_reps"], 12);
    EXPECT_EQ(changed["actual_tracked_steps"], 900);
    EXPECT_EQ(changed["planned_tracked_value"], planned);
    EXPECT_EQ(copy->actualExtras().incline, 4.0);
    EXPECT_EQ(copy->templateExtras().incline, 4.0);
    EXPECT_EQ(read[2]->templateExtras().incline, 0.0);
    EXPECT_EQ(fresh.templateExtras().incline, 0.0);
}

// The sets of a read log hold one template weight and elevation where theirs
// write the same. An edit in place through one set (an entry, a logged
// weight, tracking set up first) reaches that set's planned and logged
// values and no other set.
TEST_F(SetTest, SetsOfOneLogShareTemplateValuesUntilOneIsEdited) {
    const Json weight{{"value", 60.0}, {"unit", "kg"}, {"date_added", "2024-03-01 10:00:00 "}};
    Json sets = Json::array();
    for (int i = 0; i < 4; ++i) sets.push_back(Json{{"reps", 8}, {"tracked_value", weight}, {"set_logged", true}});
    sets[3]["tracked_value"]["value"] = 70.0;
    const Json map{{"workout_item", Json{{"exercise_id", "bench"}, {"working_sets", sets}}},
                   {"time_stamp", "2024-03-01 10:30:00 "}};
    const AdvancedExerciseLogItem log(nullptr, map, QStringLiteral("log-1"));
    const auto read = log.workoutItem->returnSequentialSets();
    ASSERT_EQ(read.size(), 4u);
    const std::string lastSet = read[3]->dictionaryObject().dump();
    EXPECT_EQ(read[0]->trackedValue, read[1]->trackedValue);
    EXPECT_EQ(read[0]->elevation, read[2]->elevation);
    EXPECT_NE(read[0]->trackedValue, read[3]->trackedValue);
    EXPECT_EQ(read[3]->trackedValue->measurement->value, 70);

    const SetUnits metric = SetUnits::of(UnitSystem::metric);
    read[0]->updateSet(metric, QStringLiteral("62.5"), decimalNumberFormatter(), SetFieldType::weight);
    read[1]->setUpForTracking();
    EXPECT_EQ(read[1]->planned().trackedValue, read[1]->trackedValue);
    read[1]->updateSet(metric, QStringLiteral("65"), decimalNumberFormatter(), SetFieldType::weight);
    read[1]->updateSet(metric, QStringLiteral("3"), decimalNumberFormatter(), SetFieldType::elevation);
    EXPECT_EQ(read[0]->trackedValue->measurement->value, 62.5);
    EXPECT_EQ(read[1]->planned().trackedValue->measurement->value, 65);
    EXPECT_EQ(read[1]->actualExtras().elevation->measurement->value, 3);
    EXPECT_EQ(read[2]->trackedValue->measurement->value, 60);
    EXPECT_EQ(read[2]->elevation->measurement->value, 0);
    EXPECT_EQ(read[2]->dictionaryObject()["tracked_value"], weight);
    read[2]->ownTemplateValues();
    read[2]->trackedValue->measurement->value = 61;
    EXPECT_EQ(read[0]->trackedValue->measurement->value, 62.5);
    EXPECT_EQ(read[3]->dictionaryObject().dump(), lastSet);
}

}  // namespace exercise_standard_set_test
