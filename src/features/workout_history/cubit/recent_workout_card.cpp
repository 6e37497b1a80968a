#include "features/workout_history/cubit/recent_workout_card.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "core/clock.h"
#include "core/display_helpers.h"
#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "core/relative_time.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/workout_history/cubit/session_dates.h"
#include "features/workout_history/cubit/workout_history_navigator.h"
#include "l10n/translations.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

namespace korvella {

RecentWorkoutCard::RecentWorkoutCard(std::shared_ptr<WorkoutSessionItem> session,
                                     WorkoutPlanGeneratorServiceProtocol &generator,
                                     WorkoutHistoryNavigatorProtocol &navigator, AlertProtocol &alert, QObject *parent)
    : QObject(parent), session_(std::move(session)), generator_(generator), navigator_(navigator), alert_(alert) {
    updateMockWorkout();
}

RecentWorkoutCard::~RecentWorkoutCard() = default;

bool RecentWorkoutCard::showsOptionsButton() const { return session_->source == WorkoutSessionSource::korvella; }

bool RecentWorkoutCard::showsAppleHealthMark() const {
    return session_->source == WorkoutSessionSource::apple_health;
}

void RecentWorkoutCard::updateMockWorkout() {
    // A generator that fails leaves the card with the session's own texts
    // and no counts, instead of taking the whole list down.
    try {
        mockWorkout_ = generator_.createMockWorkoutFromSession(*session_);
    } catch (const std::exception &e) {
        mockWorkout_ = nullptr;
        KorvellaLogger::log(QStringLiteral("[RecentWorkoutCard] - the session's workout could not be rebuilt: ") +
                                QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::warning);
    }
    const int records = mockWorkout_ ? mockWorkout_->getTotalNumberOfPersonalRecords() : 0;
    const int completed = mockWorkout_ ? mockWorkout_->numberOfCompletedExercises() : 0;
    const int oldRecords = std::exchange(personalRecordCount_, records);
    const int oldCompleted = std::exchange(completedExerciseCount_, completed);
    apply(buildContent(), oldRecords, oldCompleted);
}

void RecentWorkoutCard::refreshTexts() { apply(buildContent(), personalRecordCount_, completedExerciseCount_); }

RecentWorkoutCard::Content RecentWorkoutCard::buildContent() const {
    const AppLocalizations &l = Translations();
    const NumberFormatter f = integerNumberFormatter();
    Content c;
    // A session without a date reads as happening now.
    const QDateTime date = session_->startTime && session_->startTime->isValid() ? *session_->startTime : appClock().now();
    c.relativeTime = timeAgoFormat(date);
    c.workoutName = session_->workoutName.value_or(QString());
    c.durationText = secondsToHoursMinutesSecondsString(session_->workoutDuration);
    c.exercisePillText = l.exercise_count(completedExerciseCount_, f.format(static_cast<long long>(completedExerciseCount_)));
    c.recordPillText = l.record_count(personalRecordCount_, f.format(static_cast<long long>(personalRecordCount_)));
    if (mockWorkout_) {
        for (const auto &exercise : mockWorkout_->returnAllExercises()) {
            const auto item = exercise->exerciseItem();
            c.exerciseLines.append(item ? item->name : exercise->exerciseName);
        }
    }
    return c;
}

void RecentWorkoutCard::apply(Content next, int oldRecords, int oldCompleted) {
    Content before = std::exchange(content_, std::move(next));
    if (before.relativeTime != content_.relativeTime) Q_EMIT relativeTimeChanged();
    if (before.workoutName != content_.workoutName) Q_EMIT workoutNameChanged();
    if (before.durationText != content_.durationText) Q_EMIT durationTextChanged();
    if (before.exercisePillText != content_.exercisePillText) Q_EMIT exercisePillTextChanged();
    if (before.recordPillText != content_.recordPillText) Q_EMIT recordPillTextChanged();
    if (before.exerciseLines != content_.exerciseLines) Q_EMIT exerciseLinesChanged();
    if ((oldCompleted > 0) != showsExercisePill()) Q_EMIT showsExercisePillChanged();
    if ((oldRecords > 0) != showsRecordPill()) Q_EMIT showsRecordPillChanged();
}

void RecentWorkoutCard::tap() {
    if (session_->source == WorkoutSessionSource::apple_health) {
        const AppLocalizations &l = Translations();
        alert_.showAlert(l.apple_health_workout(), l.apple_health_workout_description());
        return;
    }
    // Without its rebuilt workout there is no summary to show.
    if (!mockWorkout_) {
        KorvellaLogger::log(QStringLiteral("[RecentWorkoutCard] - no workout to show the summary of"),
                            EKorvellaLoggerLevels::warning);
        return;
    }
    runGuarded(this, QStringLiteral("RecentWorkoutCard.openSummary"), &RecentWorkoutCard::openSummary);
}

GuardedTask RecentWorkoutCard::openSummary() {
    co_await navigator_.openSummary(session_, mockWorkout_, true);
    // Resumes only while the card is still shown.
    updateMockWorkout();
}

void RecentWorkoutCard::openOptions() {
    if (!showsOptionsButton()) return;
    navigator_.openRecentWorkoutOptions(session_);
}

}  // namespace korvella
