#include "app/models/workout_plan/protocols/shareable_item.h"

#include "app/models/record_reading.h"
#include "app/models/record_writer.h"
#include "app/models/shared_record_texts.h"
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
    userID = sharedTextAt(dictionary, "user_id");
    previousUserID = sharedTextAt(dictionary, "previous_user_id");
    previousUserFirstName = sharedTextAt(dictionary, "previous_user_first_name");
    if (auto d = record::storedDate(dictionary, "date_created", recordName)) dateCreated = *d;
    if (auto d = record::storedDate(dictionary, "last_date_updated", recordName)) lastDateUpdated = *d;
    createdByAppVersion = sharedTextAt(dictionary, "created_by_app_version");
    shareLink = tryCastAt<QString>(dictionary, "share_link");
    visibility = sharedTextAt(dictionary, "visibility");
}

template <typename Writer>
void ShareableItem::writeShareableFields(Writer &writer) const {
    if (userID) writer.text("user_id", *userID);
    if (previousUserID) writer.text("previous_user_id", *previousUserID);
    if (previousUserFirstName) writer.text("previous_user_first_name", *previousUserFirstName);
    writer.date("date_created", dateCreated);
    writer.date("last_date_updated", lastDateUpdated);
    if (createdByAppVersion) writer.text("created_by_app_version", *createdByAppVersion);
    if (shareLink) writer.text("share_link", *shareLink);
    if (visibility) writer.text("visibility", *visibility);
}
template void ShareableItem::writeShareableFields(record::MapWriter &) const;
template void ShareableItem::writeShareableFields(record::TextWriter &) const;

Json ShareableItem::shareableItemDictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeShareableFields(writer); });
}

Json ShareableItem::withShareableItem(Json own) const {
    Json map = removeNull(std::move(own));
    record::addEntries(map, shareableItemDictionaryObject());
    return map;
}

}  // namespace korvella
