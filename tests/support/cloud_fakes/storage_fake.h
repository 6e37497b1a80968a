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

#include <QByteArray>
#include <QHttpServer>
#include <QString>

#include <deque>
#include <map>
#include <vector>

namespace korvella::test {

class StorageFake {
public:
    // Listens on 127.0.0.1 on a free port; throws when it cannot.
    StorageFake();
    ~StorageFake();

    QString url() const;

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
    void answerNext(const QByteArray &method, int status, const QByteArray &body);

private:
    void serve(const QHttpServerRequest &request, QHttpServerResponder &&responder);

    struct Scripted {
        QByteArray method;
        int status = 0;
        QByteArray body;
    };
    QHttpServer server_;
    quint16 port_ = 0;
    std::vector<Request> requests_;
    std::deque<Scripted> scripted_;
    int nextToken_ = 1;
};

}  // namespace korvella::test
