#pragma once

// Shared by the gateway's source files: its diagnostic output and the reading
// of stored documents that skips what cannot be read.

#include "core/json.h"

#include <QString>

#include <exception>
#include <functional>

namespace korvella::dataservice {

// The running app's console (diagnostic output, not the app's log).
void consoleLine(const QString &text);
// The developer log line of a failed operation:
// "Exception at DateService::<operation>(): <error>".
void developerLog(const QString &operation, const QString &error);
// Logs that the document `id` of `collection` was skipped because it could
// not be read as its record.
void logSkippedDocument(const QString &collection, const QString &id, const QString &error);

// Calls `each(id, map)` for every entry of `documents` (a map from key or
// path to document, or null), with the id taken after the last "/" of the
// key. An entry that is not a map, or whose `each` throws, is skipped and
// logged under `collection`.
void forEachDocument(const QString &collection, const Json &documents,
                     const std::function<void(const QString &id, const Json &map)> &each);

}  // namespace korvella::dataservice
