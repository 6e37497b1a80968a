#include "platform/cloud/json_lines_recorder.h"
#include "platform/cloud/local_analytics_sinks.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace json_lines_recorder_test {

using namespace korvella;

namespace {

TEST(JsonLinesRecorder, RedactsSecretsAtAnyDepthAndKeepsTheRest) {
    QTemporaryDir dir;
    JsonLinesRecorder recorder(dir.filePath(QStringLiteral("sub/calls.jsonl")));
    recorder.record(QStringLiteral("a"), QStringLiteral("first"),
                    {{"token_given", true},
                     {"idToken", "eyJhbGciOi"},
                     {"nested", {{"fcm_push_token", "push-1"}, {"email", "ada@example.com"}}},
                     {"list", Json::array({Json{{"password", "hunter22"}}})}});
    recorder.record(QStringLiteral("b"), QStringLiteral("second"));
    const auto lines = recorder.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (Json{{"sink", "a"},
                              {"call", "first"},
                              {"token_given", true},
                              {"idToken", kRedacted},
                              {"nested", {{"fcm_push_token", kRedacted}, {"email", "ada@example.com"}}},
                              {"list", Json::array({Json{{"password", kRedacted}}})}}));
    EXPECT_EQ(recorder.lines(QStringLiteral("b")).size(), 1u);
    QFile file(recorder.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (const char *secret : {"eyJhbGciOi", "push-1", "hunter22"}) EXPECT_FALSE(bytes.contains(secret)) << secret;
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

TEST(JsonLinesRecorder, SkipsUnreadableLines) {
    QTemporaryDir dir;
    JsonLinesRecorder recorder(dir.filePath(QStringLiteral("calls.jsonl")));
    recorder.record(QStringLiteral("a"), QStringLiteral("one"));
    {
        QFile file(recorder.filePath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("{\"sink\": \"a\", \n[1, 2]\n");
    }
    recorder.record(QStringLiteral("a"), QStringLiteral("two"));
    EXPECT_EQ(recorder.lines().size(), 2u);
}

TEST(LocalThirdProductAnalytics, RefusesAMapWithAnAbsentValue) {
    QTemporaryDir dir;
    auto recorder = std::make_shared<JsonLinesRecorder>(dir.filePath(QStringLiteral("calls.jsonl")));
    LocalThirdProductAnalytics third(recorder);
    EXPECT_THROW(third.capture(QStringLiteral("e"), Json{{"a", 1}, {"b", nullptr}}), std::invalid_argument);
    EXPECT_THROW(third.identify(QStringLiteral("u"), Json{{"email", nullptr}}), std::invalid_argument);
    EXPECT_NO_THROW(third.capture(QStringLiteral("e"), Json{{"a", 1}}));
    EXPECT_NO_THROW(third.capture(QStringLiteral("e"), std::nullopt));
    EXPECT_EQ(recorder->lines().size(), 2u);
}

TEST(LocalDeepLinkAttribution, OnlyTheFirstSetUpStartsAFirstSession) {
    QTemporaryDir dir;
    auto recorder = std::make_shared<JsonLinesRecorder>(dir.filePath(QStringLiteral("calls.jsonl")));
    std::vector<Json> sessions;
    std::vector<QString> errors;
    for (int run = 0; run < 2; ++run) {
        LocalDeepLinkAttribution deepLink(recorder);
        deepLink.init();
        deepLink.listenSession([&](const Json &data) { sessions.push_back(data); },
                               [&](const QString &e) { errors.push_back(e); });
    }
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0], (Json{{"clicked_link", false}, {"is_first_session", true}}));
    EXPECT_EQ(sessions[1], (Json{{"clicked_link", false}, {"is_first_session", false}}));
    LocalDeepLinkAttribution notSetUp(recorder);
    notSetUp.listenSession([&](const Json &data) { sessions.push_back(data); },
                           [&](const QString &e) { errors.push_back(e); });
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace

}  // namespace json_lines_recorder_test
