#include "domain/workout_plan/protocols/shareable_item.h"

#include "domain/record_reading.h"
#include "domain/record_writer.h"
#include "domain/shared_record_texts.h"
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
    Details read;
    read.previousUserID = sharedTextAt(dictionary, "previous_user_id");
    read.previousUserFirstName = sharedTextAt(dictionary, "previous_user_first_name");
    if (auto d = record::storedDate(dictionary, "date_created", recordName)) dateCreated = *d;
    if (auto d = record::storedDate(dictionary, "last_date_updated", recordName)) lastDateUpdated = *d;
    createdByAppVersion = sharedTextAt(dictionary, "created_by_app_version");
    read.shareLink = tryCastAt<QString>(dictionary, "share_link");
    read.visibility = sharedTextAt(dictionary, "visibility");
    holdDetails(std::move(read));
}

namespace {
const ShareableItem::Details &noDetails() {
    static const ShareableItem::Details none;
    return none;
}

// Absent or present alike, and present ones the very same characters (texts
// that a load's table shared): a block is shared where its texts already are.
bool sameText(const std::optional<QString> &a, const std::optional<QString> &b) {
    if (!a || !b) return !a && !b;
    return a->size() == b->size() && a->constData() == b->constData();
}

bool sameTexts(const ShareableItem::Details &a, const ShareableItem::Details &b) {
    return sameText(a.previousUserID, b.previousUserID) &&
           sameText(a.previousUserFirstName, b.previousUserFirstName) && sameText(a.shareLink, b.shareLink) &&
           sameText(a.visibility, b.visibility);
}

// The last blocks read on this thread: the records of a load mostly repeat
// one owner's. Blocks are never changed in place (editDetails copies a
// shared one), so handing one to another record is safe.
constexpr std::size_t kRecentDetails = 4;
thread_local std::vector<QSharedDataPointer<ShareableItem::Details>> recentDetails;
}  // namespace

const ShareableItem::Details &ShareableItem::details() const { return details_ ? *details_ : noDetails(); }

ShareableItem::Details &ShareableItem::editDetails() {
    if (!details_) details_ = new Details;
    return *details_.data();
}

void ShareableItem::holdDetails(Details read) {
    if (read.empty()) {
        details_.reset();
        return;
    }
    for (const auto &held : recentDetails) {
        if (sameTexts(*held, read)) {
            details_ = held;
            return;
        }
    }
    details_ = new Details(std::move(read));
    if (recentDetails.size() == kRecentDetails) recentDetails.erase(recentDetails.begin());
    recentDetails.push_back(details_);
}

void ShareableItem::setPreviousUserID(std::optional<QString> value) {
    if (value || details_) editDetails().previousUserID = std::move(value);
}

void ShareableItem::setPreviousUserFirstName(std::optional<QString> value) {
    if (value || details_) editDetails().previousUserFirstName = std::move(value);
}

void ShareableItem::setShareLink(std::optional<QString> value) {
    if (value || details_) editDetails().shareLink = std::move(value);
}

void ShareableItem::setVisibility(std::optional<QString> value) {
    if (value || details_) editDetails().visibility = std::move(value);
}

template <typename Writer>
void ShareableItem::writeShareableFields(Writer &writer) const {
    if (userID) writer.text("user_id", *userID);
    const Details &more = details();
    if (more.previousUserID) writer.text("previous_user_id", *more.previousUserID);
    if (more.previousUserFirstName) writer.text("previous_user_first_name", *more.previousUserFirstName);
    writer.date("date_created", dateCreated);
    writer.date("last_date_updated", lastDateUpdated);
    if (createdByAppVersion) writer.text("created_by_app_version", *createdByAppVersion);
    if (more.shareLink) writer.text("share_link", *more.shareLink);
    if (more.visibility) writer.text("visibility", *more.visibility);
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
