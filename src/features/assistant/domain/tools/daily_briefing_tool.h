#pragma once

// generate_daily_briefing gathers what the coach's morning briefing talks
// about in one map: today's planned workout, recent training, yesterday's
// eating, the weight trend, the streak, calorie adherence, training volume,
// the time of day, highlights of the coach's memory, body-tracking
// reminders, diet compliance and what comes next. Each step is best-effort:
// a step that fails, or whose service this build lacks, leaves its keys out.
// Reads only.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>

#include <optional>

namespace korvella {

class BodyTrackingServiceProtocol;
class ExerciseLogServiceProtocol;
class GamificationServiceProtocol;
class NutritionServiceProtocol;
class UserServiceProtocol;
class WorkoutPlanServiceProtocol;

class DailyBriefingTool {
public:
    DailyBriefingTool() = delete;

    // `gamification`, `nutrition` and `body` may be null (not in this build).
    // `memory` is the memory map the chat session loaded, or none.
    static QCoro::Task<Json> execute(ExerciseLogServiceProtocol &exerciseLogs,
                                     GamificationServiceProtocol *gamification, NutritionServiceProtocol *nutrition,
                                     std::optional<Json> memory, UserServiceProtocol &users,
                                     WorkoutPlanServiceProtocol &plans, BodyTrackingServiceProtocol *body);

    // The memory highlights of `memory` at `now`: active and stale injuries,
    // the last mood entry and the last two milestones; none when it holds
    // none of them. Any map is read; nothing throws.
    static std::optional<Json> memoryHighlights(const Json &memory, const QDateTime &now) noexcept;
};

}  // namespace korvella
