#pragma once

// The project's file storage on loopback, for the REST client's tests (its
// emulator cannot start offline): the endpoint `/v0/b/<bucket>/o` with
// multipart uploads, object resources with download tokens, and downloads
// by token. The account is the "sub" of the unsigned token in
// `Authorization: Firebase <token>`. The rules are those of
// cloud/storage.rules (a signed-in account creates an image under 10 MiB in
// "food_images/", nothing else); `ownerMayReadAndRemove` also lets the
// uploader read its object's resource and delete it.

#include "core/json.h"
#include "support/cloud_fakes/loopback_fake.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

namespace korvella::test {

class StorageFake : public LoopbackFake {
public:
    // Listens on 127.0.0.1 on a free port (unless mounted); throws when it cannot.
    explicit StorageFake(Listening listening = Listening::OwnPort);
    ~StorageFake() override;

    struct Object {
        QString owner;
        Json resource;  // {"name", "bucket", "contentType", "size", "metadata", "downloadTokens"}
        QByteArray bytes;
    };
    std::map<QString, Object> objects;
    bool ownerMayReadAndRemove = false;

    struct Request {
        QByteArray method;
        QString path;   // decoded
        QString query;  // as sent, "token" shown as "<present>"
        std::map<QByteArray, QByteArray> headers;  // lower-case names; "authorization" as "<present>"
        // The parts of a multipart body: {"headers": {name: value}, "body": text (JSON parts parsed)}.
        std::vector<std::pair<std::map<QByteArray, QByteArray>, QByteArray>> parts;
    };
    const std::vector<Request> &requests() const { return requests_; }

    // The next request with `method` is answered `status` and `body`.
    void answerNext(const QByteArray &method, int status, const QByteArray &body) { script(method, {}, status, body); }

private:
    void serve(const QHttpServerRequest &request, QHttpServerResponder &&responder) override;

    std::vector<Request> requests_;
    int nextToken_ = 1;
};

}  // namespace korvella::test
