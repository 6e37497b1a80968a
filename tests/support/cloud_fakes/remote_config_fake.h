#pragma once

// The project's installations and remote config services on loopback, for
// the REST client's tests (they have no emulator): installations with their
// refresh and auth tokens, and the fetch of one template with its ETag.

#include "core/json.h"
#include "support/cloud_fakes/loopback_fake.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace korvella::test {

class RemoteConfigFake : public LoopbackFake {
public:
    // Listens on 127.0.0.1 on a free port (unless mounted); throws when it cannot.
    explicit RemoteConfigFake(Listening listening = Listening::OwnPort);
    ~RemoteConfigFake() override;

    // The published template: name -> text; none: "NO_TEMPLATE".
    void publish(std::optional<Json> entries);

    struct Installation {
        QString refreshToken;
        QString authToken;
    };
    std::map<QString, Installation> installations;  // by fid

    struct Request {
        QByteArray method;
        QString path;
        std::map<QByteArray, QByteArray> headers;  // lower-case; "authorization" and "x-goog-api-key" as "<present>"
        Json body;
    };
    const std::vector<Request> &requests() const { return requests_; }

    // The next request whose path ends with `suffix` is answered `status`
    // and `body` as they are; status 0 holds it unanswered.
    void answerNext(const QString &suffix, int status, const QByteArray &body) { script({}, suffix, status, body); }

private:
    void serve(const QHttpServerRequest &request, QHttpServerResponder &&responder) override;

    std::vector<Request> requests_;
    std::optional<Json> template_;
    int version_ = 0;
    int nextToken_ = 1;
};

}  // namespace korvella::test
