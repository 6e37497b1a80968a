#include "platform/cloud/rest/rest_file_storage.h"

#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/rest/rest_url.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>

namespace korvella {

// The helpers have a namespace of their own: the build joins source files.
namespace rest_storage {

const QString kStorageLog = QStringLiteral("[RestFileStorage] ");

void checkPath(const QString &path) {
    if (!isValidObjectPath(path)) {
        throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("\"%1\" is not an object path").arg(path));
    }
}

CloudErrorCode codeOfStatus(int status) {
    switch (status) {
    case 400: return CloudErrorCode::invalidArgument;
    case 401: return CloudErrorCode::unauthenticated;
    case 403: return CloudErrorCode::permissionDenied;
    case 404: return CloudErrorCode::notFound;
    case 402:
    case 429: return CloudErrorCode::resourceExhausted;
    case 409: return CloudErrorCode::aborted;
    case 412: return CloudErrorCode::failedPrecondition;
    default: return status >= 500 ? CloudErrorCode::unavailable : CloudErrorCode::unknown;
    }
}

}  // namespace rest_storage

using namespace rest_storage;

struct RestFileStorage::Core {
    RestCloudOptions project;
    const CloudIdentity &identity;
    RestHttp http;
    // The download token of each object this run uploaded.
    std::map<QString, QString> tokens;

    Core(RestCloudOptions p, const CloudIdentity &i, const RestFileStorageOptions &o)
        : project(std::move(p)), identity(i), http(RestHttpOptions{o.requestTimeout, identityAnswerCap, o.scheduler}) {}

    QString bucketUrl() const {
        QString base = project.endpoint(QStringLiteral("storage"));
        while (base.endsWith(QLatin1Char('/'))) base.chop(1);
        return base + QStringLiteral("/v0/b/") + QString::fromLatin1(QUrl::toPercentEncoding(project.storageBucket)) +
               QStringLiteral("/o");
    }
    QUrl objectUrl(const QString &path, const QString &query) const {
        QString url = bucketUrl() + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(path));
        if (!query.isEmpty()) url += QLatin1Char('?') + query;
        return QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode);
    }
};

namespace rest_storage {

// Makes the request of one attempt; none when the local file cannot be read.
using MakeRequest = std::function<RestRequest()>;

// One request with the account's token; a 401 gets one forced refresh and
// one retry. The answer of a 2xx; CloudError otherwise. Nobody signed in:
// refused before anything is sent.
QCoro::Task<RestAnswer> request(std::shared_ptr<RestFileStorage::Core> core, MakeRequest make, QString path) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<QString> token = co_await core->identity.freshIdToken(attempt > 0);
        if (!token || token->isEmpty()) {
            throw CloudError(CloudErrorCode::permissionDenied, QStringLiteral("Nobody is signed in to store \"%1\"").arg(path));
        }
        RestRequest r = make();
        r.headers.push_back({"Authorization", "Firebase " + token->toUtf8()});
        RestAnswer answer;
        try {
            answer = co_await core->http.send(std::move(r));
        } catch (const RestTransportError &e) {
            const CloudErrorCode code = e.failure() == TransportFailure::timedOut ? CloudErrorCode::deadlineExceeded
                                                                                  : CloudErrorCode::unavailable;
            throw CloudError(code, QStringLiteral("The file storage cannot be reached for \"%1\": %2")
                                       .arg(path, toString(e.failure())));
        }
        if (answer.status >= 200 && answer.status < 300) co_return answer;
        if (answer.status == 401 && attempt == 0) continue;
        const CloudErrorCode code = codeOfStatus(answer.status);
        KorvellaLogger::log(kStorageLog + QStringLiteral("\"%1\" answered %2 (%3)")
                                              .arg(path, QString::number(answer.status), toString(code)),
                            EKorvellaLoggerLevels::warning);
        throw CloudError(code, QStringLiteral("The file storage refused \"%1\" (%2)").arg(path).arg(answer.status));
    }
    throw CloudError(CloudErrorCode::unauthenticated, QStringLiteral("The file storage refused the credential"));
}

// The first of an object resource's download tokens; empty without one.
QString firstToken(const Json &resource) {
    if (!resource.is_object()) return {};
    const auto it = resource.find("downloadTokens");
    if (it == resource.end() || !it->is_string()) return {};
    return QString::fromStdString(it->get<std::string>()).section(QLatin1Char(','), 0, 0).trimmed();
}

Json resourceOf(const RestAnswer &answer, const QString &path) {
    std::optional<Json> json = readJsonBody(answer.body);
    if (!json || !json->is_object() || !json->contains("name")) {
        KorvellaLogger::log(kStorageLog + QStringLiteral("no object resource in the answer for \"%1\"").arg(path),
                            EKorvellaLoggerLevels::warning);
        throw CloudError(CloudErrorCode::internal, QStringLiteral("The file storage's answer for \"%1\" is no object").arg(path));
    }
    return std::move(*json);
}

}  // namespace rest_storage

RestFileStorage::RestFileStorage(RestCloudOptions project, const CloudIdentity &identity, RestFileStorageOptions options)
    : core_(std::make_shared<Core>(std::move(project), identity, options)) {}

RestFileStorage::~RestFileStorage() = default;

QUrl RestFileStorage::objectUrl(const QString &objectPath, const QString &query) const {
    return core_->objectUrl(objectPath, query);
}

QCoro::Task<void> RestFileStorage::putFile(QString objectPath, QString localFile,
                                           std::map<QString, QString> customMetadata) {
    checkPath(objectPath);
    if (!QFileInfo(localFile).isFile() || !QFile(localFile).open(QIODevice::ReadOnly)) {
        throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("The file for \"%1\" cannot be read").arg(objectPath));
    }
    const QString contentType = QMimeDatabase().mimeTypeForFile(localFile, QMimeDatabase::MatchContent).name();
    Json metadata = Json::object();
    for (const auto &[key, value] : customMetadata) metadata[key.toStdString()] = value.toStdString();
    const QByteArray objectJson = QByteArray::fromStdString(jsonText(
        Json{{"name", objectPath.toStdString()}, {"contentType", contentType.toStdString()}, {"metadata", metadata}}));
    const QUrl url = QUrl::fromEncoded(
        (core_->bucketUrl() + QStringLiteral("?name=") + QString::fromLatin1(QUrl::toPercentEncoding(objectPath))).toUtf8(),
        QUrl::StrictMode);

    MakeRequest make = [url, objectJson, localFile, contentType]() {
        auto *multipart = new QHttpMultiPart(QHttpMultiPart::RelatedType);
        QHttpPart meta;
        meta.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=utf-8"));
        meta.setBody(objectJson);
        multipart->append(meta);
        QHttpPart bytes;
        bytes.setHeader(QNetworkRequest::ContentTypeHeader, contentType.toUtf8());
        auto *file = new QFile(localFile, multipart);
        if (!file->open(QIODevice::ReadOnly)) {
            delete multipart;
            throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("The file cannot be read"));
        }
        bytes.setBodyDevice(file);
        multipart->append(bytes);
        RestRequest r;
        r.method = "POST";
        r.url = url;
        r.headers.push_back({"X-Goog-Upload-Protocol", "multipart"});
        r.multipart = multipart;
        return r;
    };
    const RestAnswer answer = co_await request(core_, std::move(make), objectPath);
    const Json resource = resourceOf(answer, objectPath);
    const QString token = firstToken(resource);
    if (!token.isEmpty()) core_->tokens[objectPath] = token;
}

QCoro::Task<QUrl> RestFileStorage::downloadUrl(QString objectPath) {
    checkPath(objectPath);
    QString token;
    if (const auto it = core_->tokens.find(objectPath); it != core_->tokens.end()) token = it->second;
    if (token.isEmpty()) {
        const QUrl url = core_->objectUrl(objectPath, {});
        MakeRequest make = [url]() {
            RestRequest r;
            r.url = url;
            return r;
        };
        const RestAnswer answer = co_await request(core_, std::move(make), objectPath);
        token = firstToken(resourceOf(answer, objectPath));
        if (token.isEmpty()) {
            throw CloudError(CloudErrorCode::notFound, QStringLiteral("\"%1\" has no download address").arg(objectPath));
        }
    }
    co_return core_->objectUrl(objectPath, QStringLiteral("alt=media&token=") +
                                               QString::fromLatin1(QUrl::toPercentEncoding(token)));
}

QCoro::Task<void> RestFileStorage::remove(QString objectPath) {
    checkPath(objectPath);
    const QUrl url = core_->objectUrl(objectPath, {});
    MakeRequest make = [url]() {
        RestRequest r;
        r.method = "DELETE";
        r.url = url;
        return r;
    };
    co_await request(core_, std::move(make), objectPath);
    core_->tokens.erase(objectPath);
}

}  // namespace korvella
