#pragma once

// What every coach tool has in common: the shape of its result map, the one
// catch-all that turns a failure into an error result, the error of a
// service this build does not have, and the records the exercise tools share.

#include "core/json.h"
#include "core/service_unavailable.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

namespace korvella {

class Workout;

// {"status": "success"}; the tool appends its data keys.
Json toolSuccess();
// {"status": "error", "message": message}.
Json toolError(const QString &message);

// The one catch-all of every tool: the error result for the failure in
// `error`. The message is `failurePrefix` ("Failed to save trainer notes: ")
// followed by the failure's text, except for an argument refused with a
// message of its own (ToolArgumentError::standsAlone), which is answered
// as it is.
Json toolFailure(const QString &failurePrefix, std::exception_ptr error);

// The result of the tools that build or change a workout: the result map
// (never absent) and the workout built or changed (null on failure).
struct WorkoutToolResult {
    Json result;
    std::shared_ptr<Workout> workout;
};

// The path of one of the user's settings documents, "users/{uid}/settings/
// {name}". A user id that is empty or would reach another node (it holds a
// "/") throws std::invalid_argument.
QString settingsDocumentPath(const QString &userId, const QString &name);

// A name lookup's answer: the exercise's id and its name as stored.
struct ResolvedExercise {
    QString exerciseId;
    QString exerciseName;
    bool operator==(const ResolvedExercise &) const = default;
};

// One exercise trained recently.
struct RecentExerciseRecord {
    QString exerciseId;  // may be empty
    QString exerciseName;
    QString mainEquipment;
    QStringList primaryMuscles;
    std::optional<QDateTime> date;  // the date of the exercise log holding it
    bool operator==(const RecentExerciseRecord &) const = default;
};

}  // namespace korvella
