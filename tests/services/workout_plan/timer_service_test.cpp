#include "core/constants.h"
#include "core/helper_functions.h"
#include "support/virtual_time.h"
#include "services/workout_plan/timer_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

namespace timer_service_test {

using namespace korvella;
using korvella::test::VirtualTime;
using namespace std::chrono_literals;

namespace {

// Counts the ends, whoever asks for them: the timer's own update or a caller.
class CountingTimer : public TimerService {
public:
    using TimerService::TimerService;
    void endTimer() override {
        ++ends;
        TimerService::endTimer();
    }
    int ends = 0;
};

// What listeners saw: one entry per notification whose phase or texts differ
// from the one before, as "phase text | status".
struct Trace {
    explicit Trace(TimerServiceProtocol &timer) : timer_(timer) {
        connection_ = QObject::connect(&timer, &TimerServiceProtocol::changed, [this] {
            const QString entry = storedName(timer_.timerState()) + QLatin1Char(' ') + timer_.timerString() +
                                  QStringLiteral(" | ") + timer_.statusString();
            if (entries.isEmpty() || entries.last() != entry) entries << entry;
            if (std::isnan(timer_.progressFraction())) sawNaN = true;
        });
    }
    ~Trace() { QObject::disconnect(connection_); }
    QStringList entries;
    bool sawNaN = false;

private:
    TimerServiceProtocol &timer_;
    QMetaObject::Connection connection_;
};

std::string storedDate(const QDateTime &date) { return Constants::formatDatabaseDate(date).toStdString(); }

Json event(const char *type, const QDateTime &at) {
    return Json{{"type", type}, {"date_interval_start_time", storedDate(at)}};
}

struct TimerCase {
    const char *name;
    // Drives the timer on virtual time; everything the listener sees from the
    // first call on is traced.
    std::function<void(CountingTimer &, VirtualTime &)> act;
    QStringList trace;  // empty: not checked
    TimerState state;
    int passedSeconds;
    int shownSeconds;
    QString timerString;
    bool ticking;
    int ends;
};
void PrintTo(const TimerCase &c, std::ostream *os) { *os << c.name; }

const TimerCase kTimerCases[] = {
    {"GetReadyThreeTwoOneThenTheCountdown",
     [](CountingTimer &t, VirtualTime &vt) {
         t.startStandardTimer(5, {.countDownActive = true});
         vt.advance(20s);
     },
     {// The first update takes the get-ready length as the elapsed value.
      "activeStandard 2s | Timer Active", "getReady 3 | Get Ready!", "getReady 2 | Get Ready!",
      "getReady 1 | Get Ready!", "activeStandard 5s | Timer Active", "activeStandard 4s | Timer Active",
      "activeStandard 3s | Timer Active", "activeStandard 2s | Timer Active", "activeStandard 1s | Timer Active",
      "inactive 1s | Timer Active", "inactive 0s | Timer Active"},
     TimerState::inactive, 5, 5, "0s", false, 1},
    {"GetReadyOfThreeSecondsEndsOnceAtItsStart",
     [](CountingTimer &t, VirtualTime &vt) {
         t.startStandardTimer(3, {.countDownActive = true});
         vt.advance(10s);
     },
     {"inactive  | ", "inactive 0s | "}, TimerState::inactive, 0, 3, "0s", false, 1},
    {"GetReadyOfTwoSecondsEndsOnceAtItsStartShowingNoTimeLeft",
     [](CountingTimer &t, VirtualTime &vt) {
         t.startStandardTimer(2, {.countDownActive = true});
         vt.advance(10s);
     },
     {"inactive  | ", "inactive 0s | "}, TimerState::inactive, 0, 3, "0s", false, 1},
    {"RestOfZeroSecondsEndsOnceAtOnce",
     [](CountingTimer &t, VirtualTime &vt) {
         t.startStandardTimer(0);
         vt.advance(10s);
     },
     {"inactive  | ", "inactive 0s | "}, TimerState::inactive, 0, 0, "0s", false, 1},
    {"MinusFifteenWithLessLeftEndsTheRest",
     [](CountingTimer &t, VirtualTime &vt) {
         t.startStandardTimer(60);
         vt.advance(50s);
         t.adjustTotalDuration(-15);  // 45 s against 50 s gone
         vt.advance(10s);
     },
     {}, TimerState::inactive, 50, 50, "0s", false, 1},
    {"MinusFifteenBelowZeroEndsTheRest",
     [](CountingTimer &t, VirtualTime &vt) {
         t.startStandardTimer(10);
         vt.advance(2s);
         t.adjustTotalDuration(-15);
         vt.advance(10s);
     },
     {}, TimerState::inactive, 2, 2, "8s", false, 1},
    {"PlusFifteenLengthensTheRest",
     [](CountingTimer &t, VirtualTime &vt) {
         t.startStandardTimer(60);
         vt.advance(50s);
         t.adjustTotalDuration(15);
         vt.advance(20s);
     },
     {}, TimerState::activeStandard, 70, 70, "5s", true, 0},
    {"AdjustingAnEndedRestChangesNothing",
     [](CountingTimer &t, VirtualTime &vt) {
         t.startStandardTimer(60);
         vt.advance(10s);
         t.endTimer();
         t.adjustTotalDuration(15);
         vt.advance(10s);
     },
     {}, TimerState::inactive, 10, 10, "50s", false, 1},
    {"WorkoutClockCountsUpWithoutEnd",
     [](CountingTimer &t, VirtualTime &vt) {
         t.startStandardTimer(0, {.endlessTimerMode = true});
         vt.advance(3725s);
     },
     {}, TimerState::activeStandard, 3725, 3725, "1h 2m 5s", true, 0},
    {"PauseAloneFreezesTheElapsedTime",
     [](CountingTimer &t, VirtualTime &vt) {
         const QDateTime now = vt.now();
         t.resumeTimerFrom(Json{{"start_time", storedDate(now.addSecs(-60))},
                                {"timer_events", Json::array({event("pause", now.addSecs(-50))})},
                                {"endless_timer_mode", true}});
         vt.advance(30s);
     },
     {}, TimerState::activeStandard, 10, 10, "10s", true, 0},
    {"PausePlusResumeRemovesThePausedStretch",
     [](CountingTimer &t, VirtualTime &vt) {
         const QDateTime now = vt.now();
         t.resumeTimerFrom(Json{
             {"start_time", storedDate(now.addSecs(-60))},
             {"timer_events", Json::array({event("pause", now.addSecs(-50)), event("resume", now.addSecs(-30))})},
             {"endless_timer_mode", true}});
         vt.advance(30s);
     },
     {}, TimerState::activeStandard, 70, 70, "1m 10s", true, 0},
    {"PausedFlagKeepsTheDisplayStill",
     [](CountingTimer &t, VirtualTime &vt) {
         t.resumeTimerFrom(Json{{"start_time", storedDate(vt.now().addSecs(-60))},
                                {"endless_timer_mode", true},
                                {"paused", true}});
         vt.advance(30s);
     },
     {}, TimerState::inactive, 0, 0, "", true, 0},
    {"StartInTheFutureGivesZeroLessTheGetReady",
     [](CountingTimer &t, VirtualTime &vt) {
         t.resumeTimerFrom(Json{{"countdown_time", 3},
                                {"total_duration", 30},
                                {"start_time", storedDate(vt.now().addSecs(100))}});
         vt.advance(1s);
     },
     // The first tick measures (and notifies) before it updates the display.
     {"inactive  | ", "getReady 3 | Get Ready!"}, TimerState::getReady, -3, -3, "3", true, 0},
    {"ResumeWithANonListLeavesTheRunningTimerAlone",
     [](CountingTimer &t, VirtualTime &vt) {
         t.startStandardTimer(0, {.endlessTimerMode = true});
         vt.advance(10s);
         EXPECT_THROW(t.resumeTimerFrom(Json{{"countdown_time", 3},
                                             {"total_duration", 99},
                                             {"start_time", storedDate(vt.now().addDays(-1))},
                                             {"timer_events", "pause"}}),
                      TypeError);
         EXPECT_EQ(t.countDownTime(), 0);
         EXPECT_EQ(t.totalSeconds(), 0);
         vt.advance(5s);
     },
     {}, TimerState::activeStandard, 15, 15, "15s", true, 0},
    {"ResumeWithoutStartTimeKeepsThePreviousStart",
     [](CountingTimer &t, VirtualTime &vt) {
         t.startStandardTimer(0, {.endlessTimerMode = true});
         vt.advance(10s);
         t.endTimer();
         vt.advance(20s);
         t.resumeTimerFrom(Json{{"timer_events", Json::array()}, {"endless_timer_mode", true}});
         vt.advance(1s);
     },
     {}, TimerState::activeStandard, 31, 31, "31s", true, 1},
};

class TimerTable : public ::testing::TestWithParam<TimerCase> {};

}  // namespace

TEST_P(TimerTable, ShowsAndEndsAsExpected) {
    const TimerCase &c = GetParam();
    VirtualTime vt;
    CountingTimer timer(vt, vt);
    Trace trace(timer);
    c.act(timer, vt);
    if (!c.trace.isEmpty()) {
        EXPECT_EQ(trace.entries, c.trace);
    }
    EXPECT_EQ(timer.timerState(), c.state);
    EXPECT_EQ(timer.passedSeconds(), c.passedSeconds);
    EXPECT_EQ(timer.shownSeconds(), c.shownSeconds);
    EXPECT_EQ(timer.timerString(), c.timerString);
    EXPECT_EQ(timer.isTicking(), c.ticking);
    EXPECT_EQ(vt.pendingCount(), c.ticking ? 1 : 0);
    EXPECT_EQ(timer.ends, c.ends);
    EXPECT_FALSE(trace.sawNaN);
    if (!c.ticking) {
        EXPECT_TRUE(timer.pauseResumeEvents().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Timer, TimerTable, ::testing::ValuesIn(kTimerCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TimerService, ProgressIsTheElapsedShareAndZeroForTheWorkoutClock) {
    VirtualTime vt;
    TimerService rest(vt, vt);
    rest.startStandardTimer(60);
    vt.advance(15s);
    EXPECT_DOUBLE_EQ(rest.progressFraction(), 0.25);
    EXPECT_EQ(rest.elapsedString(), "15s");

    TimerService clock(vt, vt);
    clock.startStandardTimer(0, {.endlessTimerMode = true});
    vt.advance(5s);
    EXPECT_EQ(clock.progressFraction(), 0.0);
    EXPECT_EQ(clock.statusString(), "Timer Active");
}

TEST(TimerService, AListenerMayEndTheTimerFromItsNotification) {
    VirtualTime vt;
    TimerService panel(vt, vt);
    int notificationsAfterEnd = 0;
    bool ended = false;
    QObject::connect(&panel, &TimerServiceProtocol::changed, [&] {
        if (ended) ++notificationsAfterEnd;
        if (!ended && panel.timerString() == "1") {
            ended = true;
            panel.endTimer();
        }
    });
    panel.startStandardTimer(30, {.countDownActive = true});
    vt.advance(60s);
    EXPECT_TRUE(ended);
    EXPECT_EQ(panel.timerState(), TimerState::inactive);
    EXPECT_FALSE(panel.isTicking());
    EXPECT_EQ(panel.timerString(), "1");
    EXPECT_EQ(notificationsAfterEnd, 1);  // the end's own notification
}

TEST(TimerService, AListenerThatStartsANewRunAtTheEndKeepsIt) {
    VirtualTime vt;
    TimerService rest(vt, vt);
    bool restarted = false;
    QObject::connect(&rest, &TimerServiceProtocol::changed, [&] {
        if (!restarted && rest.timerState() == TimerState::inactive) {
            restarted = true;
            rest.startStandardTimer(10);
        }
    });
    rest.startStandardTimer(0);
    EXPECT_EQ(rest.timerState(), TimerState::activeStandard);
    EXPECT_EQ(rest.totalSeconds(), 10);
    EXPECT_EQ(rest.timerString(), "10s");
    vt.advance(4s);
    EXPECT_EQ(rest.timerString(), "6s");
    EXPECT_EQ(vt.pendingCount(), 1);
}

TEST(TimerService, ReturnAdjustedWorkoutDurationTruncatesEachStretch) {
    VirtualTime vt;
    TimerService timer(vt, vt);
    int notifications = 0;
    QObject::connect(&timer, &TimerServiceProtocol::changed, [&] { ++notifications; });
    const QDateTime start = vt.now();
    const QDateTime now = start.addMSecs(100'900);
    const std::vector<TimerEvent> events{{TimerEventType::pause, {start.addMSecs(10'500)}},
                                         {TimerEventType::resume, {start.addMSecs(40'200)}}};
    // 100 - 90 + 60 = 70 s, less a get-ready of 3.
    EXPECT_EQ(timer.returnAdjustedWorkoutDuration(now, start, events, 3), 67);
    EXPECT_EQ(timer.returnAdjustedWorkoutDuration(now, start.addSecs(500), {}), 0);
    EXPECT_EQ(notifications, 2);
}

TEST(TimerService, NeverStartedMapWritesTheCurrentTime) {
    VirtualTime vt;
    TimerService timer(vt, vt);
    EXPECT_EQ(timer.dictionaryObject().dump(),
              R"({"countdown_time":0,"total_duration":0,"start_time":"2024-01-15 09:00:00 ","timer_events":[],)"
              R"("endless_timer_mode":false,"paused":false})");
    vt.advance(90s);
    EXPECT_EQ(timer.dictionaryObject()["start_time"], "2024-01-15 09:01:30 ");
}

TEST(TimerService, MapFormCarriesARunningTimerToANewOne) {
    VirtualTime vt;
    TimerService saved(vt, vt);
    saved.resumeTimerFrom(Json{{"countdown_time", 0},
                               {"total_duration", 0},
                               {"start_time", storedDate(vt.now().addSecs(-600))},
                               {"timer_events", Json::array({event("pause", vt.now().addSecs(-300)),
                                                             event("resume", vt.now().addSecs(-240))})},
                               {"endless_timer_mode", true}});
    vt.advance(1s);
    const Json map = saved.dictionaryObject();
    EXPECT_EQ(map["timer_events"].dump(),
              R"([{"type":"pause","date_interval_start_time":"2024-01-15 08:55:00 "},)"
              R"({"type":"resume","date_interval_start_time":"2024-01-15 08:56:00 "}])");

    TimerService restored(vt, vt);
    restored.resumeTimerFrom(map);
    EXPECT_EQ(restored.timerState(), TimerState::inactive);  // nothing shown before the first tick
    vt.advance(1s);
    EXPECT_EQ(restored.passedSeconds(), saved.passedSeconds());
    EXPECT_EQ(restored.passedSeconds(), 542);
    EXPECT_EQ(restored.pauseResumeEvents(), saved.pauseResumeEvents());
    EXPECT_EQ(vt.pendingCount(), 2);
}

TEST(TimerService, RestoredMapReadsWrongKindsAsDefaults) {
    VirtualTime vt;
    TimerService timer(vt, vt);
    timer.resumeTimerFrom(Json{{"countdown_time", 3.0},
                               {"total_duration", "60"},
                               {"timer_events", Json::array({1, "x", event("resume", vt.now())})},
                               {"endless_timer_mode", "true"},
                               {"paused", 1}});
    EXPECT_EQ(timer.countDownTime(), 0);
    EXPECT_EQ(timer.totalSeconds(), 0);
    EXPECT_EQ(timer.pauseResumeEvents().size(), 1u);
    EXPECT_FALSE(timer.endlessTimerMode());
    EXPECT_FALSE(timer.isTimerPaused());
    EXPECT_EQ(timer.startTime(), vt.now());  // no start anywhere: counts from the restore
}

TEST(TimerService, EventMapsFallBackAndRejectMalformedDates) {
    const DateTimeInterval readAt{QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::LocalTime)};
    EXPECT_EQ(TimerEvent::fromMap(readAt, Json::object()), (TimerEvent{TimerEventType::resume, readAt}));
    EXPECT_EQ(TimerEvent::fromMap(readAt, Json{{"type", "stop"}}).type, TimerEventType::pause);
    EXPECT_EQ(TimerEvent::fromMap(readAt, Json{{"type", 1}}).type, TimerEventType::resume);
    const TimerEvent read = TimerEvent::fromMap(readAt, event("pause", readAt.start.addSecs(-5)));
    EXPECT_EQ(read, (TimerEvent{TimerEventType::pause, {readAt.start.addSecs(-5)}}));
    EXPECT_THROW(TimerEvent::fromMap(readAt, Json{{"date_interval_start_time", "2024-03-01T12:00:00"}}),
                 FormatError);

    VirtualTime vt;
    TimerService timer(vt, vt);
    timer.startStandardTimer(0, {.endlessTimerMode = true});
    EXPECT_THROW(timer.resumeTimerFrom(Json{{"timer_events", Json::array({Json{{"date_interval_start_time", "x"}}})}}),
                 FormatError);
    EXPECT_EQ(timer.timerState(), TimerState::activeStandard);
}

TEST(TimerService, EnumerationsHaveTheirTextForms) {
    EXPECT_EQ(describe(TimerState::getReady), "TimerState.getReady");
    EXPECT_EQ(describe(TimerEventType::resume), "TimerEventType.resume");
}

}  // namespace timer_service_test
