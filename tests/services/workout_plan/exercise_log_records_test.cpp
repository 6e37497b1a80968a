// The weekly streak, the personal-record check, the prefill and the exercise
// history of the exercise log store.

#include "support/locale_scopes.h"
#include "services/workout_plan/exercise_log_fixture.h"
#include "services/workout_plan/exercise_log_values.h"

namespace korvella::test::exercise_log_records_test {
namespace {

// --- Weekly streak ---

class ExerciseLogStreak : public ExerciseLogTest {
protected:
    // Monday 00:00 of the week `weeksBack` weeks before the current one
    // (2024-04-01); the weeks before 2024-04-01 cross the change to summer time.
    static QDateTime monday(int weeksBack) { return berlinTime(2024, 4, 1, 0).date().addDays(-7 * weeksBack).startOfDay(); }

    // `count` sessions on the Tuesday of that week, an hour apart.
    void addWeek(ExerciseLogServiceProtocol::SessionList &sessions, int weeksBack, int count) {
        for (int i = 0; i < count; ++i) {
            sessions.push_back(session(QStringLiteral("w%1-%2").arg(weeksBack).arg(i),
                                       monday(weeksBack).addDays(1).addSecs(3600 * (8 + i))));
        }
    }
    // Stores the sessions locally and loads them (and, signed in, the cloud).
    void load(const ExerciseLogServiceProtocol::SessionList &sessions, bool withCloud = true) {
        awaitTask(service->saveWorkoutSessionsLocally(sessions));
        if (withCloud) signIn();
        announceLocal();
        if (withCloud) announceServer();
        ASSERT_TRUE(settle([&] {
            return store->workoutSessionsLoadedLocally() && (!withCloud || store->workoutSessionsLoadedFromDatabase());
        }));
    }
    std::vector<std::pair<QDateTime, int>> history() const { return user.user->korvella->streakCountHistory; }
};

struct StreakCase {
    const char *name;
    std::optional<int> goal;
    std::vector<int> weeksOldestFirst;  // the weeks before the current one
    int currentWeek;
    int streak;
    int left;
    int record;
};
void PrintTo(const StreakCase &c, std::ostream *os) { *os << c.name; }

const StreakCase kStreakCases[] = {
    {"ShortWeekResetsShortCurrentWeekWaits", 3, {3, 4, 2, 3, 3}, 1, 2, 2, 2},
    {"CurrentWeekMetCounts", 3, {3, 4, 2, 3, 3}, 3, 3, 0, 3},
    {"CurrentWeekPastTarget", 3, {3, 4, 2, 3, 3}, 5, 3, 0, 3},
    {"EveryWeekQualifiesWithTargetZero", 0, {0, 0, 0, 0, 0}, 0, 157, 0, 157},
};

class StreakTable : public ExerciseLogStreak, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(StreakTable, CountsConsecutiveQualifyingWeeks) {
    const StreakCase &c = GetParam();
    user.weeklyGoal = c.goal;
    ExerciseLogServiceProtocol::SessionList sessions;
    const int weeks = int(c.weeksOldestFirst.size());
    for (int i = 0; i < weeks; ++i) addWeek(sessions, weeks - i, c.weeksOldestFirst[std::size_t(i)]);
    addWeek(sessions, 0, c.currentWeek);
    load(sessions);
    const int savesBefore = user.saves;
    awaitTask(store->calculateKorvellaCount(time.now()));
    EXPECT_EQ(store->currentKorvellaCount(), c.streak);
    EXPECT_EQ(store->workoutsLeftThisWeek(), c.left);
    EXPECT_EQ(store->recordKorvellaCount(), c.record);
    EXPECT_EQ(user.saves, savesBefore + 1);
    // The history holds the qualifying weeks and next week's start with the final count.
    const auto h = history();
    ASSERT_FALSE(h.empty());
    EXPECT_EQ(h.back(), std::make_pair(monday(-1), c.streak));
    for (std::size_t i = 0; i + 1 < h.size(); ++i) EXPECT_EQ(h[i].first.time(), QTime(0, 0)) << i;
    if (c.goal == 3) {
        // The short third week has no entry.
        const QDateTime shortWeek = monday(3);
        EXPECT_TRUE(std::none_of(h.begin(), h.end(), [&](const auto &e) { return e.first == shortWeek; }));
        EXPECT_EQ(std::count_if(h.begin(), h.end(), [&](const auto &e) { return e.first == monday(1); }), 1);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, StreakTable, ::testing::ValuesIn(kStreakCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExerciseLogStreak, WithoutATargetTheHistoryIsLeftAlone) {
    user.user->korvella->setStreakCount(monday(10), 7);
    load({session("a", monday(0).addDays(1))});
    const int savesBefore = user.saves;
    awaitTask(store->calculateKorvellaCount(time.now()));
    EXPECT_EQ(store->currentKorvellaCount(), 0);
    EXPECT_EQ(store->workoutsLeftThisWeek(), 0);
    EXPECT_EQ(store->recordKorvellaCount(), 7);
    EXPECT_EQ(history().size(), 1u);
    EXPECT_EQ(user.saves, savesBefore);
}

TEST_F(ExerciseLogStreak, ASessionAtMidnightOfAWeekStartCountsForThatWeekOnly) {
    user.weeklyGoal = 1;
    load({session("midnight", monday(1))});
    awaitTask(store->calculateKorvellaCount(time.now()));
    EXPECT_EQ(store->currentKorvellaCount(), 1);
    const auto h = history();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0], std::make_pair(monday(1), 1));
    EXPECT_EQ(h[1], std::make_pair(monday(-1), 1));
}

TEST_F(ExerciseLogStreak, SundayAsFirstDayMovesTheWeeks) {
    user.weeklyGoal = 1;
    user.firstDay = WeekDay::sunday;
    // Sunday 2024-03-31, the day summer time starts: the current week with
    // Sunday first, the week before with Monday first.
    load({session("sunday", berlinTime(2024, 3, 31, 10))});
    awaitTask(store->calculateKorvellaCount(time.now()));
    EXPECT_EQ(store->workoutsLeftThisWeek(), 0);
    EXPECT_EQ(store->currentKorvellaCount(), 1);
    EXPECT_EQ(history().front().first, berlinTime(2024, 3, 31, 0));
    EXPECT_EQ(history().back().first, berlinTime(2024, 4, 7, 0));

    user.firstDay = WeekDay::monday;
    awaitTask(store->calculateKorvellaCount(time.now()));
    EXPECT_EQ(store->workoutsLeftThisWeek(), 1);
    EXPECT_EQ(history().front().first, monday(1));
}

TEST_F(ExerciseLogStreak, UntilBothLoadsFinishTheStreakNeverGoesDown) {
    user.weeklyGoal = 1;
    ExerciseLogServiceProtocol::SessionList sessions;
    addWeek(sessions, 3, 1);
    addWeek(sessions, 2, 1);
    addWeek(sessions, 1, 1);
    load(sessions, false);
    ASSERT_EQ(store->currentKorvellaCount(), 3);
    awaitTask(store->deleteWorkoutSessionFromDatabase(sessions[1]));  // the streak would drop to 1
    EXPECT_EQ(store->currentKorvellaCount(), 3);

    signIn();
    announceServer();
    ASSERT_TRUE(settle([&] { return store->workoutSessionsLoadedFromDatabase(); }));
    EXPECT_EQ(store->currentKorvellaCount(), 1);
}

TEST_F(ExerciseLogStreak, ALoadLooksFurtherBackThanASave) {
    user.weeklyGoal = 1;
    ExerciseLogServiceProtocol::SessionList sessions;
    for (int w = 200; w > 190; --w) addWeek(sessions, w, 1);  // ten weeks, long ago
    load(sessions);
    awaitTask(store->calculateKorvellaCount(time.now().addDays(-156 * 7)));
    EXPECT_EQ(store->currentKorvellaCount(), 0);
    EXPECT_EQ(store->recordKorvellaCount(), 10);

    awaitTask(store->calculateKorvellaCount(time.now()));
    EXPECT_EQ(store->recordKorvellaCount(), 0);
}

TEST_F(ExerciseLogStreak, WithoutAStartDateTheWalkStartsAtTheEarliestHistoryWeekFromZero) {
    user.weeklyGoal = 1;
    ExerciseLogServiceProtocol::SessionList sessions;
    addWeek(sessions, 3, 1);
    addWeek(sessions, 2, 1);
    addWeek(sessions, 1, 1);
    addWeek(sessions, 6, 1);  // before the earliest history week: not walked
    load(sessions);
    user.user->korvella->streakCountHistory = {{monday(3).addDays(2), 9}};
    awaitTask(store->calculateKorvellaCount(std::nullopt));
    EXPECT_EQ(store->currentKorvellaCount(), 3);
    EXPECT_EQ(history().front(), std::make_pair(monday(3), 1));
}

TEST_F(ExerciseLogStreak, NothingIsComputedBeforeASessionLoad) {
    user.weeklyGoal = 1;
    awaitTask(store->calculateKorvellaCount(time.now()));
    EXPECT_EQ(store->workoutsLeftThisWeek(), -1);
    EXPECT_EQ(user.saves, 0);
}

// --- Personal records ---

struct RecordCase {
    const char *name;
    std::vector<PlannedSet> history;  // one earlier log of the exercise
    bool historyInSuperSet;
    std::optional<PlannedSet> earlierInWorkout;
    PlannedSet underTest;
    bool weight;
    bool reps;
};
void PrintTo(const RecordCase &c, std::ostream *os) { *os << c.name; }

const QDateTime kEarlier = QDateTime(QDate(2024, 3, 20), QTime(10, 0));
const QDateTime kToday = QDateTime(QDate(2024, 4, 3), QTime(11, 0));

const RecordCase kRecordCases[] = {
    {"FirstValuesAboveZero", {}, false, std::nullopt, {50, 5, kToday}, true, true},
    {"ZeroIsNever", {}, false, std::nullopt, {0, 0, kToday}, false, false},
    {"EqualIsNot", {{100, 8, kEarlier}}, false, std::nullopt, {100, 8, kToday}, false, false},
    {"EachFieldOnItsOwn", {{100, 8, kEarlier}, {90, 10, kEarlier}}, false, std::nullopt, {102.5, 9, kToday}, true,
     false},
    {"TwoDecimalsCompare", {{100.25, 8, kEarlier}}, false, std::nullopt, {100.3, 8, kToday}, true, false},
    {"EarlierSetOfThisWorkoutCounts", {}, false, PlannedSet{110, 5, kToday.addSecs(-300)}, {105, 6, kToday}, false, true},
    {"SuperSetSharesTheHistory", {{120, 5, kEarlier}}, true, std::nullopt, {110, 6, kToday}, false, true},
};

class PersonalRecords : public ExerciseLogTest,
                        public ::testing::WithParamInterface<std::tuple<RecordCase, std::string>> {};

TEST_P(PersonalRecords, JudgeEachFieldAgainstEveryEarlierValue) {
    const auto &[c, locale] = GetParam();
    DeviceLocaleScope scope(QString::fromStdString(locale));
    if (!c.history.empty()) {
        WorkoutItemPtr item = exercise("bench", c.history);
        if (c.historyInSuperSet) {
            auto superSet = WorkoutSuperSet::create(&catalogue);
            superSet->exercises = {exercise("row", {{60, 10, kEarlier}}), std::static_pointer_cast<WorkoutExercise>(item)};
            item = superSet;
        }
        store->setAdvancedExerciseLogs({logOf("old", item, kEarlier)});
    }
    std::vector<PlannedSet> sets;
    if (c.earlierInWorkout) sets.push_back(*c.earlierInWorkout);
    sets.push_back(c.underTest);
    auto running = exercise("bench", sets);
    running->sourceLogId = QStringLiteral("stored");
    auto workout = workoutOf({running, exercise("row", {{60, 10, kToday}})});

    const RecordsMap records =
        awaitTask(store->checkForPersonalRecord(*workout, *running->workingSets().back(), UnitSystem::metric, *running));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], std::make_pair(SetFieldType::weight, c.weight));
    EXPECT_EQ(records[1], std::make_pair(SetFieldType::reps, c.reps));
    EXPECT_EQ(running->sourceLogId, QStringLiteral("stored"));  // the check changes nothing
    EXPECT_EQ(store->advancedExerciseLogs()->size(), c.history.empty() ? 0u : 1u);
}
INSTANTIATE_TEST_SUITE_P(Table, PersonalRecords,
                         ::testing::Combine(::testing::ValuesIn(kRecordCases), ::testing::ValuesIn(kNumberLocales)),
                         CaseAndLocaleName());

TEST_F(ExerciseLogTest, PersonalRecordsFollowLaterLogChanges) {
    auto running = exercise("bench", {{100, 5, kToday}});
    auto workout = workoutOf({running});
    const auto check = [&] {
        return awaitTask(
            store->checkForPersonalRecord(*workout, *running->workingSets().back(), UnitSystem::metric, *running))[0]
            .second;
    };
    EXPECT_TRUE(check());
    awaitTask(store->saveAdvancedExerciseLogs({logOf("l", exercise("bench", {{120, 5, kEarlier}}), kEarlier)}));
    EXPECT_FALSE(check());
    awaitTask(store->deleteAdvancedExerciseLogFromDatabase(QStringLiteral("l")));
    EXPECT_TRUE(check());
}

// --- Prefill ---

struct PrefillCase {
    const char *name;
    std::vector<PlannedSet> olderWorking;   // an older log, stamped a week earlier
    std::vector<PlannedSet> newestWorking;  // the newest log
    std::vector<PlannedSet> newestWarmups;
    bool newestInSuperSet;
    std::vector<std::pair<double, int>> expectWorking;
    std::pair<double, int> expectWarmup;  // the one planned warm-up set
    int expectCycle;
};
void PrintTo(const PrefillCase &c, std::ostream *os) { *os << c.name; }

const QDateTime kOlder = QDateTime(QDate(2024, 3, 13), QTime(10, 0));
const QDateTime kNewest = QDateTime(QDate(2024, 3, 27), QTime(10, 0));

const PrefillCase kPrefillCases[] = {
    {"NeverLogged", {}, {}, {}, false, {{40, 12}, {40, 12}, {40, 12}, {40, 12}, {40, 12}}, {20, 15}, 0},
    {"MissingSetsTakeTheLastLoggedOne",
     {},
     {{100, 5, kNewest}, {105, 5, kNewest}, {110, 4, kNewest}},
     {},
     false,
     {{100, 5}, {105, 5}, {110, 4}, {110, 4}, {110, 4}},
     {20, 15},
     1},
    {"WarmupsFilledFromLoggedWarmups",
     {},
     {{62.5, 8, kNewest}},
     {{30, 10, kNewest}},
     false,
     {{62.5, 8}, {62.5, 8}, {62.5, 8}, {62.5, 8}, {62.5, 8}},
     {30, 10},
     1},
    {"ZerosFallBackToTheNewestValueOfAnyLog",
     {{80, 6, kOlder}},
     {{0, 0, std::nullopt}},
     {},
     false,
     {{80, 6}, {80, 6}, {80, 6}, {80, 6}, {80, 6}},
     {20, 15},
     1},
    {"ASuperSetFillsTheExerciseOnItsOwn",
     {{50, 5, kOlder}},
     {{90, 7, kNewest}},
     {},
     true,
     {{90, 7}, {90, 7}, {90, 7}, {90, 7}, {90, 7}},
     {20, 15},
     1},
};

class Prefill : public ExerciseLogTest, public ::testing::WithParamInterface<std::tuple<PrefillCase, std::string>> {};

TEST_P(Prefill, FillsTheSetsWithWhatWasLastLogged) {
    const auto &[c, locale] = GetParam();
    DeviceLocaleScope scope(QString::fromStdString(locale));
    ExerciseLogServiceProtocol::LogList logs;
    if (!c.olderWorking.empty()) logs.push_back(logOf("older", exercise("bench", c.olderWorking), kOlder));
    if (!c.newestWorking.empty()) {
        WorkoutItemPtr item = exercise("bench", c.newestWorking, c.newestWarmups);
        if (c.newestInSuperSet) {
            auto superSet = WorkoutSuperSet::create(&catalogue);
            superSet->exercises = {exercise("row", {{1, 1, kNewest}}), std::static_pointer_cast<WorkoutExercise>(item)};
            item = superSet;
        }
        logs.push_back(logOf("newest", item, kNewest));
    }
    store->setAdvancedExerciseLogs(logs);

    auto planned = exercise("bench", std::vector<PlannedSet>(5, PlannedSet{40, 12, std::nullopt, false}),
                            {{20, 15, std::nullopt, false}});
    auto workout = workoutOf({planned});
    store->updateWorkoutWithMostRecentValues(UnitSystem::metric, *workout);

    const SetUnits units = SetUnits::of(UnitSystem::metric);
    const auto valuesOf = [&](const ExerciseStandardSet &set) {
        return std::make_pair(
            ExerciseLogService::convertRawStringToValue(
                set.returnEntry(units, decimalNumberFormatter(), SetFieldType::weight, {.rawValues = true})),
            set.actualReps.value_or(set.reps));
    };
    std::vector<std::pair<double, int>> working;
    for (const auto &set : planned->workingSets()) working.push_back(valuesOf(*set));
    EXPECT_EQ(working, c.expectWorking);
    EXPECT_EQ(valuesOf(*planned->warmupSets()[0]), c.expectWarmup);
    EXPECT_EQ(planned->exerciseCycleIndex, c.expectCycle);
}
INSTANTIATE_TEST_SUITE_P(Table, Prefill,
                         ::testing::Combine(::testing::ValuesIn(kPrefillCases), ::testing::ValuesIn(kNumberLocales)),
                         CaseAndLocaleName());

// --- Entry texts and history ---

struct ValueCase {
    const char *name;
    const char *text;  // in the en_US form; "." becomes "," under de_DE unless plain
    bool plain;        // written the same in every locale
    double value;
};
void PrintTo(const ValueCase &c, std::ostream *os) { *os << c.name; }

const ValueCase kValueCases[] = {
    {"Empty", "", true, 0},
    {"BestOnlyText", "100.0", true, 100},
    {"BestOnlyFraction", "62.5", true, 62.5},
    {"LocaleDecimal", "22.75", false, 22.75},
    {"Integer", "12", true, 12},
    {"Garbage", "abc", true, 0},
    {"NotANumber", "NaN", true, 0},
    {"Infinite", "inf", true, 0},
};

class EntryValues : public ::testing::TestWithParam<std::tuple<ValueCase, std::string>> {};

TEST_P(EntryValues, ReadAsTheSameNumberInEveryLocale) {
    const auto &[c, locale] = GetParam();
    DeviceLocaleScope scope(QString::fromStdString(locale));
    const QString text = c.plain ? QString::fromLatin1(c.text) : inLocale(c.text, locale);
    EXPECT_DOUBLE_EQ(ExerciseLogService::convertRawStringToValue(text), c.value) << text.toStdString();
}
INSTANTIATE_TEST_SUITE_P(Table, EntryValues,
                         ::testing::Combine(::testing::ValuesIn(kValueCases), ::testing::ValuesIn(kNumberLocales)),
                         CaseAndLocaleName());

// A logged set's value as the record summaries fold it is the number its raw
// entry text reads as, bit for bit: values the text writes out whole and
// values it rounds, in both unit systems.
class LoggedValues : public ::testing::TestWithParam<std::string> {};

TEST_P(LoggedValues, AreWhatTheRawEntryTextReadsAs) {
    DeviceLocaleScope scope(QString::fromStdString(GetParam()));
    const NumberFormatter entry(3);
    const NumberFormatter format = decimalNumberFormatter();
    for (const double kg : {0.0, 0.07, 1.005, 2.5, 22.75, 60.0, 62.5, 82.555, 100.125, 1234.568}) {
        for (const int count : {0, 1, 12, 3600}) {
            auto set = ExerciseStandardSet::create();
            set->updateSet(SetUnits::of(UnitSystem::metric), entry.format(kg), entry, SetFieldType::weight);
            set->setReps(count);
            set->setExerciseTime(count);
            for (const UnitSystem system : {UnitSystem::metric, UnitSystem::imperial}) {
                const SetUnits units = SetUnits::of(system);
                for (const SetFieldType field : {SetFieldType::weight, SetFieldType::added_weight, SetFieldType::reps,
                                                 SetFieldType::time, SetFieldType::long_distance}) {
                    SCOPED_TRACE(testing::Message() << kg << " kg, " << count << ", " << toString(system) << ", "
                                                    << toString(field));
                    EXPECT_EQ(loggedSetValue(*set, units, format, field),
                              ExerciseLogService::convertRawStringToValue(
                                  set->returnEntry(units, format, field, {.rawValues = true})));
                }
            }
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Locales, LoggedValues, ::testing::ValuesIn(kNumberLocales));

TEST_F(ExerciseLogTest, TimeSeriesGiveEverySetOrEachOccurrencesBest) {
    auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->exercises = {exercise("bench", {{70, 5, kNewest}, {75, 5, kNewest.addSecs(60)}})};
    store->setAdvancedExerciseLogs({logOf("a", exercise("bench", {{60, 5, kOlder}, {65, 5, kOlder.addSecs(60)},
                                                                  {64, 5, std::nullopt}}),
                                          kOlder),
                                    logOf("b", superSet, kNewest)});
    const auto extra = logOf("c", exercise("bench", {{80, 5, kToday}}), kToday);
    const TimePoints all =
        store->findTimeSeriedLogsForExercise("bench", {extra}, false, SetFieldType::weight, UnitSystem::metric);
    std::vector<double> values;
    for (const auto &p : all) values.push_back(p.second);
    EXPECT_EQ(values, (std::vector<double>{60, 65, 70, 75, 80}));

    const RawTimePoints best =
        store->findRawTimeSeriedLogsForExercise("bench", {}, true, SetFieldType::weight, UnitSystem::metric);
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0], std::make_pair(kOlder.addSecs(60), QStringLiteral("65.0")));
    EXPECT_EQ(best[1].second, QStringLiteral("75.0"));
}

TEST_F(ExerciseLogTest, OccurrencesAreNewestFirstAndSkipOldOrUnstampedLogs) {
    auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->exercises = {exercise("bench", {{70, 5, kNewest}}), exercise("row", {{70, 5, kNewest}})};
    store->setAdvancedExerciseLogs({logOf("old", exercise("bench", {{60, 5, kOlder}}), kOlder),
                                    logOf("pre2000", exercise("bench", {{1, 1, std::nullopt}}), QDateTime(QDate(1999, 12, 31), QTime(23, 0))),
                                    logOf("unstamped", exercise("bench", {{1, 1, std::nullopt}}), std::nullopt),
                                    logOf("super", superSet, kNewest), logOf("other", exercise("squat", {}), kNewest)});
    const auto points = store->getTimeSeriedLogsForExercise("bench");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].first, kNewest);
    EXPECT_EQ(points[0].second, superSet->exercises[0]);
    EXPECT_EQ(points[1].first, kOlder);
    EXPECT_EQ(idsOf(store->getExerciseLogsForExercise("bench")), (QStringList{"old", "pre2000", "unstamped", "super"}));
}

// --- The exercise index across list changes ---

// What the store answers for an exercise: its logs, its weight points, the
// prefill of three planned sets and the record checks of sets of weights
// and reps around the held ones, in both unit systems: what the record
// summaries kept (the largest earlier value of each field) shows in where
// a set starts to be a record.
struct IndexAnswers {
    QStringList logs;
    RawTimePoints points;
    std::vector<std::pair<QString, int>> prefill;
    RecordsMap records;
    bool operator==(const IndexAnswers &) const = default;
};

TEST_F(ExerciseLogTest, TheIndexAnswersAsOneBuiltWholeAfterEveryKindOfListChange) {
    const auto answersOf = [&](ExerciseLogService &s, const QString &id) {
        IndexAnswers a;
        a.logs = idsOf(s.getExerciseLogsForExercise(id));
        a.points = s.findRawTimeSeriedLogsForExercise(id, {}, false, SetFieldType::weight, UnitSystem::metric);
        auto planned = exercise(id, std::vector<PlannedSet>(3, PlannedSet{40, 12, std::nullopt, false}));
        s.updateWorkoutWithMostRecentValues(UnitSystem::metric, *workoutOf({planned}));
        for (const auto &set : planned->workingSets()) {
            a.prefill.emplace_back(set->returnEntry(SetUnits::of(UnitSystem::metric), decimalNumberFormatter(),
                                                    SetFieldType::weight, {.rawValues = true}),
                                   set->actualReps.value_or(set->reps));
        }
        for (const double kg : {40.0, 50.0, 55.0, 80.0, 82.5, 85.0, 89.99, 90.0, 95.0, 100.0, 105.0, 110.0, 120.0, 121.0}) {
            for (const int reps : {3, 5, 6, 10, 11}) {
                auto candidate = exercise(id, {{kg, reps, kToday}});
                for (const UnitSystem system : {UnitSystem::metric, UnitSystem::imperial}) {
                    const RecordsMap records =
                        s.returnPersonalRecords(*workoutOf({candidate}), *candidate->workingSets()[0], system, *candidate);
                    a.records.insert(a.records.end(), records.begin(), records.end());
                }
            }
        }
        return a;
    };
    const QDateTime t1 = kOlder, t2 = kNewest, t3 = kToday;
    const auto superSet = [&](double bench, double row, const QDateTime &at) {
        auto s = WorkoutSuperSet::create(&catalogue);
        s->exercises = {exercise("bench", {{bench, 6, at}}), exercise("row", {{row, 10, at}})};
        return s;
    };
    struct Change {
        const char *name;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"loaded",
         [&] {
             store->setAdvancedExerciseLogs({logOf("l1", exercise("bench", {{100, 5, t1}}), t1),
                                             logOf("l2", exercise("squat", {{80, 5, t1}, {82.5, 5, t1}}), t1),
                                             logOf("l3", superSet(90, 50, t2), t2)});
         }},
        {"a finished session's logs appended",
         [&] {
             store->setAdvancedExerciseLogs(
                 {logOf("l4", exercise("bench", {{110, 5, t3}}), t3), logOf("l5", superSet(95, 55, t3), t3)});
         }},
        {"a newer copy of a log replaces it in place",
         [&] {
             auto newer = logOf("l1", exercise("bench", {{120, 3, t1}, {60, 12, t1}}), t1);
             newer->lastDateUpdated = StoredDateTime(time.now().addDays(1));
             store->setAdvancedExerciseLogs({newer});
         }},
        {"a past workout's edit gives a held log another item",
         [&] {
             auto edited = exercise("squat", {{85, 5, t1}});
             edited->sourceLogId = QStringLiteral("l2");
             auto past = workoutOf({edited});
             auto held = session(QStringLiteral("s1"), t1);
             store->updateAdvancedExerciseLogsFromWorkout(*past, *held);
         }},
        {"a log deleted", [&] { awaitTask(store->deleteAdvancedExerciseLogFromDatabase(QStringLiteral("l3"))); }},
        {"a load that changes nothing", [&] { store->setAdvancedExerciseLogs({}); }},
        {"reset", [&] { store->reset(); }},
    };
    FakeUserService nobody;  // never announces: the fresh store loads nothing
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        ExerciseLogService fresh(*service, catalogue, health, nobody);
        fresh.setAdvancedExerciseLogs(*store->advancedExerciseLogs());
        for (const char *id : {"bench", "squat", "row"}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(answersOf(*store, id), answersOf(fresh, id));
        }
    }
}

TEST_F(ExerciseLogTest, SplitsOrderNeverTrainedFirstThenLeastRecentlyTrained) {
    const auto trained = [&](const QString &muscle) {
        auto e = exercise("x", {{1, 1, kOlder}});
        e->exercisePrimaryMuscles = {muscle};
        return e;
    };
    store->setAdvancedExerciseLogs({logOf("back", trained("back"), berlinTime(2024, 4, 2, 10)),
                                    logOf("chest", trained("chest"), berlinTime(2024, 3, 27, 10))});
    EXPECT_EQ(store->returnOrderedListOfSplitCategoriesInRecentLogs(
                  {SplitCategory::chest, SplitCategory::back, SplitCategory::legs}),
              (std::vector<SplitCategory>{SplitCategory::legs, SplitCategory::chest, SplitCategory::back}));
}

}  // namespace
}  // namespace korvella::test::exercise_log_records_test
