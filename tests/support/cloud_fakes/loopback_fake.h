#pragma once

// What the loopback fakes of the cloud services share: an HTTP server on
// 127.0.0.1 on a free port (or none, for a fake mounted under a path of a
// shared server such as fake-cloud-server's), and answers scripted ahead of
// what the fake's own rules would give (for answers no rule here produces),
// or held unanswered while the fake lives.

#include <QByteArray>
#include <QHttpServer>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

namespace korvella::test {

// Whether a fake listens on a port of its own, or only answers what a
// shared server hands it.
enum class Listening { OwnPort, Mounted };

class LoopbackFake {
public:
    // With OwnPort, listens; throws naming `name` when it cannot.
    explicit LoopbackFake(const char *name, Listening listening = Listening::OwnPort);
    virtual ~LoopbackFake();
    LoopbackFake(const LoopbackFake &) = delete;
    LoopbackFake &operator=(const LoopbackFake &) = delete;

    // The fake's own address; empty for a mounted fake.
    QString url() const;

    // Answers a request a shared server received, as if its path lacked
    // `prefix` (which it starts with).
    void serveUnder(const QString &prefix, const QHttpServerRequest &request, QHttpServerResponder &&responder);

protected:
    // The request's decoded path, without the prefix of a mounted fake.
    QString pathOf(const QHttpServerRequest &request) const;

    // The next request with `method` (any when empty) whose path ends with
    // `pathSuffix` is answered `status` and `body` as they are; status 0
    // holds it.
    void script(QByteArray method, QString pathSuffix, int status, QByteArray body);
    // Answers the request from the script when an entry matches; true then.
    bool answeredByScript(const QByteArray &method, const QString &path, QHttpServerResponder &responder);
    virtual void serve(const QHttpServerRequest &request, QHttpServerResponder &&responder) = 0;

private:
    struct Scripted {
        QByteArray method;
        QString pathSuffix;
        int status = 0;
        QByteArray body;
    };
    QHttpServer server_;
    quint16 port_ = 0;
    QString prefix_;
    std::deque<Scripted> scripted_;
    std::vector<std::unique_ptr<QHttpServerResponder>> held_;
};

}  // namespace korvella::test
