#include "features/workout/cubit/workout_session/workout_session_feeds.h"

#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "features/workout/cubit/workout_session/feeds_test_host.h"
#include "l10n/translations.h"
#include "platform/apple/live_activities.h"
#include "platform/cloud/crash_reporter.h"
#include "services/watch/watch_service_protocol.h"

#include "support/await_task.h"
#include "support/event_loop.h"
#include "support/fake_record_texts.h"
#include "support/locale_scopes.h"
#include "support/recording_crash_reporter.h"
#include "support/qt_printers.h"
#include "support/virtual_time.h"

#include "core/async.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <coroutine>

namespace korvella::workout_session_feeds_test {
namespace {

using test::FeedsTestHost;

const QDateTime kStart(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

// Holds the awaiting coroutines until opened.
class Gate {
public:
    bool closed = false;
    auto wait() {
        struct Awaiter {
            Gate &gate;
            bool await_ready() const noexcept { return !gate.closed; }
            void await_suspend(std::coroutine_handle<> h) { gate.waiting.push_back(h); }
            void await_resume() const noexcept {}
        };
        return Awaiter{*this};
    }
    void open() {
        closed = false;
        for (auto h : std::exchange(waiting, {})) h.resume();
    }
    std::vector<std::coroutine_handle<>> waiting;
};

// The real layer over a temporary suite, whose creates can be held in flight.
class HeldLiveActivities : public LiveActivitiesProtocol {
public:
    explicit HeldLiveActivities(LiveActivities &layer) : layer_(layer) {}
    void init(const QString &appGroupId) override { layer_.init(appGroupId); }
    QCoro::Task<std::optional<QString>> createActivity(const QString &activityId, const Json &values,
                                                       bool removeWhenKilled) override {
        ++creates;
        const QString id = activityId;
        const Json copy = values;
        co_await creating.wait();
        co_return co_await layer_.createActivity(id, copy, removeWhenKilled);
    }
    QCoro::Task<void> updateActivity(const QString &activityId, const Json &values) override {
        ++updates;
        return layer_.updateActivity(activityId, values);
    }
    QCoro::Task<void> endActivity(const QString &activityId) override { return layer_.endActivity(activityId); }
    QCoro::Task<void> endAllActivities() override { return layer_.endAllActivities(); }
    std::vector<RunningLiveActivity> runningActivities() override { return layer_.runningActivities(); }

    Gate creating;
    int creates = 0;
    int updates = 0;

private:
    LiveActivities &layer_;
};

class RecordingWatch : public WatchServiceProtocol {
public:
    void activate() override {}
    QCoro::Task<void> sendWatchObject(Json context) override {
        sent.push_back(std::move(context));
        co_await sending.wait();
    }
    QCoro::Task<void> startWatchApp() override { co_return; }
    void dispose() override {}
    std::vector<Json> sent;
    Gate sending;
};

Json set(double kg, int reps, bool logged = false) {
    return {{"reps", reps}, {"set_logged", logged}, {"tracked_value", {{"value", kg}, {"unit", "kg"}}}};
}
Json exercise(const char *name, const char *counter, Json working, Json warmup = Json::array()) {
    return {{"exercise_id", name},           {"exercise_name", name},    {"exercise_counter_type", counter},
            {"working_sets", std::move(working)}, {"warmup_sets", std::move(warmup)}};
}

class WorkoutSessionFeedsTest : public ::testing::Test {
protected:
    WorkoutSessionFeedsTest() {
        users.user = KorvellaUser::create();
        layer.init(QStringLiteral("group.feeds"));
    }

    std::shared_ptr<Workout> workoutOf(Json items) {
        return Workout::create(&catalogue, &users, Json{{"workout_id", "w-1"}, {"name", "Push"}, {"workout_items", items}});
    }
    // Bench press 100 kg x 8 after a logged warm-up, then two sets of rows.
    std::shared_ptr<Workout> pushWorkout() {
        return workoutOf(Json::array({exercise("Bench Press", "reps_and_weight", Json::array({set(100, 8), set(100, 6)}),
                                               Json::array({set(40, 10, true)})),
                                      exercise("Row", "reps_and_weight", Json::array({set(62.5, 10), set(62.5, 10)}))}));
    }
    void begin(std::shared_ptr<Workout> workout) { host.begin(std::move(workout), kStart); }
    std::vector<QString> running() {
        std::vector<QString> ids;
        for (const auto &a : layer.runningActivities()) ids.push_back(a.activityId);
        return ids;
    }
    QString stored(const char *name) {
        const auto list = layer.runningActivities();
        if (list.empty()) return QStringLiteral("<no activity>");
        const auto v = layer.suite()->value(list.back().attributesId + QLatin1Char('_') + QLatin1String(name));
        if (!v) return QStringLiteral("<absent>");
        if (auto *s = std::get_if<QString>(&*v)) return *s;
        if (auto *i = std::get_if<std::int64_t>(&*v)) return QString::number(*i);
        if (auto *d = std::get_if<double>(&*v)) return QString::number(*d);
        return QStringLiteral("<flag>");
    }

    test::FakeRecordTexts texts;
    test::VirtualTime time{kStart.addSecs(125)};
    test::FakeExerciseService catalogue;
    test::FakeUserService users;
    FeedsTestHost host{time, time};
    QTemporaryDir groups;
    LiveActivities layer{groups.path(), time};
    HeldLiveActivities activities{layer};
    RecordingWatch watch;
    test::RecordingCrashReporter crashes;
    WorkoutSessionFeeds feeds{host, {&users, &watch, &activities, &crashes, &time}};
};

// --- Live Activity values -------------------------------------------------------

TEST(LiveActivitySetEntries, JoinWithoutASeparatorAfterAnEmptyEntry) {
    const std::pair<QStringList, QString> cases[] = {
        {{QStringLiteral("100 kg"), QString(), QStringLiteral("8")}, QStringLiteral("100 kg x 8")},
        {{QStringLiteral("5 km"), QString(), QString()}, QStringLiteral("5 km x ")},
        {{QString(), QStringLiteral("8 reps")}, QStringLiteral("8 reps")},
        {{QStringLiteral("8 reps")}, QStringLiteral("8 reps")},
        {{}, QString()},
    };
    for (const auto &[entries, text] : cases) EXPECT_EQ(joinLiveActivitySetEntries(entries), text) << entries.join('|').toStdString();
}

TEST_F(WorkoutSessionFeedsTest, TheLiveActivityShowsTheNextSetToLog) {
    EXPECT_EQ(feeds.liveActivityObject(), Json::object());  // no session
    begin(pushWorkout());
    EXPECT_EQ(feeds.liveActivityObject(), (Json{{"workout_start_date", kStart.toMSecsSinceEpoch()},
                                                {"workout_progress", 1.0 / 5.0},
                                                {"current_exercise_title_string", "Current Exercise"},
                                                {"current_exercise", "Bench Press"},
                                                {"current_set", "100 kg x 8 reps"},
                                                {"rest_string", "Rest"},
                                                {"rest_end_date", 0}}));

    for (const auto &s : host.workout->workoutItems()[0]->returnSequentialSets()) s->setLogged = true;
    host.workout->returnSequentialSets()[4]->setLogged = true;
    users.user->setUnitSystem(UnitSystem::imperial);
    const Json row = feeds.liveActivityObject();
    EXPECT_EQ(row["current_exercise"], "Row");
    EXPECT_EQ(row["current_set"], "137.79 lb x 10 reps");
    EXPECT_DOUBLE_EQ(row["workout_progress"].get<double>(), 4.0 / 5.0);
}

TEST_F(WorkoutSessionFeedsTest, EverySetLoggedLeavesNoNextSetAndFullProgress) {
    begin(pushWorkout());
    for (const auto &s : host.workout->returnSequentialSets()) s->setLogged = true;
    const Json values = feeds.liveActivityObject();
    EXPECT_EQ(values["current_exercise"], "");
    EXPECT_EQ(values["current_set"], "");
    EXPECT_EQ(values["workout_progress"], 1.0);
}

TEST_F(WorkoutSessionFeedsTest, AWorkoutWithoutSetsHasNoProgressAndTheLayerStoresNone) {
    begin(workoutOf(Json::array()));
    EXPECT_TRUE(std::isnan(feeds.liveActivityObject()["workout_progress"].get<double>()));
    test::awaitTask(feeds.startLiveActivity());
    EXPECT_EQ(stored("workout_progress"), QStringLiteral("<absent>"));
    EXPECT_EQ(stored("current_set"), QString());
}

TEST_F(WorkoutSessionFeedsTest, ATimeOfZeroIsAnEmptyEntry) {
    Json distance = set(0, 0);
    distance["tracked_value"] = {{"value", 5}, {"unit", "km"}};
    begin(workoutOf(Json::array({exercise("Run", "time_and_distance", Json::array({distance}))})));
    EXPECT_EQ(feeds.liveActivityObject()["current_set"], "5 km x ");
}

TEST_F(WorkoutSessionFeedsTest, TheRestEndIsSentWhileARestRunsAndZeroOnceItIsSkipped) {
    begin(pushWorkout());
    host.restTimer.startStandardTimer(90);
    time.advance(std::chrono::seconds(20));
    EXPECT_EQ(feeds.liveActivityObject()["rest_end_date"], kStart.addSecs(125 + 90).toMSecsSinceEpoch());
    test::awaitTask(feeds.updateLiveActivity());
    EXPECT_EQ(stored("rest_end_date"), QString::number(kStart.addSecs(125 + 90).toMSecsSinceEpoch()));

    host.restTimer.endTimer();  // skipped
    test::awaitTask(feeds.updateLiveActivity());
    EXPECT_EQ(stored("rest_end_date"), QStringLiteral("0"));
}

// --- Live Activity life ------------------------------------------------------------

TEST_F(WorkoutSessionFeedsTest, StartCreatesOneActivityNamedByTheTimeAndReplacesAnEarlierOne) {
    begin(pushWorkout());
    test::awaitTask(feeds.startLiveActivity());
    const QString first = QString::number(time.nowMs());
    EXPECT_EQ(host.activityId, first);
    EXPECT_EQ(running(), std::vector<QString>{first});
    EXPECT_EQ(stored("current_exercise"), QStringLiteral("Bench Press"));

    time.advance(std::chrono::seconds(3));
    test::awaitTask(feeds.startLiveActivity());
    EXPECT_EQ(running(), std::vector<QString>{QString::number(time.nowMs())});
    EXPECT_EQ(host.activityId, QString::number(time.nowMs()));
}

TEST_F(WorkoutSessionFeedsTest, TwoQuickUpdatesCreateOneActivityWithTheLatestValues) {
    begin(pushWorkout());
    activities.creating.closed = true;
    runDetached(feeds.updateLiveActivity());
    host.workout->returnSequentialSets()[1]->setLogged = true;  // a set logged meanwhile
    runDetached(feeds.updateLiveActivity());
    runDetached(feeds.startLiveActivity());
    EXPECT_EQ(activities.creates, 1);
    EXPECT_TRUE(running().empty());

    activities.creating.open();
    // The layer writes on its own thread: the create, then the updates.
    EXPECT_TRUE(test::settleEventLoop([&] { return stored("current_set") == QStringLiteral("100 kg x 6 reps"); }))
        << stored("current_set").toStdString();
    EXPECT_EQ(activities.creates, 1);
    EXPECT_EQ(running().size(), 1u);
    EXPECT_EQ(host.storedIds.size(), 1u);
}

TEST_F(WorkoutSessionFeedsTest, AnActivityThePlatformLostIsCreatedAgain) {
    begin(pushWorkout());
    test::awaitTask(feeds.startLiveActivity());
    test::awaitTask(layer.endActivity(*host.activityId));  // gone behind the app's back
    time.advance(std::chrono::seconds(5));
    test::awaitTask(feeds.updateLiveActivity());
    EXPECT_EQ(activities.creates, 2);
    EXPECT_EQ(running(), std::vector<QString>{QString::number(time.nowMs())});
    EXPECT_EQ(host.activityId, QString::number(time.nowMs()));
}

TEST_F(WorkoutSessionFeedsTest, EndingEndsTheWorkoutActivitiesAloneAndWaitsForACreateInFlight) {
    begin(pushWorkout());
    test::awaitTask(layer.createActivity(QStringLiteral("onboarding_progress_7"), Json{{"onboarding_first_name", "Ana"}}, false));
    test::awaitTask(layer.createActivity(QStringLiteral("1700000000000"), Json{{"current_exercise", "Old"}}, true));
    activities.creating.closed = true;
    runDetached(feeds.startLiveActivity());
    bool ended = false;
    runDetached([&]() -> QCoro::Task<void> {
        co_await feeds.endLiveActivity();
        ended = true;
    });
    activities.creating.open();
    EXPECT_TRUE(test::settleEventLoop([&] { return ended; }));
    EXPECT_EQ(running(), std::vector<QString>{QStringLiteral("onboarding_progress_7")});

    // An update still on its way after the end brings nothing back.
    test::awaitTask(feeds.updateLiveActivity());
    EXPECT_EQ(running(), std::vector<QString>{QStringLiteral("onboarding_progress_7")});
    EXPECT_EQ(activities.creates, 1);
}

TEST(WorkoutSessionFeedsBelowLiveActivities, MakeNoLiveActivityCall) {
    test::FakeRecordTexts texts;
    test::VirtualTime time{kStart};
    test::FakeExerciseService catalogue;
    test::FakeUserService users;
    users.user = KorvellaUser::create();
    FeedsTestHost host{time, time};
    host.begin(Workout::create(&catalogue, &users), kStart);
    WorkoutSessionFeeds feeds(host, {&users, nullptr, nullptr, nullptr, &time});
    EXPECT_FALSE(feeds.hasLiveActivities());
    test::awaitTask(feeds.startLiveActivity());
    test::awaitTask(feeds.updateLiveActivity());
    test::awaitTask(feeds.endLiveActivity());
    EXPECT_EQ(host.activityId, std::nullopt);
    EXPECT_TRUE(host.storedIds.empty());
    test::awaitTask(feeds.sendWatchObject());  // no watch service either: nothing to do
}

// --- Watch -----------------------------------------------------------------------

TEST_F(WorkoutSessionFeedsTest, TheWatchGetsTheWholeSession) {
    EXPECT_EQ(feeds.watchObject(), Json::object());
    begin(pushWorkout());
    time.advance(std::chrono::seconds(7));
    const Json context = feeds.watchObject();
    EXPECT_EQ(context["timer_service"], host.clockTimer.dictionaryObject());
    EXPECT_EQ(context["workout_session_item"], host.item->localDictionaryObject());
    EXPECT_EQ(context["current_workout"], host.workout->watchObject(UnitSystem::metric));
    EXPECT_EQ(context["locale"], "en_US");
    EXPECT_EQ(context["time_saved"], time.nowMs());
    EXPECT_EQ(context["localizations"],
              (Json{{"set", "Set"},
                    {"workout", "Workout"},
                    {"super_set", "Super Set"},
                    {"rest_time", "Rest Time"},
                    {"start_workout_on_iphone", "Start a workout on the iPhone app"},
                    {"finish_workout_on_iphone", "Finish the workout on the iPhone app to save your progress"},
                    {"finish", "Finish"},
                    {"formatted_hms", "REPLACE_H_STRINGh REPLACE_M_STRINGm REPLACE_S_STRINGs"},
                    {"formatted_hm", "REPLACE_H_STRINGh REPLACE_M_STRINGm"},
                    {"formatted_ms", "REPLACE_M_STRINGm REPLACE_S_STRINGs"},
                    {"formatted_h", "REPLACE_H_STRINGh"},
                    {"formatted_m", "REPLACE_M_STRINGmin"},
                    {"formatted_s", "REPLACE_S_STRINGs"},
                    {"hour", "hour"},
                    {"minute", "minute"},
                    {"second", "second"},
                    {"rest_time_over", "Rest Time Over"},
                    {"rest_time_over_description", "It's time to start your next set!"}}));
    EXPECT_EQ(context.size(), 6u);
}

TEST_F(WorkoutSessionFeedsTest, TheWatchContextFollowsTheGermanLocale) {
    test::AppLocaleScope app(QStringLiteral("de_DE"));
    test::DeviceLocaleScope device(QStringLiteral("de_DE"));
    users.user->setUnitSystem(UnitSystem::metric);
    begin(pushWorkout());
    const Json context = feeds.watchObject();
    EXPECT_EQ(context["locale"], "de_DE");
    const AppLocalizations german = lookupAppLocalizations(AppLocale::fromName(u"de_DE"));
    const Json &texts = context["localizations"];
    EXPECT_EQ(texts["rest_time_over"], german.rest_time_over().toStdString());
    EXPECT_EQ(texts["formatted_hms"],
              german.hoursMinutesSeconds(QStringLiteral("REPLACE_H_STRING"), QStringLiteral("REPLACE_M_STRING"),
                                         QStringLiteral("REPLACE_S_STRING"))
                  .toStdString());
    EXPECT_EQ(texts["formatted_m"], german.minutes(QStringLiteral("REPLACE_M_STRING")).toStdString());
    EXPECT_EQ(texts.size(), 18u);
    // Numbers the watch shows are written for the device locale.
    const Json &rowSet = context["current_workout"]["workout_items"][1]["workingSets"][0];
    EXPECT_NE(rowSet.dump().find("62,5"), std::string::npos) << rowSet.dump();
    EXPECT_EQ(feeds.liveActivityObject()["current_set"], "100 kg x 8 reps");
    host.workout->returnSequentialSets()[1]->setLogged = true;
    host.workout->returnSequentialSets()[2]->setLogged = true;
    EXPECT_EQ(feeds.liveActivityObject()["current_set"], "62,5 kg x 10 reps");
}

TEST_F(WorkoutSessionFeedsTest, ASendAskedForDuringOneInFlightGoesOnceAfterItWithTheStateOfThen) {
    test::awaitTask(feeds.sendWatchObject());
    EXPECT_TRUE(watch.sent.empty());  // no session
    begin(pushWorkout());
    watch.sending.closed = true;
    runDetached(feeds.sendWatchObject());
    ASSERT_EQ(watch.sent.size(), 1u);
    runDetached(feeds.sendWatchObject());
    host.workout->returnSequentialSets()[1]->setLogged = true;
    feeds.allItemsChanged();  // as the holder reports a change
    time.advance(std::chrono::seconds(4));
    runDetached(feeds.sendWatchObject());
    EXPECT_EQ(watch.sent.size(), 1u);

    watch.sending.open();  // the first lands, the remembered one goes
    ASSERT_EQ(watch.sent.size(), 2u);
    EXPECT_EQ(watch.sent[1]["time_saved"], time.nowMs());
    EXPECT_EQ(watch.sent[1]["current_workout"], host.workout->watchObject(UnitSystem::metric));
    watch.sending.open();
    EXPECT_EQ(watch.sent.size(), 2u);

    // The finish: the empty context asked for during a send is the last one.
    watch.sending.closed = true;
    runDetached(feeds.sendWatchObject());
    host.active = false;
    runDetached(feeds.sendEmptyWatchObject());
    watch.sending.open();
    watch.sending.open();
    ASSERT_EQ(watch.sent.size(), 4u);
    EXPECT_EQ(watch.sent[3], Json::object());
    test::awaitTask(feeds.sendEmptyWatchObject());  // no session needed
    EXPECT_EQ(watch.sent.size(), 5u);
}

// --- Contexts from the watch ------------------------------------------------------

TEST_F(WorkoutSessionFeedsTest, AWatchContextLogsSetsOfTheItemsItCarries) {
    begin(pushWorkout());
    Json context{{"current_workout", host.workout->watchObject(UnitSystem::metric)}};
    Json &items = context["current_workout"]["workout_items"];
    items[0]["workingSets"][0]["setLogged"] = true;
    items[1]["workingSets"][0]["setLogged"] = true;
    items.erase(1);  // fewer items than the workout: the rest stay as they are
    feeds.updateFromWatchObject(context);
    const auto sets = host.workout->returnSequentialSets();
    EXPECT_TRUE(sets[1]->setLogged);
    EXPECT_FALSE(sets[3]->setLogged);
    EXPECT_EQ(host.changesFromWatch, 1);
    EXPECT_TRUE(crashes.reports.empty());

    feeds.updateFromWatchObject(Json{{"time_saved", 1}});  // without a workout: nothing
    EXPECT_EQ(host.changesFromWatch, 1);
    EXPECT_TRUE(crashes.reports.empty());

    host.active = false;
    host.workout->returnSequentialSets()[3]->setLogged = false;
    Json later{{"current_workout", host.workout->watchObject(UnitSystem::metric)}};
    later["current_workout"]["workout_items"][1]["workingSets"][0]["setLogged"] = true;
    feeds.updateFromWatchObject(later);  // no session runs
    EXPECT_FALSE(sets[3]->setLogged);
    EXPECT_EQ(host.changesFromWatch, 1);
}

TEST_F(WorkoutSessionFeedsTest, AMalformedContextIsDroppedWholeAndReported) {
    begin(pushWorkout());
    const Json good = host.workout->watchObject(UnitSystem::metric);
    const auto logFirstAnd = [&](auto &&spoil) {
        Json c{{"current_workout", good}};
        c["current_workout"]["workout_items"][0]["workingSets"][0]["setLogged"] = true;
        spoil(c);
        return c;
    };
    const std::pair<const char *, Json> cases[] = {
        {"not a map", Json::array({1})},
        {"workout a text", Json{{"current_workout", "w-1"}}},
        {"an item not a map", logFirstAnd([](Json &c) { c["current_workout"]["workout_items"][1] = 3; })},
        {"items not a list", Json{{"current_workout", {{"workout_items", {{"a", 1}}}}}}},
        {"set fields a number", logFirstAnd([](Json &c) { c["current_workout"]["workout_items"][1]["workingSets"][1]["setFields"] = 3; })},
        {"value a number", logFirstAnd([](Json &c) { c["current_workout"]["workout_items"][1]["workingSets"][0]["setFields"][1]["value"] = 5; })},
        {"drop set not a map", logFirstAnd([](Json &c) { c["current_workout"]["workout_items"][1]["workingSets"][0]["dropSets"] = Json::array({1}); })},
    };
    const auto snapshot = [&] { return host.workout->watchObject(UnitSystem::metric).dump(); };
    const std::string before = snapshot();
    for (const auto &[name, context] : cases) {
        crashes.reports.clear();
        feeds.updateFromWatchObject(context);
        ASSERT_EQ(crashes.reports.size(), 1u) << name;
        EXPECT_FALSE(crashes.reports[0].fatal);
        EXPECT_EQ(crashes.reports[0].reason, QStringLiteral("WorkoutSessionCubit.updateFromWatchObject"));
        EXPECT_EQ(snapshot(), before) << name;
    }
    EXPECT_EQ(host.changesFromWatch, 0);

    users.user.reset();  // no current user: the unit system is unknown
    crashes.reports.clear();
    feeds.updateFromWatchObject(logFirstAnd([](Json &) {}));
    EXPECT_EQ(crashes.reports.size(), 1u);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace korvella::workout_session_feeds_test
