#include "live_activities_app_attributes.h"

#include <QHash>
#include <QJsonValue>

namespace lumenpane {

std::optional<LiveActivitiesAppAttributes::ContentState>
LiveActivitiesAppAttributes::ContentState::decode(const QJsonValue &value) {
    if (!value.isObject()) return std::nullopt;
    return ContentState{};
}

std::optional<LiveActivitiesAppAttributes::CodingKeys> LiveActivitiesAppAttributes::codingKey(QStringView text) {
    if (text == QLatin1String("id")) return CodingKeys::id;
    return std::nullopt;
}

std::optional<LiveActivitiesAppAttributes::CodingKeys> LiveActivitiesAppAttributes::codingKey(int) {
    return std::nullopt;
}

LiveActivitiesAppAttributes LiveActivitiesAppAttributes::make(std::optional<QUuid> id) {
    return LiveActivitiesAppAttributes{id.value_or(QUuid::createUuid())};
}

QJsonObject LiveActivitiesAppAttributes::encode() const {
    return QJsonObject{{QStringLiteral("id"), canonicalId()}};
}

std::optional<LiveActivitiesAppAttributes> LiveActivitiesAppAttributes::decode(const QJsonValue &value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonValue id = value.toObject().value(QLatin1String("id"));
    if (!id.isString()) return std::nullopt;
    const QString text = id.toString();
    // fromString also takes braces; the coding has none. A failed parse gives
    // the nil UUID, which is only valid when written out.
    const QUuid uuid = QUuid::fromString(text);
    if (text.size() != 36) return std::nullopt;
    if (uuid.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000")) return std::nullopt;
    return LiveActivitiesAppAttributes{uuid};
}

QString LiveActivitiesAppAttributes::canonicalId() const {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString LiveActivitiesAppAttributes::key(const QString &name) const {
    return canonicalId() + QLatin1Char('_') + name;
}

std::size_t qHash(const LiveActivitiesAppAttributes::ContentState &, std::size_t seed) { return seed; }

std::size_t qHash(const LiveActivitiesAppAttributes &attributes, std::size_t seed) {
    return qHash(attributes.id, seed);
}

}  // namespace lumenpane
