#include "platform/cloud/embedded_realtime_database.h"

#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "platform/cloud/document_database.h"
#include "platform/cloud/json_members.h"

namespace korvella {

namespace {

QStringList nodePath(const QString &path) {
    QString trimmed = path;
    while (trimmed.startsWith(QLatin1Char('/'))) trimmed.remove(0, 1);
    while (trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
    if (trimmed.isEmpty()) return {};
    return cloudpath::segments(trimmed);
}

CloudError permissionDeniedAt(const QString &path) {
    return CloudError(CloudErrorCode::permissionDenied, QStringLiteral("Permission denied at \"%1\"").arg(path));
}

CloudError unreadableRecordAt(const QString &path) {
    return CloudError(CloudErrorCode::internal, QStringLiteral("Unreadable document at \"%1\"").arg(path));
}

// The tree keeps no nulls and no empty maps.
Json pruned(Json value) {
    if (!value.is_object()) return value;
    Json out = Json::object();
    for (auto it = value.begin(); it != value.end(); ++it) {
        Json child = pruned(std::move(it.value()));
        if (child.is_null() || (child.is_object() && child.empty())) continue;
        out[it.key()] = std::move(child);
    }
    return out;
}

const Json &childAt(const Json &node, const QStringList &segments, qsizetype from) {
    static const Json none;
    const Json *current = &node;
    for (qsizetype i = from; i < segments.size(); ++i) {
        if (!current->is_object()) return none;
        auto it = current->find(segments[i].toStdString());
        if (it == current->end()) return none;
        current = &*it;
    }
    return *current;
}

void setChild(Json &node, const QStringList &segments, qsizetype from, const Json &value) {
    if (!node.is_object()) node = Json::object();
    const std::string key = segments[from].toStdString();
    if (from + 1 == segments.size()) {
        node[key] = value;
    } else {
        setChild(node[key], segments, from + 1, value);
    }
}

std::optional<QString> recordOwner(const Json &record) {
    if (!record.is_object()) return std::nullopt;
    auto it = record.find("user_id");
    if (it == record.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

}  // namespace

EmbeddedRealtimeDatabase::EmbeddedRealtimeDatabase(const QString &filePath, const CloudIdentity &identity)
    : db_(std::make_unique<SqliteConnection>(filePath)), identity_(identity) {
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS nodes (parent TEXT NOT NULL, key TEXT NOT NULL, "
                             "owner TEXT, value TEXT NOT NULL, PRIMARY KEY (parent, key))"));
    db_->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS nodes_by_owner ON nodes (parent, owner)"));
}

EmbeddedRealtimeDatabase::~EmbeddedRealtimeDatabase() = default;

QString EmbeddedRealtimeDatabase::requireUser() const {
    auto uid = identity_.currentUserId();
    if (!uid || uid->isEmpty()) {
        throw CloudError(CloudErrorCode::permissionDenied, QStringLiteral("No user is signed in"));
    }
    return *uid;
}

Json EmbeddedRealtimeDatabase::readRecords(const QString &collection, const QString &uid) {
    Json records = Json::object();
    const auto rows = db_->select(
        QStringLiteral("SELECT key, value FROM nodes WHERE parent = ? AND owner = ? ORDER BY key"), {collection, uid});
    for (const auto &row : rows) {
        const QString key = row[0].toString();
        auto value = parseJson(row[1].toString().toStdString());
        if (!value) {
            KorvellaLogger::log(QStringLiteral("Skipped the unreadable record \"%1/%2\"").arg(collection, key),
                                EKorvellaLoggerLevels::warning);
            continue;
        }
        appendNewMember(records, key.toStdString(), std::move(*value));
    }
    return records;
}

QCoro::Task<Json> EmbeddedRealtimeDatabase::get(QString path) {
    const QString uid = requireUser();
    const QStringList segments = nodePath(path);
    if (segments.isEmpty()) throw permissionDeniedAt(path);
    if (segments.size() == 1) {
        Json records = readRecords(segments[0], uid);
        co_return records.empty() ? Json() : records;
    }
    const auto rows =
        db_->select(QStringLiteral("SELECT owner, value FROM nodes WHERE parent = ? AND key = ?"), {segments[0], segments[1]});
    if (rows.isEmpty()) co_return Json();
    if (rows[0][0].toString() != uid) throw permissionDeniedAt(path);
    auto record = parseJson(rows[0][1].toString().toStdString());
    if (!record) throw unreadableRecordAt(path);
    co_return childAt(*record, segments, 2);
}

void EmbeddedRealtimeDatabase::writeOne(const QString &path, const Json &value, const QString &uid) {
    const QStringList segments = nodePath(path);
    if (segments.size() < 2) throw permissionDeniedAt(path);
    std::optional<Json> existing;
    const auto rows =
        db_->select(QStringLiteral("SELECT owner, value FROM nodes WHERE parent = ? AND key = ?"), {segments[0], segments[1]});
    if (!rows.isEmpty()) {
        if (rows[0][0].toString() != uid) throw permissionDeniedAt(path);
        // Only a child write builds on the stored record.
        if (segments.size() > 2) {
            existing = parseJson(rows[0][1].toString().toStdString());
            if (!existing) throw unreadableRecordAt(path);
        }
    }
    Json next;
    if (segments.size() == 2) {
        next = value;
    } else {
        next = existing.value_or(Json::object());
        setChild(next, segments, 2, value);
    }
    next = pruned(std::move(next));
    if (next.is_null() || (next.is_object() && next.empty())) {
        db_->exec(QStringLiteral("DELETE FROM nodes WHERE parent = ? AND key = ?"), {segments[0], segments[1]});
        return;
    }
    if (recordOwner(next) != uid) throw permissionDeniedAt(path);
    db_->exec(QStringLiteral("INSERT OR REPLACE INTO nodes (parent, key, owner, value) VALUES (?, ?, ?, ?)"),
              {segments[0], segments[1], uid, QString::fromStdString(next.dump())});
}

void EmbeddedRealtimeDatabase::writeAll(const std::vector<std::pair<QString, Json>> &writes) {
    const QString uid = requireUser();
    db_->transaction([&] {
        for (const auto &[path, value] : writes) writeOne(path, value, uid);
    });
}

QCoro::Task<void> EmbeddedRealtimeDatabase::set(QString path, Json value) {
    std::vector<std::pair<QString, Json>> writes;
    writes.emplace_back(std::move(path), std::move(value));
    writeAll(writes);
    co_return;
}

QCoro::Task<void> EmbeddedRealtimeDatabase::update(QString path, Json children) {
    if (!children.is_object()) {
        throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("An update needs a map of children"));
    }
    const QStringList base = nodePath(path);
    std::vector<std::pair<QString, Json>> writes;
    for (auto it = children.begin(); it != children.end(); ++it) {
        QStringList full = base;
        full.append(nodePath(QString::fromStdString(it.key())));
        writes.emplace_back(full.join(QLatin1Char('/')), it.value());
    }
    writeAll(writes);
    co_return;
}

QCoro::Task<void> EmbeddedRealtimeDatabase::remove(QString path) { co_await set(std::move(path), Json()); }

QCoro::Task<Json> EmbeddedRealtimeDatabase::queryEqualTo(QString path, std::string child, Json value) {
    const QString uid = requireUser();
    const QStringList segments = nodePath(path);
    if (segments.size() != 1) {
        throw CloudError(CloudErrorCode::invalidArgument,
                         QStringLiteral("Queries run on a collection node, not \"%1\"").arg(path));
    }
    const QStringList childPath = nodePath(QString::fromStdString(child));
    Json matches = Json::object();
    Json records = readRecords(segments[0], uid);
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (childAt(it.value(), childPath, 0) == value) appendNewMember(matches, it.key(), std::move(it.value()));
    }
    co_return matches.empty() ? Json() : matches;
}

}  // namespace korvella
