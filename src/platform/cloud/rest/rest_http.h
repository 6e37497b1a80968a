#pragma once

// The one HTTP layer of the cloud clients, over QNetworkAccessManager and
// awaited with QCoro on the thread that owns it. Every request has a
// transfer time-out on the client's scheduler and a cap on the size of its
// answer; no request follows a redirect, loads or stores cookies, or is
// answered from a cache, and TLS errors are never ignored. Failures name
// the address only in its redacted form (rest_url.h); the network layer's
// own error texts, which hold the whole address, are never passed on.

#include "core/clock.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class QHttpMultiPart;
class QNetworkAccessManager;

namespace korvella {

// Why a request got no answer. Each client reports these in its own terms.
enum class TransportFailure {
    refused,          // nothing listens at the address
    reset,            // the connection closed before the answer ended
    hostNotFound,
    timedOut,         // the transfer time-out passed
    tls,              // the TLS handshake or the certificate failed
    redirected,       // the answer was a redirect, which is never followed
    tooLarge,         // the answer went over the client's cap
    outsideLoopback,  // loopback-only mode and a host outside this machine
    closed,           // the client was destroyed
    other,
};
QString toString(TransportFailure failure);

class RestTransportError : public std::runtime_error {
public:
    RestTransportError(TransportFailure failure, const QString &detail, const QString &redactedUrl);
    TransportFailure failure() const { return failure_; }
    const QString &url() const { return url_; }

private:
    TransportFailure failure_;
    QString url_;
};

struct RestRequest {
    QByteArray method = QByteArrayLiteral("GET");
    QUrl url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // A multipart body, sent instead of `body` and streamed from its parts'
    // devices. The request takes it over.
    QHttpMultiPart *multipart = nullptr;
    // The client's time-out when unset.
    std::optional<std::chrono::milliseconds> timeout;
};

struct RestAnswer {
    int status = 0;
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    // The value of header `name` (case-insensitive); empty when absent.
    QByteArray header(const QByteArray &name) const;
};

struct RestHttpOptions {
    std::chrono::milliseconds timeout{30000};
    qint64 maxAnswerBytes = 64 * 1024 * 1024;
    Scheduler *scheduler = nullptr;  // appScheduler() when null
};

// The caps of the two kinds of answer.
inline constexpr qint64 identityAnswerCap = 1024 * 1024;
inline constexpr qint64 dataAnswerCap = 64 * 1024 * 1024;

class RestHttp {
public:
    explicit RestHttp(RestHttpOptions options = {});
    ~RestHttp();
    RestHttp(const RestHttp &) = delete;
    RestHttp &operator=(const RestHttp &) = delete;

    // The answer, whatever its status; throws RestTransportError when there
    // is none. A 3xx answer is a `redirected` failure.
    QCoro::Task<RestAnswer> send(RestRequest request);

    const RestHttpOptions &options() const { return options_; }

    // Loopback-only mode (the test programs switch it on): a request to a
    // host outside 127.0.0.0/8 and ::1 fails at once, naming the host.
    static void setLoopbackOnly(bool on);
    static bool isLoopbackOnly();

private:
    RestHttpOptions options_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

// What a service's error body says: Google's APIs answer
// {"error": {"code", "message", "status", "details"}}, the identity services
// the same without "status" and with "errors", the Realtime Database
// {"error": "<text>"}.
struct RestServiceError {
    int code = 0;     // "error.code"; 0 when absent
    QString message;  // "error.message", or the text of a text "error"
    QString status;   // "error.status"; empty when absent
    Json details;     // "error.details"; null when absent
};
// The error `body` carries; none when it is not such an object. An object
// whose only key is "error" with a text value counts, at any status.
std::optional<RestServiceError> readServiceError(const QByteArray &body);

// The JSON of an answer body (parseJson: nesting-limited); none when the body
// is not JSON.
std::optional<Json> readJsonBody(const QByteArray &body);

}  // namespace korvella
