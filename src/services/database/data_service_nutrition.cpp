// Food day logs, custom foods, custom exercises and equipment profiles.
#include "services/database/data_service.h"

#include "domain/nutrition/food.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "core/async.h"
#include "core/helper_functions.h"
#include "core/korvella_logger.h"
#include "services/database/data_service_support.h"

#include <functional>

namespace korvella {

using dataservice::checkedKey;
using dataservice::documentsByPath;
using dataservice::forEachDocument;
using dataservice::lcStorage;
using dataservice::loadAll;
using dataservice::saveEach;
using dataservice::userCollection;

namespace {

const QString dayLogsNode = QStringLiteral("nutrition_day_logs");
const QString &customFoods = dataservice::customFoodsNode;
const QString &customExercises = dataservice::customExercisesNode;
const QString &equipmentProfiles = dataservice::equipmentProfilesNode;

// A cloud write or delete that nobody waits for: it finishes on its own, and
// a failure goes to the developer log (a failed write's record stays on the
// list of owed uploads, see DataService::writeOwed).
QCoro::Task<void> unawaited(QString operation, QCoro::Task<void> write) {
    try {
        co_await std::move(write);
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.%1] %2").arg(operation, describeCurrentException()),
                            EKorvellaLoggerLevels::warning);
    }
}

void startUnawaited(const QString &operation, QCoro::Task<void> write) {
    runDetached(unawaited(operation, std::move(write)));
}

std::vector<std::shared_ptr<NutritionDayLogItem>> daysWithEntries(
    const std::vector<std::shared_ptr<NutritionDayLogItem>> &dayLogs) {
    std::vector<std::shared_ptr<NutritionDayLogItem>> kept;
    for (const auto &day : dayLogs) {
        if (day && !day->hasNoLogs()) kept.push_back(day);
    }
    return kept;
}

// A stored custom food: the food's local map form followed by "date_created",
// so that the list of custom foods keeps its newest-first order after a
// load. Readers of the plain local map form ignore the extra key.
Json customFoodDocument(const Food &food) {
    Json map = food.toJson();
    if (food.dateCreated.isValid()) map["date_created"] = food.dateCreated.storedText().toStdString();
    return map;
}

// Reads that form, and the plain local map form written before it (the food
// then counts as made at its reading). A creation date that is not in the
// stored-date form is ignored, never a reason to lose the food.
FoodPtr customFoodFrom(const Json &map) {
    FoodPtr food = Food::fromLocalDictionary(map);
    const Json &created = jsonAt(map, "date_created");
    if (created.is_string()) {
        if (auto date = StoredDateTime::fromStoredText(created.get<std::string>())) food->dateCreated = *date;
    }
    return food;
}

}  // namespace

// --- Food day logs ---

QCoro::Task<SaveReport> DataService::saveNutritionDayLogsToDatabase(
    std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs, QString uid) {
    auto days = daysWithEntries(dayLogs);
    QStringList attempted;
    for (const auto &day : days) {
        if (auto key = day ? recordKey(day->identifier) : std::nullopt) attempted.append(*key);
    }
    // Stamped here, as the sessions are: the writer captures no text (a
    // text captured by it was released once more than it was held).
    for (const auto &day : days) {
        if (day) stampForCloud(*day, uid);
    }
    SaveReport report = co_await saveEach<NutritionDayLogItem>(
        QStringLiteral("saveNutritionDayLogsToDatabase"), std::move(days),
        [](const NutritionDayLogItem &day) { return day.identifier; },
        [this](NutritionDayLogItem &day) {
            return realTimeDB_.set(recordPath(dayLogsNode, day.identifier), day.dictionaryObject());
        });
    co_await trackUploads(dayLogsNode, attempted, report.failedIds);
    co_return report;
}

QCoro::Task<SaveReport> DataService::saveNutritionDayLogsLocally(
    std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs) {
    co_return co_await saveEach<NutritionDayLogItem>(
        QStringLiteral("saveNutritionDayLogsLocally"), daysWithEntries(dayLogs),
        [](const NutritionDayLogItem &day) { return day.identifier; },
        [this](const NutritionDayLogItem &day) {
            return localDB_.writeDocument(dayLogsNode, day.identifier, day.dictionaryObject());
        });
}

QCoro::Task<std::vector<std::shared_ptr<NutritionDayLogItem>>> DataService::loadNutritionDayLogsFromDatabase(
    QString uid) {
    std::vector<std::shared_ptr<NutritionDayLogItem>> days;
    bool exists = false;
    co_await dataservice::streamOwned(realTimeDB_, dayLogsNode, uid, [&](const QString &id, const Json &map) {
        exists = true;
        days.push_back(std::make_shared<NutritionDayLogItem>(map, id));
    });
    KorvellaLogger::log(lcStorage(), QStringLiteral("[DataService.loadNutritionDayLogsFromDatabase] snapshot.exists:") +
                                         (exists ? QStringLiteral("true") : QStringLiteral("false")));
    co_return days;
}

QCoro::Task<std::vector<std::shared_ptr<NutritionDayLogItem>>> DataService::loadNutritionDayLogsLocally() {
    try {
        co_return co_await loadAll<NutritionDayLogItemPtr>(localDB_, dayLogsNode, [](const QString &id, const Json &map) {
            return std::make_shared<NutritionDayLogItem>(map, id);
        });
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(),
            QStringLiteral("[DataService.loadNutritionDayLogsLocally] error: ") + describeCurrentException(),
            EKorvellaLoggerLevels::warning);
    }
    co_return {};
}

QCoro::Task<void> DataService::deleteNutritionDayLogsFromDatabase(
    std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs) {
    for (const auto &day : dayLogs) {
        if (!day || !checkedKey(QStringLiteral("deleteNutritionDayLogsFromDatabase"), day->identifier)) continue;
        try {
            co_await realTimeDB_.set(recordPath(dayLogsNode, day->identifier), Json());
        } catch (...) {
            // One day failing does not keep the others from being deleted.
            KorvellaLogger::log(lcStorage(),
                                QStringLiteral("[DataService.deleteNutritionDayLogsFromDatabase] ") + day->identifier +
                                    QStringLiteral(": ") + describeCurrentException(),
                                EKorvellaLoggerLevels::warning);
        }
    }
    co_await deleteNutritionDayLogsFromLocal(std::move(dayLogs));
}

QCoro::Task<void> DataService::deleteNutritionDayLogsFromLocal(
    std::vector<std::shared_ptr<NutritionDayLogItem>> dayLogs) {
    try {
        for (const auto &day : dayLogs) {
            if (!day || !checkedKey(QStringLiteral("deleteNutritionDayLogsFromLocal"), day->identifier)) continue;
            co_await localDB_.deleteDocument(dayLogsNode, day->identifier);
            // An empty day stays behind; days without entries are dropped when loaded.
            co_await localDB_.writeDocument(dayLogsNode, day->identifier, Json::object());
        }
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(), QStringLiteral("[DataService.deleteNutritionDayLogsFromLocal] ") + describeCurrentException(),
            EKorvellaLoggerLevels::warning);
    }
}

// --- Custom foods ---

QCoro::Task<void> DataService::saveCustomFoodInRealtimeDatabase(std::shared_ptr<Food> food, QString uid) {
    if (!food || !checkedKey(QStringLiteral("saveCustomFoodInRealtimeDatabase"), food->foodId)) co_return;
    startUnawaited(QStringLiteral("saveCustomFoodInRealtimeDatabase"),
                   writeOwed(customFoods, food->foodId, std::move(uid), customFoodDocument(*food)));
}

QCoro::Task<void> DataService::saveCustomFoodLocally(std::shared_ptr<Food> food) {
    if (!food) co_return;
    try {
        co_await localDB_.writeDocument(customFoods, food->foodId, customFoodDocument(*food));
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.saveCustomFoodLocally] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
}

QCoro::Task<SaveReport> DataService::saveCustomFoodsLocally(std::vector<std::shared_ptr<Food>> foods) {
    co_return co_await saveEach<Food>(
        QStringLiteral("saveCustomFoodsLocally"), std::move(foods), [](const Food &food) { return food.foodId; },
        [this](const Food &food) { return localDB_.writeDocument(customFoods, food.foodId, customFoodDocument(food)); });
}

QCoro::Task<std::vector<std::shared_ptr<Food>>> DataService::loadCustomFoodsFromRealtimeDatabase(QString uid) {
    KorvellaLogger::log(dataservice::lcStorage(), QStringLiteral("loadCustomFoodsFromRealtimeDatabase STARTED"));
    QuerySnapshot snapshot;
    try {
        snapshot = co_await fireStoreDB_.query(DocumentQuery(userCollection(uid, customFoods)));
    } catch (...) {
        const QString error = describeCurrentException();
        KorvellaLogger::log(dataservice::lcStorage(), error, EKorvellaLoggerLevels::warning, error);
        // A failed read is not "no custom foods": the caller has to know.
        throw;
    }
    std::vector<std::shared_ptr<Food>> foods;
    forEachDocument(customFoods, documentsByPath(snapshot), [&](const QString &, const Json &map) {
        foods.push_back(customFoodFrom(map));
    });
    KorvellaLogger::log(dataservice::lcStorage(), QStringLiteral("loadCustomFoodsFromRealtimeDatabase DONE"));
    co_return foods;
}

QCoro::Task<std::vector<std::shared_ptr<Food>>> DataService::loadCustomFoodsLocally() {
    co_return co_await loadAll<FoodPtr>(localDB_, customFoods,
                                        [](const QString &, const Json &map) { return customFoodFrom(map); });
}

QCoro::Task<void> DataService::deleteCustomFood(std::shared_ptr<Food> food, QString uid) {
    if (!food || !checkedKey(QStringLiteral("deleteCustomFood"), food->foodId)) co_return;
    startUnawaited(QStringLiteral("deleteCustomFood"),
                   fireStoreDB_.remove(recordPath(userCollection(uid, customFoods), food->foodId)));
    co_await deleteCustomFoodFromLocal(food);
}

QCoro::Task<void> DataService::deleteCustomFoodFromLocal(std::shared_ptr<Food> food) {
    if (!food) co_return;
    try {
        co_await localDB_.deleteDocument(customFoods, food->foodId);
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.deleteCustomFoodFromLocal] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
}

// --- Custom exercises ---

QCoro::Task<void> DataService::saveCustomExerciseInRealtimeDatabase(std::shared_ptr<const ExerciseItem> exercise,
                                                                    QString uid) {
    if (!exercise || !checkedKey(QStringLiteral("saveCustomExerciseInRealtimeDatabase"), exercise->id)) co_return;
    startUnawaited(QStringLiteral("saveCustomExerciseInRealtimeDatabase"),
                   writeOwed(customExercises, exercise->id, std::move(uid), exercise->customExerciseDictionaryObject()));
}

QCoro::Task<void> DataService::saveCustomExerciseLocally(std::shared_ptr<const ExerciseItem> exercise) {
    if (!exercise) co_return;
    try {
        co_await localDB_.writeDocument(customExercises, exercise->id, exercise->customExerciseDictionaryObject());
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.saveCustomExerciseLocally] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
}

QCoro::Task<std::vector<std::shared_ptr<const ExerciseItem>>> DataService::loadCustomExercisesFromRealtimeDatabase(
    QString uid) {
    const QuerySnapshot snapshot = co_await fireStoreDB_.query(DocumentQuery(userCollection(uid, customExercises)));
    std::vector<std::shared_ptr<const ExerciseItem>> exercises;
    forEachDocument(customExercises, documentsByPath(snapshot), [&](const QString &id, const Json &map) {
        if (!jsonAt(map, "id").is_string()) {
            dataservice::logSkippedDocument(customExercises, id, QStringLiteral("\"id\" is not a text"));
            return;
        }
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.loadCustomExercisesFromRealtimeDatabase] doc id: ") + id);
        // The field names only: a log line never carries a stored record.
        QStringList fields;
        for (auto it = map.begin(); it != map.end(); ++it) fields.append(QString::fromStdString(it.key()));
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.loadCustomExercisesFromRealtimeDatabase] dataDict: {") +
                                fields.join(QStringLiteral(", ")) + QLatin1Char('}'));
        exercises.push_back(std::make_shared<const ExerciseItem>(map, id));
    });
    co_return exercises;
}

QCoro::Task<std::vector<std::shared_ptr<const ExerciseItem>>> DataService::loadCustomExercisesLocally() {
    try {
        co_return co_await loadAll<ExerciseItemPtr>(localDB_, customExercises, [](const QString &id, const Json &map) {
            return std::make_shared<const ExerciseItem>(map, id);
        });
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(),
            QStringLiteral("[DataService.loadCustomExercisesLocally] An error occurred: ") + describeCurrentException(),
            EKorvellaLoggerLevels::warning);
    }
    co_return {};
}

QCoro::Task<void> DataService::deleteCustomExercise(std::shared_ptr<const ExerciseItem> exercise, QString uid) {
    if (!exercise || !checkedKey(QStringLiteral("deleteCustomExercise"), exercise->id)) co_return;
    startUnawaited(QStringLiteral("deleteCustomExercise"),
                   fireStoreDB_.remove(recordPath(userCollection(uid, customExercises), exercise->id)));
}

QCoro::Task<void> DataService::deleteCustomExerciseFromLocal(std::shared_ptr<const ExerciseItem> exercise) {
    if (!exercise) co_return;
    try {
        co_await localDB_.deleteDocument(customExercises, exercise->id);
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.deleteCustomExerciseFromLocal] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
}

// --- Equipment profiles ---

void DataService::saveEquipmentProfileToDatabase(std::shared_ptr<UserEquipmentProfile> profile, QString ownerId) {
    if (!profile || !checkedKey(QStringLiteral("saveEquipmentProfileToDatabase"), profile->id)) return;
    profile->userID = ownerId;
    startUnawaited(QStringLiteral("saveEquipmentProfileToDatabase"),
                   writeOwed(equipmentProfiles, profile->id, ownerId, profile->dictionaryObject()));
}

QCoro::Task<SaveReport> DataService::saveEquipmentProfilesLocally(
    std::vector<std::shared_ptr<UserEquipmentProfile>> profiles) {
    co_return co_await saveEach<UserEquipmentProfile>(
        QStringLiteral("saveEquipmentProfilesLocally"), std::move(profiles),
        [](const UserEquipmentProfile &profile) { return profile.id; },
        [this](const UserEquipmentProfile &profile) {
            return localDB_.writeDocument(equipmentProfiles, profile.id, profile.dictionaryObject());
        });
}

QCoro::Task<std::vector<std::shared_ptr<UserEquipmentProfile>>> DataService::loadEquipmentProfilesFromDatabase(
    QString uid, CurrentUserSource &userService) {
    DocumentQuery query(equipmentProfiles);
    query.where("user_id", Json(uid.toStdString()));
    const QuerySnapshot snapshot = co_await fireStoreDB_.query(std::move(query));
    std::vector<std::shared_ptr<UserEquipmentProfile>> profiles;
    forEachDocument(equipmentProfiles, documentsByPath(snapshot), [&](const QString &id, const Json &map) {
        profiles.push_back(std::make_shared<UserEquipmentProfile>(userService, map, id));
    });
    QStringList ids;
    for (const auto &profile : profiles) ids.append(profile->id);
    KorvellaLogger::log(
        lcStorage(), QStringLiteral("[DataService.loadEquipmentProfilesFromDatabase] allEquipmentProfiles.length: [") +
                         ids.join(QStringLiteral(", ")) + QLatin1Char(']'));
    co_return profiles;
}

QCoro::Task<std::vector<std::shared_ptr<UserEquipmentProfile>>> DataService::loadEquipmentProfilesLocally(
    CurrentUserSource &userService) {
    try {
        co_return co_await loadAll<UserEquipmentProfilePtr>(
            localDB_, equipmentProfiles, [&userService](const QString &id, const Json &map) {
                return std::make_shared<UserEquipmentProfile>(userService, map, id);
            });
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.loadEquipmentProfilesLocally] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
    co_return {};
}

void DataService::deleteEquipmentProfileFromDatabase(std::shared_ptr<UserEquipmentProfile> profile) {
    if (!profile || !checkedKey(QStringLiteral("deleteEquipmentProfileFromDatabase"), profile->id)) return;
    startUnawaited(QStringLiteral("deleteEquipmentProfileFromDatabase"),
                   fireStoreDB_.remove(recordPath(equipmentProfiles, profile->id)));
}

QCoro::Task<void> DataService::deleteEquipmentProfileFromLocal(std::shared_ptr<UserEquipmentProfile> profile) {
    if (!profile) co_return;
    try {
        co_await localDB_.deleteDocument(equipmentProfiles, profile->id);
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(), QStringLiteral("[DataService.deleteEquipmentProfileFromLocal] ") + describeCurrentException(),
            EKorvellaLoggerLevels::warning);
    }
}

}  // namespace korvella
