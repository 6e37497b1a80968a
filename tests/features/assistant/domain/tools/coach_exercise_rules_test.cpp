#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "features/assistant/domain/tools/exercise_name_resolver.h"
#include "features/assistant/domain/tools/exercise_tool_constraints.h"
#include "support/coach_fixture_catalogue.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace coach_exercise_rules_test {

using namespace korvella;
using namespace korvella::test;

// Exercise logs held as the test sets them.
class HeldLogs : public FakeExerciseLogService {
public:
    void add(AdvancedExerciseLogItemPtr log) { advancedExerciseLogs_->push_back(std::move(log)); }
    void replace(std::shared_ptr<LogList> logs) { advancedExerciseLogs_ = std::move(logs); }
};

WorkoutExercisePtr loggedExercise(const QString &id, const QString &name, const QString &equipment = {},
                                  QStringList muscles = {}) {
    auto e = WorkoutExercise::create(nullptr);
    e->exerciseId = id;
    e->exerciseName = name;
    e->exerciseEquipment = equipment;
    e->exercisePrimaryMuscles = std::move(muscles);
    return e;
}

AdvancedExerciseLogItemPtr logOf(WorkoutItemPtr item, std::optional<QDateTime> stamp) {
    auto log = std::make_shared<AdvancedExerciseLogItem>(nullptr);
    log->workoutItem = std::move(item);
    log->timeStamp.reset();
    if (stamp) log->timeStamp = StoredDateTime(*stamp);
    return log;
}

const QDateTime kReference(QDate(2024, 4, 3), QTime(12, 0), QTimeZone("Europe/Berlin"));

class CoachExerciseRules : public ::testing::Test {
protected:
    void SetUp() override { time.install(); }

    VirtualTime time{kReference};
    FakeUserService users;
    CoachFixtureCatalogue catalogue{users, time};
    HeldLogs logs;
};

// --- Name lookup ---

struct ResolveCase {
    const char *name;
    const char *query;
    bool withLogs;
    const char *expectedId;  // null: nothing found
};
void PrintTo(const ResolveCase &c, std::ostream *os) { *os << c.name; }

const ResolveCase kResolveCases[] = {
    {"BlankFindsNothing", "   ", false, nullptr},
    {"ExactIgnoresCaseAndBlanks", "  PUSH UP ", false, "Push_Up"},
    // No exercise is named "bench": the first name (in the service's order,
    // by name) starting with it wins over names merely containing it.
    {"PrefixBeforeSubstring", "bench", false, "Bench_Press"},
    {"Substring", "leg curl", false, "Seated_Leg_Curl"},
    {"AllWordsInAnyOrder", "press incline dumbbell", false, "Incline_Dumbbell_Bench_Press"},
    // One word that is in no name: the all-words pass is not tried and the
    // history is not given.
    {"OneUnknownWordFindsNothing", "sledge", false, nullptr},
    {"CustomExerciseByName", "my sled", false, "custom-sled"},
    {"LoggedCustomExercise", "farmer", true, "logged-farmer"},
    {"LoggedExerciseNeedsTheLogs", "farmer", false, nullptr},
    {"LoggedSupersetMember", "zercher", true, "logged-zercher"},
};

class ResolveName : public CoachExerciseRules, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(ResolveName, FindsByPasses) {
    const ResolveCase &c = GetParam();
    logs.add(logOf(loggedExercise(QStringLiteral("logged-farmer"), QStringLiteral("Farmer Carry (mine)")), kReference));
    auto superSet = WorkoutSuperSet::create(nullptr);
    superSet->exercises = {loggedExercise(QStringLiteral("Push_Up"), QStringLiteral("Push Up")),
                           loggedExercise(QStringLiteral("logged-zercher"), QStringLiteral("Zercher Carry"))};
    logs.add(logOf(superSet, kReference));
    const auto found = ExerciseNameResolver::resolve(catalogue.service(), QString::fromUtf8(c.query),
                                                     c.withLogs ? &logs : nullptr);
    if (!c.expectedId) {
        EXPECT_FALSE(found) << found->exerciseId.toStdString();
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->exerciseId, QString::fromUtf8(c.expectedId));
}
INSTANTIATE_TEST_SUITE_P(Table, ResolveName, ::testing::ValuesIn(kResolveCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CoachExerciseRules, ResolvedLoggedExerciseKeepsItsStoredName) {
    logs.add(logOf(loggedExercise(QStringLiteral("logged-farmer"), QStringLiteral("Farmer Carry (mine)")), kReference));
    const auto found = ExerciseNameResolver::resolve(catalogue.service(), QStringLiteral("FARMER carry"), &logs);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (ResolvedExercise{QStringLiteral("logged-farmer"), QStringLiteral("Farmer Carry (mine)")}));
}

// --- Recent exercises ---

TEST_F(CoachExerciseRules, RecentWindowIsSevenDaysBothEndsIncluded) {
    const QDateTime weekBefore = kReference.addMSecs(-7LL * 24 * 3600 * 1000);
    logs.add(logOf(loggedExercise(QStringLiteral("a"), QStringLiteral("Exactly a week")), weekBefore));
    logs.add(logOf(loggedExercise(QStringLiteral("b"), QStringLiteral("A second too old")), weekBefore.addSecs(-1)));
    logs.add(logOf(loggedExercise(QStringLiteral("c"), QStringLiteral("Undated")), std::nullopt));
    logs.add(logOf(loggedExercise(QStringLiteral("d"), QStringLiteral("Later than the reference")),
                   kReference.addSecs(1)));
    logs.add(logOf(loggedExercise(QStringLiteral("e"), QStringLiteral("Yesterday")), kReference.addDays(-1)));
    const auto records = ExerciseToolConstraints::recentExerciseRecords(logs, kReference);
    QStringList ids;
    for (const auto &r : records) ids << r.exerciseId;
    // Newest first; the undated log counts as dated at the reference time.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("c"), QStringLiteral("e"), QStringLiteral("a")}));
    EXPECT_FALSE(records[0].date);
    EXPECT_EQ(records[2].date, weekBefore);
}

// The recent logs are kept in date order between calls; every call answers
// for the held list as it is then: grown, reordered in place, re-dated, or
// replaced.
TEST_F(CoachExerciseRules, RecentRecordsFollowTheHeldListBetweenCalls) {
    const auto ids = [&] {
        QStringList out;
        for (const auto &r : ExerciseToolConstraints::recentExerciseRecords(logs, kReference)) out << r.exerciseId;
        return out;
    };
    // At the reference time, dated and undated logs stand in list order.
    logs.add(logOf(loggedExercise(QStringLiteral("a"), QStringLiteral("A")), kReference));
    logs.add(logOf(loggedExercise(QStringLiteral("b"), QStringLiteral("B")), std::nullopt));
    logs.add(logOf(loggedExercise(QStringLiteral("c"), QStringLiteral("C")), kReference));
    logs.add(logOf(loggedExercise(QStringLiteral("d"), QStringLiteral("D")), kReference.addDays(-2)));
    EXPECT_EQ(ids(), (QStringList{"a", "b", "c", "d"}));

    logs.add(logOf(loggedExercise(QStringLiteral("e"), QStringLiteral("E")), kReference.addDays(-1)));
    EXPECT_EQ(ids(), (QStringList{"a", "b", "c", "e", "d"}));

    std::reverse(logs.advancedExerciseLogs()->begin(), logs.advancedExerciseLogs()->end());
    EXPECT_EQ(ids(), (QStringList{"c", "b", "a", "e", "d"}));

    // Re-dated in place: one out of the window, one undated one dated.
    (*logs.advancedExerciseLogs())[0]->timeStamp = StoredDateTime(kReference.addDays(-30));
    (*logs.advancedExerciseLogs())[3]->timeStamp = StoredDateTime(kReference.addDays(-3));
    EXPECT_EQ(ids(), (QStringList{"c", "a", "d", "b"}));

    // A new list of the same logs and one more, as a save makes it.
    auto saved = std::make_shared<FakeExerciseLogService::LogList>(*logs.advancedExerciseLogs());
    saved->push_back(logOf(loggedExercise(QStringLiteral("g"), QStringLiteral("G")), kReference));
    logs.replace(saved);
    EXPECT_EQ(ids(), (QStringList{"c", "a", "g", "d", "b"}));

    auto replaced = std::make_shared<FakeExerciseLogService::LogList>();
    replaced->push_back(logOf(loggedExercise(QStringLiteral("f"), QStringLiteral("F")), kReference.addDays(-6)));
    logs.replace(replaced);
    EXPECT_EQ(ids(), (QStringList{"f"}));
}

TEST_F(CoachExerciseRules, RecentRecordsAreDistinctAndLimited) {
    for (int day = 1; day <= 3; ++day) {
        logs.add(logOf(loggedExercise(QStringLiteral("Bench_Press"), QStringLiteral("Bench Press"),
                                      QStringLiteral("barbell"), {QStringLiteral("chest")}),
                       kReference.addDays(-day)));
    }
    // Without ids, names that differ only in case and spacing are one exercise.
    logs.add(logOf(loggedExercise(QString(), QStringLiteral("Sled  Drag")), kReference.addSecs(-60)));
    logs.add(logOf(loggedExercise(QString(), QStringLiteral(" sled drag")), kReference.addSecs(-120)));
    logs.add(logOf(loggedExercise(QString(), QStringLiteral("  ")), kReference.addSecs(-30)));

    const auto records = ExerciseToolConstraints::recentExerciseRecords(logs, kReference);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].exerciseName, QStringLiteral("Sled  Drag"));
    EXPECT_EQ(records[1], (RecentExerciseRecord{QStringLiteral("Bench_Press"), QStringLiteral("Bench Press"),
                                                QStringLiteral("barbell"), {QStringLiteral("chest")},
                                                kReference.addDays(-1)}));

    const auto newest = ExerciseToolConstraints::recentExerciseRecords(logs, kReference, 1);
    ASSERT_EQ(newest.size(), 1u);
    EXPECT_EQ(newest[0].exerciseName, QStringLiteral("Sled  Drag"));

    // Without a reference time: now, from the app's clock.
    EXPECT_EQ(ExerciseToolConstraints::recentExerciseNames(logs),
              (QSet<QString>{QStringLiteral("sled drag"), QStringLiteral("bench press")}));
    EXPECT_EQ(ExerciseToolConstraints::recentExerciseIds(logs), (QSet<QString>{QStringLiteral("Bench_Press")}));
    EXPECT_TRUE(ExerciseToolConstraints::isRecentlyUsed(*catalogue.entry("Bench_Press"), {},
                                                        ExerciseToolConstraints::recentExerciseNames(logs)));
    EXPECT_FALSE(ExerciseToolConstraints::isRecentlyUsed(*catalogue.entry("Push_Up"),
                                                         ExerciseToolConstraints::recentExerciseIds(logs),
                                                         ExerciseToolConstraints::recentExerciseNames(logs)));
}

// --- Equipment ---

struct EquipmentCase {
    const char *name;
    const char *exercise;
    std::vector<const char *> equipment;
    bool bodyweightOnly;
    bool allowed;
};
void PrintTo(const EquipmentCase &c, std::ostream *os) { *os << c.name; }

const EquipmentCase kEquipmentCases[] = {
    {"BodyweightOnlyAllowsPushUpOnMat", "Pike_Push_Up", {}, true, true},
    {"BodyweightOnlyRefusesBarbell", "Bench_Press", {}, true, false},
    {"BodyweightOnlyRefusesPullUpBarItLacks", "Pull_Up", {}, true, false},
    {"BodyweightOnlyAllowsPullUpBarItHas", "Pull_Up", {"pull_up_bar"}, true, true},
    {"EmptyProfileAllowsEverything", "Bench_Press", {}, false, true},
    {"BodyweightAndBarAllowPullUp", "Pull_Up", {"bodyweight", "pull_up_bar"}, false, true},
    {"DumbbellOnlyRefusesBodyweight", "Push_Up", {"dumbbell"}, false, false},
    {"DumbbellFlyNeedsItsBench", "Dumbbell_Fly", {"dumbbell"}, false, false},
    {"DumbbellAndBenchAllowFly", "Dumbbell_Fly", {"dumbbell", "bench"}, false, true},
    {"MainEquipmentMissing", "Bench_Press", {"dumbbell", "bench"}, false, false},
    // A bodyweight exercise's mat needs no listing when bodyweight is there.
    {"BodyweightMatFree", "Plank", {"bodyweight"}, false, true},
    {"MachineNeedsItsMachine", "Seated_Leg_Curl", {"leg_curl_machine"}, false, true},
};

class EquipmentAllowance : public CoachExerciseRules, public ::testing::WithParamInterface<EquipmentCase> {};

TEST_P(EquipmentAllowance, FollowsTheTruthTable) {
    const EquipmentCase &c = GetParam();
    QStringList equipment;
    for (const char *piece : c.equipment) equipment << QString::fromLatin1(piece);
    auto profile = catalogue.profile(equipment, c.bodyweightOnly);
    EXPECT_EQ(ExerciseToolConstraints::isAllowedByEquipment(*catalogue.entry(c.exercise), profile.get()), c.allowed);
}
INSTANTIATE_TEST_SUITE_P(Table, EquipmentAllowance, ::testing::ValuesIn(kEquipmentCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CoachExerciseRules, NoProfileAllowsEverything) {
    EXPECT_TRUE(ExerciseToolConstraints::isAllowedByEquipment(*catalogue.entry("Seated_Leg_Curl"), nullptr));
}

// --- Alternatives ---

TEST_F(CoachExerciseRules, SelectionScores) {
    auto bodyweightOnly = catalogue.profile({}, true);
    const ExerciseItem &compound = *catalogue.entry("Incline_Dumbbell_Bench_Press");  // difficulty 2
    const ExerciseItem &isolation = *catalogue.entry("Seated_Leg_Curl");              // difficulty 2
    EXPECT_EQ(ExerciseToolConstraints::selectionScore(compound, bodyweightOnly.get()), 28);
    EXPECT_EQ(ExerciseToolConstraints::selectionScore(compound, nullptr), 34);
    EXPECT_EQ(ExerciseToolConstraints::selectionScore(isolation, bodyweightOnly.get()), 20);
    EXPECT_EQ(ExerciseToolConstraints::selectionScore(isolation, nullptr), 26);
}

TEST_F(CoachExerciseRules, AlternativeByScoreThenName) {
    // Chest, with everything: Bench Press, Dumbbell Fly, Cable Crossover and
    // Incline Dumbbell Bench Press score 34 (difficulty 2, compound,
    // equipment); the first name wins.
    auto alternative = ExerciseToolConstraints::findAlternative(nullptr, {}, {}, catalogue.service(),
                                                                *catalogue.entry("Bench_Press"));
    ASSERT_TRUE(alternative);
    EXPECT_EQ(alternative->id, QStringLiteral("Band_Push_Up"));

    // Excluded by id and by normalised name.
    alternative = ExerciseToolConstraints::findAlternative(
        nullptr, {QStringLiteral("Band_Push_Up")}, {QStringLiteral("cable crossover")}, catalogue.service(),
        *catalogue.entry("Bench_Press"));
    ASSERT_TRUE(alternative);
    EXPECT_EQ(alternative->id, QStringLiteral("Dumbbell_Fly"));

    // A bodyweight-only profile keeps the bodyweight chest exercises only.
    auto bodyweight = catalogue.profile({}, true);
    alternative = ExerciseToolConstraints::findAlternative(bodyweight.get(), {}, {}, catalogue.service(),
                                                           *catalogue.entry("Bench_Press"));
    ASSERT_TRUE(alternative);
    EXPECT_EQ(alternative->mainEquipment, QStringLiteral("bodyweight"));
}

TEST_F(CoachExerciseRules, NoPrimaryMuscleNoAlternative) {
    EXPECT_FALSE(ExerciseToolConstraints::findAlternative(nullptr, {}, {}, catalogue.service(),
                                                          *catalogue.entry("Hamstring_Stretch")));
}

}  // namespace coach_exercise_rules_test
