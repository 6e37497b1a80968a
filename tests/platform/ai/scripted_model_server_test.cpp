#include "core/json_parse.h"
#include "support/event_loop.h"
#include "support/qt_printers.h"
#include "support/scripted_model_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>

#include <gtest/gtest.h>

namespace scripted_model_server_test {

using korvella::test::ScriptedModelServer;
using korvella::test::settleEventLoop;

struct Answer {
    int status = 0;
    QByteArray body;
};

// A plain HTTP POST, read to its end.
Answer post(QNetworkAccessManager &network, const QUrl &url, const QByteArray &body,
            const QList<QPair<QByteArray, QByteArray>> &headers = {}) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    for (const auto &[name, value] : headers) request.setRawHeader(name, value);
    std::unique_ptr<QNetworkReply> reply(network.post(request, body));
    Answer answer;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, [&] { answer.body += reply->readAll(); });
    settleEventLoop([&] { return reply->isFinished(); }, 10000);
    answer.body += reply->readAll();
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return answer;
}

const QByteArray kHello = R"({"contents": [{"role": "user", "parts": [{"text": "hi"}]}]})";

TEST(ScriptedModelServerProcess, ServesTheSampleStreamToAPlainClient) {
    QProcess process;
    process.start(QStringLiteral(SCRIPTED_MODEL_SERVER),
                  {QStringLiteral(KORVELLA_TEST_DATA "/scripts/hello_stream.json")});
    ASSERT_TRUE(process.waitForStarted(5000));
    ASSERT_TRUE(settleEventLoop([&] { return process.canReadLine(); }, 10000)) << process.readAllStandardError().toStdString();
    const QUrl url(QString::fromUtf8(process.readLine().trimmed()));
    ASSERT_EQ(url.host(), QStringLiteral("127.0.0.1"));

    QNetworkAccessManager network;
    const Answer answer = post(network, url.resolved(QUrl(QStringLiteral("/v1beta/models/m:streamGenerateContent?alt=sse"))),
                               kHello, {{"x-goog-api-key", "k"}});
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, QByteArray(R"(data: {"candidates":[{"content":{"role":"model","parts":[{"text":"Hello"}]}}]})"
                                      "\n\n"
                                      R"(data: {"candidates":[{"content":{"role":"model","parts":[{"text":", athlete!"}]},"finishReason":"STOP"}]})"
                                      "\n\n"));
    process.kill();
    process.waitForFinished(5000);
    EXPECT_TRUE(process.readAllStandardError().isEmpty());
}

TEST(ScriptedModelServer, RefusesWhatBreaksTheScriptAndListsWhatWasNeverAsked) {
    ScriptedModelServer server(*korvella::parseJson(R"([
        {"match": {"path": ":generateContent"},
         "expect": {"equals": {"/contents/0/role": "model"}, "absent": ["/contents"],
                    "lastContent": {"parts": ["inlineData:image/jpeg"]}, "functionDeclarations": 1,
                    "systemInstructionContains": "coach", "headers": ["authorization"]},
         "reply": {"status": 200, "body": {}}},
        {"match": {"path": "/foodScanFlow"}, "reply": {"status": 200, "body": {"result": 1}}}])"));
    ASSERT_TRUE(server.listen());
    QNetworkAccessManager network;
    const Answer wrong = post(network, server.url().resolved(QUrl(QStringLiteral("/v1beta/models/m:generateContent"))), kHello);
    EXPECT_EQ(wrong.status, 400);
    EXPECT_EQ(server.failures().size(), 1);
    const QString diff = server.failures().value(0);
    for (const char *line : {"/contents/0/role: expected \"model\", got \"user\"", "/contents: expected absent, present",
                             "last content parts: expected [inlineData:image/jpeg], got [text]",
                             "function declarations: expected 1, got 0",
                             "system instruction: expected to contain \"coach\"",
                             "header authorization: expected present, absent"})
        EXPECT_TRUE(diff.contains(QString::fromUtf8(line))) << diff.toStdString() << "\nmissing: " << line;
    EXPECT_TRUE(QString::fromUtf8(wrong.body).contains(QStringLiteral("function declarations: expected 1, got 0")));

    const Answer unexpected = post(network, server.url().resolved(QUrl(QStringLiteral("/elsewhere"))), "{}");
    EXPECT_EQ(unexpected.status, 400);
    EXPECT_EQ(server.problems(), (QStringList{server.failures().value(0), server.failures().value(1),
                                              QStringLiteral("step 2 was never requested")}));
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0]["body"], *korvella::parseJson(kHello.toStdString()));
}

}  // namespace scripted_model_server_test
