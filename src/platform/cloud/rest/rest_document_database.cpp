#include "platform/cloud/rest/rest_document_database.h"

#include "core/async.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/rest/document_cache.h"
#include "platform/cloud/rest/firestore_value.h"
#include "platform/cloud/rest/rest_url.h"

#include <algorithm>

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
    bool foreground = true;
    std::vector<std::weak_ptr<Target>> targets;
    std::unique_ptr<DocumentCache> cache;

    Core(RestCloudOptions p, const CloudIdentity &i, RestDocumentDatabaseOptions o)
        : project(std::move(p)), identity(i), options(o),
          scheduler(o.scheduler ? *o.scheduler : appScheduler()),
          http(RestHttpOptions{o.requestTimeout, dataAnswerCap, o.scheduler}) {
        if (!options.cacheFile.isEmpty()) cache = std::make_unique<DocumentCache>(options.cacheFile);
    }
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
QCoro::Task<Json> request(std::shared_ptr<RestDocumentDatabase::Core> core, QByteArray method, QString url,
                          std::optional<Json> body, QString path, bool absentIsNull) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool force = attempt > 0;
        const std::optional<QString> token = co_await core->identity.freshIdToken(force);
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

Json RestDocumentDatabase::commitBody(const std::vector<DocumentWrite> &writes) const {
    Json list = Json::array();
    for (const DocumentWrite &w : writes) {
        firestore::checkedSegments(w.path);
        cloudpath::documentSegments(w.path);
        const std::string name = core_->name(w.path).toStdString();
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

namespace {

bool isUnreachable(const CloudError &e) {
    return e.code() == CloudErrorCode::unavailable || e.code() == CloudErrorCode::deadlineExceeded;
}

CloudError notCached(const QString &path) {
    return CloudError(CloudErrorCode::unavailable,
                      QStringLiteral("Failed to get \"%1\": the client is offline and the cache holds no copy").arg(path));
}

DocumentSnapshot cachedDocument(RestDocumentDatabase::Core &core, const QString &account, const QString &path) {
    const DocumentCache::Entry entry = core.cache->read(account, path);
    if (entry.known == DocumentCache::Known::never) throw notCached(path);
    DocumentSnapshot snapshot;
    snapshot.path = path;
    snapshot.fromCache = true;
    snapshot.exists = entry.known == DocumentCache::Known::present;
    if (snapshot.exists) snapshot.data = entry.data;
    return snapshot;
}

}  // namespace

QCoro::Task<DocumentSnapshot> RestDocumentDatabase::get(QString path, ReadSource source) {
    std::shared_ptr<Core> core = core_;
    const std::optional<QString> account = core->cacheAccount();
    if (source == ReadSource::cache) {
        if (!account) throw notCached(path);
        co_return cachedDocument(*core, *account, path);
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
    if (unreachable) co_return cachedDocument(*core, *account, path);
    if (source != ReadSource::server && account) {
        std::optional<Json> data;
        if (read->exists) data = read->data;
        core->cache->store(*account, path, data);
    }
    co_return std::move(*read);
}

QCoro::Task<QuerySnapshot> RestDocumentDatabase::query(DocumentQuery query, ReadSource source) {
    std::shared_ptr<Core> core = core_;
    const std::optional<QString> account = core->cacheAccount();
    QuerySnapshot cached;
    cached.fromCache = true;
    if (source == ReadSource::cache) {
        if (!account) throw notCached(query.collectionPath);
        cached.documents = core->cache->query(*account, query);
        co_return cached;
    }
    Json body = queryBody(query);
    QString url = queryUrl(query);
    std::optional<QuerySnapshot> answer;
    std::optional<CloudError> unreachable;
    try {
        answer = co_await runQuery(core, std::move(body), std::move(url), query.collectionPath);
    } catch (const CloudError &e) {
        if (source == ReadSource::server || !account || !isUnreachable(e)) throw;
        unreachable = e;
    }
    if (unreachable) {
        cached.documents = core->cache->query(*account, query);
        co_return cached;
    }
    if (source != ReadSource::server && account) core->cache->storeAnswer(*account, query, answer->documents);
    co_return std::move(*answer);
}

void RestDocumentDatabase::clearCache() {
    if (core_->cache) core_->cache->clear();
}

QCoro::Task<void> RestDocumentDatabase::send(std::vector<DocumentWrite> writes) {
    // Checked (and refused) before anything is sent.
    Json body = commitBody(writes);
    std::shared_ptr<Core> core = core_;
    const QString url = core->base() + QStringLiteral(":commit");
    const QString where = writes.size() == 1 ? writes.front().path : QStringLiteral("a batch of %1").arg(writes.size());
    const Json answer = co_await request(core, "POST", url, std::move(body), where, false);
    if (!answer.is_object() || !answer.contains("writeResults")) {
        KorvellaLogger::log(kDocumentLog + QStringLiteral("an unreadable commit answer for %1").arg(where),
                            EKorvellaLoggerLevels::warning);
    }
    // The cache keeps server versions only: a written document is read
    // from the service again before the cache answers for it.
    if (const std::optional<QString> account = core->cacheAccount()) {
        for (const DocumentWrite &w : writes) core->cache->forget(*account, w.path);
    }
    core->pollAffected(writes);
}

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
    return (s.path + QLatin1Char('|') + (s.exists ? QLatin1Char('1') : QLatin1Char('0'))).toStdString() + jsonText(s.data);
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
        const Json body = target->queryBody;
        const QString url = target->queryUrl;
        const bool isQuery = target->query.has_value();
        const QString collection = isQuery ? target->query->collectionPath : QString();
        target.reset();  // a removed listener is not kept alive by its read
        try {
            if (isQuery) {
                result = co_await runQuery(core, body, url, collection);
            } else {
                document = co_await readDocument(core, path);
            }
        } catch (const CloudError &e) {
            failure = e;
        }
        target = weak.lock();
        if (!target) co_return;
        if (failure) {
            if (target->onError) target->onError(*failure);
            continue;
        }
        std::string print;
        if (result) {
            for (const DocumentSnapshot &d : result->documents) print += fingerprint(d) + '\n';
        } else {
            print = fingerprint(*document);
        }
        if (target->last == print) continue;
        target->last = print;
        if (result && target->onQuery) target->onQuery(*result);
        if (document && target->onDocument) target->onDocument(*document);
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

}  // namespace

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

class RestDocumentDatabase::Registration : public ListenerRegistration {
public:
    explicit Registration(std::shared_ptr<Target> target) : target_(std::move(target)) {}
    ~Registration() override { target_->timer.reset(); }

private:
    std::shared_ptr<Target> target_;
};

std::unique_ptr<ListenerRegistration> RestDocumentDatabase::addTarget(std::shared_ptr<Target> target) {
    core_->targets.push_back(target);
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
}

}  // namespace korvella
