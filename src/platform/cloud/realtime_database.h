#pragma once

// The realtime database: one JSON tree addressed by slash-separated paths
// ("workout_sessions/s1/duration"). Writing null removes a node; a node left
// without children disappears. Backends: the embedded one on SQLite, or a
// client of a hosted service.

#include "core/json.h"
#include "core/json_parse.h"
#include "platform/cloud/cloud_error.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace korvella {

class RealtimeDatabase {
public:
    virtual ~RealtimeDatabase() = default;

    // The value at `path`; null when nothing is there. Throws CloudError.
    virtual QCoro::Task<Json> get(QString path) = 0;
    // Replaces the value at `path`; null removes it.
    virtual QCoro::Task<void> set(QString path, Json value) = 0;
    // The same for a value given as the compact text of a map as this tree
    // keeps it: no nulls and no empty maps in it, at any depth reached through
    // maps ("{}" removes the value). A backend that keeps text stores it as
    // it is; by default the map is read back from it and set. A text that
    // holds no map throws CloudError (invalid argument).
    virtual QCoro::Task<void> setText(QString path, std::string text) {
        std::optional<Json> value = parseJsonObject(text);
        if (!value) throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("Not a map at \"%1\"").arg(path));
        if (value->empty()) *value = Json();
        co_await set(std::move(path), std::move(*value));
    }
    // Sets each entry of `children` (keys are paths relative to `path`), all
    // or none.
    virtual QCoro::Task<void> update(QString path, Json children) = 0;
    virtual QCoro::Task<void> remove(QString path) = 0;
    // The children of `path` whose child `child` equals `value`, as one map
    // from key to value in key order; null when none matches.
    virtual QCoro::Task<Json> queryEqualTo(QString path, std::string child, Json value) = 0;
    // Streams the same query: hands each match to `visit(key, value)` as it
    // is read, in key order, and drops it once `visit` returns, so nothing
    // holds the whole result. The visits of one call follow each other
    // without the task suspending between them. A failed read throws after
    // the matches before it were visited.
    using ChildVisitor = std::function<void(const QString &key, Json value)>;
    virtual QCoro::Task<void> visitEqualTo(QString path, std::string child, Json value, ChildVisitor visit) = 0;
};

}  // namespace korvella
