// The exercise service's custom exercises: building, merging, loading,
// saving and deleting them.

#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "core/async.h"
#include "core/json_write.h"
#include "core/log_bounds.h"
#include "core/korvella_logger.h"
#include "services/database/data_service_protocol.h"
#include "services/workout_plan/exercise_service.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

namespace korvella {

namespace {

// A debug line naming the exercise; its map carries the owner's id and
// texts, so only its size is said.
void logExercise(const QString &prefix, const ExerciseItem &exercise) {
    KorvellaLogger::log(prefix + recordForLog(exercise.id, exercise.dictionaryObject()), EKorvellaLoggerLevels::verbose);
}

ExerciseItemList firstOfEachId(const ExerciseItemList &list) {
    ExerciseItemList out;
    QSet<QString> seen;
    for (const auto &item : list) {
        if (seen.contains(item->id)) continue;
        seen.insert(item->id);
        out.push_back(item);
    }
    return out;
}

ExerciseItemList mutableCopies(const std::vector<std::shared_ptr<const ExerciseItem>> &loaded) {
    ExerciseItemList out;
    out.reserve(loaded.size());
    for (const auto &item : loaded) {
        if (item) out.push_back(std::make_shared<ExerciseItem>(*item));
    }
    return out;
}

}  // namespace

MutableExerciseItemPtr ExerciseService::createCustomExerciseFrom(
    const QString &identifier, const QDateTime &dateAdded, const QString &description, const QString &counterTypeName,
    const QString &equipment, const QString &name, const QString &primaryTargetMuscle,
    const QStringList &secondaryTargetMuscles, const std::optional<QString> &userId,
    const QStringList &instructionsArray) {
    // The record reads "date_added" only as a stored text; the date handed in
    // is not one, so the first save stamps the exercise with its own time.
    Q_UNUSED(dateAdded);
    Json secondary = Json::array();
    for (const QString &muscle : secondaryTargetMuscles) secondary.push_back(muscle.toStdString());
    Json instructions = Json::array();
    for (const QString &step : instructionsArray) instructions.push_back(step.toStdString());
    Json map = Json::object();
    map["name"] = name.toStdString();
    map["id"] = identifier.toStdString();
    map["primary_target_muscle"] = primaryTargetMuscle.toStdString();
    map["secondary_target_muscles"] = std::move(secondary);
    map["user_id"] = userId ? Json(userId->toStdString()) : Json();
    map["exercise_counter_type"] = counterTypeName.toStdString();
    map["description"] = description.toStdString();
    map["mainEquipment"] = "custom_exercise";
    map["otherEquipment"] = Json::array({equipment.toStdString()});
    map["instructionsArray"] = std::move(instructions);
    return std::make_shared<ExerciseItem>(map, identifier);
}

void ExerciseService::setCustomExerciseItemsArray(ExerciseItemList exercises) {
    ExerciseItemList custom;
    custom.reserve(exercises.size());
    for (auto &item : exercises) {
        if (item && !item->name.isEmpty()) custom.push_back(std::move(item));
    }
    customExerciseItemsArray_ = std::move(custom);
    ExerciseItemList combined = exerciseItemsArray_;
    combined.insert(combined.end(), customExerciseItemsArray_.begin(), customExerciseItemsArray_.end());
    combined = firstOfEachId(combined);
    std::stable_sort(combined.begin(), combined.end(), [](const auto &a, const auto &b) {
        return QString::compare(a->name, b->name, Qt::CaseSensitive) < 0;
    });
    replaceCombined(std::move(combined));
    notify();
}

void ExerciseService::setCustomExercises(ExerciseItemList exercises) {
    for (const auto &item : exercises) {
        if (item) logExercise(QStringLiteral("customExercise "), *item);
    }
    ExerciseItemList merged = customExerciseItemsArray_;
    merged.insert(merged.end(), exercises.begin(), exercises.end());
    setCustomExerciseItemsArray(std::move(merged));
    setCustomExerciseItemsArray(firstOfEachId(customExerciseItemsArray_));
    std::stable_sort(customExerciseItemsArray_.begin(), customExerciseItemsArray_.end(),
                     [](const auto &a, const auto &b) {
                         return a->dateCreated.toMSecsSinceEpoch() < b->dateCreated.toMSecsSinceEpoch();
                     });
    ++revision_;
    notify();
}

void ExerciseService::saveCustomExercise(MutableExerciseItemPtr exercise) {
    if (!exercise) return;
    logExercise(QStringLiteral("saveCustomExercise "), *exercise);
    ExerciseItemList custom = customExerciseItemsArray_;
    const auto held = std::find_if(custom.begin(), custom.end(), [&](const auto &c) { return c->id == exercise->id; });
    if (held != custom.end()) {
        *held = exercise;
    } else {
        custom.push_back(exercise);
    }
    ExerciseItemList combined = exerciseItemsArray_;
    const auto first = std::find_if(combined.begin(), combined.end(), [&](const auto &c) { return c->id == exercise->id; });
    if (first != combined.end()) combined.erase(first);
    replaceCombined(std::move(combined));
    setCustomExerciseItemsArray(std::move(custom));

    runDetached(dataService_.saveCustomExerciseLocally(exercise));
    if (const auto uid = userService_.currentUserId()) {
        runDetached(dataService_.saveCustomExerciseInRealtimeDatabase(exercise, *uid));
    }
    notify();
}

void ExerciseService::deleteCustomExercise(MutableExerciseItemPtr exercise) {
    if (!exercise) return;
    const QString id = exercise->id;
    ExerciseItemList combined = exerciseItemsArray_;
    std::erase_if(combined, [&](const auto &c) { return c->id == id; });
    replaceCombined(std::move(combined));
    ExerciseItemList custom = customExerciseItemsArray_;
    std::erase_if(custom, [&](const auto &c) { return c->id == id; });
    setCustomExerciseItemsArray(std::move(custom));

    runDetached(dataService_.deleteCustomExerciseFromLocal(exercise));
    if (const auto uid = userService_.currentUserId()) {
        runDetached(dataService_.deleteCustomExercise(exercise, *uid));
    }
    notify();
}

// --- Loading ---

void ExerciseService::userDataLoadedFromLocalListener() {
    if (hasLoadedLocalCustomExercises_) return;
    hasLoadedLocalCustomExercises_ = true;
    QPointer<ExerciseService> self(this);
    runDetached([self]() -> QCoro::Task<void> {
        if (self) co_await self->localCustomExercisesDataLoad();
    }, QStringLiteral("ExerciseService.localCustomExercisesDataLoad"));
}

void ExerciseService::userDataLoadedFromServerListener() {
    if (hasLoadedServerCustomExercises_ || !userService_.currentUserId()) return;
    hasLoadedServerCustomExercises_ = true;
    QPointer<ExerciseService> self(this);
    runDetached([self]() -> QCoro::Task<void> {
        if (self) co_await self->customExercisesDataLoad();
    }, QStringLiteral("ExerciseService.customExercisesDataLoad"));
}

QCoro::Task<void> ExerciseService::localCustomExercisesDataLoad() {
    QPointer<ExerciseService> self(this);
    const std::uint64_t account = accountGeneration_;
    DataServiceProtocol &data = dataService_;
    std::vector<std::shared_ptr<const ExerciseItem>> loaded;
    try {
        loaded = co_await data.loadCustomExercisesLocally();
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("ExerciseService.localCustomExercisesDataLoad failed"),
                            EKorvellaLoggerLevels::warning, describeCurrentException());
        if (self && account == accountGeneration_) hasLoadedLocalCustomExercises_ = false;
        co_return;
    }
    if (!self || account != accountGeneration_) co_return;
    setCustomExercises(mutableCopies(loaded));
}

QCoro::Task<void> ExerciseService::customExercisesDataLoad() {
    QPointer<ExerciseService> self(this);
    const std::uint64_t account = accountGeneration_;
    const auto uid = cachedUser_ && cachedUser_->userId ? cachedUser_->userId : userService_.currentUserId();
    if (!uid) {
        hasLoadedServerCustomExercises_ = false;
        co_return;
    }
    DataServiceProtocol &data = dataService_;
    std::vector<std::shared_ptr<const ExerciseItem>> loaded;
    try {
        loaded = co_await data.loadCustomExercisesFromRealtimeDatabase(*uid);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("ExerciseService.customExercisesDataLoad failed"),
                            EKorvellaLoggerLevels::warning, describeCurrentException());
        if (self && account == accountGeneration_) hasLoadedServerCustomExercises_ = false;
        co_return;
    }
    if (!self || account != accountGeneration_) co_return;
    setCustomExercises(mutableCopies(loaded));
}

}  // namespace korvella
