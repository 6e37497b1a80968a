#include "platform/cloud/rest/document_cache.h"

#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/document_query_match.h"

#include <set>

namespace korvella {

namespace {

QString cachedParentOf(const QString &path) { return path.section(QLatin1Char('/'), 0, -2); }

void logDroppedRow(const QString &path) {
    KorvellaLogger::log(QStringLiteral("[DocumentCache] dropped the unreadable cached document \"%1\"").arg(path),
                        EKorvellaLoggerLevels::warning);
}

}  // namespace

DocumentCache::DocumentCache(const QString &filePath) : db_(std::make_unique<SqliteConnection>(filePath)) {
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS cached (account TEXT NOT NULL, path TEXT NOT NULL, "
                             "parent TEXT NOT NULL, data TEXT, PRIMARY KEY (account, path))"));
    db_->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS cached_by_parent ON cached (account, parent)"));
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

}  // namespace korvella
