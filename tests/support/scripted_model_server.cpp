#include "support/scripted_model_server.h"

#include "core/json_parse.h"
#include "core/json_write.h"

#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

namespace korvella::test {

namespace {

QString qs(const std::string &text) { return QString::fromStdString(text); }

std::string dumpCompact(const Json &value) { return jsonText(value); }

// The kind of a wire part: "text", "inlineData:<mime>", "functionCall", ...
QString partKind(const Json &part) {
    if (!part.is_object()) return QStringLiteral("?");
    for (const char *kind : {"text", "functionCall", "functionResponse", "fileData"})
        if (part.contains(kind)) return QString::fromLatin1(kind);
    if (part.contains("inlineData")) {
        const Json &data = part["inlineData"];
        return QStringLiteral("inlineData:") + qs(data.value("mimeType", std::string()));
    }
    return QStringLiteral("?");
}

QString joined(const QStringList &items) { return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']'); }

bool sameBytes(const QByteArray &a, const char *b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The pieces of one streamed reply, written one timer turn apart.
struct EventStream {
    QPointer<QTcpSocket> socket;
    std::vector<std::pair<int, QByteArray>> writes;  // delay before, bytes
    std::size_t next = 0;
    QString end;
};

void writeNextPiece(std::shared_ptr<EventStream> stream) {
    const int delay = stream->next < stream->writes.size() ? stream->writes[stream->next].first : 0;
    QTimer::singleShot(delay, stream->socket.data(), [stream] {
        QTcpSocket *socket = stream->socket;
        if (!socket) return;
        if (stream->next == stream->writes.size()) {
            if (stream->end == QLatin1String("close")) {
                socket->write("0\r\n\r\n");
                socket->disconnectFromHost();
            } else if (stream->end == QLatin1String("drop")) {
                socket->abort();
            }  // "stall": keep the connection and write nothing more
            return;
        }
        const QByteArray &bytes = stream->writes[stream->next++].second;
        if (!bytes.isEmpty()) {
            socket->write(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n");
            socket->flush();
        }
        writeNextPiece(stream);
    });
}

}  // namespace

QStringList checkExpectations(const Json &expect, const Json &body, const QList<QPair<QByteArray, QByteArray>> &headers) {
    QList<QByteArray> headerNames;
    for (const auto &h : headers) headerNames << h.first;
    QStringList problems;
    if (!expect.is_object()) return problems;
    auto at = [&](const std::string &pointer) -> const Json * {
        try {
            const Json::json_pointer p(pointer);
            return body.contains(p) ? &body.at(p) : nullptr;
        } catch (const std::exception &) {
            return nullptr;
        }
    };
    if (expect.contains("equals")) {
        for (auto it = expect["equals"].begin(); it != expect["equals"].end(); ++it) {
            const Json *value = at(it.key());
            if (!value) {
                problems << QStringLiteral("%1: expected %2, absent").arg(qs(it.key()), qs(dumpCompact(it.value())));
            } else if (*value != it.value()) {
                problems << QStringLiteral("%1: expected %2, got %3")
                                .arg(qs(it.key()), qs(dumpCompact(it.value())), qs(dumpCompact(*value)));
            }
        }
    }
    for (const Json &p : expect.value("present", Json::array()))
        if (p.is_string() && !at(p.get<std::string>())) problems << QStringLiteral("%1: expected present, absent").arg(qs(p));
    for (const Json &p : expect.value("absent", Json::array()))
        if (p.is_string() && at(p.get<std::string>())) problems << QStringLiteral("%1: expected absent, present").arg(qs(p));

    const Json contents = body.is_object() ? body.value("contents", Json::array()) : Json::array();
    const Json last = contents.is_array() && !contents.empty() ? contents.back() : Json::object();
    if (expect.contains("lastContent")) {
        const Json &want = expect["lastContent"];
        if (want.contains("role") && last.value("role", Json()) != want["role"])
            problems << QStringLiteral("last content role: expected %1, got %2")
                            .arg(qs(dumpCompact(want["role"])), qs(dumpCompact(last.value("role", Json()))));
        if (want.contains("parts")) {
            QStringList wanted, got;
            for (const Json &k : want["parts"]) wanted << qs(k.get<std::string>());
            for (const Json &part : last.value("parts", Json::array())) got << partKind(part);
            if (wanted != got)
                problems << QStringLiteral("last content parts: expected %1, got %2").arg(joined(wanted), joined(got));
        }
    }
    if (expect.contains("functionResponses")) {
        QStringList wanted, got;
        for (const Json &r : expect["functionResponses"])
            wanted << qs(r.value("name", std::string())) + QLatin1Char('#') + qs(r.value("id", std::string()));
        for (const Json &part : last.value("parts", Json::array())) {
            if (!part.is_object() || !part.contains("functionResponse")) continue;
            const Json &r = part["functionResponse"];
            got << qs(r.value("name", std::string())) + QLatin1Char('#') + qs(r.value("id", std::string()));
        }
        if (wanted != got)
            problems << QStringLiteral("function responses: expected %1, got %2").arg(joined(wanted), joined(got));
    }
    if (expect.contains("systemInstructionContains")) {
        QString instruction;
        if (const Json *parts = at("/systemInstruction/parts"); parts && parts->is_array())
            for (const Json &part : *parts) instruction += qs(part.value("text", std::string()));
        const QString wanted = qs(expect["systemInstructionContains"].get<std::string>());
        if (!instruction.contains(wanted))
            problems << QStringLiteral("system instruction: expected to contain \"%1\"").arg(wanted);
    }
    if (expect.contains("functionDeclarations")) {
        const Json *declarations = at("/tools/0/functionDeclarations");
        const int got = declarations && declarations->is_array() ? int(declarations->size()) : 0;
        const int wanted = expect["functionDeclarations"].get<int>();
        if (got != wanted) problems << QStringLiteral("function declarations: expected %1, got %2").arg(wanted).arg(got);
    }
    for (const Json &h : expect.value("headers", Json::array())) {
        const QByteArray name = QByteArray::fromStdString(h.get<std::string>());
        const bool present = std::any_of(headerNames.begin(), headerNames.end(),
                                         [&](const QByteArray &n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
        if (!present) problems << QStringLiteral("header %1: expected present, absent").arg(QString::fromLatin1(name));
    }
    for (const Json &h : expect.value("absentHeaders", Json::array())) {
        const QByteArray name = QByteArray::fromStdString(h.get<std::string>()).toLower();
        if (headerNames.contains(name)) problems << QStringLiteral("header %1: expected absent, present").arg(QString::fromLatin1(name));
    }
    if (expect.contains("headerValues")) {
        for (auto it = expect["headerValues"].begin(); it != expect["headerValues"].end(); ++it) {
            const QByteArray name = QByteArray::fromStdString(it.key()).toLower();
            const QByteArray wanted = QByteArray::fromStdString(it.value().get<std::string>());
            auto found = std::find_if(headers.begin(), headers.end(), [&](const auto &p) { return p.first == name; });
            // The value itself is never repeated: it may be a secret.
            if (found == headers.end()) {
                problems << QStringLiteral("header %1: expected a value, absent").arg(QString::fromLatin1(name));
            } else if (found->second != wanted) {
                problems << QStringLiteral("header %1: another value than expected").arg(QString::fromLatin1(name));
            }
        }
    }
    return problems;
}

struct ScriptedModelServer::Connection {
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    bool busy = false;  // a reply is being written
};

ScriptedModelServer::ScriptedModelServer(Json script, QObject *parent)
    : QObject(parent), script_(script.is_array() ? std::move(script) : Json::array()), server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &ScriptedModelServer::accept);
}

ScriptedModelServer::~ScriptedModelServer() = default;

Json ScriptedModelServer::readScript(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray bytes = file.readAll();
    std::string error;
    std::optional<Json> json = parseJson(std::string_view(bytes.constData(), std::size_t(bytes.size())), &error);
    if (!json || !json->is_array()) throw std::runtime_error(path.toStdString() + ": not a JSON list of steps " + error);
    return *json;
}

bool ScriptedModelServer::listen() { return server_->listen(QHostAddress::LocalHost, 0); }

QUrl ScriptedModelServer::url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_->serverPort()));
}

QStringList ScriptedModelServer::problems() const {
    QStringList all = failures_;
    for (int i = next_; i < int(script_.size()); ++i)
        all << QStringLiteral("step %1 was never requested").arg(i + 1);
    return all;
}

void ScriptedModelServer::accept() {
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { readFrom(connection.get()); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ScriptedModelServer::readFrom(Connection *connection) {
    if (!connection->socket) return;
    connection->buffer += connection->socket->readAll();
    while (!connection->busy) {
        const qsizetype headEnd = connection->buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        const QList<QByteArray> lines = connection->buffer.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        QList<QPair<QByteArray, QByteArray>> headers;
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon <= 0) continue;
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            headers.append({name, lines[i].mid(colon + 1).trimmed()});
            if (sameBytes(name, "content-length")) length = lines[i].mid(colon + 1).trimmed().toLongLong();
        }
        if (connection->buffer.size() < headEnd + 4 + length) return;
        const QByteArray body = connection->buffer.mid(headEnd + 4, length);
        connection->buffer.remove(0, headEnd + 4 + length);
        serve(connection, requestLine.value(0), requestLine.value(1), headers, body);
    }
}

void ScriptedModelServer::serve(Connection *connection, const QByteArray &method, const QByteArray &target,
                                const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body) {
    std::optional<Json> parsed = parseJson(std::string_view(body.constData(), std::size_t(body.size())));
    Json record = Json::object();
    record["method"] = method.toStdString();
    record["path"] = target.toStdString();
    Json names = Json::array();
    for (const auto &h : headers) names.push_back(h.first.toStdString());
    record["headers"] = std::move(names);
    record["body"] = parsed ? *parsed : Json(body.toStdString());
    requests_.push_back(record);

    auto refuse = [&](const QString &why) {
        failures_ << QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(method), QString::fromLatin1(target), why);
        Q_EMIT failed(failures_.back());
        Json error = Json::object();
        error["code"] = 400;
        error["status"] = "FAILED_PRECONDITION";
        error["message"] = ("scripted server: " + why).toStdString();
        replyStatus(connection->socket, 400, QByteArray::fromStdString(jsonText(Json::object({{"error", error}}))));
    };
    if (next_ >= int(script_.size())) return refuse(QStringLiteral("no step left for this request"));
    const Json &step = script_[next_];
    const Json match = step.value("match", Json::object());
    const QByteArray wantMethod = QByteArray::fromStdString(match.value("method", std::string("POST")));
    const QByteArray wantPath = QByteArray::fromStdString(match.value("path", std::string()));
    const QByteArray path = target.split('?').value(0);
    if (method != wantMethod || !(target.endsWith(wantPath) || path.endsWith(wantPath)))
        return refuse(QStringLiteral("step %1 expects %2 ...%3").arg(next_ + 1).arg(QString::fromLatin1(wantMethod),
                                                                                 QString::fromLatin1(wantPath)));
    ++next_;
    const QStringList broken = checkExpectations(step.value("expect", Json::object()), parsed ? *parsed : Json(),
                                                 headers);
    if (!broken.isEmpty()) return refuse(QStringLiteral("step %1: ").arg(next_) + broken.join(QStringLiteral("; ")));

    const Json reply = step.value("reply", Json::object());
    if (reply.contains("events")) {
        connection->busy = true;
        replyEvents(connection->socket, reply);
    } else {
        const QByteArray bytes = reply.contains("rawBody")
                                     ? QByteArray::fromStdString(reply["rawBody"].get<std::string>())
                                     : QByteArray::fromStdString(jsonText(reply.value("body", Json::object())));
        replyStatus(connection->socket, reply.value("status", 200), bytes);
    }
}

void ScriptedModelServer::replyStatus(QTcpSocket *socket, int status, const QByteArray &bytes) {
    if (!socket) return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\n";
    head += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(bytes.size()) + "\r\n\r\n";
    socket->write(head + bytes);
}

void ScriptedModelServer::replyEvents(QTcpSocket *socket, const Json &reply) {
    struct Write {
        int delayMs;
        QByteArray bytes;
    };
    const QByteArray lineEnd = QByteArray::fromStdString(reply.value("lineEnd", std::string("\n")));
    // The whole stream as the client receives it, cut where the script says.
    std::vector<Write> writes;
    for (const Json &event : reply["events"]) {
        QByteArray bytes;
        if (event.contains("raw")) {
            bytes = QByteArray::fromStdString(event["raw"].get<std::string>());
        } else {
            bytes = "data: " + QByteArray::fromStdString(jsonText(event.value("json", Json::object()))) + lineEnd + lineEnd;
        }
        int delay = event.value("delayMs", 0);
        qsizetype from = 0;
        for (const Json &cut : event.value("cuts", Json::array())) {
            const qsizetype at = std::clamp<qsizetype>(cut.get<qsizetype>(), from, bytes.size());
            writes.push_back({delay, bytes.mid(from, at - from)});
            from = at;
            delay = event.value("cutDelayMs", 15);  // the pieces arrive as separate reads
        }
        writes.push_back({delay, bytes.mid(from)});
    }
    const QString end = QString::fromStdString(reply.value("end", std::string("close")));
    QPointer<QTcpSocket> guarded(socket);
    guarded->write("HTTP/1.1 " + QByteArray::number(reply.value("status", 200)) +
                   " Scripted\r\nContent-Type: text/event-stream\r\nTransfer-Encoding: chunked\r\n\r\n");
    guarded->flush();
    auto stream = std::make_shared<EventStream>();
    stream->socket = guarded;
    stream->end = end;
    for (Write &w : writes) stream->writes.push_back({w.delayMs, std::move(w.bytes)});
    writeNextPiece(stream);
}

}  // namespace korvella::test
