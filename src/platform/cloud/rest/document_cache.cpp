#include "platform/cloud/rest/document_cache.h"

#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/document_query_match.h"
#include "platform/cloud/rest/firestore_value.h"

#include <set>

namespace korvella {

// The helpers have a namespace of their own: the build joins source files.
namespace document_cache_rows {}
using namespace document_cache_rows;

namespace document_cache_rows {

QString cachedParentOf(const QString &path) { return path.section(QLatin1Char('/'), 0, -2); }

const char *kindName(DocumentWrite::Kind kind) {
    switch (kind) {
    case DocumentWrite::Kind::set: return "set";
    case DocumentWrite::Kind::update: return "update";
    case DocumentWrite::Kind::remove: return "remove";
    }
    return "set";
}

std::string entryText(const std::vector<DocumentWrite> &writes, const QDateTime &at) {
    Json list = Json::array();
    for (const DocumentWrite &w : writes) {
        list.push_back(Json{{"kind", kindName(w.kind)}, {"path", w.path.toStdString()}, {"data", w.data}, {"merge", w.merge}});
    }
    return jsonText(Json{{"at", at.toMSecsSinceEpoch()}, {"writes", std::move(list)}});
}

// The entry's writes; none when the text is no entry this cache wrote.
std::optional<DocumentCache::Queued> readEntry(std::string_view text) {
    const std::optional<Json> json = parseJsonObject(text);
    if (!json) return std::nullopt;
    const auto at = json->find("at");
    const auto writes = json->find("writes");
    if (at == json->end() || !at->is_number_integer() || writes == json->end() || !writes->is_array() || writes->empty())
        return std::nullopt;
    DocumentCache::Queued entry;
    entry.at = QDateTime::fromMSecsSinceEpoch(at->get<qint64>(), Qt::UTC);
    if (!entry.at.isValid() || entry.at.toMSecsSinceEpoch() != at->get<qint64>()) return std::nullopt;
    for (const Json &w : *writes) {
        if (!w.is_object()) return std::nullopt;
        const Json kind = w.value("kind", Json());
        const Json path = w.value("path", Json());
        if (!kind.is_string() || !path.is_string() || path.get<std::string>().empty()) return std::nullopt;
        DocumentWrite write;
        const std::string k = kind.get<std::string>();
        if (k == "set") write.kind = DocumentWrite::Kind::set;
        else if (k == "update") write.kind = DocumentWrite::Kind::update;
        else if (k == "remove") write.kind = DocumentWrite::Kind::remove;
        else return std::nullopt;
        write.path = QString::fromStdString(path.get<std::string>());
        write.data = w.value("data", Json());
        if (write.kind != DocumentWrite::Kind::remove && !write.data.is_object()) return std::nullopt;
        const Json merge = w.value("merge", Json(false));
        if (!merge.is_boolean()) return std::nullopt;
        write.merge = merge.get<bool>();
        entry.writes.push_back(std::move(write));
    }
    return entry;
}

bool isFieldTransform(const Json &value) {
    if (!value.is_object()) return false;
    const auto it = value.find("__transform__");
    return it != value.end() && it->is_string();
}

// Puts the service's result in place of each transform it answered for.
void substituteResults(Json &map, QStringList &prefix, const Json &results) {
    if (!map.is_object() || readTimestamp(map)) return;
    for (auto it = map.begin(); it != map.end(); ++it) {
        prefix.append(QString::fromStdString(it.key()));
        if (isFieldTransform(*it)) {
            const auto result = results.find(firestore::fieldPath(prefix).toStdString());
            if (result != results.end()) *it = *result;
        } else if (it->is_object()) {
            substituteResults(*it, prefix, results);
        }
        prefix.removeLast();
    }
}

void logDroppedRow(const QString &path) {
    KorvellaLogger::log(QStringLiteral("[DocumentCache] dropped the unreadable cached document \"%1\"").arg(path),
                        EKorvellaLoggerLevels::warning);
}

}  // namespace document_cache_rows

DocumentCache::DocumentCache(const QString &filePath) : db_(std::make_unique<SqliteConnection>(filePath)) {
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS cached (account TEXT NOT NULL, path TEXT NOT NULL, "
                             "parent TEXT NOT NULL, data TEXT, PRIMARY KEY (account, path))"));
    db_->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS cached_by_parent ON cached (account, parent)"));
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS queued (sequence INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "account TEXT NOT NULL, entry TEXT NOT NULL, sent_against TEXT)"));
    db_->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS queued_by_account ON queued (account, sequence)"));
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS queued_paths (sequence INTEGER NOT NULL, account TEXT NOT NULL, "
                             "path TEXT NOT NULL, parent TEXT NOT NULL)"));
    db_->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS queued_paths_by_path ON queued_paths (account, path)"));
    db_->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS queued_paths_by_parent ON queued_paths (account, parent)"));
    db_->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS queued_paths_by_sequence ON queued_paths (sequence)"));
}

DocumentCache::~DocumentCache() = default;

DocumentCache::Entry DocumentCache::read(const QString &account, const QString &path) {
    Entry entry;
    bool unreadable = false;
    db_->forEachRow(QStringLiteral("SELECT data FROM cached WHERE account = ? AND path = ?"), {account, path},
                    [&](const SqliteRow &row) {
                        if (row.isNull(0)) {
                            entry.known = Known::absent;
                            return;
                        }
                        std::optional<Json> data = parseJsonObject(row.text(0));
                        if (!data) {
                            unreadable = true;
                            return;
                        }
                        entry.known = Known::present;
                        entry.data = std::move(*data);
                    });
    if (unreadable) {
        logDroppedRow(path);
        forget(account, path);
    }
    return entry;
}

void DocumentCache::store(const QString &account, const QString &path, const std::optional<Json> &data) {
    const std::string text = data ? jsonText(*data) : std::string();
    db_->write(QStringLiteral("INSERT INTO cached (account, path, parent, data) VALUES (?1, ?2, ?3, ?4) "
                              "ON CONFLICT (account, path) DO UPDATE SET data = excluded.data"),
               {account, path, cachedParentOf(path), data ? SqliteValue(std::string_view(text)) : SqliteValue()});
}

void DocumentCache::forget(const QString &account, const QString &path) {
    db_->write(QStringLiteral("DELETE FROM cached WHERE account = ? AND path = ?"), {account, path});
}

std::vector<DocumentSnapshot> DocumentCache::query(const QString &account, const DocumentQuery &query) {
    std::vector<DocumentSnapshot> documents;
    QStringList unreadable;
    db_->forEachRow(QStringLiteral("SELECT path, data FROM cached WHERE account = ? AND parent = ? AND data IS NOT NULL "
                                   "ORDER BY path"),
                    {account, query.collectionPath}, [&](const SqliteRow &row) {
                        const QString path = row.string(0);
                        std::optional<Json> data = parseJsonObject(row.text(1));
                        if (!data) {
                            unreadable.append(path);
                            return;
                        }
                        if (documentquery::matches(query, *data)) documents.push_back({path, true, std::move(*data), true});
                    });
    for (const QString &path : unreadable) {
        logDroppedRow(path);
        forget(account, path);
    }
    documentquery::orderAndLimit(query, documents);
    return documents;
}

void DocumentCache::storeAnswer(const QString &account, const DocumentQuery &query,
                                const std::vector<DocumentSnapshot> &documents) {
    db_->transaction([&] {
        std::set<QString> answered;
        for (const DocumentSnapshot &d : documents) {
            store(account, d.path, d.data);
            answered.insert(d.path);
        }
        if (query.limit) return;
        DocumentQuery all = query;
        for (const DocumentSnapshot &cached : this->query(account, all)) {
            if (!answered.count(cached.path)) forget(account, cached.path);
        }
    });
}

void DocumentCache::clear() { db_->exec(QStringLiteral("DELETE FROM cached")); }

std::string DocumentCache::queuedText(const std::vector<DocumentWrite> &writes, const QDateTime &at) {
    return entryText(writes, at);
}

std::optional<DocumentCache::Queued> DocumentCache::readQueued(std::string_view text) { return readEntry(text); }

void DocumentCache::transaction(const std::function<void()> &work) { db_->transaction(work); }

qint64 DocumentCache::enqueue(const QString &account, const std::vector<DocumentWrite> &writes, const QDateTime &at) {
    const std::string text = entryText(writes, at);
    qint64 sequence = 0;
    db_->transaction([&] {
        db_->write(QStringLiteral("INSERT INTO queued (account, entry) VALUES (?, ?)"), {account, std::string_view(text)});
        db_->forEachRow(QStringLiteral("SELECT last_insert_rowid()"), {},
                        [&](const SqliteRow &row) { sequence = row.integer(0); });
        std::set<QString> paths;
        for (const DocumentWrite &w : writes) {
            if (!paths.insert(w.path).second) continue;
            db_->write(QStringLiteral("INSERT INTO queued_paths (sequence, account, path, parent) VALUES (?, ?, ?, ?)"),
                       {sequence, account, w.path, cachedParentOf(w.path)});
        }
    });
    return sequence;
}

std::optional<DocumentCache::Queued> DocumentCache::nextQueued(const QString &account, std::vector<qint64> &dropped) {
    for (;;) {
        std::optional<Queued> entry;
        bool found = false;
        qint64 sequence = 0;
        db_->forEachRow(QStringLiteral("SELECT sequence, entry, sent_against FROM queued WHERE account = ? "
                                       "ORDER BY sequence LIMIT 1"),
                        {account}, [&](const SqliteRow &row) {
                            found = true;
                            sequence = row.integer(0);
                            entry = readEntry(row.text(1));
                            if (!entry) return;
                            entry->sequence = sequence;
                            if (!row.isNull(2)) {
                                std::optional<Json> against = parseJsonObject(row.text(2));
                                if (!against) entry.reset();
                                else entry->sentAgainst = std::move(*against);
                            }
                        });
        if (!found) return std::nullopt;
        if (entry) return entry;
        KorvellaLogger::log(QStringLiteral("[DocumentCache] dropped the unreadable queued write %1").arg(sequence),
                            EKorvellaLoggerLevels::warning);
        dequeue(sequence);
        dropped.push_back(sequence);
    }
}

void DocumentCache::markSent(qint64 sequence, const Json &sentAgainst) {
    const std::string text = jsonText(sentAgainst);
    db_->write(QStringLiteral("UPDATE queued SET sent_against = ? WHERE sequence = ?"), {std::string_view(text), sequence});
}

void DocumentCache::dequeue(qint64 sequence) {
    db_->transaction([&] {
        db_->write(QStringLiteral("DELETE FROM queued WHERE sequence = ?"), {sequence});
        db_->write(QStringLiteral("DELETE FROM queued_paths WHERE sequence = ?"), {sequence});
    });
}

int DocumentCache::queuedCount(const QString &account) {
    int count = 0;
    db_->forEachRow(QStringLiteral("SELECT COUNT(*) FROM queued WHERE account = ?"), {account},
                    [&](const SqliteRow &row) { count = int(row.integer(0)); });
    return count;
}

qint64 DocumentCache::lastQueued(const QString &account) {
    qint64 last = 0;
    db_->forEachRow(QStringLiteral("SELECT COALESCE(MAX(sequence), 0) FROM queued WHERE account = ?"), {account},
                    [&](const SqliteRow &row) { last = row.integer(0); });
    return last;
}

bool DocumentCache::queuedUpTo(const QString &account, qint64 sequence) {
    bool any = false;
    db_->forEachRow(QStringLiteral("SELECT 1 FROM queued WHERE account = ? AND sequence <= ? LIMIT 1"), {account, sequence},
                    [&](const SqliteRow &) { any = true; });
    return any;
}

std::vector<qint64> DocumentCache::queuedSequences(const QString &account) {
    std::vector<qint64> sequences;
    db_->forEachRow(QStringLiteral("SELECT sequence FROM queued WHERE account = ? ORDER BY sequence"), {account},
                    [&](const SqliteRow &row) { sequences.push_back(row.integer(0)); });
    return sequences;
}

void DocumentCache::discardQueue(const QString &account) {
    db_->transaction([&] {
        db_->write(QStringLiteral("DELETE FROM queued WHERE account = ?"), {account});
        db_->write(QStringLiteral("DELETE FROM queued_paths WHERE account = ?"), {account});
    });
}

std::vector<DocumentCache::Queued> DocumentCache::queuedFor(const QString &account, const QString &path) {
    std::vector<Queued> entries;
    db_->forEachRow(QStringLiteral("SELECT q.sequence, q.entry FROM queued q JOIN queued_paths p ON p.sequence = q.sequence "
                                   "WHERE p.account = ? AND p.path = ? ORDER BY q.sequence"),
                    {account, path}, [&](const SqliteRow &row) {
                        std::optional<Queued> entry = readEntry(row.text(1));
                        // An unreadable entry is dropped when the sender reaches it.
                        if (!entry) return;
                        entry->sequence = row.integer(0);
                        entries.push_back(std::move(*entry));
                    });
    return entries;
}

DocumentCache::Entry DocumentCache::applied(Entry entry, const DocumentWrite &write, const QDateTime &at,
                                            const Json &results) {
    if (write.kind == DocumentWrite::Kind::remove) {
        entry.known = Known::absent;
        entry.data = Json();
        return entry;
    }
    Json data = write.data;
    const bool dotted = write.kind == DocumentWrite::Kind::update;
    if (results.is_object() && !results.empty()) {
        if (dotted) {
            // Each key is a field path of its own.
            for (auto it = data.begin(); it != data.end(); ++it) {
                QStringList prefix = QString::fromStdString(it.key()).split(QLatin1Char('.'));
                if (isFieldTransform(*it)) {
                    const auto result = results.find(firestore::fieldPath(prefix).toStdString());
                    if (result != results.end()) *it = *result;
                } else if (it->is_object()) {
                    substituteResults(*it, prefix, results);
                }
            }
        } else {
            QStringList prefix;
            substituteResults(data, prefix, results);
        }
    }
    const Json stored = entry.known == Known::present ? entry.data : Json();
    data = jsonmerge::resolveTransforms(std::move(data), stored, at, dotted);
    if (write.kind == DocumentWrite::Kind::update) {
        // The service refuses an update of a missing document.
        if (entry.known != Known::present) return entry;
        entry.data = jsonmerge::applyFieldUpdates(std::move(entry.data), data);
    } else if (write.merge && entry.known == Known::present) {
        entry.data = jsonmerge::deepMerge(std::move(entry.data), data);
    } else {
        entry.data = std::move(data);
    }
    entry.known = Known::present;
    return entry;
}

DocumentCache::Entry DocumentCache::localView(const QString &account, const QString &path) {
    Entry entry = read(account, path);
    for (const Queued &queued : queuedFor(account, path)) {
        for (const DocumentWrite &w : queued.writes) {
            if (w.path != path) continue;
            entry = applied(std::move(entry), w, queued.at);
            entry.pending = true;
        }
    }
    return entry;
}

std::vector<QString> DocumentCache::cachedPaths(const QString &account, const QString &collection) {
    std::vector<QString> paths;
    db_->forEachRow(QStringLiteral("SELECT path FROM cached WHERE account = ? AND parent = ? AND data IS NOT NULL"),
                    {account, collection}, [&](const SqliteRow &row) { paths.push_back(row.string(0)); });
    return paths;
}

std::vector<DocumentSnapshot> DocumentCache::localQuery(const QString &account, const DocumentQuery &query,
                                                        const std::vector<QString> &paths) {
    std::set<QString> candidates(paths.begin(), paths.end());
    db_->forEachRow(QStringLiteral("SELECT DISTINCT path FROM queued_paths WHERE account = ? AND parent = ?"),
                    {account, query.collectionPath}, [&](const SqliteRow &row) { candidates.insert(row.string(0)); });
    std::vector<DocumentSnapshot> documents;
    for (const QString &path : candidates) {
        Entry entry = localView(account, path);
        if (entry.known != Known::present || !documentquery::matches(query, entry.data)) continue;
        DocumentSnapshot snapshot{path, true, std::move(entry.data), true};
        snapshot.hasPendingWrites = entry.pending;
        documents.push_back(std::move(snapshot));
    }
    documentquery::orderAndLimit(query, documents);
    return documents;
}

}  // namespace korvella
