#pragma once

// What every coach tool has in common: the shape of its result map, the one
// catch-all that turns a failure into an error result, the error of a
// service this build does not have, and the records the exercise tools share.

#include "core/json.h"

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

// A capability that this build does not have (its service is not
// registered). Its text is "<capability> is not available in this build".
class ServiceUnavailable : public std::runtime_error {
public:
    // `capability` as it starts the sentence: "the nutrition service".
    explicit ServiceUnavailable(const QString &capability);
};

// Throws ServiceUnavailable when `service` is null; the service otherwise.
template <typename T>
T &requireService(T *service, const QString &capability) {
    if (!service) throw ServiceUnavailable(capability);
    return *service;
}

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
