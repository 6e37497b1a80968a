#include "domain/nutrition/favorite_food_snapshot.h"

#include "domain/nutrition/favorite_food_signature.h"
#include "domain/record_reading.h"
#include "core/clock.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"

namespace korvella {

namespace {

QDateTime storedDateOrNow(const Json &map, std::string_view recordName) {
    const auto text = record::strictText(map, "date_created", recordName);
    if (text) {
        if (auto parsed = parseIsoDate(*text)) return *parsed;
    }
    return appClock().now();
}

}  // namespace

QString isoUtcText(const QDateTime &date) { return date.toUTC().toString(Qt::ISODateWithMs); }

std::optional<QDateTime> parseIsoDate(const QString &text) {
    QDateTime d = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!d.isValid()) return std::nullopt;
    return d.toLocalTime();
}

// --- FavoriteFoodSnapshot ------------------------------------------------------------

FavoriteFoodSnapshot FavoriteFoodSnapshot::fromFoodLog(const FoodLogItem &entry) {
    FavoriteFoodSnapshot s;
    s.foodLog = entry.dictionaryObject();
    s.signature = signatureFor(entry);
    s.identifier = storageIdentifierForSignature(s.signature);
    s.dateCreated = appClock().now();
    return s;
}

FavoriteFoodSnapshot FavoriteFoodSnapshot::fromDictionary(const Json &map) {
    const Json &stored = jsonAt(map, "food_log");
    const Json foodLogMap = stored.is_object() ? stored : Json::object();
    const FoodLogItemPtr entry = foodLogItemFromDictionary(foodLogMap);
    FavoriteFoodSnapshot s;
    s.dateCreated = storedDateOrNow(map, "FavoriteFoodSnapshot");
    s.identifier = record::strictText(map, "identifier", "FavoriteFoodSnapshot").value_or(appIdGenerator().newId());
    s.foodLog = foodLogMap;
    if (auto signature = record::strictText(map, "signature", "FavoriteFoodSnapshot")) {
        s.signature = *signature;
    } else {
        s.signature = signatureFor(*entry);
    }
    return s;
}

Json FavoriteFoodSnapshot::dictionaryObject() const {
    Json map = Json::object();
    map["record_type"] = "favorite_food";
    map["identifier"] = identifier.toStdString();
    map["signature"] = signature.toStdString();
    map["date_created"] = isoUtcText(dateCreated).toStdString();
    map["food_log"] = foodLog;
    return map;
}

FoodLogItemPtr FavoriteFoodSnapshot::foodLogItem() const { return foodLogItemFromDictionary(foodLog); }

FoodLogItemPtr FavoriteFoodSnapshot::createLogItem() const {
    FoodLogItemPtr entry = foodLogItemFromDictionary(foodLog);
    entry->identifier = appIdGenerator().newId();
    const QDateTime now = appClock().now();
    entry->dateCreated = now;
    entry->lastDateUpdated = now;
    return entry;
}

std::shared_ptr<LoggedFood> FavoriteFoodSnapshot::createEditableLoggedFood() const {
    FoodLogItemPtr entry = createLogItem();
    if (auto logged = std::dynamic_pointer_cast<LoggedFood>(entry)) return logged;

    auto food = std::make_shared<Food>();
    food->foodId = QStringLiteral("favorite_") + identifier;
    food->name = entry->getTitle();
    food->caloriesPerGram = entry->getCalories();
    food->nutrientsPerGram.setCalories(entry->getCalories());
    food->nutrientsPerGram.setCarbs(entry->getCarbs());
    food->nutrientsPerGram.setProtein(entry->getProtein());
    food->nutrientsPerGram.setFat(entry->getFat());
    QString label = QStringLiteral("serving");
    if (auto scanned = std::dynamic_pointer_cast<ScannedFood>(entry)) {
        const QString quantity = scanned->quantityString.trimmed();
        if (!quantity.isEmpty()) label = quantity;
    }
    Serving serving{label, 1};
    food->servings = {serving};

    auto logged = std::make_shared<LoggedFood>();
    logged->food = food;
    logged->quantity = 1.0;
    logged->trackedServing = serving;
    return logged;
}

QString FavoriteFoodSnapshot::signatureFor(const FoodLogItem &entry) {
    return FavoriteFoodSignature::signatureOfEntryMap(entry.dictionaryObject());
}

QString FavoriteFoodSnapshot::storageIdentifierForSignature(const QString &signature) {
    return FavoriteFoodSignature::storageIdentifierForSignature(signature);
}

FoodLogItemPtr FavoriteFoodSnapshot::foodLogItemFromDictionary(const Json &map) {
    const Json &type = jsonAt(map, "type");
    if (type == "scannedFood") return std::make_shared<ScannedFood>(map);
    if (type == "calories") return std::make_shared<LoggedCalories>(map);
    const bool hasCalories = !jsonAt(map, "calories").is_null();
    if (!hasCalories || !jsonAt(map, "food").is_null()) return std::make_shared<LoggedFood>(map);
    return std::make_shared<LoggedCalories>(map);
}

// --- FavoriteFoodSyncIntent ---------------------------------------------------------------

FavoriteFoodSyncIntent FavoriteFoodSyncIntent::upsert(const FavoriteFoodSnapshot &snapshot) {
    FavoriteFoodSyncIntent i;
    i.operationId = appIdGenerator().newId();
    i.action = FavoriteFoodSyncAction::upsert;
    i.signature = snapshot.signature;
    i.dateCreated = appClock().now();
    i.favorite = snapshot;
    return i;
}

FavoriteFoodSyncIntent FavoriteFoodSyncIntent::delete_(const QString &signature) {
    FavoriteFoodSyncIntent i;
    i.operationId = appIdGenerator().newId();
    i.action = FavoriteFoodSyncAction::delete_;
    i.signature = signature;
    i.dateCreated = appClock().now();
    return i;
}

FavoriteFoodSyncIntent FavoriteFoodSyncIntent::fromDictionary(const Json &map) {
    FavoriteFoodSyncIntent i;
    const auto action = record::strictText(map, "action", "FavoriteFoodSyncIntent");
    const Json &favorite = jsonAt(map, "favorite");
    if (favorite.is_object()) i.favorite = FavoriteFoodSnapshot::fromDictionary(favorite);
    if (auto signature = record::strictText(map, "signature", "FavoriteFoodSyncIntent")) {
        i.signature = *signature;
    } else if (i.favorite) {
        i.signature = i.favorite->signature;
    }
    i.operationId = record::strictText(map, "operation_id", "FavoriteFoodSyncIntent").value_or(appIdGenerator().newId());
    i.action = action == QLatin1String("delete") ? FavoriteFoodSyncAction::delete_ : FavoriteFoodSyncAction::upsert;
    i.dateCreated = storedDateOrNow(map, "FavoriteFoodSyncIntent");
    return i;
}

Json FavoriteFoodSyncIntent::dictionaryObject() const {
    Json map = Json::object();
    map["operation_id"] = operationId.toStdString();
    map["action"] = std::string(toString(action));
    map["signature"] = signature.toStdString();
    map["date_created"] = isoUtcText(dateCreated).toStdString();
    if (favorite) map["favorite"] = favorite->dictionaryObject();
    return map;
}

bool FavoriteFoodSyncIntent::isValid() const {
    return !signature.isEmpty() && (action == FavoriteFoodSyncAction::delete_ || favorite.has_value());
}

}  // namespace korvella
