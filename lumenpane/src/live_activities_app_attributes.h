#pragma once

// The activity's attributes: nothing but an identifier. Every value the views
// show is kept in the shared suite under keys that start with this identifier.

#include <QJsonObject>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <cstddef>
#include <optional>

namespace lumenpane {

struct LiveActivitiesAppAttributes {
    // The activity's dynamic content: empty. An update of the activity only
    // asks for a new draw; the views read the suite afresh.
    struct ContentState {
        QJsonObject encode() const { return {}; }
        // Any keyed record decodes; anything else does not.
        static std::optional<ContentState> decode(const QJsonValue &value);
        bool operator==(const ContentState &) const { return true; }
    };

    // The keys of the attributes' record: the text "id" and nothing else.
    enum class CodingKeys { id };
    static std::optional<CodingKeys> codingKey(QStringView text);
    static std::optional<CodingKeys> codingKey(int intValue);

    QUuid id;

    // A new random identifier when none is given.
    static LiveActivitiesAppAttributes make(std::optional<QUuid> id = std::nullopt);

    // {"id": "<canonical UUID>"}
    QJsonObject encode() const;
    // Needs "id" holding a UUID text; nullopt otherwise.
    static std::optional<LiveActivitiesAppAttributes> decode(const QJsonValue &value);

    // Upper-case hexadecimal, 8-4-4-4-12 digits joined by hyphens.
    QString canonicalId() const;
    // The suite key of the value `name` of this activity: "<canonical id>_<name>".
    QString key(const QString &name) const;

    bool operator==(const LiveActivitiesAppAttributes &other) const { return id == other.id; }
};

std::size_t qHash(const LiveActivitiesAppAttributes::ContentState &, std::size_t seed = 0);
std::size_t qHash(const LiveActivitiesAppAttributes &attributes, std::size_t seed = 0);

}  // namespace lumenpane
