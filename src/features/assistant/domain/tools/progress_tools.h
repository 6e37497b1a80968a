#pragma once

// get_achievements: the user's experience points, rank, streaks, badges and
// workout and exercise counts. Reads only and never throws: a failure is an
// error result.

#include "core/json.h"

#include <qcoro/qcorotask.h>

namespace korvella {

class ExerciseLogServiceProtocol;
class GamificationServiceProtocol;
class UserServiceProtocol;

class GetAchievementsTool {
public:
    GetAchievementsTool() = delete;
    static QCoro::Task<Json> execute(ExerciseLogServiceProtocol &exerciseLogs, GamificationServiceProtocol &gamification,
                                     UserServiceProtocol &users);
};

}  // namespace korvella
