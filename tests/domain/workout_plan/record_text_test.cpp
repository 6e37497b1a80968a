// The stored and cloud texts that sessions and exercise logs write straight
// from their fields, against the texts of their maps.

#include "domain/record_writer.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/json_write.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/cloud/sqlite_connection.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/record_fixtures.h"
#include "support/await_task.h"
#include "support/virtual_time.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

namespace record_text_test {

using namespace korvella;

namespace {

// The map as the cloud tree keeps it: nulls and empty maps dropped from maps,
// at every depth reached through maps.
Json pruned(Json value) {
    if (!value.is_object()) return value;
    Json out = Json::object();
    for (auto it = value.begin(); it != value.end(); ++it) {
        Json child = pruned(it.value());
        if (child.is_null() || (child.is_object() && child.empty())) continue;
        out[it.key()] = std::move(child);
    }
    return out;
}

// A name with everything a text may hold: quotes, a backslash, control
// characters, DEL, two- and three-byte characters, a pair of surrogates.
const QString kAwkwardName = QString::fromUtf8("Bänk \"Press\" \\ /\b\f\n\r\t\x01\x1f\x7f Ω 日本 \xF0\x9F\x98\x80");

struct Forms {
    std::string stored;  // storedText()
    std::string cloud;   // cloudText()
    Json map;            // dictionaryObject()
};

template <typename Record>
Forms formsOf(const Record &record) {
    return {record.storedText(), record.cloudText(), record.dictionaryObject()};
}

test::FakeExerciseService &exerciseService() {
    static test::FakeExerciseService service;
    return service;
}

ExerciseStandardSetPtr loggedSet(int index, ExerciseSetType type) {
    auto set = ExerciseStandardSet::create(test::loadFixture("set_massive.json"));
    set->setIndex = index;
    set->setType = type;
    return set;
}

WorkoutExercisePtr exercise(const char *id) {
    auto item = WorkoutExercise::create(
        &exerciseService(),
        Json{{"exercise_id", id},
             {"exercise_name", "Bench Press"},
             {"exercise_counter_type", "weight_and_reps"},
             {"exercise_primary_muscles", {"chest", "triceps"}},
             {"exercise_secondary_muscles", Json::array()},
             {"exercise_instructions_array", {"Lie down.", "Press \"up\"."}}});
    item->setWorkingSets({loggedSet(0, ExerciseSetType::standard), loggedSet(1, ExerciseSetType::dropset)});
    item->setWarmupSets({loggedSet(0, ExerciseSetType::warmup)});
    return item;
}

AdvancedExerciseLogItemPtr logOf(WorkoutItemPtr item) {
    auto entry = std::make_shared<AdvancedExerciseLogItem>(&exerciseService(), Json::object(), QStringLiteral("log-1"));
    entry->workoutItem = std::move(item);
    entry->workoutSessionId = QStringLiteral("session-1");
    entry->workoutPlanId = QStringLiteral("plan-1");
    entry->userID = QStringLiteral("u1");
    return entry;
}

struct RecordCase {
    const char *name;
    std::function<Forms()> make;
};
void PrintTo(const RecordCase &c, std::ostream *os) { *os << c.name; }

const RecordCase kRecordCases[] = {
    {"DefaultSession", [] { return formsOf(WorkoutSessionItem()); }},
    {"FullSession",
     [] {
         WorkoutSessionItem session(Json{{"start_time", "2024-03-05 14:07:09 "}}, QStringLiteral("s1"));
         session.userID = QStringLiteral("u1");
         session.setPreviousUserFirstName(kAwkwardName);
         session.workoutName = kAwkwardName;
         session.workoutPlanId = QStringLiteral("plan-1");
         session.endTime = QDateTime(QDate(2024, 3, 5), QTime(15, 0, 1), Qt::UTC);
         session.averageHeartRateBpm = 141;
         session.workoutDuration = INT_MIN;
         session.manualWorkoutSession = true;
         session.setShareLink(QString());  // present but empty
         // Nulls and empty maps inside maps leave the cloud form; inside
         // lists they stay.
         session.notes = Json::parse(R"({"a":null,"b":{},"c":{"d":null,"e":{}},"f":[null,{}],"g\n\"":"x","h":1.5e-7})");
         session.completedSets = Json::parse(R"({"set-1":true,"set-2":{"x":null}})");
         return formsOf(session);
     }},
    {"SessionWithoutNotes",
     [] {
         WorkoutSessionItem session(Json{{"start_time", "2024-03-05 14:07:09 "}}, QStringLiteral("s1"));
         session.userID = QStringLiteral("u1");
         session.notes = Json();          // a null member is left out
         session.completedSets = Json::array({nullptr, Json::object()});  // a list is kept as it is
         return formsOf(session);
     }},
    {"LogWithoutItem",
     [] {
         auto entry = logOf(nullptr);
         entry->workoutPlanId.reset();
         entry->timeStamp.reset();
         return formsOf(*entry);
     }},
    {"LogOfExerciseWithEverySetKind", [] { return formsOf(*logOf(exercise("bench"))); }},
    {"LogOfSuperSet",
     [] {
         auto superSet = WorkoutSuperSet::create(&exerciseService(), Json::object());
         superSet->exercises = {exercise("bench"), exercise("row")};
         superSet->trackedNotes = kAwkwardName;
         return formsOf(*logOf(superSet));
     }},
    {"LogWithAbsentAndDefaultValues",
     [] {
         auto item = exercise("bench");
         const auto &set = item->workingSets()[0];
         set->resetTrackingVariables();
         set->actualTrackedValue = nullptr;
         set->editPlanned().trackedValue = nullptr;
         set->editPlanned().elevation = std::make_shared<TrackedValue>();
         set->editPlanned().elevation->measurement = OptionalMeasurement();  // only its date
         set->editActualExtras().exerciseTimeInterval = nullptr;
         set->recordsMap = std::make_shared<RecordsMap>();  // empty: left out of the cloud form
         set->editPlanned().resistanceBandStrength.reset();
         set->timeStamp.reset();
         const auto &drop = item->workingSets()[1];
         drop->recordsMap = nullptr;
         // A type named twice: its first place, its last value.
         item->warmupSets()[0]->recordsMap = std::make_shared<RecordsMap>(
             RecordsMap{{SetFieldType::reps, true}, {SetFieldType::weight, false}, {SetFieldType::reps, false}});
         item->exercisePrimaryMuscleFocus = QString();
         item->exerciseCounterType.reset();
         item->setExerciseUnit(nullptr);
         return formsOf(*logOf(item));
     }},
    {"LogWithNumbers",
     [] {
         auto item = exercise("bench");
         const auto &set = item->workingSets()[0];
         set->editTemplateExtras().laps = 5;
         set->editTemplateExtras().floors = 1e20;
         set->editTemplateExtras().resistance = 1.5e-7;
         set->editTemplateExtras().incline = -0.0;
         set->editPlanned().laps = std::numeric_limits<double>::quiet_NaN();
         set->editPlanned().floors = std::numeric_limits<double>::infinity();
         set->editActualExtras().laps = 0.1 + 0.2;
         set->editActualExtras().floors = -1e-300;
         set->editActualExtras().incline = 123456789012.0;
         set->reps = INT_MAX;
         set->editPlanned().reps = INT_MIN;
         set->trackedValue->measurement->value = 72.5;
         set->editPlanned().trackedValue = TrackedValue::fromValueAndUnit(1e-5, UnitPounds::instance());
         item->exerciseIncrement = 2.5;
         item->exerciseCycleIndex = -3;
         return formsOf(*logOf(item));
     }},
    {"LogWithDates",
     [] {
         auto item = exercise("bench");
         const auto &sets = item->workingSets();
         sets[0]->timeStamp = QDateTime();  // invalid
         sets[1]->timeStamp = QDateTime(QDate(12345, 6, 7), QTime(8, 9, 10), Qt::UTC);
         sets[0]->trackedValue->dateAdded = QDateTime(QDate(-44, 3, 15), QTime(12, 0), Qt::LocalTime);
         sets[0]->elevation->dateAdded = QDateTime::fromMSecsSinceEpoch(999, Qt::UTC);  // the second is cut
         auto entry = logOf(item);
         entry->timeStamp = QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::LocalTime);
         entry->dateCreated = QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC);
         return formsOf(*entry);
     }},
    {"LogWithAwkwardTexts",
     [] {
         auto item = exercise("bench");
         item->exerciseName = kAwkwardName;
         item->exerciseEquipment = QString(QChar(0xD800)) + QStringLiteral("lone");  // a lone surrogate
         item->exercisePrimaryMuscles.append(kAwkwardName);
         item->exerciseInstructionsArray = {QString(), QString(QChar(0)), kAwkwardName};
         item->workingSets()[0]->itemId = kAwkwardName;
         auto entry = logOf(item);
         entry->setVisibility(kAwkwardName);
         return formsOf(*entry);
     }},
};

class RecordTextTest : public ::testing::TestWithParam<RecordCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        time.install();
        setAppIdGenerator(&ids);
        identity.signIn(QStringLiteral("u1"), QStringLiteral("t1"));
    }
    void TearDown() override { setAppIdGenerator(nullptr); }

    // The text the embedded cloud keeps for the record written at `key`.
    std::string storedCloudText(const QString &file, const QString &key) {
        std::string text;
        SqliteConnection raw(file);
        raw.forEachRow(QStringLiteral("SELECT value FROM nodes WHERE key = ?"), {key},
                       [&](const SqliteRow &row) { text = std::string(row.text(0)); });
        return text;
    }

    QTemporaryDir dir;
    test::VirtualTime time{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 250), Qt::UTC)};
    test::SequentialIds ids;
    SessionIdentity identity;
};

}  // namespace

TEST_P(RecordTextTest, DirectTextIsTheTextOfTheMap) {
    const Forms forms = GetParam().make();
    EXPECT_EQ(forms.stored, jsonText(forms.map));
    EXPECT_EQ(forms.stored, forms.map.dump());
    EXPECT_EQ(forms.cloud, jsonText(pruned(forms.map)));
}

TEST_P(RecordTextTest, CloudKeepsTheSameTextFromTheTextAndFromTheMap) {
    const Forms forms = GetParam().make();
    if (!forms.map.contains("user_id")) GTEST_SKIP() << "a record without an owner is not written to the cloud";
    const QString file = dir.filePath(QStringLiteral("realtime.sqlite"));
    {
        EmbeddedRealtimeDatabase db(file, identity);
        test::awaitTask(db.set(QStringLiteral("records/from-map"), forms.map));
        test::awaitTask(db.setText(QStringLiteral("records/from-text"), forms.cloud));
        EXPECT_EQ(test::awaitTask(db.get(QStringLiteral("records/from-text"))),
                  test::awaitTask(db.get(QStringLiteral("records/from-map"))));
    }
    EXPECT_EQ(storedCloudText(file, QStringLiteral("from-text")), forms.cloud);
    EXPECT_EQ(storedCloudText(file, QStringLiteral("from-map")), forms.cloud);
}

INSTANTIATE_TEST_SUITE_P(Records, RecordTextTest, ::testing::ValuesIn(kRecordCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RecordTextGoldenTest, SetTextsAreTheGoldenTexts) {
    const auto set = ExerciseStandardSet::create(test::loadFixture("set_massive.json"));
    using record::TextWriter;
    EXPECT_EQ(TextWriter::document(TextWriter::Form::stored, [&](TextWriter &w) { set->writeFields(w); }),
              jsonText(test::loadFixture("set_stored.json")));
    EXPECT_EQ(TextWriter::document(TextWriter::Form::stored, [&](TextWriter &w) { set->writeTrackedFields(w); }),
              jsonText(test::loadFixture("set_tracked.json")));
}

}  // namespace record_text_test
