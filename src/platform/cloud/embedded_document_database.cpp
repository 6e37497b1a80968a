#include "platform/cloud/embedded_document_database.h"

#include "core/clock.h"
#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/document_query_match.h"

#include <algorithm>

namespace korvella {

namespace {

// The user a document belongs to: the {uid} of "users/{uid}/...", else the
// text in its "user_id" field.
std::optional<QString> pathOwner(const QStringList &segments) {
    if (segments.size() >= 2 && segments[0] == QLatin1String("users")) return segments[1];
    return std::nullopt;
}

std::optional<QString> documentOwner(const QStringList &segments, const Json &data) {
    if (auto owner = pathOwner(segments)) return owner;
    if (data.is_object()) {
        auto it = data.find("user_id");
        if (it != data.end() && it->is_string()) return QString::fromStdString(it->get<std::string>());
    }
    return std::nullopt;
}

CloudError denied(const QString &path) {
    return CloudError(CloudErrorCode::permissionDenied,
                      QStringLiteral("Missing or insufficient permissions for \"%1\"").arg(path));
}

CloudError unreadable(const QString &path) {
    return CloudError(CloudErrorCode::internal, QStringLiteral("Unreadable document \"%1\"").arg(path));
}

QString parentOf(const QString &path) { return path.section(QLatin1Char('/'), 0, -2); }

}  // namespace

struct EmbeddedDocumentDatabase::Listener {
    bool alive = true;
    QString path;                        // document listeners
    std::optional<DocumentQuery> query;  // query listeners
    std::function<void(const DocumentSnapshot &)> onDocument;
    std::function<void(const QuerySnapshot &)> onQuery;
    std::function<void(const CloudError &)> onError;
};

class EmbeddedDocumentDatabase::Registration : public ListenerRegistration {
public:
    Registration(std::weak_ptr<ListenerList> list, std::shared_ptr<Listener> listener)
        : list_(std::move(list)), listener_(std::move(listener)) {}
    ~Registration() override {
        listener_->alive = false;
        if (auto list = list_.lock()) std::erase(*list, listener_);
    }

private:
    std::weak_ptr<ListenerList> list_;
    std::shared_ptr<Listener> listener_;
};

EmbeddedDocumentDatabase::EmbeddedDocumentDatabase(const QString &filePath, const CloudIdentity &identity, Clock *clock)
    : db_(std::make_unique<SqliteConnection>(filePath)), owner_(identity, clock), clock_(clock ? *clock : appClock()),
      listeners_(std::make_shared<ListenerList>()) {
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS documents (path TEXT PRIMARY KEY, parent TEXT NOT NULL, "
                             "owner TEXT, data TEXT NOT NULL)"));
    db_->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS documents_by_parent ON documents (parent, owner)"));
}

EmbeddedDocumentDatabase::~EmbeddedDocumentDatabase() = default;

QString EmbeddedDocumentDatabase::requireUser() const {
    // The owner is the account that the current ID token proves, never a
    // bare user id.
    const std::optional<QString> uid = owner_.current();
    if (!uid || uid->isEmpty()) {
        throw CloudError(CloudErrorCode::permissionDenied, QStringLiteral("No user is signed in"));
    }
    return *uid;
}

void EmbeddedDocumentDatabase::checkSource(ReadSource source) const {
    if (source == ReadSource::server && !online_) {
        throw CloudError(CloudErrorCode::unavailable,
                         QStringLiteral("Failed to get document from server: the client is offline"));
    }
}

DocumentSnapshot EmbeddedDocumentDatabase::readDocument(const QString &path, const QString &uid, bool fromCache) {
    const QStringList segments = cloudpath::documentSegments(path);
    if (auto owner = pathOwner(segments); owner && *owner != uid) throw denied(path);
    DocumentSnapshot snapshot;
    snapshot.path = path;
    snapshot.fromCache = fromCache;
    const auto stored = readStored(path);
    if (!stored) return snapshot;
    if (stored->owner != uid) throw denied(path);
    auto data = parseJsonObject(stored->text);
    if (!data) throw unreadable(path);
    snapshot.exists = true;
    snapshot.data = std::move(*data);
    return snapshot;
}

QuerySnapshot EmbeddedDocumentDatabase::runQuery(const DocumentQuery &query, const QString &uid, bool fromCache) {
    const QStringList segments = cloudpath::collectionSegments(query.collectionPath);
    if (auto owner = pathOwner(segments); owner && *owner != uid) throw denied(query.collectionPath);
    QuerySnapshot result;
    result.fromCache = fromCache;
    db_->forEachRow(
        QStringLiteral("SELECT path, data FROM documents WHERE parent = ? AND owner = ? ORDER BY path"),
        {query.collectionPath, uid}, [&](const SqliteRow &row) {
            const QString path = row.string(0);
            auto data = parseJsonObject(row.text(1));
            if (!data) {
                KorvellaLogger::log(QStringLiteral("Skipped the unreadable document \"%1\"").arg(path),
                                    EKorvellaLoggerLevels::warning);
                return;
            }
            if (!documentquery::matches(query, *data)) return;
            result.documents.push_back({path, true, std::move(*data), fromCache});
        });
    db_->releaseCache();
    documentquery::orderAndLimit(query, result.documents);
    return result;
}

std::optional<EmbeddedDocumentDatabase::StoredDocument> EmbeddedDocumentDatabase::readStored(const QString &path) {
    std::optional<StoredDocument> stored;
    db_->forEachRow(QStringLiteral("SELECT owner, data FROM documents WHERE path = ?"), {path},
                    [&](const SqliteRow &row) { stored = StoredDocument{row.string(0), std::string(row.text(1))}; });
    return stored;
}

void EmbeddedDocumentDatabase::applyWrite(DocumentWrite &write, const QString &uid) {
    const QStringList segments = cloudpath::documentSegments(write.path);
    if (auto owner = pathOwner(segments); owner && *owner != uid) throw denied(write.path);
    const bool keepsFields = write.kind == DocumentWrite::Kind::update || write.merge;
    if (write.kind == DocumentWrite::Kind::remove) {
        // Deletes only the writer's document; when nothing was deleted, it is
        // either missing (fine) or another user's (refused).
        const int deleted =
            db_->write(QStringLiteral("DELETE FROM documents WHERE path = ? AND owner = ?"), {write.path, uid});
        if (deleted == 0 && readStored(write.path)) throw denied(write.path);
        return;
    }
    // An update or merge builds on the stored fields (over a document that
    // cannot be read it would silently drop them); a refused write names the
    // other user's document before anything about the data.
    std::optional<Json> existing;
    if (keepsFields || !write.data.is_object()) {
        if (const auto stored = readStored(write.path)) {
            if (stored->owner != uid) throw denied(write.path);
            if (keepsFields) {
                existing = parseJsonObject(stored->text);
                if (!existing) throw unreadable(write.path);
            }
        }
    }
    if (!write.data.is_object()) {
        throw CloudError(CloudErrorCode::invalidArgument,
                         QStringLiteral("The data for \"%1\" is not a map").arg(write.path));
    }
    // What the hosted service would refuse is refused here too.
    if (write.kind == DocumentWrite::Kind::update) {
        documentcheck::checkDocument(write.path, jsonmerge::applyFieldUpdates(Json::object(), write.data));
    } else {
        documentcheck::checkDocument(write.path, write.data);
    }
    // Field transforms read the stored values this transaction sees.
    write.data = jsonmerge::resolveTransforms(std::move(write.data), existing ? *existing : Json(), clock_.now(),
                                              write.kind == DocumentWrite::Kind::update);
    Json next;
    if (write.kind == DocumentWrite::Kind::update) {
        if (!existing) {
            throw CloudError(CloudErrorCode::notFound, QStringLiteral("No document to update: \"%1\"").arg(write.path));
        }
        next = jsonmerge::applyFieldUpdates(std::move(*existing), write.data);
    } else if (write.merge && existing) {
        next = jsonmerge::deepMerge(std::move(*existing), write.data);
    } else {
        next = std::move(write.data);
    }
    if (documentOwner(segments, next) != uid) throw denied(write.path);
    documentcheck::checkDocument(write.path, next);
    // One statement: a new document is inserted, the writer's own one
    // replaced, and another user's one left as it is, which changes no row.
    const std::string text = jsonText(next);
    const int changed = db_->write(
        QStringLiteral("INSERT INTO documents (path, parent, owner, data) VALUES (?1, ?2, ?3, ?4) "
                       "ON CONFLICT (path) DO UPDATE SET data = excluded.data WHERE owner = ?3"),
        {write.path, parentOf(write.path), uid, std::string_view(text)});
    if (changed == 0) throw denied(write.path);
}

void EmbeddedDocumentDatabase::applyWrites(std::vector<DocumentWrite> &writes) {
    const QString uid = requireUser();
    db_->transaction([&] {
        for (auto &w : writes) applyWrite(w, uid);
    });
}

void EmbeddedDocumentDatabase::write(std::vector<DocumentWrite> writes) {
    applyWrites(writes);
    QStringList changed;
    for (const auto &w : writes) changed.append(w.path);
    notify(changed);
}

QCoro::Task<int> EmbeddedDocumentDatabase::removeAllOfSignedInUser() {
    const QString uid = requireUser();
    QStringList removed;
    db_->transaction([&] {
        db_->forEachRow(QStringLiteral("SELECT path FROM documents WHERE owner = ?"), {uid},
                        [&](const SqliteRow &row) { removed.append(row.string(0)); });
        db_->write(QStringLiteral("DELETE FROM documents WHERE owner = ?"), {uid});
    });
    notify(removed);
    co_return int(removed.size());
}

QCoro::Task<DocumentSnapshot> EmbeddedDocumentDatabase::get(QString path, ReadSource source) {
    const QString uid = requireUser();
    checkSource(source);
    co_return readDocument(path, uid, answeredFromCache(source));
}

QCoro::Task<QuerySnapshot> EmbeddedDocumentDatabase::query(DocumentQuery query, ReadSource source) {
    const QString uid = requireUser();
    checkSource(source);
    co_return runQuery(query, uid, answeredFromCache(source));
}

QCoro::Task<void> EmbeddedDocumentDatabase::set(QString path, Json data, bool merge) {
    std::vector<DocumentWrite> writes{{DocumentWrite::Kind::set, std::move(path), std::move(data), merge}};
    write(std::move(writes));
    co_return;
}

QCoro::Task<void> EmbeddedDocumentDatabase::update(QString path, Json fields) {
    std::vector<DocumentWrite> writes{{DocumentWrite::Kind::update, std::move(path), std::move(fields), false}};
    write(std::move(writes));
    co_return;
}

QCoro::Task<void> EmbeddedDocumentDatabase::remove(QString path) {
    std::vector<DocumentWrite> writes{{DocumentWrite::Kind::remove, std::move(path), nullptr, false}};
    write(std::move(writes));
    co_return;
}

QCoro::Task<void> EmbeddedDocumentDatabase::commit(WriteBatch batch) {
    write(batch.takeWrites());
    co_return;
}

void EmbeddedDocumentDatabase::deliver(Listener &listener) {
    try {
        const QString uid = requireUser();
        if (listener.query) {
            auto snapshot = runQuery(*listener.query, uid, !online_);
            if (listener.alive && listener.onQuery) listener.onQuery(snapshot);
        } else {
            auto snapshot = readDocument(listener.path, uid, !online_);
            if (listener.alive && listener.onDocument) listener.onDocument(snapshot);
        }
    } catch (const CloudError &e) {
        if (listener.alive && listener.onError) listener.onError(e);
    } catch (const StorageError &e) {
        if (listener.alive && listener.onError) listener.onError(CloudError(CloudErrorCode::internal, e.what()));
    }
}

void EmbeddedDocumentDatabase::notify(const QStringList &changedPaths) {
    const ListenerList current = *listeners_;  // callbacks may add or remove listeners
    for (const auto &listener : current) {
        if (!listener->alive) continue;
        const bool affected = std::any_of(changedPaths.begin(), changedPaths.end(), [&](const QString &path) {
            return listener->query ? parentOf(path) == listener->query->collectionPath : path == listener->path;
        });
        if (affected) deliver(*listener);
    }
}

std::unique_ptr<ListenerRegistration> EmbeddedDocumentDatabase::listen(
    QString path, std::function<void(const DocumentSnapshot &)> onSnapshot,
    std::function<void(const CloudError &)> onError) {
    auto listener = std::make_shared<Listener>();
    listener->path = std::move(path);
    listener->onDocument = std::move(onSnapshot);
    listener->onError = std::move(onError);
    listeners_->push_back(listener);
    auto registration = std::make_unique<Registration>(listeners_, listener);
    deliver(*listener);
    return registration;
}

std::unique_ptr<ListenerRegistration> EmbeddedDocumentDatabase::listen(
    DocumentQuery query, std::function<void(const QuerySnapshot &)> onSnapshot,
    std::function<void(const CloudError &)> onError) {
    auto listener = std::make_shared<Listener>();
    listener->query = std::move(query);
    listener->onQuery = std::move(onSnapshot);
    listener->onError = std::move(onError);
    listeners_->push_back(listener);
    auto registration = std::make_unique<Registration>(listeners_, listener);
    deliver(*listener);
    return registration;
}

}  // namespace korvella
