#pragma once

// calculate_progressive_overload recommends the next weight and rep target of
// one exercise from its latest logged occurrences (deload, more weight, more
// reps or keep going); detect_plateau tests whether the exercise's heaviest
// weights have stalled within a period and lists five remedies. Both read
// only; neither throws: a failure is an error result.

#include "domain/domain_enums.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QString>

#include <utility>
#include <vector>

namespace korvella {

class ExerciseLogServiceProtocol;
class ExerciseService;
class ToolArguments;

// One value per logged occurrence of an exercise, with its time stamp.
using ProgressionSeries = std::vector<std::pair<QDateTime, double>>;

class ProgressiveOverloadTool {
public:
    ProgressiveOverloadTool() = delete;

    struct Arguments {
        QString exerciseName;  // "exercise_name", else "exercise_id", else ""
    };
    static Arguments readArguments(ToolArguments &arguments);

    // `exerciseLogs` must be the registered log store (it answers the series).
    static QCoro::Task<Json> execute(Json arguments, const ExerciseLogServiceProtocol &exerciseLogs,
                                     const ExerciseService &exercises, UnitSystem unitSystem);

    // The recommendation from the two series (oldest first).
    static Json recommend(const ProgressionSeries &weights, const ProgressionSeries &reps, UnitSystem unitSystem);
};

class DetectPlateauTool {
public:
    DetectPlateauTool() = delete;

    struct Arguments {
        QString exerciseName;
        long long periodDays = 30;  // within +-36,500
    };
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, const ExerciseLogServiceProtocol &exerciseLogs,
                                     const ExerciseService &exercises, UnitSystem unitSystem);
};

// The exercise's best value of `field` per logged occurrence, in the order
// of their time stamps (stable): the store holds logs in load order, and a
// merge or a past workout added later appends. Each date is the best set's
// stamp as a UTC date-time (the same instant); sets without a valid stamp
// are left out. Weight and repetitions are read from the store's index of
// the exercise as numbers.
ProgressionSeries progressionSeries(const ExerciseLogServiceProtocol &exerciseLogs, const QString &exerciseId,
                                    SetFieldType field, UnitSystem unitSystem);

}  // namespace korvella
