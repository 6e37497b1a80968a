#include "features/workout_history/cubit/workout_history_cubit.h"

#include "domain/user/user_service_protocol.h"
#include "core/clock.h"
#include "core/extensions.h"
#include "core/local_time.h"
#include "core/number_formatters.h"
#include "features/workout_history/cubit/add_past_workout_entry.h"
#include "features/workout_history/cubit/history_texts.h"
#include "features/workout_history/cubit/recent_workout_card.h"
#include "features/workout_history/cubit/session_dates.h"
#include "features/workout_history/cubit/workout_history_navigator.h"
#include "l10n/translations.h"
#include "services/workout_plan/exercise_log_service.h"

#include <algorithm>
#include <functional>

namespace korvella {

WorkoutHistoryCubit::WorkoutHistoryCubit(AlertProtocol &alert, ExerciseLogService &store, UserServiceProtocol &userService,
                                         WorkoutPlanGeneratorServiceProtocol &generator,
                                         WorkoutSessionRunningProtocol &running,
                                         WorkoutHistoryNavigatorProtocol &navigator, QObject *parent)
    : Cubit(WorkoutHistoryState{.allWorkoutSessions = store.workoutSessions()}, parent),
      alert_(alert),
      store_(store),
      userService_(userService),
      generator_(generator),
      running_(running),
      navigator_(navigator),
      sessions_(new WorkoutSessionListModel(
          [this](const WorkoutSessionItemPtr &session) {
              return std::make_unique<RecentWorkoutCard>(session, generator_, navigator_, alert_);
          },
          this)) {
    storeListener_ = connect(&store_, &ExerciseLogServiceProtocol::changed, this, [this] { exerciseLogListener(); },
                             Qt::DirectConnection);
    exerciseLogListener();
    followLanguage(&WorkoutHistoryCubit::longestStreakText, &WorkoutHistoryCubit::longestStreakTextChanged);
    onLanguageChange([this] { sessions_->refreshTexts(); });
}

WorkoutHistoryCubit::~WorkoutHistoryCubit() { close(); }

void WorkoutHistoryCubit::onClose() {
    disconnect(storeListener_);
}

void WorkoutHistoryCubit::exerciseLogListener() {
    if (isClosed()) return;
    const std::shared_ptr<ExerciseLogServiceProtocol::SessionList> list = store_.workoutSessions();
    // Newest first, in place: every reader of this list sees the order. Each
    // session's instant is read once; a list already in order (as after most
    // notifications) is left as it is.
    std::vector<qint64> instants;
    instants.reserve(list->size());
    for (const auto &session : *list) {
        const QDateTime date = sessionDate(*session);
        if (!date.isValid()) break;
        instants.push_back(LocalZone::msecsSinceEpoch(date));
    }
    if (instants.size() != list->size()) {
        // Undated sessions: ordered as the date-times compare.
        std::stable_sort(list->begin(), list->end(), [](const WorkoutSessionItemPtr &a, const WorkoutSessionItemPtr &b) {
            return sessionDate(*a) > sessionDate(*b);
        });
        instants.clear();
    } else if (!std::is_sorted(instants.begin(), instants.end(), std::greater<>())) {
        std::vector<std::size_t> order(list->size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return instants[a] > instants[b]; });
        ExerciseLogServiceProtocol::SessionList sorted;
        sorted.reserve(list->size());
        std::vector<qint64> sortedInstants;
        sortedInstants.reserve(list->size());
        for (const std::size_t i : order) {
            sorted.push_back(std::move((*list)[i]));
            sortedInstants.push_back(instants[i]);
        }
        *list = std::move(sorted);
        instants = std::move(sortedInstants);
    }
    const int target = userService_.streakWeeklyWorkoutGoal().value_or(0);
    int left = store_.workoutsLeftThisWeek();
    if (left == -1) left = target;

    // The parts the state does not tell apart (the list is the same object).
    std::map<QDate, int> counts;
    if (instants.size() == list->size()) {
        for (const qint64 instant : instants) ++counts[LocalZone::localDateTime(instant).first];
    } else {
        for (const auto &session : *list) {
            const QDate day = sessionDate(*session).toLocalTime().date();
            if (day.isValid()) ++counts[day];
        }
    }
    if (counts != dayCounts_) {
        dayCounts_ = std::move(counts);
        Q_EMIT dayValuesChanged();
    }
    const int record = store_.recordKorvellaCount();
    if (record != std::exchange(recordKorvellaCount_, record)) Q_EMIT longestStreakTextChanged();
    const bool loading = store_.workoutSessionsLoading();
    if (loading != std::exchange(loading_, loading)) Q_EMIT loadingChanged();
    const bool firstWorkout = list->empty() && !loading;
    if (firstWorkout != std::exchange(showsFirstWorkoutText_, firstWorkout)) Q_EMIT showsFirstWorkoutTextChanged();
    sessions_->setSessions(*list);

    emit(WorkoutHistoryState{.currentKorvellaCount = store_.currentKorvellaCount(),
                             .workoutsLeftThisWeek = left,
                             .targetWorkoutCount = target,
                             .allWorkoutSessions = list});
}

QString WorkoutHistoryCubit::weekCountTextOf(const WorkoutHistoryState &s) {
    return historyCountText(&AppLocalizations::week_count, s.currentKorvellaCount);
}

QString WorkoutHistoryCubit::statusTextOf(const WorkoutHistoryState &s) {
    if (s.workoutsLeftThisWeek == 0) return Translations().streak_completed_description();
    return historyCountText(s.currentKorvellaCount != 0 ? &AppLocalizations::continue_streak_description_count
                                                 : &AppLocalizations::start_streak_description_count,
                     s.workoutsLeftThisWeek);
}

QString WorkoutHistoryCubit::longestStreakText() const {
    return historyCountText(&AppLocalizations::week_count, recordKorvellaCount_);
}

QVariantMap WorkoutHistoryCubit::dayValues() const {
    // From the Monday of the first drawn week to the Sunday of this one: a
    // long history hands the view a few hundred days, not every day.
    QVariantMap out;
    if (heatMapWeeks_ <= 0) return out;
    // Today as the heat map reads it.
    const QDate today = DateTimeExtension::startOfDay(appClock().now()).date();
    const QDate thisMonday = today.addDays(1 - today.dayOfWeek());
    const QDate first = thisMonday.addDays(-7LL * (heatMapWeeks_ - 1));
    const QDate last = thisMonday.addDays(6);
    for (auto it = dayCounts_.lower_bound(first); it != dayCounts_.end() && it->first <= last; ++it) {
        out.insert(it->first.toString(Qt::ISODate), it->second);
    }
    return out;
}

void WorkoutHistoryCubit::setHeatMapWeeks(int weeks) {
    weeks = std::max(0, weeks);
    if (weeks == heatMapWeeks_) return;
    heatMapWeeks_ = weeks;
    Q_EMIT heatMapWeeksChanged();
    Q_EMIT dayValuesChanged();
}

QVariantList WorkoutHistoryCubit::circleFlags(const WorkoutHistoryState &s) {
    QVariantList out;
    const int done = s.targetWorkoutCount - s.workoutsLeftThisWeek;
    for (int i = 0; i < s.targetWorkoutCount; ++i) out.append(i < done);
    return out;
}

void WorkoutHistoryCubit::openCalendar() { navigator_.openCalendar(); }

void WorkoutHistoryCubit::addPastWorkout() { openAddPastWorkoutEntry(running_, alert_, navigator_); }

}  // namespace korvella
