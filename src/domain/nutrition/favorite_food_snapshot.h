#pragma once

// A favourite food: an entry's map frozen with its canonical signature and a
// storage identifier derived from it, and the queued cloud writes and
// deletes of favourites.

#include "domain/domain_enums.h"
#include "domain/nutrition/food_log_item.h"
#include "core/json.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace korvella {

class FavoriteFoodSnapshot {
public:
    QString identifier;
    Json foodLog = Json::object();  // the entry's map form, owned here
    QString signature;
    QDateTime dateCreated;

    static FavoriteFoodSnapshot fromFoodLog(const FoodLogItem &entry);
    // Throws (RecordReadError, FormatError) when the stored entry cannot be
    // read or "identifier", "signature" or "date_created" hold another kind.
    static FavoriteFoodSnapshot fromDictionary(const Json &map);
    Json dictionaryObject() const;

    // The favourite's entry with its stored identifier.
    FoodLogItemPtr foodLogItem() const;
    // A new entry to log: fresh identifier, creation and update dates now.
    FoodLogItemPtr createLogItem() const;
    // The favourite as a logged food the food detail screen can edit; a
    // quick-add or scanned entry becomes a food of one 1-gram serving.
    std::shared_ptr<LoggedFood> createEditableLoggedFood() const;

    static QString signatureFor(const FoodLogItem &entry);
    static QString storageIdentifierForSignature(const QString &signature);
    // Scanned and quick-add entries by type; a map without "calories" or
    // with both "calories" and "food" is a logged food; else quick-add.
    static FoodLogItemPtr foodLogItemFromDictionary(const Json &map);
};

class FavoriteFoodSyncIntent {
public:
    QString operationId;
    FavoriteFoodSyncAction action = FavoriteFoodSyncAction::upsert;
    QString signature;
    QDateTime dateCreated;
    std::optional<FavoriteFoodSnapshot> favorite;

    static FavoriteFoodSyncIntent upsert(const FavoriteFoodSnapshot &snapshot);
    static FavoriteFoodSyncIntent delete_(const QString &signature);
    // Throws when a text field holds another kind or the favourite cannot be read.
    static FavoriteFoodSyncIntent fromDictionary(const Json &map);
    Json dictionaryObject() const;

    // A signature, and a favourite unless the intent deletes.
    bool isValid() const;
};

// ISO-8601 in UTC with milliseconds and "Z" (microseconds are not kept).
QString isoUtcText(const QDateTime &date);
std::optional<QDateTime> parseIsoDate(const QString &text);

}  // namespace korvella
