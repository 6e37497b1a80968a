#pragma once

// The owner, history and sharing fields that nearly every stored record
// carries, and how they are read from and added to the record's map.

#include "core/change_notifier.h"
#include "core/optional_text.h"
#include "core/json.h"
#include "core/local_time.h"

#include <QDateTime>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>

#include <optional>
#include <string_view>

namespace korvella {

class ShareableItem {
public:
    // Both dates are the moment of construction; the other fields absent.
    ShareableItem();
    // Reads the eight base keys of `dictionary` (a null Json means no map).
    // A date text that is not in the stored-date form throws RecordReadError
    // naming `recordName`.
    explicit ShareableItem(const Json &dictionary, std::string_view recordName = "ShareableItem");

    void readShareableItem(const Json &dictionary, std::string_view recordName);
    // The base keys in their fixed order, absent values dropped.
    Json shareableItemDictionaryObject() const;
    // The same base keys to a record writer (record_writer.h).
    template <typename Writer>
    void writeShareableFields(Writer &writer) const;
    // Drops the null entries of a record's own map and adds the base keys
    // after them (a base key replaces an own entry of the same name).
    Json withShareableItem(Json own) const;

    OptionalText userID;
    // Held as read from the record; a QDateTime is built only when asked for.
    StoredDateTime dateCreated;
    StoredDateTime lastDateUpdated;
    OptionalText createdByAppVersion;

    // Seldom set, and many loaded records hold none: the previous owner, the
    // share link and the visibility are held in one block that copies
    // share, and in none while all four are absent.
    const std::optional<QString> &previousUserID() const { return details().previousUserID; }
    const std::optional<QString> &previousUserFirstName() const { return details().previousUserFirstName; }
    const std::optional<QString> &shareLink() const { return details().shareLink; }
    const std::optional<QString> &visibility() const { return details().visibility; }
    void setPreviousUserID(std::optional<QString> value);
    void setPreviousUserFirstName(std::optional<QString> value);
    void setShareLink(std::optional<QString> value);
    void setVisibility(std::optional<QString> value);

    struct Details : QSharedData {
        std::optional<QString> previousUserID;
        std::optional<QString> previousUserFirstName;
        std::optional<QString> shareLink;
        std::optional<QString> visibility;
        bool empty() const { return !previousUserID && !previousUserFirstName && !shareLink && !visibility; }
    };

protected:
    ~ShareableItem() = default;
    ShareableItem(const ShareableItem &) = default;
    ShareableItem &operator=(const ShareableItem &) = default;

private:
    const Details &details() const;
    // The block to change, the record's own (made or copied first).
    Details &editDetails();
    // The fields read, held in a block shared with records read just before
    // with the same texts.
    void holdDetails(Details read);

    QSharedDataPointer<Details> details_;
};

// Base of the stored records that notify their listeners when they change.
class ShareableChangeNotifier : public ChangeNotifier, public ShareableItem {
public:
    ShareableChangeNotifier() = default;
    explicit ShareableChangeNotifier(const Json &dictionary, std::string_view recordName)
        : ShareableItem(dictionary, recordName) {}
    ~ShareableChangeNotifier() override = default;

protected:
    ShareableChangeNotifier(const ShareableChangeNotifier &) = default;
    ShareableChangeNotifier &operator=(const ShareableChangeNotifier &) = default;
};

}  // namespace korvella
