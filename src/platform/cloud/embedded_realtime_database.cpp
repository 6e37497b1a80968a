#include "platform/cloud/embedded_realtime_database.h"

#include "core/json_parse.h"
#include "core/json_write.h"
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

bool isEmptyNode(const Json &value) { return value.is_null() || (value.is_object() && value.empty()); }

// The tree keeps no nulls and no empty maps: drops them from `value`, in
// place, keeping the order of what stays.
void prune(Json &value) {
    if (!value.is_object()) return;
    value.get_ref<Json::object_t &>().eraseIf([](Json::object_t::value_type &member) {
        prune(member.second);
        return isEmptyNode(member.second);
    });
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

void setChild(Json &node, const QStringList &segments, qsizetype from, Json value) {
    if (!node.is_object()) node = Json::object();
    const std::string key = segments[from].toStdString();
    if (from + 1 == segments.size()) {
        node[key] = std::move(value);
    } else {
        setChild(node[key], segments, from + 1, std::move(value));
    }
}

std::optional<QString> recordOwner(const Json &record) {
    if (!record.is_object()) return std::nullopt;
    auto it = record.find("user_id");
    if (it == record.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// The raw text of the one top-level "user_id" member of a compact map text,
// when the text is plain enough to read it without parsing: no blank between
// tokens, no escape in any top-level key or in that value, the key once, its
// value a text. None for anything else (the caller then parses the text).
std::optional<std::string_view> plainTopLevelOwner(std::string_view t) {
    const std::size_t n = t.size();
    if (n < 2 || t.front() != '{' || t.back() != '}') return std::nullopt;
    // Past the string that opens at `i`; none when it does not close.
    // `escaped` tells whether it holds a backslash.
    const auto skipString = [&](std::size_t i, bool &escaped) -> std::optional<std::size_t> {
        escaped = false;
        for (++i; i < n; ++i) {
            const char c = t[i];
            if (c == '"') return i + 1;
            if (c == '\\') {
                escaped = true;
                ++i;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    };
    std::optional<std::string_view> owner;
    std::size_t i = 1;
    if (t[i] == '}') return std::nullopt;
    while (true) {
        if (i >= n || t[i] != '"') return std::nullopt;
        bool escaped = false;
        const auto keyEnd = skipString(i, escaped);
        if (!keyEnd || escaped || *keyEnd >= n || t[*keyEnd] != ':') return std::nullopt;
        const std::string_view key = t.substr(i + 1, *keyEnd - i - 2);
        i = *keyEnd + 1;
        if (i >= n) return std::nullopt;
        if (key == "user_id") {
            if (owner || t[i] != '"') return std::nullopt;
            const auto valueEnd = skipString(i, escaped);
            if (!valueEnd || escaped) return std::nullopt;
            owner = t.substr(i + 1, *valueEnd - i - 2);
            i = *valueEnd;
        } else {
            int depth = 0;
            for (; i < n; ++i) {
                const char c = t[i];
                if (c == '"') {
                    const auto end = skipString(i, escaped);
                    if (!end) return std::nullopt;
                    i = *end - 1;
                } else if (c == '{' || c == '[') {
                    ++depth;
                } else if (c == '}' || c == ']') {
                    if (depth == 0) break;
                    --depth;
                } else if (c == ',' && depth == 0) {
                    break;
                }
            }
        }
        if (i >= n) return std::nullopt;
        if (t[i] == '}') return i + 1 == n ? owner : std::nullopt;
        if (t[i] != ',') return std::nullopt;
        ++i;
    }
}

}  // namespace

EmbeddedRealtimeDatabase::EmbeddedRealtimeDatabase(const QString &filePath, const CloudIdentity &identity, Clock *clock)
    : db_(std::make_unique<SqliteConnection>(filePath)), owner_(identity, clock) {
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS nodes (parent TEXT NOT NULL, key TEXT NOT NULL, "
                             "owner TEXT, value TEXT NOT NULL, PRIMARY KEY (parent, key))"));
    db_->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS nodes_by_owner ON nodes (parent, owner)"));
}

EmbeddedRealtimeDatabase::~EmbeddedRealtimeDatabase() = default;

QString EmbeddedRealtimeDatabase::requireUser() const {
    // The owner is the account that the current ID token proves, never a
    // bare user id.
    const std::optional<QString> uid = owner_.current();
    if (!uid || uid->isEmpty()) {
        throw CloudError(CloudErrorCode::permissionDenied, QStringLiteral("No user is signed in"));
    }
    return *uid;
}

void EmbeddedRealtimeDatabase::visitRecords(const QString &collection, const QString &uid,
                                            const ChildVisitor &visit) {
    db_->forEachRow(QStringLiteral("SELECT key, value FROM nodes WHERE parent = ? AND owner = ? ORDER BY key"),
                    {collection, uid}, [&](const SqliteRow &row) {
                        const QString key = row.string(0);
                        auto value = parseJson(row.text(1));
                        if (!value) {
                            KorvellaLogger::log(
                                QStringLiteral("Skipped the unreadable record \"%1/%2\"").arg(collection, key),
                                EKorvellaLoggerLevels::warning);
                            return;
                        }
                        visit(key, std::move(*value));
                    });
    db_->releaseCache();
}

std::optional<EmbeddedRealtimeDatabase::StoredRecord> EmbeddedRealtimeDatabase::readRecord(const QString &collection,
                                                                                           const QString &key) {
    std::optional<StoredRecord> record;
    db_->forEachRow(QStringLiteral("SELECT owner, value FROM nodes WHERE parent = ? AND key = ?"), {collection, key},
                    [&](const SqliteRow &row) { record = StoredRecord{row.string(0), std::string(row.text(1))}; });
    return record;
}

QCoro::Task<Json> EmbeddedRealtimeDatabase::get(QString path) {
    const QString uid = requireUser();
    const QStringList segments = nodePath(path);
    if (segments.isEmpty()) throw permissionDeniedAt(path);
    if (segments.size() == 1) {
        Json records = Json::object();
        visitRecords(segments[0], uid,
                     [&](const QString &key, Json value) { appendNewMember(records, key.toStdString(), std::move(value)); });
        co_return records.empty() ? Json() : records;
    }
    const auto stored = readRecord(segments[0], segments[1]);
    if (!stored) co_return Json();
    if (stored->owner != uid) throw permissionDeniedAt(path);
    auto record = parseJson(stored->text);
    if (!record) throw unreadableRecordAt(path);
    co_return childAt(*record, segments, 2);
}

void EmbeddedRealtimeDatabase::writeOne(const QString &path, Json value, const QString &uid) {
    const QStringList segments = nodePath(path);
    if (segments.size() < 2) throw permissionDeniedAt(path);
    const QString &collection = segments[0];
    const QString &key = segments[1];
    Json next;
    if (segments.size() == 2) {
        next = std::move(value);
    } else {
        // A child write builds on the stored record.
        next = Json::object();
        if (const auto stored = readRecord(collection, key)) {
            if (stored->owner != uid) throw permissionDeniedAt(path);
            auto existing = parseJson(stored->text);
            if (!existing) throw unreadableRecordAt(path);
            next = std::move(*existing);
        }
        setChild(next, segments, 2, std::move(value));
    }
    prune(next);
    if (isEmptyNode(next)) {
        // Deletes only the writer's record; when nothing was deleted, the
        // record is either missing (fine) or another user's (refused).
        const int deleted = db_->write(QStringLiteral("DELETE FROM nodes WHERE parent = ? AND key = ? AND owner = ?"),
                                       {collection, key, uid});
        if (deleted == 0 && readRecord(collection, key)) throw permissionDeniedAt(path);
        return;
    }
    if (recordOwner(next) != uid) throw permissionDeniedAt(path);
    writeRecordText(path, collection, key, uid, jsonText(next));
}

void EmbeddedRealtimeDatabase::writeRecordText(const QString &path, const QString &collection, const QString &key,
                                               const QString &uid, std::string_view text) {
    // One statement: a new record is inserted, the writer's own one replaced,
    // and another user's one left as it is, which changes no row.
    const int changed = db_->write(
        QStringLiteral("INSERT INTO nodes (parent, key, owner, value) VALUES (?1, ?2, ?3, ?4) "
                       "ON CONFLICT (parent, key) DO UPDATE SET value = excluded.value WHERE owner = ?3"),
        {collection, key, uid, text});
    if (changed == 0) throw permissionDeniedAt(path);
}

void EmbeddedRealtimeDatabase::writeAll(std::vector<std::pair<QString, Json>> writes) {
    const QString uid = requireUser();
    db_->transaction([&] {
        for (auto &[path, value] : writes) writeOne(path, std::move(value), uid);
    });
}

QCoro::Task<void> EmbeddedRealtimeDatabase::set(QString path, Json value) {
    std::vector<std::pair<QString, Json>> writes;
    writes.emplace_back(std::move(path), std::move(value));
    writeAll(std::move(writes));
    co_return;
}

QCoro::Task<void> EmbeddedRealtimeDatabase::setText(QString path, std::string text) {
    const QString uid = requireUser();
    const QStringList segments = nodePath(path);
    const std::optional<std::string_view> owner =
        segments.size() == 2 ? plainTopLevelOwner(text) : std::optional<std::string_view>();
    if (!owner || *owner != uid.toStdString()) {
        // A child path, an empty or unusual text, another owner: the map
        // path decides (and refuses what it refuses).
        co_await RealtimeDatabase::setText(std::move(path), std::move(text));
        co_return;
    }
    db_->transaction([&] { writeRecordText(path, segments[0], segments[1], uid, text); });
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
        writes.emplace_back(full.join(QLatin1Char('/')), std::move(it.value()));
    }
    writeAll(std::move(writes));
    co_return;
}

QCoro::Task<void> EmbeddedRealtimeDatabase::remove(QString path) { co_await set(std::move(path), Json()); }

QCoro::Task<int> EmbeddedRealtimeDatabase::removeAllOfSignedInUser() {
    const QString uid = requireUser();
    co_return db_->write(QStringLiteral("DELETE FROM nodes WHERE owner = ?"), {uid});
}

QCoro::Task<Json> EmbeddedRealtimeDatabase::queryEqualTo(QString path, std::string child, Json value) {
    const QString uid = requireUser();
    const QStringList segments = nodePath(path);
    if (segments.size() != 1) {
        throw CloudError(CloudErrorCode::invalidArgument,
                         QStringLiteral("Queries run on a collection node, not \"%1\"").arg(path));
    }
    Json matches = Json::object();
    visitMatches(segments[0], uid, child, value,
                 [&](const QString &key, Json record) { appendNewMember(matches, key.toStdString(), std::move(record)); });
    co_return matches.empty() ? Json() : matches;
}

QCoro::Task<void> EmbeddedRealtimeDatabase::visitEqualTo(QString path, std::string child, Json value,
                                                         ChildVisitor visit) {
    const QString uid = requireUser();
    const QStringList segments = nodePath(path);
    if (segments.size() != 1) {
        throw CloudError(CloudErrorCode::invalidArgument,
                         QStringLiteral("Queries run on a collection node, not \"%1\"").arg(path));
    }
    visitMatches(segments[0], uid, child, value, visit);
    co_return;
}

void EmbeddedRealtimeDatabase::visitMatches(const QString &collection, const QString &uid, const std::string &child,
                                            const Json &value, const ChildVisitor &visit) {
    const QStringList childPath = nodePath(QString::fromStdString(child));
    visitRecords(collection, uid, [&](const QString &key, Json record) {
        if (childAt(record, childPath, 0) == value) visit(key, std::move(record));
    });
}

}  // namespace korvella
