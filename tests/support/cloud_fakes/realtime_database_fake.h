#pragma once

// The project's realtime database on loopback, for the REST client's tests
// (its own emulator cannot start offline). It speaks the service's REST form
// (`/<path>.json`, `auth=<ID token>`, `print=silent`, `orderBy`/`equalTo`)
// and keeps one JSON tree as the service does: nulls and empty maps and
// lists are dropped and whole reals come back as integers. The account is
// the "sub" of the token's payload (the authentication emulator's tokens are
// unsigned, and nothing here checks a signature); the rules are those of
// cloud/database.rules.json: records two levels down, each read and written
// only by the account its "user_id" names, a collection read only through
// the query by "user_id" equal to the reader. A query answer comes in no
// order, as the service's does.

#include "core/json.h"
#include "support/cloud_fakes/loopback_fake.h"

#include <QByteArray>
#include <QString>

#include <set>
#include <string>
#include <vector>

namespace korvella::test {

class RealtimeDatabaseFake : public LoopbackFake {
public:
    // Listens on 127.0.0.1 on a free port (unless mounted); throws when it cannot.
    explicit RealtimeDatabaseFake(Listening listening = Listening::OwnPort);
    ~RealtimeDatabaseFake() override;

    struct Request {
        QByteArray method;
        QString path;   // decoded, without ".json"
        QString query;  // as sent, the token's value shown as "<present>"
        QByteArray body;
    };
    const std::vector<Request> &requests() const { return requests_; }

    // The next request with `method` is answered `status` and `body`, as it
    // is, without reaching the tree (answers no rule here gives).
    void answerNext(const QByteArray &method, int status, const QByteArray &body) { script(method, {}, status, body); }
    // The next request with `method` gets no answer while the fake lives.
    void holdNext(const QByteArray &method) { script(method, {}, 0, {}); }
    // Collections whose "user_id" index the rules do not declare.
    std::set<std::string> unindexed;

    Json tree = Json::object();

private:
    void serve(const QHttpServerRequest &request, QHttpServerResponder &&responder) override;

    std::vector<Request> requests_;
};

}  // namespace korvella::test
