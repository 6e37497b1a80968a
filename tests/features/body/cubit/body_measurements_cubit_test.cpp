// The measurements state holder over a held body tracking service: the
// cards (latest, change, history, goal, streak), their order, the changes it
// makes through the service, and the rows and properties it signals.

#include "features/body/cubit/measurements/body_measurements_cubit.h"

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "services/body/body_tracking_test_support.h"
#include "support/await_task.h"
#include "support/fake_record_texts.h"
#include "support/notify_checker.h"
#include "support/virtual_time.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace korvella::test::body_measurements_cubit_test {
namespace {

using Type = BodyMeasurementType;

// Wednesday noon.
const QDateTime kNow(QDate(2024, 5, 8), QTime(12, 0));

class BodyMeasurementsCubitTest : public ::testing::Test {
protected:
    void SetUp() override {
        users.user = KorvellaUser::create();
        body.prefs = BodyTrackingPreferences({Type::waist});
    }
    std::unique_ptr<BodyMeasurementsCubit> make() {
        BodyMeasurementsCubit::Options options;
        options.clock = &time;
        return std::make_unique<BodyMeasurementsCubit>(body, users, options);
    }
    void measure(Type type, double value, double daysAgo, const MeasurementUnit &unit = UnitCentimeters::instance()) {
        MeasurementEntry e;
        e.id = QStringLiteral("m%1").arg(++next);
        e.type = type;
        e.measurement = Measurement(value, unit);
        e.dateAdded = kNow.addSecs(qint64(-daysAgo * 86400));
        body.measurementList.insert(body.measurementList.begin(), e);
    }
    const MeasurementCardData &cardOf(const BodyMeasurementsCubit &cubit, Type type) {
        for (const auto &c : cubit.state().cards) {
            if (c.type == type) return c;
        }
        throw std::runtime_error("no card");
    }

    FakeRecordTexts texts;
    VirtualTime time{kNow};
    FakeUserService users;
    HeldBody body;
    int next = 0;
};

TEST_F(BodyMeasurementsCubitTest, OneEntryIsTheLatestWithoutAChange) {
    measure(Type::waist, 80, 1);
    auto cubit = make();
    ASSERT_TRUE(cubit->state().isLoaded);
    const MeasurementCardData &c = cardOf(*cubit, Type::waist);
    ASSERT_TRUE(c.latest);
    EXPECT_EQ(c.latest->measurement.value, 80);
    EXPECT_FALSE(c.change);
    EXPECT_EQ(c.history.size(), 1u);
    EXPECT_EQ(c.streakWeeks, 1);
}

TEST_F(BodyMeasurementsCubitTest, AnUnloadedServiceIsLoadedFirst) {
    body.loaded = false;
    auto cubit = make();
    EXPECT_TRUE(body.loaded);
    EXPECT_TRUE(cubit->state().isLoaded);
    EXPECT_TRUE(cubit->state().hasSetupMeasurements);
}

TEST_F(BodyMeasurementsCubitTest, StreaksCountCalendarWeeksBackFromThisOne) {
    const QDateTime monday(QDate(2024, 5, 6), QTime(0, 0));
    std::vector<MeasurementEntry> entries;
    const auto at = [&](const QDateTime &d) {
        MeasurementEntry e;
        e.dateAdded = d;
        entries.push_back(e);
    };
    EXPECT_EQ(BodyMeasurementsCubit::streakWeeks(entries, kNow), 0);
    at(monday);                              // this week
    at(monday.addDays(-1));                  // Sunday of the last
    at(monday.addDays(-14));                 // the one before
    at(monday.addDays(-28));                 // a gap before it
    EXPECT_EQ(BodyMeasurementsCubit::streakWeeks(entries, kNow), 3);
    entries.erase(entries.begin());
    EXPECT_EQ(BodyMeasurementsCubit::streakWeeks(entries, kNow), 0);  // none this week
    entries.clear();
    for (int w = 0; w < 60; ++w) at(monday.addDays(-7 * w + 2));
    EXPECT_EQ(BodyMeasurementsCubit::streakWeeks(entries, kNow), 52);
}

TEST_F(BodyMeasurementsCubitTest, AWeekIsACalendarWeekAcrossTheAutumnClockChange) {
    LocalZoneScope zone("Europe/Berlin");
    const QDateTime now(QDate(2024, 10, 28), QTime(9, 0));  // Monday after the change
    MeasurementEntry lastHour;
    lastHour.dateAdded = QDateTime(QDate(2024, 10, 27), QTime(23, 30));  // Sunday, the week before
    MeasurementEntry thisWeek;
    thisWeek.dateAdded = QDateTime(QDate(2024, 10, 28), QTime(0, 10));
    EXPECT_EQ(BodyMeasurementsCubit::streakWeeks({thisWeek, lastHour}, now), 2);
    EXPECT_EQ(BodyMeasurementsCubit::streakWeeks({lastHour}, now), 0);
    // A date held in UTC counts in the week of its local date: Sunday 23:30
    // UTC is Monday 00:30 in Berlin.
    MeasurementEntry utc;
    utc.dateAdded = QDateTime(QDate(2024, 10, 27), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(BodyMeasurementsCubit::streakWeeks({utc}, now), 1);
    // Nothing after this week counts.
    MeasurementEntry nextWeek;
    nextWeek.dateAdded = QDateTime(QDate(2024, 11, 4), QTime(0, 0));
    EXPECT_EQ(BodyMeasurementsCubit::streakWeeks({nextWeek}, now), 0);
}

TEST_F(BodyMeasurementsCubitTest, TwelveEntriesGiveTheNewestTenAndImperialChangesInInches) {
    for (int i = 0; i < 12; ++i) measure(Type::waist, 100 - i, 12 - i);  // the last is the newest
    measure(Type::bodyFatPercentage, 20.0, 2, UnitPercentage::instance());
    measure(Type::bodyFatPercentage, 18.5, 1, UnitPercentage::instance());
    body.prefs = BodyTrackingPreferences({Type::waist, Type::bodyFatPercentage});
    users.user->setUnitSystem(UnitSystem::imperial);
    auto cubit = make();
    const MeasurementCardData &waist = cardOf(*cubit, Type::waist);
    ASSERT_EQ(waist.history.size(), 10u);
    EXPECT_EQ(waist.history.front().measurement.value, 89);
    EXPECT_EQ(waist.history.back().measurement.value, 98);
    ASSERT_TRUE(waist.change);
    EXPECT_NEAR(*waist.change, -1.0 / 2.54, 1e-9);  // centimetre entries, shown in inches
    EXPECT_NEAR(*cardOf(*cubit, Type::bodyFatPercentage).change, -1.5, 1e-9);
}

TEST_F(BodyMeasurementsCubitTest, TrackingKeepsTheStoredOrderAndGoalsAreSetAndCleared) {
    body.prefs = BodyTrackingPreferences({Type::chest, Type::waist}, {},
                                         std::vector<QString>{"waist", "hips", "chest"});
    auto cubit = make();
    EXPECT_EQ(cubit->state().trackedTypes, (std::vector<Type>{Type::waist, Type::chest}));
    awaitTask(cubit->toggleTracking(Type::neck));  // never ordered: last
    awaitTask(cubit->toggleTracking(Type::hips));  // ordered: in its place
    EXPECT_EQ(cubit->state().trackedTypes, (std::vector<Type>{Type::waist, Type::hips, Type::chest, Type::neck}));
    EXPECT_EQ(body.prefs.measurementOrder, (std::vector<QString>{"waist", "hips", "chest"}));
    awaitTask(cubit->toggleTracking(Type::hips));
    EXPECT_EQ(cubit->trackedTypes(), (QStringList{"waist", "chest", "neck"}));

    awaitTask(cubit->setGoal(Type::waist, 75.5));
    EXPECT_EQ(cardOf(*cubit, Type::waist).goal, 75.5);
    awaitTask(cubit->setGoal(Type::chest, std::nullopt));  // had none
    EXPECT_EQ(body.prefs.measurementGoals.size(), 1u);
    awaitTask(cubit->setGoal(Type::waist, std::nullopt));
    EXPECT_FALSE(cardOf(*cubit, Type::waist).goal);
    EXPECT_TRUE(body.prefs.measurementGoals.empty());
}

TEST_F(BodyMeasurementsCubitTest, ExpandingOneCardCollapsesTheOther) {
    auto cubit = make();
    cubit->toggleExpanded(Type::waist);
    EXPECT_EQ(cubit->expandedType(), "waist");
    cubit->toggleExpanded(Type::waist);
    EXPECT_EQ(cubit->expandedType(), "");
    cubit->toggleExpanded(Type::waist);
    cubit->toggleExpanded(Type::chest);
    EXPECT_EQ(cubit->state().expandedType, Type::chest);
}

TEST_F(BodyMeasurementsCubitTest, LoggingAddsAnEntryInTheDisplayUnitAndSignalsOnlyItsRow) {
    body.prefs = BodyTrackingPreferences({Type::waist, Type::chest});
    measure(Type::chest, 100, 3);
    users.user->setUnitSystem(UnitSystem::imperial);
    auto cubit = make();
    QAbstractItemModelTester tester(cubit->cards(), QAbstractItemModelTester::FailureReportingMode::Warning);
    NotifyChecker checker(cubit.get());
    QSignalSpy rows(cubit->cards(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(cubit->cards(), &QAbstractItemModel::rowsInserted);

    awaitTask(cubit->logMeasurement(Type::waist, 32.5));
    ASSERT_EQ(body.measurementList.front().type, Type::waist);
    EXPECT_EQ(&body.measurementList.front().measurement.unit(), &UnitInches::instance());
    EXPECT_EQ(body.measurementList.front().dateAdded, kNow);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows[0][0].value<QModelIndex>().row(), 0);  // the waist's row only
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(cubit->cards()->index(0).data(MeasurementCardListModel::LatestTextRole).toString(), "32.5 in");
    EXPECT_EQ(checker.mismatches(), QStringList{});

    cubit->close();
    awaitTask(cubit->logMeasurement(Type::waist, 32.0));
    EXPECT_EQ(rows.count(), 1);  // no longer listening
}

}  // namespace
}  // namespace korvella::test::body_measurements_cubit_test
