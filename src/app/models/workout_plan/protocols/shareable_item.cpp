#include "app/models/workout_plan/protocols/shareable_item.h"

#include "app/models/record_reading.h"
#include "core/local_time.h"
#include "core/helper_functions.h"

namespace korvella {

ShareableItem::ShareableItem() {
    const QDateTime now = operationNow();
    dateCreated = now;
    lastDateUpdated = now;
}

ShareableItem::ShareableItem(const Json &dictionary, std::string_view recordName) : ShareableItem() {
    readShareableItem(dictionary, recordName);
}

void ShareableItem::readShareableItem(const Json &dictionary, std::string_view recordName) {
    if (!dictionary.is_object()) return;
    userID = tryCastAt<QString>(dictionary, "user_id");
    previousUserID = tryCastAt<QString>(dictionary, "previous_user_id");
    previousUserFirstName = tryCastAt<QString>(dictionary, "previous_user_first_name");
    if (auto d = record::date(dictionary, "date_created", recordName)) dateCreated = *d;
    if (auto d = record::date(dictionary, "last_date_updated", recordName)) lastDateUpdated = *d;
    createdByAppVersion = tryCastAt<QString>(dictionary, "created_by_app_version");
    shareLink = tryCastAt<QString>(dictionary, "share_link");
    visibility = tryCastAt<QString>(dictionary, "visibility");
}

Json ShareableItem::shareableItemDictionaryObject() const {
    Json map = Json::object();
    map["user_id"] = record::optionalText(userID);
    map["previous_user_id"] = record::optionalText(previousUserID);
    map["previous_user_first_name"] = record::optionalText(previousUserFirstName);
    map["date_created"] = record::dateValue(dateCreated);
    map["last_date_updated"] = record::dateValue(lastDateUpdated);
    map["created_by_app_version"] = record::optionalText(createdByAppVersion);
    map["share_link"] = record::optionalText(shareLink);
    map["visibility"] = record::optionalText(visibility);
    return removeNull(std::move(map));
}

Json ShareableItem::withShareableItem(Json own) const {
    Json map = removeNull(std::move(own));
    record::addEntries(map, shareableItemDictionaryObject());
    return map;
}

}  // namespace korvella
