// The weight page's holder over the app's own user service: its wiring to
// the service's notifications, the health import, the range views, editing
// and deleting entries, and close.

#include "features/body/cubit/weight/weight_page_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace korvella::test::body_weight_cubit_test {
namespace {

using std::chrono::seconds;

TEST_F(WeightPageTest, TheConstructorRefreshesAndSeedsTheHistory) {
    metrics().weight = kg(82, time.now().addDays(-1));
    QSignalSpy notifications(users.get(), &UserServiceProtocol::changed);
    BodyWeightCubit &c = make();
    EXPECT_TRUE(c.state().isLoaded);
    EXPECT_TRUE(c.isLoaded());
    ASSERT_EQ(history().size(), 1u);
    EXPECT_EQ(c.state().latestEntry, metrics().weight);
    EXPECT_EQ(c.historyCount(), 1);
    EXPECT_EQ(notifications.count(), 0);  // the seeding saves and tells no one
    EXPECT_EQ(health.weightReads, 1);     // the import ran

    // Every notification recomputes, with a new revision.
    history().push_back(kg(81, time.now()));
    users->notify(QStringLiteral("anything"));
    EXPECT_EQ(c.historyCount(), 2);
    EXPECT_EQ(c.revision(), 1u);
    EXPECT_EQ(c.latestEntry().toMap().value(QStringLiteral("value")).toDouble(), 81);
}

TEST_F(WeightPageTest, WithoutAUserDocumentNothingIsEmitted) {
    users->currentUser()->bodyMetrics = nullptr;
    BodyWeightCubit &c = make();
    EXPECT_FALSE(c.isLoaded());
    users->currentUser()->bodyMetrics = UserBodyMetrics::create();
    users->notify();
    EXPECT_TRUE(c.isLoaded());
}

struct ImportCase {
    const char *name;
    std::function<void(WeightPageTest &)> arrange;
    bool imported;
};
void PrintTo(const ImportCase &c, std::ostream *os) { *os << c.name; }

const QDateTime kLast = local(2025, 3, 20, 8);

const ImportCase kImports[] = {
    {"PreferenceAbsent", [](WeightPageTest &) {}, true},
    {"PreferenceFalse", [](WeightPageTest &t) { t.prefs.setBool(BodyWeightCubit::healthSyncKey, false); }, false},
    {"PreferenceTrue", [](WeightPageTest &t) { t.prefs.setBool(BodyWeightCubit::healthSyncKey, true); }, true},
    {"PreferenceNotABoolean",
     [](WeightPageTest &t) { t.prefs.setString(BodyWeightCubit::healthSyncKey, QStringLiteral("false")); }, true},
    {"EmptyHistory",
     [](WeightPageTest &t) {
         t.history().clear();
         t.metrics().weight->measurement.reset();
         t.health.recentWeight = kg(77, kLast.addSecs(-86400 * 30));
     },
     true},
    {"ExactlyAnHourAfterTheLast", [](WeightPageTest &t) { t.health.recentWeight = kg(77, kLast.addSecs(3600)); }, false},
    {"SixtyOneMinutesAfter", [](WeightPageTest &t) { t.health.recentWeight = kg(77, kLast.addSecs(61 * 60)); }, true},
    {"AnotherEntryWithinTheHour",
     [](WeightPageTest &t) {
         t.health.recentWeight = kg(77, kLast.addSecs(2 * 3600));
         // Before the last one, 59 min 59 s from the sample.
         t.history().insert(t.history().begin(), kg(78, kLast.addSecs(2 * 3600 - 3599)));
     },
     false},
    {"AnotherEntryAnHourAway",
     [](WeightPageTest &t) {
         t.health.recentWeight = kg(77, kLast.addSecs(2 * 3600));
         t.history().insert(t.history().begin(), kg(78, kLast.addSecs(3600)));
     },
     true},
    {"NaNSample", [](WeightPageTest &t) { t.health.recentWeight = kg(qQNaN(), kLast.addSecs(2 * 3600)); }, false},
    {"InfiniteSample", [](WeightPageTest &t) { t.health.recentWeight = kg(qInf(), kLast.addSecs(2 * 3600)); }, false},
    {"FailingStore", [](WeightPageTest &t) { t.health.weightAnswer = FakeAnswer::error; }, false},
};
struct HealthImport : WeightPageTest, ::testing::WithParamInterface<ImportCase> {};

TEST_P(HealthImport, AppendsANewerSampleOnly) {
    const ImportCase &c = GetParam();
    setHistory({kg(79, kLast.addDays(-1)), kg(78.6, kLast)});
    health.recentWeight = kg(77, kLast.addSecs(3 * 3600));
    c.arrange(*this);
    const std::vector<TrackedValuePtr> before = history();
    const TrackedValuePtr sample = health.recentWeight;
    BodyWeightCubit &c2 = make();
    if (c.imported) {
        ASSERT_EQ(history().size(), before.size() + 1);
        EXPECT_EQ(history().back(), sample);
        EXPECT_EQ(metrics().weight, sample);
        EXPECT_EQ(c2.state().latestEntry, sample);  // the notification refreshed
    } else {
        EXPECT_EQ(history(), before);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, HealthImport, ::testing::ValuesIn(kImports),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WeightPageTest, TheImportReadsTheHistoryAfterTheStoreAnswered) {
    setHistory({kg(79, kLast)});
    health.recentWeight = kg(77, kLast.addSecs(3 * 3600));
    health.weightAnswer = FakeAnswer::hang;
    BodyWeightCubit &c = make();
    ASSERT_EQ(health.weightGate.waiting, 1);
    // Logged while the store was answering, 30 minutes before the sample:
    // read afterwards, it stops the import.
    users->setUserWeight(Measurement(78, UnitKilograms::instance()), kLast.addSecs(3 * 3600 - 1800));
    health.weightGate.release();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(history().size(), 2u);
    EXPECT_EQ(c.historyCount(), 2);
    EXPECT_NE(history().back(), health.recentWeight);
}

TEST_F(WeightPageTest, AHoldingImportEndsWithItsHolder) {
    setHistory({kg(79, kLast)});
    health.recentWeight = kg(77, kLast.addSecs(3 * 3600));
    health.weightAnswer = FakeAnswer::hang;
    make();
    const std::shared_ptr<KorvellaUser> user = users->currentUser();
    cubit.reset();
    health.weightGate.release();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(user->bodyMetrics->weightHistory.size(), 1u);
}

TEST_F(WeightPageTest, AnImperialUsersImportIsStoredInKilograms) {
    users->setUnitSystem(UnitSystem::imperial);
    setHistory({lb(180, kLast)});
    health.recentWeight = kg(80, kLast.addSecs(2 * 3600));
    BodyWeightCubit &c = make();
    ASSERT_EQ(history().size(), 2u);
    EXPECT_EQ(&history().back()->measurement->unit(), &UnitKilograms::instance());
    EXPECT_FALSE(c.isMetric());
    EXPECT_NEAR(c.latestEntry().toMap().value(QStringLiteral("value")).toDouble(), 176.37, 0.01);
    EXPECT_NEAR(c.state().lowestWeight.value_or(0), 176.37, 0.01);
}

TEST_F(WeightPageTest, TheRangeViewsKeepWhatIsStrictlyAfterTheStart) {
    const QDateTime now = time.now();
    setHistory({kg(81, QDateTime(QDate(1999, 12, 31), QTime(23, 0))), kg(81, QDateTime(QDate(2000, 1, 1), QTime(0, 1))),
                kg(80, now.addSecs(-7 * 86400)), kg(79.5, now.addSecs(-7 * 86400 + 60)), kg(79, now)});
    BodyWeightCubit &c = make();
    c.setTimeRange(WeightTimeRange::oneWeek);
    EXPECT_EQ(c.filteredHistory(), (std::vector<TrackedValuePtr>{history()[3], history()[4]}));
    ASSERT_EQ(c.filteredTrendData().size(), 2u);
    EXPECT_EQ(c.filteredHistoryModel()->rowCount(), 2);
    EXPECT_EQ(c.filteredHistoryModel()->rows()[0].entryIndex, 3);
    EXPECT_EQ(c.filteredTrendModel()->rowCount(), 2);

    // The start moves with the clock at every call.
    time.setNow(now.addSecs(120));
    EXPECT_EQ(c.filteredHistory().size(), 1u);
    c.refreshFilteredViews();
    EXPECT_EQ(c.filteredHistoryModel()->rowCount(), 1);

    c.setTimeRange(WeightTimeRange::all);
    EXPECT_EQ(c.filteredHistory().size(), 4u);  // from 1 January 2000
    EXPECT_EQ(c.filteredHistoryModel()->rowCount(), 4);
    EXPECT_EQ(c.timeRange(), int(WeightTimeRange::all));
}

TEST_F(WeightPageTest, SetTimeRangeCopiesTheStateWithTheNewRange) {
    setHistory({kg(80, kLast.addDays(-2)), kg(79, kLast)});
    BodyWeightCubit &c = make();
    const BodyWeightState before = c.state();
    QSignalSpy range(&c, &BodyWeightCubit::timeRangeChanged);
    QSignalSpy trend(&c, &BodyWeightCubit::trendDataChanged);
    c.setTimeRange(WeightTimeRange::threeMonths);
    EXPECT_EQ(c.state().history.list, before.history.list);
    EXPECT_EQ(c.state(), before.copyWith({.timeRange = WeightTimeRange::threeMonths}));
    EXPECT_EQ(range.count(), 1);
    EXPECT_EQ(trend.count(), 0);
    // The range survives a refresh.
    users->notify();
    EXPECT_EQ(c.state().timeRange, WeightTimeRange::threeMonths);
}

TEST_F(WeightPageTest, EditsReplaceTheMeasurementAndTheLastIsTheCurrentWeight) {
    setHistory({kg(80, kLast.addDays(-2)), kg(79, kLast.addDays(-1)), kg(78, kLast)});
    BodyWeightCubit &c = make();
    const TrackedValuePtr current = metrics().weight;
    QSignalSpy notifications(users.get(), &UserServiceProtocol::changed);

    c.editWeightEntry(0, UnitSystem::metric, 81.5);
    EXPECT_EQ(history()[0]->measurement->value, 81.5);
    EXPECT_EQ(history()[0]->dateAdded.dateTime(), kLast.addDays(-2));  // keeps its date
    EXPECT_EQ(metrics().weight, current);
    EXPECT_EQ(c.state().highestWeight, 81.5);
    EXPECT_EQ(notifications.count(), 1);

    c.editWeightEntry(2, UnitSystem::imperial, 170);
    EXPECT_EQ(&history()[2]->measurement->unit(), &UnitPounds::instance());
    EXPECT_EQ(metrics().weight, history()[2]);
    EXPECT_EQ(notifications.count(), 2);

    c.editWeightEntry(3, UnitSystem::metric, 70);  // the length: nothing
    c.editWeightEntry(-1, UnitSystem::metric, 70);
    c.deleteWeightEntry(3);
    EXPECT_EQ(history().size(), 3u);
    EXPECT_EQ(notifications.count(), 2);
}

TEST_F(WeightPageTest, DeletingTheLastOfSeveralMakesTheOneBeforeCurrent) {
    setHistory({kg(80, kLast.addDays(-1)), kg(79, kLast)});
    BodyWeightCubit &c = make();
    c.deleteWeightEntry(1);
    ASSERT_EQ(history().size(), 1u);
    EXPECT_EQ(metrics().weight, history()[0]);
    EXPECT_EQ(c.historyCount(), 1);
    EXPECT_EQ(c.state().latestEntry, history()[0]);
}

// The current weight goes with the only entry, so the refresh does not put
// it back, nor does the next start.
TEST_F(WeightPageTest, DeletingTheOnlyEntryStaysDone) {
    setHistory({kg(80, kLast)});
    BodyWeightCubit &c = make();
    c.deleteWeightEntry(0);
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(c.historyCount(), 0);
    EXPECT_TRUE(c.isLoaded());
    ASSERT_TRUE(metrics().weight);
    EXPECT_FALSE(metrics().weight->measurement);
    users->notify();
    EXPECT_EQ(c.historyCount(), 0);

    restart();
    EXPECT_TRUE(history().empty());
    ASSERT_TRUE(metrics().weight);
    EXPECT_FALSE(metrics().weight->measurement);
    BodyWeightCubit &again = make();
    EXPECT_EQ(again.historyCount(), 0);
    EXPECT_TRUE(history().empty());
}

TEST_F(WeightPageTest, AHeldStateSeesAnInPlaceEditThroughTheRevision) {
    setHistory({kg(80, kLast.addDays(-1)), kg(79, kLast)});
    BodyWeightCubit &c = make();
    const BodyWeightState held = c.state();
    QSignalSpy historySignal(&c, &BodyWeightCubit::historyChanged);
    c.editWeightEntry(0, UnitSystem::metric, 80.4);
    // The same list, edited in place: the held state shows the new value,
    // yet the new state differs by its revision.
    EXPECT_EQ(held.history.entries()[0]->measurement->value, 80.4);
    EXPECT_EQ(c.state().history.list, held.history.list);
    EXPECT_NE(c.state().history.revision, held.history.revision);
    EXPECT_NE(c.state(), held);
    EXPECT_EQ(historySignal.count(), 1);
}

TEST_F(WeightPageTest, NothingIsEmittedAfterClose) {
    setHistory({kg(80, kLast)});
    BodyWeightCubit &c = make();
    QSignalSpy updates(&c, &CubitBase::stateUpdated);
    c.close();
    history().push_back(kg(79, time.now()));
    users->notify();
    c.setTimeRange(WeightTimeRange::all);
    c.timeRangePills()->tap(2);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(c.revision(), 0u);  // not listening any more
    EXPECT_EQ(c.state().timeRange, WeightTimeRange::oneMonth);
}

TEST_F(WeightPageTest, APillTapClicksAndRunsTheRangeEvenWhenSelected) {
    setHistory({kg(80, kLast)});
    BodyWeightCubit &c = make();
    ASSERT_EQ(c.timeRange(), int(WeightTimeRange::oneMonth));
    c.timeRangePills()->tap(1);  // the selected one
    EXPECT_EQ(haptics.selectionClicks(), 1);
    EXPECT_EQ(c.timeRange(), 1);
    c.timeRangePills()->tap(5);
    EXPECT_EQ(haptics.selectionClicks(), 2);
    EXPECT_EQ(c.state().timeRange, WeightTimeRange::all);
}

TEST(WeightTimeRangePills, ATapClicksThenRunsTheActionAlsoOnTheSelectedPill) {
    RecordingHaptics haptics;
    std::vector<WeightTimeRange> calls;
    int clicksAtCall = -1;
    WeightTimeRangePills pills(haptics, [&](WeightTimeRange r) {
        calls.push_back(r);
        clicksAtCall = haptics.selectionClicks();
    });
    pills.tap(1);
    EXPECT_EQ(clicksAtCall, 1);  // the click comes first
    pills.tap(1);
    pills.tap(6);  // no such pill
    pills.tap(-1);
    EXPECT_EQ(haptics.selectionClicks(), 2);
    EXPECT_EQ(calls, (std::vector<WeightTimeRange>{WeightTimeRange::oneMonth, WeightTimeRange::oneMonth}));
    EXPECT_EQ(WeightTimeRangePills::labelKeys(),
              (QStringList{"oneWeekShort", "oneMonthShort", "threeMonthsShort", "sixMonthsShort", "oneYearShort", "allTime"}));
}

// Opened at start-up, before the user's document is read, the page waits:
// the stand-in user's default weight is neither seeded nor saved over the
// stored document.
TEST(BodyWeightCubitBeforeTheUserIsRead, EmitsAndSavesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    AppRegistry registry(dir.path());
    auto users = registry.get<UserService>();
    ASSERT_FALSE(users->isLocalUserDataLoaded());
    ASSERT_FALSE(users->isServerUserDataLoaded());
    RecordingHealthKit health;
    SharedPrefs prefs;
    RecordingHaptics haptics;
    BodyWeightCubit cubit(BodyWeightServices{.users = *users, .health = health, .prefs = prefs, .haptics = haptics});
    EXPECT_FALSE(cubit.isLoaded());
    if (users->currentUser() && users->currentUser()->bodyMetrics) {
        EXPECT_TRUE(users->currentUser()->bodyMetrics->weightHistory.empty());
    }
    cubit.close();
}

}  // namespace
}  // namespace korvella::test::body_weight_cubit_test
