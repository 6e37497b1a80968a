#pragma once

// get_todays_plan tells which workout the active plan has up next and what
// it holds; reschedule_workout checks a request to move one weekday's
// workouts to another and answers with a suggestion the user carries out in
// the plan settings. Neither changes the plan; neither throws: a failure is
// an error result.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

namespace korvella {

class ToolArguments;
class WorkoutPlanServiceProtocol;

class GetTodaysPlanTool {
public:
    GetTodaysPlanTool() = delete;
    static QCoro::Task<Json> execute(WorkoutPlanServiceProtocol &plans);
};

class RescheduleWorkoutTool {
public:
    RescheduleWorkoutTool() = delete;

    struct Arguments {
        QString fromDay;  // lower-cased, not trimmed; "" when absent
        QString toDay;
    };
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, WorkoutPlanServiceProtocol &plans);

    // 0 (Sunday) to 6 (Saturday) for a lower-cased English day name, else -1.
    static int dayNameToIndex(const QString &day);
};

}  // namespace korvella
