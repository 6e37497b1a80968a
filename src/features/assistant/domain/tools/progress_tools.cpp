#include "features/assistant/domain/tools/progress_tools.h"

#include "app/models/gamification/user_korvella.h"
#include "app/models/user/korvella_user.h"
#include "app/models/user/user_service_protocol.h"
#include "app/models/workout_plan/exercise_log_service_protocol.h"
#include "app/models/workout_plan/workout_exercise.h"
#include "app/models/workout_plan/workout_super_set.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "utilities/services/gamification/gamification_service_protocol.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace korvella {

QCoro::Task<Json> GetAchievementsTool::execute(ExerciseLogServiceProtocol &exerciseLogs,
                                               GamificationServiceProtocol &gamification, UserServiceProtocol &users) {
    try {
        const auto user = users.currentUser();
        if (!user || !user->korvella) throw std::runtime_error("the streak record is not loaded");
        const UserKorvella &record = *user->korvella;
        const UserRank rank = gamification.currentRank();

        // Distinct exercises over every stored log, superset members each.
        QSet<QString> exerciseIds;
        for (const auto &log : *exerciseLogs.advancedExerciseLogs()) {
            if (!log || !log->workoutItem) continue;
            if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(log->workoutItem.get())) {
                exerciseIds.insert(exercise->exerciseId);
            } else if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(log->workoutItem.get())) {
                for (const auto &member : superSet->exercises) {
                    if (member) exerciseIds.insert(member->exerciseId);
                }
            }
        }
        const long long sessions = qsizetype(exerciseLogs.workoutSessions()->size());

        Json badges = Json::array();
        for (const QString &badge : record.unlockedBadgeIds) badges.push_back(badge.toStdString());
        Json result = toolSuccess();
        result["total_xp"] = record.totalXp;
        result["weekly_xp"] = record.weeklyXp;
        result["rank"] = std::string(toString(rank));
        result["rank_progress"] = record.rankProgress();
        result["xp_to_next_rank"] = record.xpToNextRank();
        result["current_streak"] = record.currentStreak;
        result["longest_streak"] = record.longestStreak;
        result["total_workouts"] = std::max<long long>(record.totalWorkouts, sessions);
        const std::size_t badgeCount = badges.size();
        result["unlocked_badges"] = std::move(badges);
        result["badge_count"] = badgeCount;
        result["unique_exercises"] =
            std::max<long long>(qsizetype(record.completedExerciseIds.size()), exerciseIds.size());
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to get achievements: "), std::current_exception());
    }
}

}  // namespace korvella
