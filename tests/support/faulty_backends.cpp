#include "support/faulty_backends.h"

#include "core/async.h"
#include "services/database/record_key.h"

namespace korvella::test {

namespace {
QString writeKind(DocumentWrite::Kind kind) {
    switch (kind) {
    case DocumentWrite::Kind::remove:
        return QStringLiteral("delete");
    case DocumentWrite::Kind::update:
        return QStringLiteral("update");
    case DocumentWrite::Kind::set:
        break;
    }
    return QStringLiteral("set");
}
}  // namespace

// The document database.

QCoro::Task<DocumentSnapshot> FaultyDocumentDatabase::get(QString path, ReadSource source) {
    StoreOperation op{QStringLiteral("get"), path};
    co_await faults_.admit(op);
    co_return co_await backend_.get(std::move(path), source);
}

QCoro::Task<QuerySnapshot> FaultyDocumentDatabase::query(DocumentQuery query, ReadSource source) {
    StoreOperation op{QStringLiteral("query"), query.collectionPath};
    co_await faults_.admit(op);
    co_return co_await backend_.query(std::move(query), source);
}

QCoro::Task<void> FaultyDocumentDatabase::set(QString path, Json data, bool merge) {
    StoreOperation op{QStringLiteral("set"), path};
    co_await faults_.admit(op);
    co_await backend_.set(std::move(path), std::move(data), merge);
}

QCoro::Task<void> FaultyDocumentDatabase::update(QString path, Json fields) {
    StoreOperation op{QStringLiteral("update"), path};
    co_await faults_.admit(op);
    co_await backend_.update(std::move(path), std::move(fields));
}

QCoro::Task<void> FaultyDocumentDatabase::remove(QString path) {
    StoreOperation op{QStringLiteral("delete"), path};
    co_await faults_.admit(op);
    co_await backend_.remove(std::move(path));
}

QCoro::Task<void> FaultyDocumentDatabase::admitBatch(const WriteBatch &batch) {
    for (const auto &w : batch.writes()) {
        StoreOperation op{writeKind(w.kind), w.path};
        co_await faults_.admit(op);
    }
    if (batch.writes().size() != 1) {
        StoreOperation op{QStringLiteral("commit"), QString()};
        co_await faults_.admit(op);
    }
}

QCoro::Task<void> FaultyDocumentDatabase::commit(WriteBatch batch) {
    co_await admitBatch(batch);
    co_await backend_.commit(std::move(batch));
}

QCoro::Task<void> FaultyDocumentDatabase::commitLocally(WriteBatch batch) {
    co_await admitBatch(batch);
    co_await backend_.commitLocally(std::move(batch));
}

std::unique_ptr<ListenerRegistration> FaultyDocumentDatabase::listen(
    QString path, std::function<void(const DocumentSnapshot &)> onSnapshot,
    std::function<void(const CloudError &)> onError) {
    return backend_.listen(std::move(path), std::move(onSnapshot), std::move(onError));
}

std::unique_ptr<ListenerRegistration> FaultyDocumentDatabase::listen(
    DocumentQuery query, std::function<void(const QuerySnapshot &)> onSnapshot,
    std::function<void(const CloudError &)> onError) {
    return backend_.listen(std::move(query), std::move(onSnapshot), std::move(onError));
}

// The realtime database.

QCoro::Task<Json> FaultyRealtimeDatabase::get(QString path) {
    StoreOperation op{QStringLiteral("get"), path};
    co_await faults_.admit(op);
    co_return co_await backend_.get(std::move(path));
}

QCoro::Task<void> FaultyRealtimeDatabase::set(QString path, Json value) {
    StoreOperation op{value.is_null() ? QStringLiteral("delete") : QStringLiteral("set"), path};
    co_await faults_.admit(op);
    co_await backend_.set(std::move(path), std::move(value));
}

QCoro::Task<void> FaultyRealtimeDatabase::setText(QString path, std::string text) {
    StoreOperation op{text == "{}" ? QStringLiteral("delete") : QStringLiteral("set"), path};
    co_await faults_.admit(op);
    co_await backend_.setText(std::move(path), std::move(text));
}

QCoro::Task<void> FaultyRealtimeDatabase::update(QString path, Json children) {
    StoreOperation op{QStringLiteral("update"), path};
    co_await faults_.admit(op);
    co_await backend_.update(std::move(path), std::move(children));
}

QCoro::Task<void> FaultyRealtimeDatabase::remove(QString path) {
    StoreOperation op{QStringLiteral("delete"), path};
    co_await faults_.admit(op);
    co_await backend_.remove(std::move(path));
}

QCoro::Task<Json> FaultyRealtimeDatabase::queryEqualTo(QString path, std::string child, Json value) {
    StoreOperation op{QStringLiteral("query"), path};
    co_await faults_.admit(op);
    co_return co_await backend_.queryEqualTo(std::move(path), std::move(child), std::move(value));
}

QCoro::Task<void> FaultyRealtimeDatabase::visitEqualTo(QString path, std::string child, Json value,
                                                       ChildVisitor visit) {
    StoreOperation op{QStringLiteral("query"), path};
    co_await faults_.admit(op);
    co_await backend_.visitEqualTo(std::move(path), std::move(child), std::move(value), std::move(visit));
}

// Remote config.

QCoro::Task<void> FaultyRemoteConfig::setDefaults(Json defaults) { co_await backend_.setDefaults(std::move(defaults)); }

QCoro::Task<void> FaultyRemoteConfig::setConfigSettings(RemoteConfigSettings settings) {
    settings_ = settings;
    co_await backend_.setConfigSettings(settings);
}

QCoro::Task<bool> FaultyRemoteConfig::fetchAndActivate() {
    try {
        StoreOperation op{QStringLiteral("fetch"), QString()};
        co_await withTimeout(faults_.admit(op), settings_.fetchTimeout, scheduler_);
    } catch (const TimeoutError &) {
        throw CloudError(CloudErrorCode::deadlineExceeded, QStringLiteral("The remote config fetch timed out"));
    }
    co_return co_await backend_.fetchAndActivate();
}

// The local document store. A document operation refuses a bad id before it
// consults the faults, as the store itself does.

QCoro::Task<void> FaultyLocalDocumentStore::writeDocument(QString collection, QString id, Json map) {
    StoreOperation op{QStringLiteral("set"), recordPath(collection, id)};
    co_await faults_.admit(op);
    co_await backend_.writeDocument(std::move(collection), std::move(id), std::move(map));
}

QCoro::Task<void> FaultyLocalDocumentStore::writeDocumentText(QString collection, QString id, std::string text) {
    StoreOperation op{QStringLiteral("set"), recordPath(collection, id)};
    co_await faults_.admit(op);
    co_await backend_.writeDocumentText(std::move(collection), std::move(id), std::move(text));
}

QCoro::Task<void> FaultyLocalDocumentStore::writeDocumentTexts(std::vector<DocumentText> documents) {
    for (const DocumentText &d : documents) {
        StoreOperation op{QStringLiteral("set"), recordPath(d.collection, d.id)};
        co_await faults_.admit(op);
    }
    co_await backend_.writeDocumentTexts(std::move(documents));
}

QCoro::Task<void> FaultyLocalDocumentStore::writeDocumentTextFrom(QString collection, QString id, TextMaker makeText) {
    StoreOperation op{QStringLiteral("set"), recordPath(collection, id)};
    co_await faults_.admit(op);
    co_await backend_.writeDocumentTextFrom(std::move(collection), std::move(id), std::move(makeText));
}

QCoro::Task<Json> FaultyLocalDocumentStore::readDocument(QString collection, QString id) {
    StoreOperation op{QStringLiteral("get"), recordPath(collection, id)};
    co_await faults_.admit(op);
    co_return co_await backend_.readDocument(std::move(collection), std::move(id));
}

QCoro::Task<void> FaultyLocalDocumentStore::deleteDocument(QString collection, QString id) {
    StoreOperation op{QStringLiteral("delete"), recordPath(collection, id)};
    co_await faults_.admit(op);
    co_await backend_.deleteDocument(std::move(collection), std::move(id));
}

QCoro::Task<Json> FaultyLocalDocumentStore::readCollection(QString collection) {
    StoreOperation op{QStringLiteral("query"), collection};
    co_await faults_.admit(op);
    co_return co_await backend_.readCollection(std::move(collection));
}

QCoro::Task<void> FaultyLocalDocumentStore::visitCollection(QString collection, DocumentVisitor visit) {
    StoreOperation op{QStringLiteral("query"), collection};
    co_await faults_.admit(op);
    co_await backend_.visitCollection(std::move(collection), std::move(visit));
}

// The backend's worker read, behind the same faults as a query.
QCoro::Task<void> FaultyLocalDocumentStore::visitCollectionOnWorker(QString collection, DocumentVisitor visit) {
    StoreOperation op{QStringLiteral("query"), collection};
    co_await faults_.admit(op);
    // The read can end after this wrapper is gone (a test reopens the store).
    const std::shared_ptr<const bool> alive = alive_;
    co_await backend_.visitCollectionOnWorker(collection, std::move(visit));
    if (!*alive) co_return;
    // Read whole, not yet handed back: a stall here lets a test change the
    // store while the caller still waits for what it read before.
    StoreOperation delivery{QStringLiteral("deliver"), collection};
    co_await faults_.admit(delivery);
}

QCoro::Task<void> FaultyLocalDocumentStore::deleteCollection(QString collection) {
    QStringList one;
    one.append(collection);
    co_await deleteCollections(std::move(one));
}

QCoro::Task<void> FaultyLocalDocumentStore::deleteCollections(QStringList collections) {
    for (const QString &collection : collections) {
        StoreOperation op{QStringLiteral("delete"), collection};
        co_await faults_.admit(op);
    }
    co_await backend_.deleteCollections(std::move(collections));
}

QCoro::Task<void> FaultyLocalDocumentStore::replaceCollection(QString collection,
                                                             std::vector<std::pair<QString, Json>> documents) {
    StoreOperation op{QStringLiteral("replace"), collection};
    co_await faults_.admit(op);
    co_await backend_.replaceCollection(std::move(collection), std::move(documents));
}

}  // namespace korvella::test
