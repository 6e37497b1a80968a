#include "platform/cloud/rest/rest_document_database.h"

#include "core/async.h"
#include "core/completer.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/rest/document_cache.h"
#include "platform/cloud/rest/firestore_value.h"
#include "platform/cloud/rest/rest_url.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace korvella {

// The helpers have a namespace of their own: the build joins source files.
namespace rest_documents {}
using namespace rest_documents;

namespace rest_documents {

const QString kDocumentLog = QStringLiteral("[RestDocumentDatabase] ");

const Json *transformOf(const Json &value) {
    if (!value.is_object()) return nullptr;
    const auto it = value.find("__transform__");
    return it != value.end() && it->is_string() ? &*it : nullptr;
}

QString parentOf(const QString &path) { return path.section(QLatin1Char('/'), 0, -2); }

// The field transforms of `data` (taken out of it), each with its path.
void takeTransforms(Json &map, QStringList &prefix, Json &transforms) {
    if (!map.is_object() || readTimestamp(map)) return;
    std::vector<std::string> taken;
    for (auto it = map.begin(); it != map.end(); ++it) {
        prefix.append(QString::fromStdString(it.key()));
        if (const Json *kind = transformOf(*it)) {
            Json t{{"fieldPath", firestore::fieldPath(prefix).toStdString()}};
            const std::string name = kind->get<std::string>();
            if (name == "serverTimestamp") {
                t["setToServerValue"] = "REQUEST_TIME";
            } else if (name == "increment") {
                t["increment"] = firestore::encodeValue(it->value("by", Json(0)));
            } else if (name == "arrayUnion") {
                Json values = Json::array();
                for (const Json &e : it->value("elements", Json::array())) values.push_back(firestore::encodeValue(e));
                Json append = Json::object();
                if (!values.empty()) append["values"] = std::move(values);
                t["appendMissingElements"] = std::move(append);
            } else {
                throw CloudError(CloudErrorCode::invalidArgument,
                                 QStringLiteral("Unknown field transform \"%1\"").arg(QString::fromStdString(name)));
            }
            transforms.push_back(std::move(t));
            taken.push_back(it.key());
        } else if (it->is_object() && !it->empty()) {
            takeTransforms(*it, prefix, transforms);
            // A map that held only transforms is made by them.
            if (it->empty()) taken.push_back(it.key());
        }
        prefix.removeLast();
    }
    for (const std::string &key : taken) map.erase(key);
}

// The leaf paths of a merge's data: nested maps walked; an empty map, a list,
// a time stamp and a scalar are leaves; transforms are not.
void leafPaths(const Json &map, QStringList &prefix, Json &paths) {
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (transformOf(*it)) continue;
        prefix.append(QString::fromStdString(it.key()));
        if (it->is_object() && !it->empty() && !readTimestamp(*it)) {
            leafPaths(*it, prefix, paths);
        } else {
            paths.push_back(firestore::fieldPath(prefix).toStdString());
        }
        prefix.removeLast();
    }
}

CloudError transportError(const RestTransportError &e) {
    const CloudErrorCode code = e.failure() == TransportFailure::timedOut ? CloudErrorCode::deadlineExceeded
                                                                          : CloudErrorCode::unavailable;
    return CloudError(code, QStringLiteral("The document service cannot be reached: %1").arg(toString(e.failure())));
}

}  // namespace

struct RestDocumentDatabase::Core : std::enable_shared_from_this<RestDocumentDatabase::Core> {
    RestCloudOptions project;
    const CloudIdentity &identity;
    RestDocumentDatabaseOptions options;
    Scheduler &scheduler;
    RestHttp http;
    const Clock &clock;
    bool foreground = true;
    std::vector<std::weak_ptr<Target>> targets;
    std::unique_ptr<DocumentCache> cache;

    // The callers awaiting their queued writes, by sequence.
    std::map<qint64, Completer<std::optional<CloudError>>> waiters;
    // The callers of waitForPendingWrites: done once nothing of `account`
    // up to `upTo` is queued.
    struct Watch {
        QString account;
        qint64 upTo = 0;
        Completer<bool> done;
    };
    std::vector<Watch> watches;
    bool draining = false;
    // Accounts whose writes are held back (by how many holders), the account
    // whose write is on its way to the service now, and the holders waiting
    // for that send to end.
    std::map<QString, int> held;
    std::optional<QString> sending;
    std::vector<Completer<bool>> sendEnded;
    std::chrono::milliseconds backoff{0};
    std::unique_ptr<ScheduledTask> retryTimer;

    Core(RestCloudOptions p, const CloudIdentity &i, RestDocumentDatabaseOptions o)
        : project(std::move(p)), identity(i), options(o),
          scheduler(o.scheduler ? *o.scheduler : appScheduler()),
          http(RestHttpOptions{o.requestTimeout, dataAnswerCap, o.scheduler}),
          clock(o.clock ? *o.clock : appClock()) {
        if (!options.cacheFile.isEmpty()) cache = std::make_unique<DocumentCache>(options.cacheFile);
    }
    ~Core() {
        // The writes stay queued for the next client over the file; their
        // callers hear that this one closed.
        for (auto &[sequence, waiter] : waiters) {
            waiter.completeLater(CloudError(CloudErrorCode::unavailable,
                                            QStringLiteral("The document client closed before the write was sent")));
        }
        for (Watch &w : watches) w.done.completeLater(false);
        for (Completer<bool> &e : sendEnded) e.completeLater(false);
    }
    void finish(qint64 sequence, std::optional<CloudError> failure) {
        const auto it = waiters.find(sequence);
        if (it != waiters.end()) {
            Completer<std::optional<CloudError>> waiter = it->second;
            waiters.erase(it);
            waiter.complete(std::move(failure));
        }
        settleWatches();
    }
    void settleWatches() {
        if (!cache) return;
        std::vector<Completer<bool>> done;
        std::erase_if(watches, [&](const Watch &w) {
            if (w.done.isCompleted()) return true;
            if (cache->queuedUpTo(w.account, w.upTo)) return false;
            done.push_back(w.done);
            return true;
        });
        for (Completer<bool> &d : done) d.complete(true);
    }
    // Starts the sender unless it runs or waits out a back-off.
    void kick();
    // Starts the sender now, a back-off ended early.
    void retryNow();
    void scheduleRetry();
    void localWrite(const std::vector<DocumentWrite> &writes);
    // The account whose cache rows a read may use; none without a cache or a user.
    std::optional<QString> cacheAccount() const {
        if (!cache) return std::nullopt;
        std::optional<QString> uid = identity.currentUserId();
        if (!uid || uid->isEmpty()) return std::nullopt;
        return uid;
    }

    QString root() const {
        return QStringLiteral("projects/%1/databases/(default)/documents").arg(project.projectId);
    }
    QString base() const {
        QString endpoint = project.endpoint(QStringLiteral("firestore"));
        while (endpoint.endsWith(QLatin1Char('/'))) endpoint.chop(1);
        return endpoint + QStringLiteral("/v1/") + root();
    }
    QString name(const QString &path) const { return root() + QLatin1Char('/') + path; }
    QString pathOf(const QString &name) const {
        const QString prefix = root() + QLatin1Char('/');
        return name.startsWith(prefix) ? name.mid(prefix.size()) : QString();
    }
    void pollAffected(const std::vector<DocumentWrite> &writes);
};

namespace rest_documents {

// One request with the account's token; on UNAUTHENTICATED one forced
// refresh and one retry. The answer's JSON for a 200; CloudError otherwise.
// The signed-in account changed while a queued write waited for its token:
// the write is not sent with another account's token.
struct AccountChanged {};

QCoro::Task<Json> request(std::shared_ptr<RestDocumentDatabase::Core> core, QByteArray method, QString url,
                          std::optional<Json> body, QString path, bool absentIsNull,
                          std::optional<QString> account = std::nullopt) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool force = attempt > 0;
        const std::optional<QString> token = co_await core->identity.freshIdToken(force);
        if (account && core->identity.currentUserId() != account) throw AccountChanged{};
        RestRequest r;
        r.method = method;
        r.url = QUrl(url);
        if (token && !token->isEmpty()) r.headers.push_back({"Authorization", "Bearer " + token->toUtf8()});
        if (body) {
            r.headers.push_back({"Content-Type", "application/json"});
            r.body = QByteArray::fromStdString(jsonText(*body));
        }
        RestAnswer answer;
        try {
            answer = co_await core->http.send(std::move(r));
        } catch (const RestTransportError &e) {
            throw transportError(e);
        }
        if (answer.status == 200) {
            // The service is reachable again: a waiting sender goes now.
            if (core->retryTimer) core->retryNow();
            std::optional<Json> json = readJsonBody(answer.body);
            if (!json) {
                KorvellaLogger::log(kDocumentLog + QStringLiteral("an answer that is not JSON for \"%1\"").arg(path),
                                    EKorvellaLoggerLevels::warning);
                throw CloudError(CloudErrorCode::internal, QStringLiteral("The service's answer for \"%1\" is not JSON").arg(path));
            }
            co_return std::move(*json);
        }
        const std::optional<RestServiceError> error = readServiceError(answer.body);
        const CloudErrorCode code =
            firestore::codeOfStatus(error ? error->status : QString(), error && error->code ? error->code : answer.status);
        if (code == CloudErrorCode::notFound && absentIsNull) co_return Json();
        if (code == CloudErrorCode::unauthenticated && attempt == 0 && token) continue;
        if (code == CloudErrorCode::failedPrecondition && error) {
            // A missing index: its message names the index to create.
            KorvellaLogger::log(kDocumentLog + QStringLiteral("\"%1\": %2").arg(path, error->message),
                                EKorvellaLoggerLevels::warning);
        }
        throw CloudError(code, QStringLiteral("The document service refused \"%1\" (%2)")
                                   .arg(path, error && !error->status.isEmpty() ? error->status
                                                                                : QString::number(answer.status)));
    }
    throw CloudError(CloudErrorCode::unauthenticated, QStringLiteral("The document service refused the credential"));
}

DocumentSnapshot documentFrom(const RestDocumentDatabase::Core &core, const firestore::ServiceDocument &document) {
    DocumentSnapshot snapshot;
    snapshot.path = core.pathOf(document.name);
    snapshot.exists = true;
    snapshot.data = document.data;
    return snapshot;
}

// Decodes with `decode`; a failure is logged with the path it was for.
template <typename Decode>
auto decodedOrLogged(Decode decode) {
    try {
        return decode();
    } catch (const CloudError &e) {
        KorvellaLogger::log(kDocumentLog + QString::fromUtf8(e.what()), EKorvellaLoggerLevels::warning);
        throw;
    }
}

QCoro::Task<DocumentSnapshot> readDocument(std::shared_ptr<RestDocumentDatabase::Core> core, QString path) {
    firestore::checkedSegments(path);
    cloudpath::documentSegments(path);
    const QString url = core->base() + QLatin1Char('/') + firestore::encodedPath(path);
    const Json answer = co_await request(core, "GET", url, std::nullopt, path, true);
    if (answer.is_null()) {
        DocumentSnapshot absent;
        absent.path = path;
        co_return absent;
    }
    DocumentSnapshot snapshot = documentFrom(*core, decodedOrLogged([&] { return firestore::decodeDocument(answer, path); }));
    snapshot.path = path;
    co_return snapshot;
}

QCoro::Task<QuerySnapshot> runQuery(std::shared_ptr<RestDocumentDatabase::Core> core, Json body, QString url,
                                    QString collection) {
    const Json answer = co_await request(core, "POST", url, std::move(body), collection, false);
    const std::vector<firestore::ServiceDocument> documents =
        decodedOrLogged([&] { return firestore::decodeQueryAnswer(answer, collection); });
    QuerySnapshot result;
    for (const firestore::ServiceDocument &d : documents) result.documents.push_back(documentFrom(*core, d));
    co_return result;
}

}  // namespace

RestDocumentDatabase::RestDocumentDatabase(RestCloudOptions project, const CloudIdentity &identity,
                                           RestDocumentDatabaseOptions options)
    : core_(std::make_shared<Core>(std::move(project), identity, options)) {}

RestDocumentDatabase::~RestDocumentDatabase() = default;

QString RestDocumentDatabase::documentName(const QString &path) const { return core_->name(path); }

Json RestDocumentDatabase::queryBody(const DocumentQuery &query) const {
    const QStringList segments = cloudpath::collectionSegments(query.collectionPath);
    firestore::checkedSegments(query.collectionPath);
    Json structured{{"from", Json::array({Json{{"collectionId", segments.back().toStdString()}}})}};
    Json filters = Json::array();
    for (const FieldFilter &f : query.equalTo) {
        const QStringList field = QString::fromStdString(f.field).split(QLatin1Char('.'));
        filters.push_back(Json{{"fieldFilter",
                                {{"field", {{"fieldPath", firestore::fieldPath(field).toStdString()}}},
                                 {"op", "EQUAL"},
                                 {"value", firestore::encodeValue(f.value)}}}});
    }
    if (filters.size() == 1) {
        structured["where"] = filters[0];
    } else if (filters.size() > 1) {
        structured["where"] = Json{{"compositeFilter", {{"op", "AND"}, {"filters", std::move(filters)}}}};
    }
    if (query.orderBy || query.descending) {
        const std::string field =
            query.orderBy ? firestore::fieldPath(QString::fromStdString(*query.orderBy).split(QLatin1Char('.'))).toStdString()
                          : std::string("__name__");
        structured["orderBy"] = Json::array(
            {Json{{"field", {{"fieldPath", field}}}, {"direction", query.descending ? "DESCENDING" : "ASCENDING"}}});
    }
    if (query.limit) structured["limit"] = std::max(0, *query.limit);
    return Json{{"structuredQuery", std::move(structured)}};
}

QString RestDocumentDatabase::queryUrl(const DocumentQuery &query) const {
    const QString parent = parentOf(query.collectionPath);
    if (parent.isEmpty()) return core_->base() + QStringLiteral(":runQuery");
    return core_->base() + QLatin1Char('/') + firestore::encodedPath(parent) + QStringLiteral(":runQuery");
}

namespace rest_documents {

Json commitBodyOf(const RestDocumentDatabase::Core &core, const std::vector<DocumentWrite> &writes) {
    Json list = Json::array();
    for (const DocumentWrite &w : writes) {
        firestore::checkedSegments(w.path);
        cloudpath::documentSegments(w.path);
        const std::string name = core.name(w.path).toStdString();
        if (w.kind == DocumentWrite::Kind::remove) {
            list.push_back(Json{{"delete", name}});
            continue;
        }
        if (!w.data.is_object()) {
            throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("The data for \"%1\" is not a map").arg(w.path));
        }
        Json data;
        Json mask = Json::array();
        QStringList prefix;
        if (w.kind == DocumentWrite::Kind::update) {
            // Each named field is replaced whole; "a.b" reaches into maps.
            data = Json::object();
            for (auto it = w.data.begin(); it != w.data.end(); ++it) {
                const QStringList field = QString::fromStdString(it.key()).split(QLatin1Char('.'));
                if (!transformOf(*it)) mask.push_back(firestore::fieldPath(field).toStdString());
            }
            data = jsonmerge::applyFieldUpdates(Json::object(), w.data);
        } else {
            data = w.data;
            if (w.merge) leafPaths(w.data, prefix, mask);
        }
        documentcheck::checkDocument(w.path, data);
        Json transforms = Json::array();
        takeTransforms(data, prefix, transforms);
        Json document = firestore::encodeFields(data);
        document["name"] = name;
        Json entry{{"update", std::move(document)}};
        if (w.kind == DocumentWrite::Kind::update || w.merge) entry["updateMask"] = Json{{"fieldPaths", std::move(mask)}};
        if (!transforms.empty()) entry["updateTransforms"] = std::move(transforms);
        if (w.kind == DocumentWrite::Kind::update) entry["currentDocument"] = Json{{"exists", true}};
        list.push_back(std::move(entry));
    }
    return Json{{"writes", std::move(list)}};
}

}  // namespace rest_documents

Json RestDocumentDatabase::commitBody(const std::vector<DocumentWrite> &writes) const {
    return commitBodyOf(*core_, writes);
}

namespace rest_documents {

bool isUnreachable(const CloudError &e) {
    return e.code() == CloudErrorCode::unavailable || e.code() == CloudErrorCode::deadlineExceeded;
}

CloudError notCached(const QString &path) {
    return CloudError(CloudErrorCode::unavailable,
                      QStringLiteral("Failed to get \"%1\": the client is offline and the cache holds no copy").arg(path));
}

// The account's local view of `path` as a snapshot; unavailable when the
// cache never saw the document and no queued write made it.
DocumentSnapshot localDocument(RestDocumentDatabase::Core &core, const QString &account, const QString &path,
                               bool fromCache) {
    const DocumentCache::Entry entry = core.cache->localView(account, path);
    if (entry.known == DocumentCache::Known::never) throw notCached(path);
    DocumentSnapshot snapshot;
    snapshot.path = path;
    snapshot.fromCache = fromCache;
    snapshot.hasPendingWrites = entry.pending;
    snapshot.exists = entry.known == DocumentCache::Known::present;
    if (snapshot.exists) snapshot.data = entry.data;
    return snapshot;
}

QuerySnapshot localQuery(RestDocumentDatabase::Core &core, const QString &account, const DocumentQuery &query,
                         const std::vector<QString> &paths, bool fromCache) {
    QuerySnapshot result;
    result.fromCache = fromCache;
    result.documents = core.cache->localQuery(account, query, paths);
    for (DocumentSnapshot &d : result.documents) {
        d.fromCache = fromCache;
        if (d.hasPendingWrites) result.hasPendingWrites = true;
    }
    return result;
}

QCoro::Task<DocumentSnapshot> getDocument(std::shared_ptr<RestDocumentDatabase::Core> core, QString path,
                                          ReadSource source) {
    const std::optional<QString> account = core->cacheAccount();
    if (source == ReadSource::cache) {
        if (!account) throw notCached(path);
        co_return localDocument(*core, *account, path, true);
    }
    std::optional<DocumentSnapshot> read;
    std::optional<CloudError> unreachable;
    try {
        read = co_await readDocument(core, path);
    } catch (const CloudError &e) {
        // Reads from the server only never touch the cache.
        if (source == ReadSource::server || !account || !isUnreachable(e)) throw;
        unreachable = e;
    }
    if (unreachable) co_return localDocument(*core, *account, path, true);
    if (source == ReadSource::server || !account || core->identity.currentUserId() != account) co_return std::move(*read);
    std::optional<Json> data;
    if (read->exists) data = read->data;
    core->cache->store(*account, path, data);
    co_return localDocument(*core, *account, path, false);
}

QCoro::Task<QuerySnapshot> queryDocuments(std::shared_ptr<RestDocumentDatabase::Core> core, DocumentQuery query,
                                          Json body, QString url, ReadSource source) {
    const std::optional<QString> account = core->cacheAccount();
    if (source == ReadSource::cache) {
        if (!account) throw notCached(query.collectionPath);
        co_return localQuery(*core, *account, query, core->cache->cachedPaths(*account, query.collectionPath), true);
    }
    std::optional<QuerySnapshot> answer;
    std::optional<CloudError> unreachable;
    try {
        answer = co_await runQuery(core, std::move(body), std::move(url), query.collectionPath);
    } catch (const CloudError &e) {
        if (source == ReadSource::server || !account || !isUnreachable(e)) throw;
        unreachable = e;
    }
    if (unreachable) {
        co_return localQuery(*core, *account, query, core->cache->cachedPaths(*account, query.collectionPath), true);
    }
    if (source == ReadSource::server || !account || core->identity.currentUserId() != account) co_return std::move(*answer);
    core->cache->storeAnswer(*account, query, answer->documents);
    // The answer's documents as this account sees them, with the ones its
    // queued writes add or change, filtered, ordered and limited again.
    std::vector<QString> paths;
    for (const DocumentSnapshot &d : answer->documents) paths.push_back(d.path);
    co_return localQuery(*core, *account, query, paths, false);
}

}  // namespace rest_documents

QCoro::Task<DocumentSnapshot> RestDocumentDatabase::get(QString path, ReadSource source) {
    return getDocument(core_, std::move(path), source);
}

QCoro::Task<QuerySnapshot> RestDocumentDatabase::query(DocumentQuery query, ReadSource source) {
    Json body = queryBody(query);
    QString url = queryUrl(query);
    return queryDocuments(core_, std::move(query), std::move(body), std::move(url), source);
}

void RestDocumentDatabase::clearCache() {
    if (core_->cache) core_->cache->clear();
}

int RestDocumentDatabase::pendingWriteCount(const QString &account) {
    return core_->cache ? core_->cache->queuedCount(account) : 0;
}

void RestDocumentDatabase::discardPendingWrites(const QString &account) {
    if (!core_->cache) return;
    const std::vector<qint64> sequences = core_->cache->queuedSequences(account);
    const int count = int(sequences.size());
    core_->cache->discardQueue(account);
    if (count > 0) {
        KorvellaLogger::log(kDocumentLog + QStringLiteral("discarded %1 unsent writes").arg(count),
                            EKorvellaLoggerLevels::warning);
    }
    // Their callers hear that the writes will not be sent.
    for (qint64 sequence : sequences) {
        core_->finish(sequence, CloudError(CloudErrorCode::aborted, QStringLiteral("The unsent write was discarded")));
    }
    core_->settleWatches();
}

QCoro::Task<void> RestDocumentDatabase::holdPendingWrites(const QString &account) {
    std::shared_ptr<Core> core = core_;
    ++core->held[account];
    if (core->sending != account) co_return;
    Completer<bool> ended;
    core->sendEnded.push_back(ended);
    core.reset();
    co_await ended.future();
}

void RestDocumentDatabase::releasePendingWrites(const QString &account) {
    const auto it = core_->held.find(account);
    if (it == core_->held.end()) return;
    if (--it->second > 0) return;
    core_->held.erase(it);
    core_->kick();
}

QCoro::Task<bool> RestDocumentDatabase::waitForPendingWrites(std::chrono::milliseconds timeout) {
    std::shared_ptr<Core> core = core_;
    const std::optional<QString> account = core->cacheAccount();
    if (!account) co_return true;
    const qint64 upTo = core->cache->lastQueued(*account);
    if (upTo == 0) co_return true;
    Completer<bool> done;
    core->watches.push_back({*account, upTo, done});
    std::shared_ptr<ScheduledTask> timer = core->scheduler.schedule(timeout, [done]() mutable { done.complete(false); });
    core->kick();
    core.reset();
    const bool sent = co_await done.future();
    timer->cancel();
    co_return sent;
}

void RestDocumentDatabase::retryPendingWrites() { core_->retryNow(); }

// ---- the durable write queue and its sender.

namespace rest_documents {

bool holdsIncrement(const Json &value) {
    if (const Json *kind = transformOf(value)) return *kind == "increment";
    if (!value.is_object()) return false;
    return std::any_of(value.begin(), value.end(), [](const Json &v) { return holdsIncrement(v); });
}

std::optional<Json> valueAt(const Json &document, const QStringList &segments) {
    const Json *at = &document;
    for (const QString &s : segments) {
        if (!at->is_object()) return std::nullopt;
        const auto it = at->find(s.toStdString());
        if (it == at->end()) return std::nullopt;
        at = &*it;
    }
    return *at;
}

// The fields a write gives, each with its path: nested maps of a set walked
// to their leaves, an update's keys as paths.
void writtenFields(const Json &map, QStringList &prefix, std::vector<std::pair<QStringList, Json>> &fields) {
    for (auto it = map.begin(); it != map.end(); ++it) {
        prefix.append(QString::fromStdString(it.key()));
        if (!transformOf(*it) && it->is_object() && !it->empty() && !readTimestamp(*it)) {
            writtenFields(*it, prefix, fields);
        } else {
            fields.emplace_back(prefix, *it);
        }
        prefix.removeLast();
    }
}

// Whether `current` (the service's documents now, path → fields or null)
// already holds what the entry gives over the versions it was sent against:
// then its earlier commit reached the service and its answer was lost.
bool alreadyApplied(const DocumentCache::Queued &entry, const Json &current) {
    std::map<QString, DocumentCache::Entry> expected;
    for (const DocumentWrite &w : entry.writes) {
        const std::string key = w.path.toStdString();
        auto [it, fresh] = expected.try_emplace(w.path);
        if (fresh) {
            const Json base = entry.sentAgainst.value(key, Json());
            it->second.known = base.is_object() ? DocumentCache::Known::present : DocumentCache::Known::absent;
            if (base.is_object()) it->second.data = base;
        }
        it->second = DocumentCache::applied(std::move(it->second), w, entry.at);
    }
    for (const DocumentWrite &w : entry.writes) {
        const Json now = current.value(w.path.toStdString(), Json());
        if (w.kind == DocumentWrite::Kind::remove) {
            if (!now.is_null()) return false;
            continue;
        }
        if (!now.is_object()) return false;
        std::vector<std::pair<QStringList, Json>> fields;
        if (w.kind == DocumentWrite::Kind::update) {
            for (auto it = w.data.begin(); it != w.data.end(); ++it)
                fields.emplace_back(QString::fromStdString(it.key()).split(QLatin1Char('.')), *it);
        } else {
            QStringList prefix;
            writtenFields(w.data, prefix, fields);
        }
        const Json &mine = expected[w.path].data;
        for (const auto &[segments, given] : fields) {
            const std::optional<Json> held = valueAt(now, segments);
            if (!held) return false;
            if (const Json *kind = transformOf(given)) {
                if (*kind == "serverTimestamp") {
                    if (!readTimestamp(*held)) return false;
                } else if (*kind == "arrayUnion") {
                    if (!held->is_array()) return false;
                    for (const Json &e : given.value("elements", Json::array())) {
                        if (std::none_of(held->begin(), held->end(),
                                         [&](const Json &h) { return documentcheck::sameValue(h, e); }))
                            return false;
                    }
                } else {
                    const std::optional<Json> wanted = valueAt(mine, segments);
                    if (!wanted || !documentcheck::sameValue(*held, *wanted)) return false;
                }
            } else if (!documentcheck::sameValue(*held, given)) {
                return false;
            }
        }
    }
    return true;
}

// The entry acknowledged: it leaves the queue and its effect becomes the
// server version, in one transaction. `served` (path → fields or null)
// gives versions read from the service instead.
void acknowledge(RestDocumentDatabase::Core &core, const QString &account, const DocumentCache::Queued &entry,
                 const std::vector<Json> &results, const Json &served) {
    // Discarded while it was on its way (a sign-out that dropped it): the
    // local view left it then and no row of the account comes back now.
    const std::vector<qint64> queued = core.cache->queuedSequences(account);
    if (std::find(queued.begin(), queued.end(), entry.sequence) == queued.end()) return;
    core.cache->transaction([&] {
        std::map<QString, DocumentCache::Entry> versions;
        for (std::size_t i = 0; i < entry.writes.size(); ++i) {
            const DocumentWrite &w = entry.writes[i];
            auto [it, fresh] = versions.try_emplace(w.path);
            if (fresh) it->second = core.cache->read(account, w.path);
            it->second = DocumentCache::applied(std::move(it->second), w, entry.at, i < results.size() ? results[i] : Json());
        }
        for (auto &[path, version] : versions) {
            const std::string key = path.toStdString();
            if (served.is_object() && served.contains(key)) {
                const Json &data = served.at(key);
                core.cache->store(account, path, data.is_object() ? std::optional<Json>(data) : std::nullopt);
            } else if (version.known == DocumentCache::Known::present) {
                core.cache->store(account, path, version.data);
            } else if (version.known == DocumentCache::Known::absent) {
                core.cache->store(account, path, std::nullopt);
            }
        }
        core.cache->dequeue(entry.sequence);
    });
}

bool isTransient(CloudErrorCode code) {
    switch (code) {
    case CloudErrorCode::unavailable:
    case CloudErrorCode::deadlineExceeded:
    case CloudErrorCode::resourceExhausted:
    case CloudErrorCode::aborted:
    case CloudErrorCode::internal:
    // Still refused after a forced refresh: the session ended; the account's
    // writes wait for it to sign in again.
    case CloudErrorCode::unauthenticated:
        return true;
    default:
        return false;
    }
}

enum class Sent { done, later, again };

// The service's current version of each path an entry writes: its fields
// (path → fields or null) and update times (path → text, absent for none).
struct Versions {
    Json data = Json::object();
    std::map<std::string, QString> updateTimes;
};

QCoro::Task<Versions> currentVersions(std::shared_ptr<RestDocumentDatabase::Core> core, DocumentCache::Queued entry,
                                      QString account) {
    Versions versions;
    for (const DocumentWrite &w : entry.writes) {
        const std::string key = w.path.toStdString();
        if (versions.data.contains(key)) continue;
        firestore::checkedSegments(w.path);
        const QString url = core->base() + QLatin1Char('/') + firestore::encodedPath(w.path);
        const Json answer = co_await request(core, "GET", url, std::nullopt, w.path, true, account);
        if (answer.is_null()) {
            versions.data[key] = nullptr;
            continue;
        }
        const firestore::ServiceDocument document =
            decodedOrLogged([&] { return firestore::decodeDocument(answer, w.path); });
        versions.data[key] = document.data;
        if (!document.updateTime.isEmpty()) versions.updateTimes[key] = document.updateTime;
    }
    co_return versions;
}

// Makes each path's first write in `body` hold only over the version read:
// a commit that reaches the service twice (the transport sends a request
// again when its connection closes before the answer) fails the second time
// instead of counting an increment twice.
void holdOverVersions(Json &body, const std::vector<DocumentWrite> &writes, const Versions &versions) {
    std::set<QString> seen;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (!seen.insert(writes[i].path).second) continue;
        const std::string key = writes[i].path.toStdString();
        const auto time = versions.updateTimes.find(key);
        Json &write = body["writes"][i];
        if (time != versions.updateTimes.end()) {
            write["currentDocument"] = Json{{"updateTime", time->second.toStdString()}};
        } else if (writes[i].kind != DocumentWrite::Kind::update) {
            // An update of a missing document keeps its own precondition
            // and fails not-found.
            write["currentDocument"] = Json{{"exists", false}};
        }
    }
}

QCoro::Task<Sent> sendEntry(std::shared_ptr<RestDocumentDatabase::Core> core, QString account,
                            DocumentCache::Queued entry) {
    const QString where =
        entry.writes.size() == 1 ? entry.writes.front().path : QStringLiteral("a batch of %1").arg(entry.writes.size());
    const bool increments = std::any_of(entry.writes.begin(), entry.writes.end(),
                                        [](const DocumentWrite &w) { return holdsIncrement(w.data); });
    std::optional<CloudError> failure;
    try {
        // An entry with an increment: another writer changing the document
        // between the read and the commit makes it read and send again, a
        // few times at most.
        for (int attempt = 0;; ++attempt) {
            Json body = commitBodyOf(*core, entry.writes);
            if (increments) {
                // Sent before, its answer may have been lost: what the
                // service holds tells whether it arrived.
                const Versions current = co_await currentVersions(core, entry, account);
                if (entry.sentAgainst.is_object() && alreadyApplied(entry, current.data)) {
                    acknowledge(*core, account, entry, {}, current.data);
                    core->finish(entry.sequence, std::nullopt);
                    core->pollAffected(entry.writes);
                    co_return Sent::done;
                }
                entry.sentAgainst = current.data;
                core->cache->markSent(entry.sequence, entry.sentAgainst);
                holdOverVersions(body, entry.writes, current);
            }
            const QString url = core->base() + QStringLiteral(":commit");
            std::optional<Json> answer;
            std::optional<CloudError> refused;
            try {
                answer = co_await request(core, "POST", url, body, where, false, account);
            } catch (const CloudError &e) {
                if (!increments || e.code() != CloudErrorCode::failedPrecondition || attempt >= 3) throw;
                refused = e;
            }
            if (refused) continue;
            if (!answer->is_object() || !answer->contains("writeResults")) {
                KorvellaLogger::log(kDocumentLog + QStringLiteral("an unreadable commit answer for %1").arg(where),
                                    EKorvellaLoggerLevels::warning);
            }
            acknowledge(*core, account, entry, firestore::decodeTransformResults(body, *answer), Json());
            core->finish(entry.sequence, std::nullopt);
            core->pollAffected(entry.writes);
            co_return Sent::done;
        }
    } catch (const AccountChanged &) {
        co_return Sent::again;
    } catch (const CloudError &e) {
        failure = e;
    } catch (const std::exception &e) {
        // No token to send with (its refresh could not reach the service):
        // the entry waits, as for a service out of reach.
        KorvellaLogger::log(
            kDocumentLog + QStringLiteral("the queued write of %1 waits: %2").arg(where, QString::fromUtf8(e.what())),
            EKorvellaLoggerLevels::warning);
        co_return Sent::later;
    }
    if (isTransient(failure->code())) co_return Sent::later;
    // Refused: the write leaves the queue and its effect goes with it; the
    // sender goes on with the next one.
    core->cache->dequeue(entry.sequence);
    KorvellaLogger::log(kDocumentLog + QStringLiteral("the service refused the write of %1: %2")
                                           .arg(where, toString(failure->code())),
                        EKorvellaLoggerLevels::warning);
    core->finish(entry.sequence, *failure);
    core->pollAffected(entry.writes);
    co_return Sent::done;
}

// Sends the signed-in account's queue, one commit at a time, in order.
QCoro::Task<void> drain(std::weak_ptr<RestDocumentDatabase::Core> weak) {
    std::shared_ptr<RestDocumentDatabase::Core> core = weak.lock();
    if (!core || !core->cache || core->draining) co_return;
    core->draining = true;
    core->retryTimer.reset();
    bool later = false;
    for (;;) {
        const std::optional<QString> account = core->cacheAccount();
        if (!account) break;
        std::vector<qint64> dropped;
        std::optional<DocumentCache::Queued> entry = core->cache->nextQueued(*account, dropped);
        for (qint64 sequence : dropped) {
            core->finish(sequence, CloudError(CloudErrorCode::internal, QStringLiteral("A queued write could not be read")));
        }
        if (!entry) break;
        if (core->held.contains(*account)) break;  // released, it is sent
        core->sending = *account;
        const Sent sent = co_await sendEntry(core, *account, std::move(*entry));
        core->sending.reset();
        for (Completer<bool> &e : std::exchange(core->sendEnded, {})) e.complete(true);
        if (sent == Sent::later) {
            later = true;
            break;
        }
    }
    core->draining = false;
    if (later) {
        core->scheduleRetry();
    } else {
        core->backoff = std::chrono::milliseconds(0);
    }
}

}  // namespace rest_documents

void RestDocumentDatabase::Core::kick() {
    if (!cache || draining || retryTimer) return;
    runDetached(drain(weak_from_this()));
}

void RestDocumentDatabase::Core::retryNow() {
    retryTimer.reset();
    kick();
}

void RestDocumentDatabase::Core::scheduleRetry() {
    backoff = backoff.count() == 0 ? options.firstRetryDelay : std::min(backoff * 2, options.lastRetryDelay);
    std::weak_ptr<Core> weak = weak_from_this();
    retryTimer = scheduler.schedule(backoff, [weak] {
        if (auto core = weak.lock()) core->retryNow();
    });
}

QCoro::Task<void> RestDocumentDatabase::send(std::vector<DocumentWrite> writes, bool untilQueued) {
    // Checked (and refused) before anything is queued or sent.
    Json body = commitBody(writes);
    std::shared_ptr<Core> core = core_;
    const QString where = writes.size() == 1 ? writes.front().path : QStringLiteral("a batch of %1").arg(writes.size());
    if (!core->cache) {
        // No file to queue in: one commit, awaited.
        const QString url = core->base() + QStringLiteral(":commit");
        co_await request(core, "POST", url, std::move(body), where, false);
        core->pollAffected(writes);
        co_return;
    }
    const std::optional<QString> account = core->cacheAccount();
    if (!account) {
        throw CloudError(CloudErrorCode::permissionDenied, QStringLiteral("Nobody is signed in to write %1").arg(where));
    }
    // The write and its effect on the local view are one row: a crash keeps
    // both or neither.
    const qint64 sequence = core->cache->enqueue(*account, writes, core->clock.now());
    Completer<std::optional<CloudError>> done;
    // A caller that waits only for the queue hears nothing more: a refusal
    // is logged by the sender and undone in the local view.
    if (!untilQueued) core->waiters.emplace(sequence, done);
    core->localWrite(writes);
    core->kick();
    core.reset();
    if (untilQueued) co_return;
    const std::optional<CloudError> failure = co_await done.future();
    if (failure) throw *failure;
}

QCoro::Task<void> RestDocumentDatabase::commitLocally(WriteBatch batch) { return send(batch.takeWrites(), true); }

QCoro::Task<void> RestDocumentDatabase::set(QString path, Json data, bool merge) {
    std::vector<DocumentWrite> writes{{DocumentWrite::Kind::set, std::move(path), std::move(data), merge}};
    return send(std::move(writes));
}

QCoro::Task<void> RestDocumentDatabase::update(QString path, Json fields) {
    std::vector<DocumentWrite> writes{{DocumentWrite::Kind::update, std::move(path), std::move(fields), false}};
    return send(std::move(writes));
}

QCoro::Task<void> RestDocumentDatabase::remove(QString path) {
    std::vector<DocumentWrite> writes{{DocumentWrite::Kind::remove, std::move(path), nullptr, false}};
    return send(std::move(writes));
}

QCoro::Task<void> RestDocumentDatabase::commit(WriteBatch batch) { return send(batch.takeWrites()); }

// ---- listeners: each target re-reads on a timer and reports changes only.

struct RestDocumentDatabase::Target {
    QString path;                        // a document
    std::optional<DocumentQuery> query;  // or a query
    Json queryBody;
    QString queryUrl;
    std::function<void(const DocumentSnapshot &)> onDocument;
    std::function<void(const QuerySnapshot &)> onQuery;
    std::function<void(const CloudError &)> onError;
    std::unique_ptr<ScheduledTask> timer;
    bool reading = false;
    bool readAgain = false;
    std::optional<std::string> last;  // what the last event carried

    bool covers(const DocumentWrite &w) const { return query ? parentOf(w.path) == query->collectionPath : w.path == path; }
};

namespace rest_documents {

std::string fingerprint(const DocumentSnapshot &s) {
    return (s.path + QLatin1Char('|') + (s.exists ? QLatin1Char('1') : QLatin1Char('0')) +
            (s.hasPendingWrites ? QLatin1Char('p') : QLatin1Char('-')))
               .toStdString() +
           jsonText(s.data);
}

std::string fingerprint(const QuerySnapshot &s) {
    std::string print = s.fromCache ? "c\n" : "s\n";
    for (const DocumentSnapshot &d : s.documents) print += fingerprint(d) + '\n';
    return print;
}

std::string fingerprintOf(const DocumentSnapshot &s) { return (s.fromCache ? "c\n" : "s\n") + fingerprint(s); }

// Hands the target its event when the result changed since the last one.
void deliver(RestDocumentDatabase::Target &target, const std::optional<DocumentSnapshot> &document,
             const std::optional<QuerySnapshot> &result) {
    const std::string print = result ? fingerprint(*result) : fingerprintOf(*document);
    if (target.last == print) return;
    target.last = print;
    if (result && target.onQuery) target.onQuery(*result);
    if (document && target.onDocument) target.onDocument(*document);
}

// The target's result from the local view, when the cache knows it.
void deliverFromCache(RestDocumentDatabase::Core &core, RestDocumentDatabase::Target &target, bool evenEmpty) {
    const std::optional<QString> account = core.cacheAccount();
    if (!account) return;
    if (target.query) {
        QuerySnapshot result =
            localQuery(core, *account, *target.query, core.cache->cachedPaths(*account, target.query->collectionPath), true);
        if (result.documents.empty() && !evenEmpty) return;
        deliver(target, std::nullopt, result);
        return;
    }
    const DocumentCache::Entry entry = core.cache->localView(*account, target.path);
    if (entry.known == DocumentCache::Known::never) return;
    deliver(target, localDocument(core, *account, target.path, true), std::nullopt);
}

QCoro::Task<void> poll(std::shared_ptr<RestDocumentDatabase::Core> core,
                       std::weak_ptr<RestDocumentDatabase::Target> weak) {
    auto target = weak.lock();
    if (!target) co_return;
    if (target->reading) {
        target->readAgain = true;
        co_return;
    }
    target->reading = true;
    do {
        target->readAgain = false;
        std::optional<CloudError> failure;
        std::optional<DocumentSnapshot> document;
        std::optional<QuerySnapshot> result;
        const QString path = target->path;
        std::optional<DocumentQuery> query = target->query;
        const Json body = target->queryBody;
        const QString url = target->queryUrl;
        target.reset();  // a removed listener is not kept alive by its read
        try {
            if (query) {
                result = co_await queryDocuments(core, std::move(*query), body, url, ReadSource::serverOrCache);
            } else {
                document = co_await getDocument(core, path, ReadSource::serverOrCache);
            }
        } catch (const CloudError &e) {
            failure = e;
        } catch (const std::exception &e) {
            // A token that could not be had: the read failed as unreachable.
            failure = CloudError(CloudErrorCode::unavailable, QString::fromUtf8(e.what()));
        }
        target = weak.lock();
        if (!target) co_return;
        if (failure) {
            if (target->onError) target->onError(*failure);
            continue;
        }
        deliver(*target, document, result);
        target = weak.lock();
        if (!target) co_return;
    } while (target->readAgain);
    target->reading = false;
}

void startPolling(const std::shared_ptr<RestDocumentDatabase::Core> &core,
                  const std::shared_ptr<RestDocumentDatabase::Target> &target) {
    target->timer.reset();
    if (!core->foreground) return;
    std::weak_ptr<RestDocumentDatabase::Core> weakCore = core;
    std::weak_ptr<RestDocumentDatabase::Target> weak = target;
    target->timer = core->scheduler.schedule(
        core->options.pollInterval,
        [weakCore, weak] {
            if (auto c = weakCore.lock()) runDetached(poll(c, weak));
        },
        true);
    runDetached(poll(core, weak));
}

}  // namespace rest_documents

void RestDocumentDatabase::Core::pollAffected(const std::vector<DocumentWrite> &writes) {
    std::erase_if(targets, [](const std::weak_ptr<Target> &t) { return t.expired(); });
    const std::vector<std::weak_ptr<Target>> current = targets;
    for (const auto &weak : current) {
        auto target = weak.lock();
        if (!target || !foreground) continue;
        if (std::any_of(writes.begin(), writes.end(), [&](const DocumentWrite &w) { return target->covers(w); })) {
            runDetached(poll(shared_from_this(), weak));
        }
    }
}

void RestDocumentDatabase::Core::localWrite(const std::vector<DocumentWrite> &writes) {
    std::erase_if(targets, [](const std::weak_ptr<Target> &t) { return t.expired(); });
    const std::vector<std::weak_ptr<Target>> current = targets;
    for (const auto &weak : current) {
        auto target = weak.lock();
        if (!target) continue;
        if (std::any_of(writes.begin(), writes.end(), [&](const DocumentWrite &w) { return target->covers(w); })) {
            deliverFromCache(*this, *target, true);
        }
    }
}

class RestDocumentDatabase::Registration : public ListenerRegistration {
public:
    explicit Registration(std::shared_ptr<Target> target) : target_(std::move(target)) {}
    ~Registration() override { target_->timer.reset(); }

private:
    std::shared_ptr<Target> target_;
};

std::unique_ptr<ListenerRegistration> RestDocumentDatabase::addTarget(std::shared_ptr<Target> target) {
    core_->targets.push_back(target);
    // The first event comes from the cache when it holds the data.
    if (core_->cache) deliverFromCache(*core_, *target, false);
    startPolling(core_, target);
    return std::make_unique<Registration>(std::move(target));
}

std::unique_ptr<ListenerRegistration> RestDocumentDatabase::listen(QString path,
                                                                   std::function<void(const DocumentSnapshot &)> onSnapshot,
                                                                   std::function<void(const CloudError &)> onError) {
    auto target = std::make_shared<Target>();
    target->path = std::move(path);
    target->onDocument = std::move(onSnapshot);
    target->onError = std::move(onError);
    return addTarget(std::move(target));
}

std::unique_ptr<ListenerRegistration> RestDocumentDatabase::listen(DocumentQuery query,
                                                                   std::function<void(const QuerySnapshot &)> onSnapshot,
                                                                   std::function<void(const CloudError &)> onError) {
    auto target = std::make_shared<Target>();
    target->queryBody = queryBody(query);
    target->queryUrl = queryUrl(query);
    target->query = std::move(query);
    target->onQuery = std::move(onSnapshot);
    target->onError = std::move(onError);
    return addTarget(std::move(target));
}

void RestDocumentDatabase::setForeground(bool foreground) {
    if (core_->foreground == foreground) return;
    core_->foreground = foreground;
    std::erase_if(core_->targets, [](const std::weak_ptr<Target> &t) { return t.expired(); });
    for (const auto &weak : core_->targets) {
        auto target = weak.lock();
        if (!target) continue;
        if (foreground) startPolling(core_, target);
        else target->timer.reset();
    }
    // Back in the foreground, a waiting sender goes at once.
    if (foreground) core_->retryNow();
}

}  // namespace korvella
