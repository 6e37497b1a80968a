#include "features/workout/cubit/workout_session/workout_session_cubit.h"

#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/constants.h"
#include "core/display_helpers.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"
#include "features/workout/cubit/workout_session/workout_session_log.h"
#include "features/workout/cubit/workout_session/workout_snapshot_writer.h"
#include "platform/device/app_state_source.h"
#include "platform/device/shared_prefs.h"
#include "platform/device/sound_player.h"
#include "platform/device/wake_lock.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/database/data_service_protocol.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/watch/watch_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>

#include <cmath>

namespace korvella {

Q_LOGGING_CATEGORY(lcWorkoutSession, "korvella.workout_session")

void printSessionLine(const QString &line) {
    KorvellaLogger::log(lcWorkoutSession(), line, EKorvellaLoggerLevels::verbose);
}

namespace {

constexpr int kRecoverableAgeSeconds = 24 * 60 * 60;
constexpr int kFutureToleranceSeconds = 300;
constexpr double kRestOverSoundVolume = 0.8;
const QString kGlobalRestTimeKey = QStringLiteral("GlobalRestTime");
const QString kRestSoundFileName = QStringLiteral("rest_timer_ding.mp3");

QString errorText() { return describeCurrentException(); }

}  // namespace

WorkoutSessionCubit::WorkoutSessionCubit(Services services, std::shared_ptr<TimerServiceProtocol> restCountdown,
                                         std::shared_ptr<TimerServiceProtocol> workoutClock, QObject *parent)
    : Cubit<WorkoutSessionState>(WorkoutSessionInactive{}, parent),
      services_(std::move(services)),
      workoutClock_(std::move(workoutClock)),
      restCountdown_(std::move(restCountdown)),
      snapshotItems_([](const WorkoutItem &item) {
          lookUpExercises(item);  // as the watch context and the pages read it
          return item.massiveDictionaryText();
      }) {
    // The rest-over sound's player, made once.
    if (!soundPlayer_ && services_.makeSoundPlayer) soundPlayer_ = services_.makeSoundPlayer();
    if (services_.dataService) snapshotWriter_.reset(new WorkoutSnapshotWriter(*services_.dataService));

    // The Live Activity and watch mirrors (no Live Activity calls when the
    // system has none).
    feedsHost_ = std::make_unique<FeedsHost>(*this);
    feeds_ = std::make_unique<WorkoutSessionFeeds>(
        *feedsHost_, WorkoutSessionFeeds::Services{services_.userService, services_.watchService,
                                             services_.liveActivities, services_.crashReporter, services_.clock});

    clockListener_ = connect(workoutClock_.get(), &TimerServiceProtocol::changed, this,
                             [this] { timerServiceListener(); }, Qt::DirectConnection);
    restListener_ = connect(restCountdown_.get(), &TimerServiceProtocol::changed, this,
                            [this] { restTimerServiceListener(); }, Qt::DirectConnection);

    if (services_.appStateSource) {
        appStateSubscription_ = connect(services_.appStateSource, &AppStateSource::foregroundChanged, this,
                                        &WorkoutSessionCubit::appForegroundChanged);
    }
    if (services_.watchService) {
        watchContextListener_ = services_.watchService->listenToIncomingContexts([this](const Json &context) {
            if (active()) updateFromWatchObject(context);
        });
    }

    // The recovery trigger: once, as soon as the local plans are loaded.
    if (services_.workoutPlanService) {
        planListener_ = connect(services_.workoutPlanService, &WorkoutPlanServiceProtocol::changed, this,
                                [this] { workoutPlanServiceListener(); }, Qt::DirectConnection);
        workoutPlanServiceListener();
    }
}

WorkoutSessionCubit::~WorkoutSessionCubit() {
    if (!isClosed()) onClose();
}

void WorkoutSessionCubit::onClose() {
    soundPlayer_.reset();
    disconnect(clockListener_);
    disconnect(restListener_);
    disconnect(planListener_);
    disconnect(appStateSubscription_);
    if (watchContextListener_ && services_.watchService) {
        services_.watchService->cancelIncomingContexts(*std::exchange(watchContextListener_, std::nullopt));
    }
}

Clock &WorkoutSessionCubit::clock() const { return services_.clock ? *services_.clock : appClock(); }

QString WorkoutSessionCubit::restTimerStateName(const WorkoutSessionState &s) {
    const auto *a = activeSession(s);
    return QString::fromLatin1(toString(a ? a->restTimerState : TimerState::inactive));
}

void WorkoutSessionCubit::emitActive(const WorkoutSessionActive::Changes &changes) {
    if (const auto *a = active()) safeEmit(a->copyWith(changes));
}

void WorkoutSessionCubit::startDetached(QCoro::Task<void> task, const char *name) {
    runDetached([t = std::move(task)]() mutable { return std::move(t); }, QString::fromLatin1(name));
}

// --- Listeners ---

void WorkoutSessionCubit::timerServiceListener() {
    if (!active()) return;
    // The clock also notifies while it measures, before its display update:
    // a shown value of 0 is the start's own, so the text stays "00:00:00"
    // until the first display update and a tick changes it once.
    const int shown = workoutClock_->shownSeconds();
    emitActive({.workoutDurationString = shown > 0 ? std::optional<QString>(secondsToHoursMinutesSecondsString(shown + 1))
                                                   : std::nullopt,
                .workoutSessionPaused = workoutClock_->isTimerPaused()});
}

void WorkoutSessionCubit::restTimerServiceListener() {
    if (!active()) return;
    const QString left =
        secondsToHoursMinutesSecondsString(restCountdown_->totalSeconds() - restCountdown_->passedSeconds());
    if (restCountdown_->timerState() == TimerState::inactive) {
        if (isAppInForeground_ && services_.notificationService) {
            services_.notificationService->resetRestTimerNotification();
        }
        const bool play = shouldPlayRestOverSound_ && isAppInForeground_;
        shouldPlayRestOverSound_ = false;
        if (play) startDetached(playRestOverSound(), "playRestOverSound");
    }
    emitActive({.restTimerDurationString = left,
                .restTimerState = restCountdown_->timerState(),
                .currentRestTimerPercentage = restCountdown_->progressFraction()});
}

void WorkoutSessionCubit::workoutPlanServiceListener() {
    if (hasTriedPartialSessionRecovery_ || !services_.workoutPlanService ||
        !services_.workoutPlanService->workoutPlansLoadedLocally()) {
        return;
    }
    hasTriedPartialSessionRecovery_ = true;
    startDetached(loadWorkoutSessionFromPartialWorkoutSessionFile(), "loadWorkoutSessionFromPartialWorkoutSessionFile");
}

QCoro::Task<void> WorkoutSessionCubit::recoverThenStart(std::shared_ptr<Workout> workout,
                                                        std::shared_ptr<WorkoutPlan> workoutPlan) {
    const QPointer<WorkoutSessionCubit> alive(this);
    co_await loadWorkoutSessionFromPartialWorkoutSessionFile();
    // A workout brought back runs in place of the one asked for.
    if (!alive || active() || isFinishing_ || isRecovering_ || keepsUnfinishedSnapshot()) co_return;
    startWorkoutSession(std::move(workout), std::move(workoutPlan));
}

void WorkoutSessionCubit::appForegroundChanged(bool foreground) {
    isAppInForeground_ = foreground;
    auto *notifications = services_.notificationService;
    if (!foreground) {
        if (!active()) return;
        startDetached(savePartialWorkoutSessionToFile(), "savePartialWorkoutSessionToFile");
        if (notifications) startDetached(notifications->setWorkoutInactivityNotification(), "setWorkoutInactivity");
        syncRestTimerNotificationForAppState();
        return;
    }
    if (notifications) {
        startDetached(notifications->resetWorkoutInactivityNotification(), "resetWorkoutInactivity");
        notifications->resetRestTimerNotification();
    }
}

// --- The session ---

bool WorkoutSessionCubit::startWorkoutSession(std::shared_ptr<Workout> workout,
                                              std::shared_ptr<WorkoutPlan> workoutPlan) {
    if (!workout) return false;
    if (active() || isFinishing_) {
        KorvellaLogger::log(lcWorkoutSession(),
                            isFinishing_ ? QStringLiteral("Cannot start workout session - a finish is in progress")
                                         : QStringLiteral("Cannot start workout session - a session is already active"),
                            EKorvellaLoggerLevels::warning);
        return false;
    }
    if (isRecovering_) {
        KorvellaLogger::log(lcWorkoutSession(),
                            QStringLiteral("Cannot start workout session - a session is being brought back"),
                            EKorvellaLoggerLevels::warning);
        return false;
    }
    if (keepsUnfinishedSnapshot()) {
        // Its sets are in the snapshot only: the start would overwrite them.
        KorvellaLogger::log(lcWorkoutSession(),
                            QStringLiteral("Cannot start workout session - the last session was not stored; "
                                           "bringing it back"),
                            EKorvellaLoggerLevels::warning);
        startDetached(loadWorkoutSessionFromPartialWorkoutSessionFile(),
                      "loadWorkoutSessionFromPartialWorkoutSessionFile");
        return false;
    }
    if (recoveryOwed_) {
        // The launch's recovery met a running session: the snapshots of
        // earlier sessions are offered before this one starts.
        recoveryOwed_ = false;
        KorvellaLogger::log(lcWorkoutSession(),
                            QStringLiteral("Starting workout session after the recovery of an earlier session"),
                            EKorvellaLoggerLevels::info);
        startDetached(recoverThenStart(std::move(workout), std::move(workoutPlan)), "recoverThenStart");
        return false;
    }
    auto item = std::make_shared<WorkoutSessionItem>();
    item->userID = services_.userService ? services_.userService->currentUserId() : std::nullopt;
    item->workoutPlanId = workoutPlan ? workoutPlan->planId : std::nullopt;
    item->sessionId = services_.idGenerator ? services_.idGenerator->newId() : appIdGenerator().newId();
    item->workoutName = workout->name;
    item->startTime = clock().now();
    item->targetMuscles = workout->returnTargetMuscleString();
    item->workoutDuration = 0;
    if (!services_.appVersion.isEmpty()) item->createdByAppVersion = services_.appVersion;

    workout->setUpForTracking();
    workoutClock_->startStandardTimer(0, {.countDownActive = false, .endlessTimerMode = true});
    if (services_.wakeLock) startDetached(services_.wakeLock->enable(), "WakeLock.enable");

    WorkoutSessionActive next;
    next.workout = std::move(workout);
    next.workoutSessionItem = std::move(item);
    forgetItemTexts();
    const QString sessionId = next.workoutSessionItem->sessionId.value_or(QString());
    safeEmit(std::move(next));
    if (snapshotWriter_) snapshotWriter_->open(sessionId);

    startDetached(writeSnapshot(), "savePartialWorkoutSessionToFile");
    if (services_.analyticsService) services_.analyticsService->logCustomEvent(KVAnalyticsEvent::start_workout);
    startDetached(startLiveActivity(), "startLiveActivity");
    startDetached(sendWatchObject(), "sendWatchObject");
    return true;
}

void WorkoutSessionCubit::saveAndUpdate() {
    if (!active()) return;
    snapshotItems_.allChanged();
    feeds_->allItemsChanged();
    saveAndUpdateReported();
}

void WorkoutSessionCubit::saveAndUpdate(const WorkoutItem &changedItem) {
    if (!active()) return;
    snapshotItems_.changed(changedItem);
    feeds_->itemChanged(changedItem);
    saveAndUpdateReported();
}

void WorkoutSessionCubit::forgetItemTexts() {
    snapshotItems_.clear();
    feeds_->allItemsChanged();
}

void WorkoutSessionCubit::saveAndUpdateReported() {
    startDetached(writeSnapshot(), "savePartialWorkoutSessionToFile");
    startDetached(sendWatchObject(), "sendWatchObject");
    startDetached(updateLiveActivity(), "updateLiveActivity");
    if (const auto *now = active()) emitActive({.hasLoggedAnySet = now->workout->hasLoggedAnySet()});
}

void WorkoutSessionCubit::setGlobalRestTime(int seconds) {
    if (services_.prefs) services_.prefs->setInt(kGlobalRestTimeKey, seconds);
}

void WorkoutSessionCubit::startRestTimer(int seconds) {
    setGlobalRestTime(seconds);
    // Ending a running rest counts as its end: armed, it sounds.
    if (restCountdown_->timerState() != TimerState::inactive) restCountdown_->endTimer();
    shouldPlayRestOverSound_ = true;
    restCountdown_->startStandardTimer(seconds, {.countDownActive = false, .endlessTimerMode = false});
    syncRestTimerNotificationForAppState(seconds);
}

void WorkoutSessionCubit::adjustRestTimerDuration(int seconds) {
    if (!active()) return;
    restCountdown_->adjustTotalDuration(seconds);
    syncRestTimerNotificationForAppState();
    startDetached(sendWatchObject(), "sendWatchObject");
    startDetached(updateLiveActivity(), "updateLiveActivity");
}

void WorkoutSessionCubit::endRestTimer() {
    if (!active()) return;
    shouldPlayRestOverSound_ = false;
    if (services_.notificationService) services_.notificationService->resetRestTimerNotification();
    restCountdown_->endTimer();
    emitActive({.restTimerState = TimerState::inactive, .currentRestTimerPercentage = 0.0});
    // The Live Activity stops showing the skipped rest's end.
    startDetached(updateLiveActivity(), "updateLiveActivity");
}

void WorkoutSessionCubit::syncRestTimerNotificationForAppState(std::optional<int> restTime) {
    auto *notifications = services_.notificationService;
    if (!notifications) return;
    if (isAppInForeground_) {
        notifications->resetRestTimerNotification();
        return;
    }
    const int left =
        std::max(0, restTime.value_or(restCountdown_->totalSeconds() - restCountdown_->passedSeconds()));
    if (left > 3) {
        startDetached(notifications->setRestTimerNotification(left), "setRestTimerNotification");
    } else {
        notifications->resetRestTimerNotification();
    }
}

QCoro::Task<void> WorkoutSessionCubit::playRestOverSound() {
    const QPointer<WorkoutSessionCubit> alive(this);
    SoundPlayer *player = soundPlayer_.get();
    const quint64 generation = ++soundGeneration_;
    try {
        if (!player) throw SoundPlayerError("the sound player is closed");
        QFile asset(QString::fromLatin1(kDingSoundResource));
        if (!asset.open(QIODevice::ReadOnly)) throw SoundPlayerError("cannot read the rest-over sound");
        const QByteArray bytes = asset.readAll();
        const QString path = QDir(services_.dataDir).filePath(kRestSoundFileName);
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            throw SoundPlayerError("cannot write the rest-over sound to " + path.toStdString());
        }
        if (player->isPlaying()) player->stop();
        co_await player->play(path, kRestOverSoundVolume);
    } catch (...) {
        KorvellaLogger::log(lcWorkoutSession(), QStringLiteral("Error playing rest over sound"),
                            EKorvellaLoggerLevels::error, errorText(),
                            QString::fromLatin1("WorkoutSessionCubit.playRestOverSound"));
    }
    // A newer sound may have started meanwhile: only this one's player stops.
    if (alive && generation == soundGeneration_ && soundPlayer_.get() == player && player) player->stop();
}

// --- Feeds host ---

class WorkoutSessionCubit::FeedsHost : public WorkoutSessionFeeds::Host {
public:
    explicit FeedsHost(WorkoutSessionCubit &cubit) : cubit_(cubit) {}
    bool isSessionActive() const override { return cubit_.active() != nullptr; }
    std::shared_ptr<Workout> sessionWorkout() const override {
        const auto *a = cubit_.active();
        return a ? a->workout : nullptr;
    }
    std::shared_ptr<WorkoutSessionItem> sessionItem() const override {
        const auto *a = cubit_.active();
        return a ? a->workoutSessionItem : nullptr;
    }
    std::optional<QString> liveActivityId() const override {
        const auto *a = cubit_.active();
        return a ? a->liveActivityId : std::nullopt;
    }
    void setLiveActivityId(std::optional<QString> id) override { cubit_.setLiveActivityIdInState(std::move(id)); }
    const TimerServiceProtocol &workoutClock() const override { return *cubit_.workoutClock_; }
    const TimerServiceProtocol &restCountdown() const override { return *cubit_.restCountdown_; }
    // Sets logged on the watch are saved like any other edit.
    void workoutChangedFromWatch() override { cubit_.saveAndUpdate(); }

private:
    WorkoutSessionCubit &cubit_;
};

void WorkoutSessionCubit::setLiveActivityIdInState(std::optional<QString> id) {
    const auto *a = active();
    if (!a) return;
    WorkoutSessionActive next = *a;
    next.liveActivityId = std::move(id);
    safeEmit(std::move(next));
}

Json WorkoutSessionCubit::liveActivityObject() const { return feeds_->liveActivityObject(); }
QCoro::Task<void> WorkoutSessionCubit::startLiveActivity() { return feeds_->startLiveActivity(); }
QCoro::Task<void> WorkoutSessionCubit::updateLiveActivity() { return feeds_->updateLiveActivity(); }
QCoro::Task<void> WorkoutSessionCubit::endLiveActivity() { return feeds_->endLiveActivity(); }
Json WorkoutSessionCubit::watchObject() const { return feeds_->watchObject(); }
QCoro::Task<void> WorkoutSessionCubit::sendWatchObject() { return feeds_->sendWatchObject(); }
void WorkoutSessionCubit::updateFromWatchObject(const Json &map) { feeds_->updateFromWatchObject(map); }

void WorkoutSessionCubit::endAllLiveActivities() { startDetached(endLiveActivity(), "endLiveActivity"); }

// --- The snapshot ---

Json WorkoutSessionCubit::snapshotMap(const WorkoutSessionActive &a, Json currentWorkout) const {
    Json map = Json::object();
    map["timer_service"] = workoutClock_->dictionaryObject();
    map["workout_session_item"] = a.workoutSessionItem->localDictionaryObject();
    map["current_workout"] = std::move(currentWorkout);
    map["time_saved"] = clock().nowMs();
    if (a.liveActivityId) map["live_activity_id"] = a.liveActivityId->toStdString();
    return map;
}

Json WorkoutSessionCubit::dictionaryObject() const {
    const auto *a = active();
    if (!a) return Json::object();
    return snapshotMap(*a, a->workout->massiveDictionaryObject());
}

ItemListText WorkoutSessionCubit::snapshotParts() {
    const auto *a = active();
    if (!a) return {};
    std::vector<SharedText> items = snapshotItems_.texts(*a->workout);
    return spliceItemTexts(snapshotMap(*a, a->workout->massiveDictionaryShell()), "current_workout", "workout_items",
                           std::move(items));
}

bool WorkoutSessionCubit::isSavingSnapshot() const { return snapshotWriter_ && snapshotWriter_->isBusy(); }

QCoro::Task<void> WorkoutSessionCubit::savePartialWorkoutSessionToFile() {
    snapshotItems_.allChanged();
    co_await writeSnapshot();
}

QCoro::Task<bool> WorkoutSessionCubit::flushSnapshot() {
    if (!active() || !snapshotWriter_) co_return true;
    const QPointer<WorkoutSessionCubit> alive(this);
    WorkoutSnapshotWriter *writer = snapshotWriter_.get();
    if (co_await writer->flushed()) co_return true;
    if (!alive || !active()) co_return false;
    // The last write failed: the session as it stands now is written again.
    co_await savePartialWorkoutSessionToFile();
    if (!alive) co_return false;
    co_return co_await writer->flushed();
}

QCoro::Task<void> WorkoutSessionCubit::writeSnapshot() {
    if (!active()) {
        printSessionLine(QStringLiteral("Cannot save partial workout session - no active workout"));
        co_return;
    }
    if (!snapshotWriter_) co_return;
    WorkoutSnapshotWriter *writer = snapshotWriter_.get();
    try {
        // Only the changed items were written here; the join and the store's
        // write run on its writer thread.
        WorkoutSnapshotWriter::TextMaker makeText = [parts = snapshotParts()] { return parts.joined(); };
        const auto outcome = co_await writer->writeText(std::move(makeText));
        switch (outcome) {
        case WorkoutSnapshotWriter::Outcome::written:
            printSessionLine(QStringLiteral("Partial workout session saved successfully"));
            break;
        case WorkoutSnapshotWriter::Outcome::replaced:
            printSessionLine(QStringLiteral("Partial workout session save replaced by a newer one"));
            break;
        case WorkoutSnapshotWriter::Outcome::dropped:
        case WorkoutSnapshotWriter::Outcome::closed:
            printSessionLine(QStringLiteral("Partial workout session not saved - the session has ended"));
            break;
        }
    } catch (...) {
        printSessionLine(QStringLiteral("Error saving partial workout session: ") + errorText());
    }
}

QCoro::Task<void> WorkoutSessionCubit::deleteSnapshot(bool endSession) {
    if (!snapshotWriter_) co_return;
    WorkoutSnapshotWriter *writer = snapshotWriter_.get();
    co_await writer->remove(endSession);
}

QCoro::Task<void> WorkoutSessionCubit::deletePartialWorkoutSessionFile() {
    try {
        co_await deleteSnapshot(true);
        printSessionLine(QStringLiteral("Partial workout session file deleted successfully"));
    } catch (...) {
        printSessionLine(QStringLiteral("Error deleting partial workout session file: ") + errorText());
    }
}

std::optional<QDateTime> WorkoutSessionCubit::partialWorkoutSavedAt(const Json &map) {
    const auto it = map.find("time_saved");
    if (it == map.end() || !it->is_number()) return std::nullopt;
    const double ms = it->get<double>();
    if (!std::isfinite(ms)) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(ms))).toLocalTime();
}

std::optional<QDateTime> WorkoutSessionCubit::parsePartialWorkoutDate(const Json &value) {
    if (!value.is_string()) return std::nullopt;
    const QString text = QString::fromStdString(value.get<std::string>());
    if (text.trimmed().isEmpty()) return std::nullopt;
    return Constants::tryParseDatabaseDate(text);
}

bool WorkoutSessionCubit::isRecoverablePartialWorkoutTimestamp(const QDateTime &time, const QDateTime &now) {
    if (time > now.addSecs(kFutureToleranceSeconds)) return false;
    return time.msecsTo(now) <= qint64(kRecoverableAgeSeconds) * 1000;
}

bool WorkoutSessionCubit::shouldRecoverPartialWorkoutSession(const Json &map) const {
    if (!map.is_object()) return false;
    const QDateTime now = clock().now();
    if (const auto saved = partialWorkoutSavedAt(map); saved && !isRecoverablePartialWorkoutTimestamp(*saved, now)) {
        return false;
    }
    bool anyStart = false;
    for (const char *key : {"timer_service", "workout_session_item"}) {
        const auto sub = map.find(key);
        if (sub == map.end() || !sub->is_object()) continue;
        const auto start = sub->find("start_time");
        if (start == sub->end() || start->is_null()) continue;
        const auto date = parsePartialWorkoutDate(*start);
        if (!date || !isRecoverablePartialWorkoutTimestamp(*date, now)) return false;
        anyStart = true;
    }
    return anyStart;
}

bool WorkoutSessionCubit::keepsUnfinishedSnapshot() const {
    return !active() && !isFinishing_ && snapshotWriter_ && snapshotWriter_->isOpen();
}

bool WorkoutSessionCubit::isCurrentUsersSnapshot(const Json &map) const {
    QString owner;
    if (const auto item = map.find("workout_session_item"); item != map.end() && item->is_object()) {
        if (const auto id = item->find("user_id"); id != item->end() && id->is_string())
            owner = QString::fromStdString(id->get<std::string>());
    }
    // A workout run before anyone signed in is the person's who signs in on
    // the device: a sign-out never leaves a snapshot behind.
    if (owner.isEmpty()) return true;
    const QString current =
        services_.userService ? services_.userService->currentUserId().value_or(QString()) : QString();
    return owner == current;
}

bool WorkoutSessionCubit::hasUnfinishedWorkout() const {
    return active() || isFinishing_ || isRecovering_ || keepsUnfinishedSnapshot();
}

QCoro::Task<bool> WorkoutSessionCubit::discardUnfinishedWorkout() {
    if (isFinishing_ || isRecovering_) co_return false;
    const QPointer<WorkoutSessionCubit> alive(this);
    if (active()) {
        printSessionLine(QStringLiteral("Discarding the running workout session"));
        co_await finishWorkoutSession(false);
        if (!alive || active()) co_return false;
    } else if (keepsUnfinishedSnapshot()) {
        printSessionLine(QStringLiteral("Discarding the kept partial workout session"));
        co_await deletePartialWorkoutSessionFile();
        if (!alive) co_return false;
    }
    if (!snapshotWriter_) co_return true;
    // No write of the ended session may land after this returns.
    snapshotWriter_->close();
    WorkoutSnapshotWriter *writer = snapshotWriter_.get();
    co_await writer->flushed();
    co_return bool(alive);
}

QCoro::Task<void> WorkoutSessionCubit::loadWorkoutSessionFromPartialWorkoutSessionFile() {
    const QPointer<WorkoutSessionCubit> alive(this);
    auto *data = services_.dataService;
    if (!data) co_return;
    // A session started before the plans loaded runs: it writes under its
    // own id, and the snapshots of earlier sessions are offered before the
    // next start.
    if (active() || isFinishing_ || isRecovering_) {
        if (!isRecovering_) recoveryOwed_ = true;
        printSessionLine(QStringLiteral("Not recovering a partial workout session - a session is running"));
        co_return;
    }
    isRecovering_ = true;
    struct RecoveringScope {
        QPointer<WorkoutSessionCubit> cubit;
        ~RecoveringScope() {
            if (cubit) cubit->isRecovering_ = false;
        }
    } recovering{alive};
    // Until the snapshot is brought back, nothing of another session lands.
    if (snapshotWriter_) snapshotWriter_->close();
    try {
        const std::optional<PartialWorkoutSession> loaded = co_await data->loadPartialActiveWorkoutSession();
        if (!alive) co_return;
        if (!loaded) {
            printSessionLine(QStringLiteral("No partial workout session found"));
            endAllLiveActivities();
            co_return;
        }
        // Deletes below remove this snapshot, whatever session ran before.
        if (snapshotWriter_) snapshotWriter_->aimAt(loaded->sessionId);
        const Json &map = loaded->snapshot;
        if (!map.is_object() || map.empty()) {
            printSessionLine(QStringLiteral("Partial workout session dictionary is empty, skipping recovery"));
            endAllLiveActivities();
            co_return;
        }
        if (!map.contains("workout_session_item") || !map.contains("current_workout")) {
            printSessionLine(
                QStringLiteral("Partial workout session missing required keys, clearing corrupted session"));
            co_await deletePartialWorkoutSessionFile();
            if (!alive) co_return;
            endAllLiveActivities();
            co_return;
        }
        if (!isCurrentUsersSnapshot(map)) {
            KorvellaLogger::log(lcWorkoutSession(),
                                QStringLiteral("Partial workout session belongs to another account, deleting it"),
                                EKorvellaLoggerLevels::warning);
            co_await deletePartialWorkoutSessionFile();
            if (!alive) co_return;
            endAllLiveActivities();
            co_return;
        }
        if (!shouldRecoverPartialWorkoutSession(map)) {
            KorvellaLogger::log(lcWorkoutSession(), QStringLiteral("Partial workout session is stale, clearing it"),
                                EKorvellaLoggerLevels::warning);
            co_await deletePartialWorkoutSessionFile();
            if (!alive) co_return;
            endAllLiveActivities();
            co_return;
        }
        // A finish that stored the session and was cut short is completed,
        // not offered again.
        if (const std::optional<Json> mark = co_await data->loadPartialWorkoutSessionFinishedMark(loaded->sessionId);
            alive && mark && marksSnapshot(*mark, map)) {
            co_await completeStoredFinish(map, *mark);
            co_return;
        }
        if (!alive) co_return;
        printSessionLine(QStringLiteral("Loading workout session from partial recovery file"));
        const bool recovered = co_await loadFromConfig(map, loaded->sessionId);
        if (!alive || !recovered) co_return;
        if (services_.analyticsService) {
            services_.analyticsService->logCustomEvent(KVAnalyticsEvent::resume_workout_from_partial);
        }
        if (services_.navigator) services_.navigator->pushTrainHub();
        co_return;
    } catch (...) {
        if (!alive) co_return;
        printSessionLine(QStringLiteral("Error loading workout session from partial file: ") + errorText());
    }
    try {
        co_await deleteSnapshot(true);
    } catch (...) {
        if (alive) printSessionLine(QStringLiteral("Error cleaning up corrupted partial session: ") + errorText());
    }
    if (alive) endAllLiveActivities();
}

QCoro::Task<bool> WorkoutSessionCubit::loadFromConfig(Json map) {
    QString sessionId;
    if (const auto item = map.find("workout_session_item"); map.is_object() && item != map.end() && item->is_object()) {
        if (const auto id = item->find("identifier"); id != item->end() && id->is_string())
            sessionId = QString::fromStdString(id->get<std::string>());
    }
    if (snapshotWriter_) snapshotWriter_->aimAt(sessionId);
    co_return co_await loadFromConfig(std::move(map), std::move(sessionId));
}

QCoro::Task<bool> WorkoutSessionCubit::loadFromConfig(Json map, QString storedUnder) {
    const QPointer<WorkoutSessionCubit> alive(this);
    try {
        const Json *sessionMap = nullptr;
        const Json *clockMap = nullptr;
        if (map.is_object()) {
            if (auto it = map.find("workout_session_item"); it != map.end() && it->is_object()) sessionMap = &*it;
            if (auto it = map.find("timer_service"); it != map.end() && it->is_object()) clockMap = &*it;
        }
        // A clock that cannot be restored (events that are not a list, a
        // broken date) fails the rebuild: a session whose clock cannot run is
        // not brought back.
        bool clockBroken = false;
        if (clockMap) {
            try {
                workoutClock_->endTimer();
                workoutClock_->resumeTimerFrom(*clockMap);
                printSessionLine(QStringLiteral("Timer resumed from partial session"));
            } catch (...) {
                printSessionLine(QStringLiteral("Error resuming timer: ") + errorText());
                clockBroken = true;
            }
        }

        std::shared_ptr<WorkoutSessionItem> record;
        if (sessionMap) {
            const auto id = sessionMap->find("identifier");
            if (id != sessionMap->end() && id->is_string()) {
                try {
                    const QString identifier = QString::fromStdString(id->get<std::string>());
                    record = std::make_shared<WorkoutSessionItem>(*sessionMap, identifier);
                    printSessionLine(QStringLiteral("Workout session item reconstructed: ") + identifier);
                } catch (...) {
                    printSessionLine(QStringLiteral("Error reconstructing workout session item: ") + errorText());
                }
            }
        }

        std::shared_ptr<Workout> workout;
        if (auto it = map.find("current_workout"); map.is_object() && it != map.end() && it->is_object()) {
            try {
                workout = Workout::create(services_.exerciseService, services_.userService, *it);
            } catch (...) {
                printSessionLine(QStringLiteral("Error reconstructing current workout: ") + errorText());
            }
        }
        // Only a workout that comes back with its session takes its place
        // in the plan.
        if (workout && record && !clockBroken) {
            try {
                attachRecoveredWorkout(workout, record);
                printSessionLine(QStringLiteral("Current workout reconstructed: ") + workout->name.value_or(QString()));
            } catch (...) {
                printSessionLine(QStringLiteral("Error reconstructing current workout: ") + errorText());
            }
        }

        if (!record || !workout || clockBroken || isClosed()) {
            printSessionLine(
                QStringLiteral("Failed to reconstruct workout session - missing workoutSessionItem or currentWorkout"));
            // The clock restarted above belongs to no session.
            workoutClock_->endTimer();
            co_await deletePartialWorkoutSessionFile();
            if (alive) endAllLiveActivities();
            co_return false;
        }

        WorkoutSessionActive next;
        next.workout = workout;
        next.workoutSessionItem = record;
        next.hasLoggedAnySet = workout->hasLoggedAnySet();
        forgetItemTexts();
        safeEmit(std::move(next));
        if (snapshotWriter_) snapshotWriter_->open(storedUnder);
        // Like a started session, a recovered one keeps the screen awake.
        if (services_.wakeLock) startDetached(services_.wakeLock->enable(), "WakeLock.enable");
        startDetached(sendWatchObject(), "sendWatchObject");
        startDetached(startLiveActivity(), "startLiveActivity");
        printSessionLine(QStringLiteral("Workout session successfully recovered from partial state"));
        co_return true;
    } catch (...) {
        if (!alive) co_return false;
        printSessionLine(QStringLiteral("Critical error in loadFromConfig: ") + errorText());
        workoutClock_->endTimer();
    }
    try {
        co_await deleteSnapshot(true);
    } catch (...) {
        if (alive) printSessionLine(QStringLiteral("Error cleaning up after loadFromConfig failure: ") + errorText());
    }
    if (alive) endAllLiveActivities();
    co_return false;
}

void WorkoutSessionCubit::attachRecoveredWorkout(const std::shared_ptr<Workout> &workout,
                                                 const std::shared_ptr<WorkoutSessionItem> &record) {
    auto *plans = services_.workoutPlanService;
    if (!plans) return;
    if (!plans->workoutPlan() && record && record->workoutPlanId) {
        plans->loadCurrentWorkoutPlan(*record->workoutPlanId);
        printSessionLine(QStringLiteral("Force loaded workout plan for session recovery"));
    }
    if (const auto plan = plans->workoutPlan()) {
        // The temporary workout is replaced only by itself; any other workout
        // goes to its slot of the schedule and the temporary one stays.
        const auto &temporary = plan->temporaryWorkout;
        if (temporary && temporary->workoutId && temporary->workoutId == workout->workoutId) {
            plan->temporaryWorkout = workout;
        } else if (workout->workoutId) {
            plan->setWorkout(workout, *workout->workoutId);
        }
    }
    plans->notifyListeners();
}

// --- Finishing: built in workout_session_cubit_finish.cpp. ---

}  // namespace korvella
