#pragma once

// A model service (and callable-function host) on loopback that answers from
// a script, so tests and the desktop app can run the coach's client end to
// end. HTTP/1.1 is written by hand, replies with chunked transfer, so a script
// decides every byte boundary the client sees.
//
// A script is a JSON list of steps, consumed in order:
//   {"match":  {"method": "POST", "path": ":streamGenerateContent?alt=sse"},  path: a suffix
//    "expect": {"equals":  {"/contents/0/role": "user"},     JSON pointer -> value
//               "present": ["/systemInstruction"], "absent": ["/generationConfig"],
//               "lastContent": {"role": "user", "parts": ["text", "inlineData:image/jpeg"]},
//               "functionResponses": [{"name": "log_food", "id": "c1"}],
//               "systemInstructionContains": "coach",
//               "functionDeclarations": 2,
//               "headers": ["x-goog-api-key"], "absentHeaders": ["authorization"],
//               "headerValues": {"authorization": "Bearer t"}},
//    "reply":  {"status": 200, "body": {...}} or {"status": 503, "rawBody": "text"}
//           or {"events": [{"json": {...}} | {"raw": "data: ...\n\n"},
//                          each with optional "delayMs" and "cuts": [byte offsets]],
//               "lineEnd": "\n" (default) or "\r\n",
//               "end": "close" (default) | "drop" | "stall"}}
// As the service does, a stream gives a "finishReason" in a candidate of its
// last event (or blocks the prompt): the client takes a stream that closes
// without one as cut.
// A request that breaks its step's expectations, matches no step or comes
// after the last step is answered 400 with the differences, and recorded as a
// failure.

#include "core/json.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <vector>

class QTcpServer;
class QTcpSocket;

namespace korvella::test {

class ScriptedModelServer : public QObject {
    Q_OBJECT
public:
    explicit ScriptedModelServer(Json script, QObject *parent = nullptr);
    ~ScriptedModelServer() override;

    // Reads a script file; throws std::runtime_error when it is not a JSON list.
    static Json readScript(const QString &path);

    // Listens on 127.0.0.1 on a free port; false when it cannot.
    bool listen();
    QUrl url() const;  // "http://127.0.0.1:<port>"

    // Broken expectations and unexpected requests, in the order they came.
    QStringList failures() const { return failures_; }
    int stepsLeft() const { return int(script_.size()) - next_; }
    // failures() plus one line per step never consumed.
    QStringList problems() const;

    // Every request: {"method", "path", "headers": [names, lower case], "body"}.
    // Header values are not kept, so no key or token is recorded.
    const std::vector<Json> &requests() const { return requests_; }

Q_SIGNALS:
    // A request broke its expectations or came unscripted.
    void failed(const QString &why);

private:
    struct Connection;
    void accept();
    void readFrom(Connection *connection);
    void serve(Connection *connection, const QByteArray &method, const QByteArray &target,
               const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body);
    void replyStatus(QTcpSocket *socket, int status, const QByteArray &body);
    void replyEvents(QTcpSocket *socket, const Json &reply);

    Json script_;
    int next_ = 0;
    QTcpServer *server_;
    QStringList failures_;
    std::vector<Json> requests_;
};

// The differences between a request and a step's "expect" block, one line each.
// `headers`: names in lower case, with their values.
QStringList checkExpectations(const Json &expect, const Json &body, const QList<QPair<QByteArray, QByteArray>> &headers);

}  // namespace korvella::test
