// Workouts made without generating exercises: the empty workout a user
// fills by hand, the frame of a manually entered session, and the rebuilt
// workout of a logged session.

#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/protocols/workout_item.h"
#include "domain/workout_plan/workout.h"
#include "core/clock.h"
#include "core/extensions.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"

#include <algorithm>

namespace korvella {

WorkoutPtr WorkoutPlanGeneratorService::newBlankWorkout() const {
    WorkoutPtr workout = Workout::create(&exerciseService_, &userService_);
    workout->equipmentProfileId.reset();
    setShareableItemVariables(static_cast<ShareableItem &>(*workout));
    workout->workoutId = ids_.newId();
    return workout;
}

QDateTime WorkoutPlanGeneratorService::defaultReminderTime() const {
    return DateTimeExtension::set(clock_.now().toLocalTime());
}

WorkoutPtr WorkoutPlanGeneratorService::createEmptyWorkout(std::optional<QDateTime> workoutReminderTime) {
    WorkoutPtr workout = newBlankWorkout();
    workout->workoutReminderTime = workoutReminderTime ? *workoutReminderTime : defaultReminderTime();
    workout->reminderActivated = true;
    workout->name = Translations().custom_workout();
    return workout;
}

WorkoutPtr WorkoutPlanGeneratorService::createEmptyWorkout() { return createEmptyWorkout(std::nullopt); }

WorkoutPtr WorkoutPlanGeneratorService::createManualWorkout() {
    WorkoutPtr workout = newBlankWorkout();
    workout->reminderActivated = false;
    workout->workoutReminderTime = clock_.now().toLocalTime();
    workout->name = Translations().manual_workout();
    return workout;
}

WorkoutPtr WorkoutPlanGeneratorService::createMockWorkoutFromSession(const WorkoutSessionItem &session) {
    WorkoutPtr workout = createManualWorkout();
    workout->name = session.workoutName;

    // The session's logs, newest first; a log without a time stamp counts as
    // the session's start (or now, when the session has none).
    const qint64 fallback = (session.startTime ? *session.startTime : clock_.now()).toMSecsSinceEpoch();
    struct Entry {
        qint64 time;
        AdvancedExerciseLogItemPtr log;
    };
    std::vector<Entry> entries;
    const auto logs = session.sessionId ? exerciseLogService_.logsOfSession(*session.sessionId)
                                        : ExerciseLogServiceProtocol::LogList();
    for (const auto &log : logs) {
        if (!log->workoutItem) {
            KorvellaLogger::log(QStringLiteral("createMockWorkoutFromSession: log %1 of session %2 holds no "
                                               "workout item; it is left out")
                                    .arg(log->id.value_or(QString()), *session.sessionId),
                                EKorvellaLoggerLevels::warning);
            continue;
        }
        const qint64 time = log->timeStamp && log->timeStamp->isValid() ? log->timeStamp->toMSecsSinceEpoch()
                                                                        : fallback;
        entries.push_back({time, log});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.time > b.time; });

    // Copies, so that an edit of the rebuilt workout reaches a log only
    // through the log store's save of the past workout.
    std::vector<WorkoutItemPtr> items;
    items.reserve(entries.size());
    for (const Entry &entry : entries) {
        WorkoutItemPtr copy = entry.log->workoutItem->copyKeepingIdentity();
        copy->sourceLogId = entry.log->id;
        items.push_back(std::move(copy));
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const WorkoutItemPtr &a, const WorkoutItemPtr &b) { return a->workoutOrder < b->workoutOrder; });
    workout->setWorkoutItems(std::move(items));
    workout->orderWorkoutItems();
    workout->isPastWorkout = true;
    return workout;
}

}  // namespace korvella
