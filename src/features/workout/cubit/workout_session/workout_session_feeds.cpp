#include "features/workout/cubit/workout_session/workout_session_feeds.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "features/workout/cubit/workout_session/workout_item_texts.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/helper_functions.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "core/locale_helpers.h"
#include "core/number_formatters.h"
#include "l10n/translations.h"
#include "platform/apple/live_activities.h"
#include "platform/apple/live_activity_content.h"
#include "platform/cloud/crash_reporter.h"
#include "services/watch/watch_service_protocol.h"
#include "services/workout_plan/timer_service_protocol.h"

#include <QLoggingCategory>

#include <coroutine>
#include <stdexcept>
#include <utility>
#include <vector>

namespace korvella {

// File-local helpers, in a namespace of their own: the library is built in
// unity batches, where another file's unnamed namespace would meet this one.
namespace session_feeds {
namespace {

Q_LOGGING_CATEGORY(lcSessionFeeds, "korvella.session.feeds", QtDebugMsg)

void print(const QString &line) { KorvellaLogger::log(lcSessionFeeds(), line); }

const QString kOnboardingActivityPrefix = QStringLiteral("onboarding_progress_");
const QString kWatchContextReason = QStringLiteral("WorkoutSessionCubit.updateFromWatchObject");

std::string utf8(const QString &text) { return text.toStdString(); }

// A create of the Live Activity in flight. Starts, updates and ends that come
// while it runs wait for it, so they all act on the one activity it makes.
struct Flight {
    bool done = false;
    std::vector<std::coroutine_handle<>> waiters;

    void finish() {
        done = true;
        // A resumed waiter may start waiting on a newer flight: take the list first.
        auto resumable = std::exchange(waiters, {});
        for (auto h : resumable) h.resume();
    }
};

// Holds no share of the flight: the coroutine that makes it keeps it until it
// has resumed every waiter.
struct FlightAwaiter {
    Flight *flight;
    bool await_ready() const noexcept { return flight->done; }
    void await_suspend(std::coroutine_handle<> h) { flight->waiters.push_back(h); }
    void await_resume() const noexcept {}
};

// --- the shape of a context coming back from the watch ---------------------
//
// The records read a context tolerantly: a list entry that is not a map is
// skipped, which would apply the next entry to the wrong item or set. A
// context is checked whole before any of it is applied, so a malformed one
// changes nothing.

class WatchContextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename F>
void forEachMapIn(const Json &owner, const char *key, const QString &where, F &&each) {
    const Json &list = jsonAt(owner, key);
    if (list.is_null()) return;
    const QString path = where + QLatin1Char('.') + QLatin1String(key);
    if (!list.is_array()) throw WatchContextError(utf8(path + QStringLiteral(" is not a list")));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const QString entry = path + QStringLiteral("[%1]").arg(i);
        if (!list[i].is_object()) throw WatchContextError(utf8(entry + QStringLiteral(" is not a map")));
        each(list[i], entry);
    }
}

void requireKind(const Json &map, const char *key, bool (Json::*is)() const noexcept, const QString &where,
                 const char *kind) {
    const Json &value = jsonAt(map, key);
    if (!value.is_null() && !(value.*is)()) {
        throw WatchContextError(utf8(where + QLatin1Char('.') + QLatin1String(key) + QStringLiteral(" is not ") +
                                     QLatin1String(kind)));
    }
}

void checkWatchSet(const Json &set, const QString &where) {
    forEachMapIn(set, "setFields", where, [](const Json &field, const QString &at) {
        requireKind(field, "raw_set_field", &Json::is_string, at, "a text");
        requireKind(field, "value", &Json::is_string, at, "a text");
        requireKind(field, "numberFormatter", &Json::is_object, at, "a map");
        requireKind(jsonAt(field, "numberFormatter"), "maximumFractionDigits", &Json::is_number_integer,
                    at + QStringLiteral(".numberFormatter"), "an integer");
    });
    forEachMapIn(set, "dropSets", where, checkWatchSet);
}

void checkWatchExercise(const Json &exercise, const QString &where) {
    forEachMapIn(exercise, "warmupSets", where, checkWatchSet);
    forEachMapIn(exercise, "workingSets", where, checkWatchSet);
}

void checkWatchWorkout(const Json &workout) {
    forEachMapIn(workout, "workout_items", QStringLiteral("current_workout"), [](const Json &item, const QString &at) {
        if (item.contains("exercises")) {
            forEachMapIn(item, "exercises", at, checkWatchExercise);
        } else {
            checkWatchExercise(item, at);
        }
    });
}

}  // namespace
}  // namespace session_feeds

namespace sf = session_feeds;

QString joinLiveActivitySetEntries(const QStringList &entries) {
    QString text;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        text += entries[i];
        if (i + 1 < entries.size() && !entries[i].isEmpty()) text += QStringLiteral(" x ");
    }
    return text;
}

struct WorkoutSessionFeeds::Private {
    enum class WatchSend { session, empty };

    Private(Host &h, Services s)
        : host(h),
          services(s),
          clock(s.clock ? *s.clock : appClock()),
          watchItems([this](const WorkoutItem &item) { return jsonText(item.watchObject(watchItemUnits)); }) {}

    Host &host;
    Services services;
    Clock &clock;
    // Ends with the feeds: a coroutine that resumes after that returns at once.
    Lifetime lifetime;

    // --- Live Activity ---
    std::shared_ptr<sf::Flight> flight;  // the latest create; in flight until done
    // Set by an end, cleared by the next start: an update that comes after the
    // session's activities were ended must not bring one back.
    bool ended = false;

    // --- Watch ---
    bool sendingWatchObject = false;
    std::optional<WatchSend> pendingWatchSend;
    // The items' texts of the last context, in the units they were written in.
    WorkoutItemTexts watchItems;
    UnitSystem watchItemUnits = UnitSystem::metric;

    bool flightInProgress() const { return flight && !flight->done; }
    UnitSystem unitSystem() const {
        const auto user = services.userService ? services.userService->currentUser() : nullptr;
        return user ? user->unitSystem() : UnitSystem::metric;
    }

    QString currentSet(const ExerciseStandardSet &set) const;
    Json liveActivityObject() const;
    // The context around `currentWorkout`.
    Json watchMap(const WorkoutSessionItem &item, Json currentWorkout) const;
    Json watchObject() const;
    std::string watchText();

    QCoro::Task<void> start();
    // Ends the activity the session has and creates its new one; raises nothing.
    QCoro::Task<void> replaceActivity(Json values);
    QCoro::Task<void> update();
    QCoro::Task<void> updateActivity(QString id);
    QCoro::Task<void> end();
    QCoro::Task<void> send(WatchSend kind);
};

WorkoutSessionFeeds::WorkoutSessionFeeds(Host &host, Services services)
    : d(std::make_unique<Private>(host, services)) {}

WorkoutSessionFeeds::~WorkoutSessionFeeds() = default;

bool WorkoutSessionFeeds::hasLiveActivities() const { return d->services.liveActivities != nullptr; }

// --- Live Activity values ---------------------------------------------------

QString WorkoutSessionFeeds::Private::currentSet(const ExerciseStandardSet &set) const {
    if (!set.workoutExercise) return {};
    const SetUnits units = SetUnits::of(unitSystem());
    const NumberFormatter format = decimalNumberFormatter();
    QStringList entries;
    for (const SetFieldType field : set.workoutExercise->returnSetFieldSequence()) {
        // A value of zero is an empty entry, even where the text with its
        // unit would spell the zero out ("0s").
        const QString plain = set.returnEntry(units, format, field);
        entries << (plain.isEmpty() ? QString() : set.returnEntry(units, format, field, {.withUnit = true}));
    }
    return joinLiveActivitySetEntries(entries);
}

Json WorkoutSessionFeeds::Private::liveActivityObject() const {
    const auto workout = host.sessionWorkout();
    const auto item = host.sessionItem();
    if (!host.isSessionActive() || !workout || !item) return Json::object();

    const AppLocalizations &l10n = Translations();
    WorkoutLiveActivityContent content;
    // A real division: a workout without sets has no progress (not a number),
    // which the Live Activity layer stores as no value.
    content.workoutProgress =
        double(workout->returnNumberOfLoggedTotalSets()) / double(workout->returnNumberOfTotalSets());
    content.currentExerciseTitleString = l10n.current_exercise();
    if (const auto next = workout->returnLatestSet()) {
        content.currentExercise = next->workoutExercise ? next->workoutExercise->exerciseName : QString();
        content.currentSet = currentSet(*next);
    }
    content.restString = l10n.rest();
    const TimerServiceProtocol &rest = host.restCountdown();
    if (rest.timerState() == TimerState::activeStandard && rest.startTime()) {
        content.restEndDate = rest.startTime()->toMSecsSinceEpoch() + std::int64_t(rest.totalSeconds()) * 1000;
    }
    if (item->startTime) content.workoutStartDate = item->startTime->toMSecsSinceEpoch();

    Json values = content.toValues();
    if (!item->startTime) values.erase(live_activity_keys::workoutStartDate);
    return values;
}

Json WorkoutSessionFeeds::liveActivityObject() const { return d->liveActivityObject(); }

// --- Live Activity life -----------------------------------------------------

QCoro::Task<void> WorkoutSessionFeeds::startLiveActivity() {
    if (!d->services.liveActivities) co_return;
    d->ended = false;
    co_await d->start();
}

QCoro::Task<void> WorkoutSessionFeeds::Private::start() {
    LiveActivitiesProtocol *activities = services.liveActivities;
    if (!activities || ended || !host.isSessionActive()) co_return;
    const auto alive = lifetime.watch();

    if (flightInProgress()) {
        // One activity per session: wait for the create that runs and bring
        // that one up to date instead of making a second.
        co_await sf::FlightAwaiter{flight.get()};
        if (!alive) co_return;
        co_await update();
        co_return;
    }

    sf::print(QStringLiteral("startLiveActivity"));
    const auto thisFlight = std::make_shared<sf::Flight>();
    flight = thisFlight;
    co_await replaceActivity(liveActivityObject());
    // Whatever became of the create, whoever waits for it goes on now.
    thisFlight->finish();
}

QCoro::Task<void> WorkoutSessionFeeds::Private::replaceActivity(Json values) {
    LiveActivitiesProtocol *activities = services.liveActivities;
    const auto alive = lifetime.watch();
    if (const auto previous = host.liveActivityId()) {
        bool endedPrevious = false;
        try {
            co_await activities->endActivity(*previous);
            endedPrevious = true;
        } catch (...) {
            if (alive) {
                sf::print(QStringLiteral("Failed to end the previous live activity: ") + describeCurrentException());
            }
        }
        // Creating now would leave the previous one running beside the new one.
        if (!alive || !endedPrevious) co_return;
    }

    const QString id = QString::number(clock.nowMs());
    try {
        const std::optional<QString> created = co_await activities->createActivity(id, values, true);
        if (!alive) co_return;
        host.setLiveActivityId(created);
    } catch (...) {
        if (alive) sf::print(QStringLiteral("Failed to create live activity: ") + describeCurrentException());
    }
}

QCoro::Task<void> WorkoutSessionFeeds::updateLiveActivity() { co_await d->update(); }

QCoro::Task<void> WorkoutSessionFeeds::Private::update() {
    if (!services.liveActivities || ended || !host.isSessionActive()) co_return;
    const auto alive = lifetime.watch();
    if (flightInProgress()) {
        co_await sf::FlightAwaiter{flight.get()};
        if (!alive || ended || !host.isSessionActive()) co_return;
    }
    const std::optional<QString> id = host.liveActivityId();
    if (!id) {
        co_await start();
        co_return;
    }
    co_await updateActivity(*id);
}

QCoro::Task<void> WorkoutSessionFeeds::Private::updateActivity(QString id) {
    const auto alive = lifetime.watch();
    std::optional<QString> missing;  // the platform no longer knows the activity
    try {
        co_await services.liveActivities->updateActivity(id, liveActivityObject());
    } catch (const LiveActivityError &e) {
        if (!alive) co_return;
        if (e.code() == LiveActivityError::activityError) {
            missing = QString::fromUtf8(e.what());
        } else {
            sf::print(QStringLiteral("PlatformException while updating live activity: ") + e.code() + QStringLiteral(": ") +
                  QString::fromUtf8(e.what()));
        }
    } catch (...) {
        if (!alive) co_return;
        sf::print(QStringLiteral("Unexpected error while updating live activity: ") + describeCurrentException());
    }
    if (!missing || !alive) co_return;

    sf::print(QStringLiteral("Live activity not found, creating a new one. Details: ") + *missing);
    if (ended || !host.isSessionActive()) co_return;
    const std::optional<QString> current = host.liveActivityId();
    try {
        if (current && *current != id) {
            // A concurrent update has already made a new one: update that.
            co_await services.liveActivities->updateActivity(*current, liveActivityObject());
        } else {
            co_await start();
        }
    } catch (...) {
        if (alive) sf::print(QStringLiteral("Failed to restart live activity: ") + describeCurrentException());
    }
}

QCoro::Task<void> WorkoutSessionFeeds::endLiveActivity() { co_await d->end(); }

QCoro::Task<void> WorkoutSessionFeeds::Private::end() {
    LiveActivitiesProtocol *activities = services.liveActivities;
    if (!activities) co_return;
    ended = true;
    const auto alive = lifetime.watch();
    if (flightInProgress()) {
        co_await sf::FlightAwaiter{flight.get()};
        if (!alive) co_return;
    }
    try {
        for (const RunningLiveActivity &running : activities->runningActivities()) {
            // The onboarding progress has an activity of its own: it stays.
            if (running.activityId.startsWith(sf::kOnboardingActivityPrefix)) continue;
            co_await activities->endActivity(running.activityId);
            if (!alive) co_return;
        }
    } catch (...) {
        if (alive) sf::print(QStringLiteral("Failed to end the live activities: ") + describeCurrentException());
    }
}

// --- Watch --------------------------------------------------------------------

Json WorkoutSessionFeeds::Private::watchObject() const {
    const auto workout = host.sessionWorkout();
    const auto item = host.sessionItem();
    if (!host.isSessionActive() || !workout || !item) return Json::object();
    return watchMap(*item, workout->watchObject(unitSystem()));
}

std::string WorkoutSessionFeeds::Private::watchText() {
    const auto workout = host.sessionWorkout();
    const auto item = host.sessionItem();
    if (!host.isSessionActive() || !workout || !item) return {};
    if (const UnitSystem units = unitSystem(); units != watchItemUnits) {
        watchItemUnits = units;
        watchItems.allChanged();
    }
    std::vector<SharedText> items = watchItems.texts(*workout);
    return spliceItemTexts(watchMap(*item, workout->watchShell()), "current_workout", "workout_items",
                           std::move(items))
        .joined();
}

Json WorkoutSessionFeeds::Private::watchMap(const WorkoutSessionItem &item, Json currentWorkout) const {
    const AppLocalizations &l10n = Translations();
    const QString h = QStringLiteral("REPLACE_H_STRING");
    const QString m = QStringLiteral("REPLACE_M_STRING");
    const QString s = QStringLiteral("REPLACE_S_STRING");
    Json localizations = Json::object();
    localizations["set"] = sf::utf8(l10n.set());
    localizations["workout"] = sf::utf8(l10n.workout());
    localizations["super_set"] = sf::utf8(l10n.super_set());
    localizations["rest_time"] = sf::utf8(l10n.rest_time());
    localizations["start_workout_on_iphone"] = sf::utf8(l10n.start_workout_on_iphone());
    localizations["finish_workout_on_iphone"] = sf::utf8(l10n.finish_workout_on_iphone());
    localizations["finish"] = sf::utf8(l10n.finish());
    localizations["formatted_hms"] = sf::utf8(l10n.hoursMinutesSeconds(h, m, s));
    localizations["formatted_hm"] = sf::utf8(l10n.hoursMinutes(h, m));
    localizations["formatted_ms"] = sf::utf8(l10n.minutesSeconds(m, s));
    localizations["formatted_h"] = sf::utf8(l10n.hours(h));
    localizations["formatted_m"] = sf::utf8(l10n.minutes(m));
    localizations["formatted_s"] = sf::utf8(l10n.seconds(s));
    localizations["hour"] = sf::utf8(l10n.hour());
    localizations["minute"] = sf::utf8(l10n.minute());
    localizations["second"] = sf::utf8(l10n.second());
    localizations["rest_time_over"] = sf::utf8(l10n.rest_time_over());
    localizations["rest_time_over_description"] = sf::utf8(l10n.rest_time_over_description());

    Json context = Json::object();
    context["timer_service"] = host.workoutClock().dictionaryObject();
    context["workout_session_item"] = item.localDictionaryObject();
    context["current_workout"] = std::move(currentWorkout);
    context["locale"] = sf::utf8(returnCurrentLocale());
    context["localizations"] = std::move(localizations);
    context["time_saved"] = clock.nowMs();
    return context;
}

Json WorkoutSessionFeeds::watchObject() const { return d->watchObject(); }

std::string WorkoutSessionFeeds::watchText() { return d->watchText(); }

void WorkoutSessionFeeds::itemChanged(const WorkoutItem &item) { d->watchItems.changed(item); }

void WorkoutSessionFeeds::allItemsChanged() { d->watchItems.allChanged(); }

QCoro::Task<void> WorkoutSessionFeeds::sendWatchObject() {
    if (!d->services.watchService || !d->host.isSessionActive()) co_return;
    co_await d->send(Private::WatchSend::session);
}

QCoro::Task<void> WorkoutSessionFeeds::sendEmptyWatchObject() {
    if (!d->services.watchService) co_return;
    co_await d->send(Private::WatchSend::empty);
}

QCoro::Task<void> WorkoutSessionFeeds::Private::send(WatchSend kind) {
    if (sendingWatchObject) {
        // Sent once the one in flight is through, with the state of then; the
        // latest request wins, so an empty context after the finish is last.
        pendingWatchSend = kind;
        co_return;
    }
    const auto alive = lifetime.watch();
    sendingWatchObject = true;
    std::optional<WatchSend> next = kind;
    while (next) {
        const WatchSend current = *next;
        next.reset();
        if (current == WatchSend::empty || host.isSessionActive()) {
            try {
                if (current == WatchSend::empty) {
                    Json empty = Json::object();
                    co_await services.watchService->sendWatchObject(std::move(empty));
                } else {
                    std::string context = watchText();
                    co_await services.watchService->sendWatchObjectText(std::move(context));
                }
            } catch (...) {
                if (alive) sf::print(QStringLiteral("Failed to send the watch context: ") + describeCurrentException());
            }
            if (!alive) co_return;
        }
        next = std::exchange(pendingWatchSend, std::nullopt);
    }
    sendingWatchObject = false;
}

void WorkoutSessionFeeds::updateFromWatchObject(const Json &context) {
    if (!d->host.isSessionActive()) return;
    try {
        if (!context.is_object()) throw sf::WatchContextError("the context is not a map");
        const Json &received = jsonAt(context, "current_workout");
        if (received.is_null()) return;
        if (!received.is_object()) throw sf::WatchContextError("current_workout is not a map");
        const auto workout = d->host.sessionWorkout();
        if (!workout) return;
        const auto user = d->services.userService ? d->services.userService->currentUser() : nullptr;
        if (!user) throw sf::WatchContextError("there is no current user");
        sf::checkWatchWorkout(received);
        workout->updateFromWatchObject(user->unitSystem(), received);
    } catch (...) {
        const QString error = describeCurrentException();
        KorvellaLogger::log(sf::lcSessionFeeds(), QStringLiteral("A watch context was dropped: ") + error,
                            EKorvellaLoggerLevels::warning);
        if (d->services.crashReporter) {
            CrashReporterProtocol::Report report;
            report.exception = error;
            report.fatal = false;
            report.reason = sf::kWatchContextReason;
            d->services.crashReporter->recordError(report);
        }
        return;
    }
    // Saved, mirrored to the watch and the Live Activity as after any edit.
    d->host.workoutChangedFromWatch();
}

}  // namespace korvella
