#include "services/gamification/gamification_service.h"

#include "core/clock.h"
#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "domain/gamification/rank_thresholds.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "platform/device/shared_prefs.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/gamification/gamification_migration_service.h"
#include "services/user/user_service.h"

#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace {

QDateTime localMidnight(const QDateTime &t) {
    return QDateTime(t.toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
}

void addDayCount(std::vector<std::pair<QDateTime, int>> &entries, const QDateTime &day, int amount) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto &e) { return e.first == day; });
    if (it != entries.end()) {
        it->second += amount;
    } else {
        entries.emplace_back(day, amount);
    }
}

QString rankName(UserRank rank) { return QString::fromLatin1(toString(rank).data(), qsizetype(toString(rank).size())); }

}  // namespace

GamificationService::GamificationService(UserService &users, AnalyticsServiceProtocol &analytics, SharedPrefs &prefs,
                                         Options options)
    : users_(users),
      analytics_(analytics),
      prefs_(prefs),
      clock_(options.clock ? *options.clock : appClock()),
      random_(options.random) {
    // Screens that follow this service also hear of a loaded or changed user document.
    userListener_ = connect(&users_, &UserServiceProtocol::changed, this, [this] { notify(); }, Qt::DirectConnection);
    if (const auto user = users_.currentUser(); user && user->korvella) checkWeeklyReset(*user->korvella, now());
    loadQuests();
}

GamificationService::~GamificationService() { dispose(); }

void GamificationService::dispose() { disconnect(userListener_); }

void GamificationService::notify() { Q_EMIT changed(QString()); }

QDateTime GamificationService::now() const { return clock_.now().toLocalTime(); }

UserKorvella &GamificationService::record() const {
    const auto user = users_.currentUser();
    if (!user || !user->korvella) throw std::runtime_error("GamificationService: the user is not loaded");
    return *user->korvella;
}

std::shared_ptr<UserKorvella> GamificationService::currentKorvella() const {
    record();
    return users_.currentUser()->korvella;
}

UserRank GamificationService::currentRank() const { return record().currentRank(); }

// --- XP parts ---

int GamificationService::calculateWorkoutXp(const Workout &workout) const {
    const UserKorvella &r = record();
    int xp = 50 + 5 * workout.numberOfCompletedExercises() + 2 * workout.returnNumberOfLoggedTotalSets();
    const bool firstOfDay = !r.lastWorkoutDate || localMidnight(*r.lastWorkoutDate) != localMidnight(now());
    if (firstOfDay) xp += 10;
    return xp;
}

int GamificationService::calculateDurationBonus(const WorkoutSessionItem *session) {
    if (!session) return 0;
    const int minutes = std::max(0, session->workoutDuration) / 60;
    int bonus = 0;
    if (minutes <= 30) {
        bonus = 0;
    } else if (minutes <= 60) {
        bonus = minutes - 30;
    } else {
        bonus = 2 * std::min(minutes, 1000) - 90;
    }
    return std::clamp(bonus, 0, 60);
}

int GamificationService::calculateVolumeBonus(const Workout &workout) {
    const double kg = workout.returnTotalTrackedWeightVolumeKg();
    if (!(kg > 0)) return 0;
    return int(std::clamp(std::floor(kg / 500.0), 0.0, 50.0));
}

int GamificationService::calculateVarietyBonus(const Workout &workout) {
    UserKorvella &r = record();
    QStringList ids = workout.getExerciseIds();
    ids.removeDuplicates();
    int bonus = 0;
    for (const QString &id : ids) {
        if (r.addCompletedExerciseId(id)) bonus += 15;
    }
    if (ids.size() >= 5) bonus += 10;
    return bonus;
}

int GamificationService::streakBonus(int weeks) {
    switch (weeks) {
    case 52: return 1000;
    case 25: return 500;
    case 10: return 250;
    case 5: return 100;
    case 3: return 50;
    default: return weeks <= 0 ? 0 : 15;
    }
}

bool GamificationService::isStreakMilestone(int weeks) {
    return weeks == 3 || weeks == 5 || weeks == 10 || weeks == 25 || weeks == 52 || weeks == 100;
}

void GamificationService::awardXp(int amount) {
    UserKorvella &r = record();
    r.totalXp += amount;
    r.weeklyXp += amount;
    addDayCount(r.weeklyXpHistory, mondayOf(now()), amount);
    std::sort(r.weeklyXpHistory.begin(), r.weeklyXpHistory.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    if (r.weeklyXpHistory.size() > std::size_t(kWeeklyXpWeeksKept)) {
        r.weeklyXpHistory.erase(r.weeklyXpHistory.begin(), r.weeklyXpHistory.end() - kWeeklyXpWeeksKept);
    }
    notify();
}

// --- Weeks and the streak ---

QDateTime GamificationService::mondayOf(const QDateTime &now) {
    const QDate today = now.toLocalTime().date();
    return QDateTime(today.addDays(-(today.dayOfWeek() - 1)), QTime(0, 0), Qt::LocalTime);
}

int GamificationService::workoutsBetween(const UserKorvella &record, const QDateTime &from, const QDateTime &to) {
    if (!record.workoutDayCounts) return 0;
    int sum = 0;
    for (const auto &[day, count] : *record.workoutDayCounts) {
        if (day >= from && day < to) sum += count;
    }
    return sum;
}

void GamificationService::checkWeeklyReset(UserKorvella &r, const QDateTime &now) {
    const QDateTime monday = mondayOf(now);
    if (r.weekStartDate && *r.weekStartDate == monday) return;
    if (r.weekStartDate) {
        const QDateTime lastMonday = monday.addDays(-7);
        const int goal = r.streakWeeklyWorkoutGoal.value_or(3);
        if (!r.workoutDayCounts) {
            // Written before the per-day counts existed: nothing to judge the
            // ended week by, so the streak stays.
        } else if (*r.weekStartDate < lastMonday || workoutsBetween(r, lastMonday, monday) < goal) {
            r.currentStreak = 0;
        }
    }
    if (!r.workoutDayCounts) r.workoutDayCounts.emplace();
    r.weekStartDate = monday;
    r.weeklyXp = 0;
    r.graceDaysUsed = 0;
}

void GamificationService::updateStreakState() {
    UserKorvella &r = record();
    const QDateTime current = now();
    checkWeeklyReset(r, current);
    const QDateTime monday = mondayOf(current);
    const int before = workoutsBetween(r, monday, monday.addDays(7));
    if (!r.workoutDayCounts) r.workoutDayCounts.emplace();
    auto &days = *r.workoutDayCounts;
    addDayCount(days, localMidnight(current), 1);
    // Only this week and the one before are ever read.
    const QDateTime keepFrom = monday.addDays(-7);
    days.erase(std::remove_if(days.begin(), days.end(), [&](const auto &e) { return e.first < keepFrom; }), days.end());
    if (before + 1 == r.streakWeeklyWorkoutGoal.value_or(3)) {
        r.currentStreak += 1;
        r.longestStreak = std::max(r.longestStreak, r.currentStreak);
    }
}

// --- One finished workout ---

QCoro::Task<GamificationResult> GamificationService::processWorkoutCompletion(std::shared_ptr<Workout> workout,
                                                                              std::shared_ptr<WorkoutSessionItem> session) {
    QPointer<GamificationService> self(this);
    std::optional<Completer<bool>> previous = lastCall_;
    Completer<bool> mine;
    lastCall_ = mine;
    const std::uint64_t number = ++calls_;
    if (previous) {
        co_await previous->future();
        if (!self) throw std::runtime_error("GamificationService: closed");
    }
    std::exception_ptr error;
    GamificationResult result;
    try {
        result = co_await processOne(std::move(workout), std::move(session));
    } catch (...) {
        error = std::current_exception();
    }
    if (self && calls_ == number) lastCall_.reset();
    mine.complete(true);
    if (error) std::rethrow_exception(error);
    co_return result;
}

GamificationResult GamificationService::resultFromRecord() const {
    const UserKorvella &r = record();
    GamificationResult result;
    result.totalXp = r.totalXp;
    result.previousRank = r.currentRank();
    result.newRank = r.currentRank();
    result.streakWeeks = r.currentStreak;
    result.rankProgress = r.rankProgress();
    result.xpToNextRank = r.xpToNextRank();
    return result;
}

QCoro::Task<GamificationResult> GamificationService::processOne(std::shared_ptr<Workout> workout,
                                                                std::shared_ptr<WorkoutSessionItem> session) {
    QPointer<GamificationService> self(this);
    if (!workout) throw std::invalid_argument("GamificationService: no workout");
    std::optional<QString> sessionId;
    if (session && session->sessionId && !session->sessionId->isEmpty()) sessionId = *session->sessionId;
    UserKorvella &r = record();
    if (sessionId && std::find(r.processedSessionIds.begin(), r.processedSessionIds.end(), *sessionId) !=
                         r.processedSessionIds.end()) {
        if (latest_ && latestSessionId_ == sessionId) co_return copied(*latest_);
        co_return resultFromRecord();
    }

    // 1. Before.
    const UserRank previousRank = r.currentRank();
    const int streakBefore = r.currentStreak;
    const long long xpBefore = r.totalXp;
    const int workoutsBefore = r.totalWorkouts;
    const BadgeIdSet unlockedBefore = r.unlockedBadgeIds;
    // 2-6. The parts.
    const int workoutXp = calculateWorkoutXp(*workout);
    const int recordXp = 25 * workout->getTotalNumberOfPersonalRecords();
    const int durationXp = calculateDurationBonus(session.get());
    const int volumeXp = calculateVolumeBonus(*workout);
    const int varietyXp = calculateVarietyBonus(*workout);
    // 7-8. The streak.
    updateStreakState();
    const int streak = r.currentStreak;
    const int streakXp = streakBonus(streak);
    // 9. Award.
    awardXp(workoutXp);
    if (recordXp > 0) awardXp(recordXp);
    if (streakXp != 0) awardXp(streakXp);
    if (durationXp > 0) awardXp(durationXp);
    if (volumeXp > 0) awardXp(volumeXp);
    if (varietyXp > 0) awardXp(varietyXp);
    // 10.
    r.lastWorkoutDate = now();
    r.totalWorkouts += 1;
    if (sessionId) {
        r.processedSessionIds.push_back(*sessionId);
        if (r.processedSessionIds.size() > std::size_t(kProcessedSessionsKept)) {
            r.processedSessionIds.erase(r.processedSessionIds.begin(),
                                        r.processedSessionIds.end() - kProcessedSessionsKept);
        }
    }
    // 11. Quests.
    updateQuestProgress(*workout);
    // 12. Rank and milestone.
    const UserRank newRank = r.currentRank();
    const bool milestone = isStreakMilestone(streak) && streakBefore < streak;
    // 13. Badges.
    const BadgeProgress progress{streakBefore, streak, workoutsBefore, r.totalWorkouts, xpBefore, r.totalXp};
    const std::vector<NewlyUnlockedBadge> badges = calculateNewlyUnlockedBadges(progress, unlockedBefore, session.get());
    for (const auto &b : badges) r.addUnlockedBadgeId(b.id);
    const std::shared_ptr<KorvellaUser> holder = users_.currentUser();
    // 14. Save.
    co_await users_.saveUserInDatabaseAsync();
    if (!self) throw std::runtime_error("GamificationService: closed");
    // 15. Events and result; the record is the one held before the save.
    UserKorvella &after = *holder->korvella;
    GamificationResult result;
    result.baseXp = workoutXp;
    result.personalRecordXp = recordXp;
    result.streakXp = streakXp;
    result.durationXp = durationXp;
    result.volumeXp = volumeXp;
    result.varietyXp = varietyXp;
    result.xpGained = workoutXp + recordXp + streakXp + durationXp + volumeXp + varietyXp;
    result.totalXp = after.totalXp;
    result.previousRank = previousRank;
    result.newRank = newRank;
    result.rankedUp = previousRank != newRank;
    result.streakWeeks = after.currentStreak;
    result.streakMilestoneReached = milestone;
    result.rankProgress = after.rankProgress();
    result.xpToNextRank = after.xpToNextRank();
    result.newlyUnlockedBadges = badges;

    Json earned{{"amount", result.xpGained}, {"source", "workoutCompletion"}, {"total_xp", result.totalXp}};
    analytics_.logCustomEventWithParameters(KVAnalyticsEvent::gamification_xp_earned, earned);
    if (result.rankedUp) {
        Json ranked{{"old_rank", rankName(previousRank).toStdString()}, {"new_rank", rankName(newRank).toStdString()}};
        analytics_.logCustomEventWithParameters(KVAnalyticsEvent::gamification_rank_up, ranked);
    }
    if (milestone) {
        Json weeks{{"weeks", streak}, {"xp_bonus", streakXp}};
        analytics_.logCustomEventWithParameters(KVAnalyticsEvent::gamification_streak_milestone, weeks);
    }
    latest_ = result;
    latestSessionId_ = sessionId;
    notify();
    co_return result;
}

// --- Quests ---

void GamificationService::loadQuests() {
    try {
        if (const auto text = prefs_.getString(questsKey)) {
            std::string error;
            const auto json = parseJson(text->toStdString(), &error);
            if (!json) throw std::runtime_error("the stored quests are not JSON: " + error);
            quests_ = UserQuests::fromJson(*json);
        }
        checkAndGenerateQuests();
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("Error loading quests: ") + describeCurrentException(),
                            EKorvellaLoggerLevels::error);
        quests_ = UserQuests();
    }
    notify();
}

void GamificationService::checkAndGenerateQuests() {
    const QDateTime current = now();
    if (!quests_.lastDailyReset || localMidnight(*quests_.lastDailyReset) != localMidnight(current)) {
        quests_.dailyQuests = QuestCatalog::generateDailyQuests(random_);
        quests_.lastDailyReset = current;
    }
    if (!quests_.lastWeeklyReset || localMidnight(*quests_.lastWeeklyReset) < mondayOf(current)) {
        quests_.weeklyQuests = QuestCatalog::generateWeeklyQuests(random_);
        quests_.lastWeeklyReset = current;
    }
    saveQuests();
}

void GamificationService::saveQuests() {
    try {
        prefs_.setString(questsKey, QString::fromStdString(jsonText(quests_.toJson())));
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("Error saving quests: ") + describeCurrentException(),
                            EKorvellaLoggerLevels::error);
    }
}

void GamificationService::updateQuestProgress(const Workout &workout) {
    const QDateTime current = now();
    const auto advance = [&](Quest &q) {
        if (q.progress >= q.targetValue || current > q.expiresAt) return;
        switch (q.target) {
        case QuestTarget::workoutsCompleted: q.progress += 1; break;
        case QuestTarget::prsSet: {
            int records = 0;
            for (const auto &item : workout.workoutItems()) records += item->getNumberOfPersonalRecords();
            q.progress += records;
            break;
        }
        case QuestTarget::specificMuscle:
            if (q.targetMuscle && workout.returnTargetMuscleString().toLower().contains(q.targetMuscle->toLower())) {
                q.progress += 1;
            }
            break;
        case QuestTarget::setsLogged: q.progress += workout.returnNumberOfLoggedTotalSets(); break;
        case QuestTarget::exercisesCompleted: q.progress += workout.numberOfCompletedExercises(); break;
        case QuestTarget::streakMaintained: break;
        }
    };
    for (Quest &q : quests_.dailyQuests) advance(q);
    for (Quest &q : quests_.weeklyQuests) advance(q);
    saveQuests();
    notify();
}

// --- The award and the rank tools ---

QCoro::Task<void> GamificationService::checkAndRunMigration(ExerciseLogServiceProtocol &exerciseLogService) {
    if (migrationChecked_) co_return;
    if (!historyCompleteForAward(users_, exerciseLogService)) co_return;
    migrationChecked_ = true;
    QPointer<GamificationService> self(this);
    try {
        GamificationMigrationService migration(users_, exerciseLogService, prefs_, clock_);
        if (!migration.needsMigration()) co_return;
        const MigrationResult result = co_await migration.applyMigration();
        if (!self) co_return;
        pending_ = result;
        Json parameters{{"xp_awarded", result.xpAwarded},
                        {"workouts_recognized", result.workoutsRecognized},
                        {"rank", rankName(result.newRank).toStdString()},
                        {"badges_unlocked", int(result.unlockedBadgeIds.size())},
                        {"longest_streak", result.longestStreak}};
        analytics_.logCustomEventWithParameters(KVAnalyticsEvent::gamification_migration_completed, parameters);
        notify();
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("Gamification migration error: ") + describeCurrentException(),
                            EKorvellaLoggerLevels::error);
    }
}

void GamificationService::clearPendingMigrationResult() {
    pending_.reset();
    notify();
}

QCoro::Task<void> GamificationService::resetRanking() {
    QPointer<GamificationService> self(this);
    UserKorvella &r = record();
    const std::optional<int> goal = r.streakWeeklyWorkoutGoal;
    r.currentStreak = 0;
    r.longestStreak = 0;
    r.totalXp = 0;
    r.graceDaysUsed = 0;
    r.weeklyXp = 0;
    r.totalWorkouts = 0;
    r.lastWorkoutDate.reset();
    r.weekStartDate.reset();
    r.completedExerciseIds.clear();
    r.unlockedBadgeIds.clear();
    r.streakCountHistory.clear();
    r.workoutDayCounts.emplace();
    r.weeklyXpHistory.clear();
    r.streakWeeklyWorkoutGoal = goal;
    co_await users_.saveUserInDatabaseAsync();
    if (!self) co_return;
    notify();
}

}  // namespace korvella
