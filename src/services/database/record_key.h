#pragma once

// The one check of record identifiers that become part of a storage path.

#include <QString>

#include <optional>
#include <stdexcept>

namespace korvella {

// The key a record is stored under: its identifier, unless that is missing,
// empty, or holds a "/" that would address another record.
std::optional<QString> recordKey(const std::optional<QString> &id);
inline std::optional<QString> recordKey(const QString &id) { return recordKey(std::optional<QString>(id)); }

// Thrown where a storage path would be built from an identifier that
// recordKey refuses.
class InvalidRecordId : public std::invalid_argument {
public:
    explicit InvalidRecordId(const QString &id);
};

// The key of `id`; throws InvalidRecordId when recordKey refuses it.
QString requireRecordKey(const std::optional<QString> &id);

// `node` + "/" + the key of `id`; throws InvalidRecordId when recordKey
// refuses `id`.
QString recordPath(const QString &node, const std::optional<QString> &id);

// Thrown where a collection would be named by a text that recordKey refuses
// as a key: empty, or holding a "/" that would address another node.
class InvalidCollectionName : public std::invalid_argument {
public:
    explicit InvalidCollectionName(const QString &name);
};

// `name`; throws InvalidCollectionName when recordKey refuses it.
const QString &requireCollectionName(const QString &name);

}  // namespace korvella
