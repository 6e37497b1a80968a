#pragma once

// A loopback relay in front of a service the tests talk to: it passes each
// request on, or refuses connections, answers a request itself, or resets
// the connection on the first byte of an answer (the service acted, the
// client never hears it). It records the method and path of each request
// that reaches it.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella::test {

class ServiceRelay {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
    };
    // A rule for the next request whose method is `method` and whose path
    // ends with `pathEnd`.
    struct Rule {
        QByteArray method;
        QByteArray pathEnd;
        int skip = 0;  // matching requests let through before it applies
        // Answered with this status and body without passing the request on.
        std::optional<std::pair<int, QByteArray>> answer;
        // Or passed on, and the connection reset on its answer's first byte.
        bool resetOnAnswer = false;
        // Or kept back (sent, not yet arrived) until passHeld().
        bool hold = false;
    };

    ServiceRelay(QString host, quint16 port) : host_(std::move(host)), port_(port) {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
        server_.listen(QHostAddress::LocalHost, 0);
    }
    ~ServiceRelay() {
        for (const auto &c : connections_) {
            if (c->client) c->client->abort();
            if (c->upstream) c->upstream->abort();
        }
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    // While refusing, every connection is closed as it comes, open ones too.
    void setRefusing(bool refusing) {
        refusing_ = refusing;
        if (!refusing) return;
        for (const auto &c : connections_) {
            if (c->client) c->client->abort();
            if (c->upstream) c->upstream->abort();
        }
    }
    void addRule(Rule rule) { rules_.push_back(std::move(rule)); }
    // Passes on the requests held so far.
    void passHeld() {
        for (auto &[upstream, bytes] : held_)
            if (upstream) upstream->write(bytes);
        held_.clear();
    }
    int heldCount() const { return int(held_.size()); }
    const std::vector<Request> &requests() const { return requests_; }
    int count(const QByteArray &method, const QByteArray &pathEnd) const {
        int n = 0;
        for (const Request &r : requests_)
            if (r.method == method && r.path.endsWith(pathEnd)) ++n;
        return n;
    }

private:
    struct Connection {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> upstream;
        QByteArray pending;  // from the client, not yet parsed
        bool resetOnAnswer = false;
    };

    void accept() {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            if (refusing_) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            auto c = std::make_shared<Connection>();
            c->client = socket;
            c->upstream = new QTcpSocket(socket);
            connections_.push_back(c);
            std::weak_ptr<Connection> weak = c;
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, weak] {
                if (auto c = weak.lock()) fromClient(*c);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [weak] {
                if (auto c = weak.lock(); c && c->upstream) c->upstream->abort();
            });
            QObject::connect(c->upstream, &QTcpSocket::readyRead, socket, [weak] {
                auto c = weak.lock();
                if (!c || !c->client || !c->upstream) return;
                const QByteArray bytes = c->upstream->readAll();
                if (c->resetOnAnswer) {
                    c->client->abort();
                    c->upstream->abort();
                    return;
                }
                c->client->write(bytes);
            });
            QObject::connect(c->upstream, &QTcpSocket::disconnected, socket, [weak] {
                if (auto c = weak.lock(); c && c->client) c->client->disconnectFromHost();
            });
            c->upstream->connectToHost(host_, port_);
            std::erase_if(connections_, [](const std::shared_ptr<Connection> &k) { return !k->client; });
        }
    }

    // Splits the client's bytes into requests and deals with each.
    void fromClient(Connection &c) {
        c.pending += c.client->readAll();
        for (;;) {
            const qsizetype headEnd = c.pending.indexOf("\r\n\r\n");
            if (headEnd < 0) return;
            const QByteArray head = c.pending.left(headEnd);
            qsizetype length = 0;
            for (const QByteArray &line : head.split('\n')) {
                if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
            }
            const qsizetype total = headEnd + 4 + length;
            if (c.pending.size() < total) return;
            const QByteArray request = c.pending.left(total);
            c.pending.remove(0, total);
            const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
            Request r{first.value(0), first.value(1)};
            const qsizetype query = r.path.indexOf('?');
            if (query >= 0) r.path.truncate(query);
            requests_.push_back(r);
            handle(c, r, request);
        }
    }

    void handle(Connection &c, const Request &r, const QByteArray &bytes) {
        for (auto it = rules_.begin(); it != rules_.end(); ++it) {
            if (it->method != r.method || !r.path.endsWith(it->pathEnd)) continue;
            if (it->skip > 0) {
                --it->skip;
                continue;
            }
            const Rule rule = *it;
            rules_.erase(it);
            if (rule.answer) {
                const QByteArray body = rule.answer->second;
                c.client->write("HTTP/1.1 " + QByteArray::number(rule.answer->first) +
                                " Relay\r\nContent-Type: application/json\r\nContent-Length: " +
                                QByteArray::number(body.size()) + "\r\n\r\n" + body);
                return;
            }
            if (rule.hold) {
                held_.emplace_back(c.upstream, bytes);
                return;
            }
            c.resetOnAnswer = rule.resetOnAnswer;
            break;
        }
        c.upstream->write(bytes);
    }

    QString host_;
    quint16 port_;
    QTcpServer server_;
    bool refusing_ = false;
    std::vector<std::shared_ptr<Connection>> connections_;
    std::deque<Rule> rules_;
    std::vector<Request> requests_;
    std::vector<std::pair<QPointer<QTcpSocket>, QByteArray>> held_;
};

}  // namespace korvella::test
