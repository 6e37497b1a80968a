#include "services/database/record_key.h"

namespace korvella {

std::optional<QString> recordKey(const std::optional<QString> &id) {
    if (!id || id->isEmpty() || id->contains(QLatin1Char('/'))) return std::nullopt;
    return id;
}

InvalidRecordId::InvalidRecordId(const QString &id)
    : std::invalid_argument(
          QStringLiteral("The record id \"%1\" cannot be stored: it is empty or holds a \"/\"").arg(id).toStdString()) {}

QString requireRecordKey(const std::optional<QString> &id) {
    auto key = recordKey(id);
    if (!key) throw InvalidRecordId(id.value_or(QString()));
    return *key;
}

QString recordPath(const QString &node, const std::optional<QString> &id) {
    return node + QLatin1Char('/') + requireRecordKey(id);
}

InvalidCollectionName::InvalidCollectionName(const QString &name)
    : std::invalid_argument(
          QStringLiteral("The collection \"%1\" cannot be stored: it is empty or holds a \"/\"").arg(name).toStdString()) {}

const QString &requireCollectionName(const QString &name) {
    if (!recordKey(name)) throw InvalidCollectionName(name);
    return name;
}

}  // namespace korvella
