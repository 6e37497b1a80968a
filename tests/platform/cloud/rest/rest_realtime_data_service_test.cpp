// The gateway's performed sessions on the REST realtime database (the
// loopback fake, as the service keeps them), against the same run on the
// embedded backend; and a save the service never answers.

#include "core/json_parse.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "platform/cloud/rest/rest_realtime_database.h"
#include "services/database/data_service_fixture.h"
#include "services/database/owed_upload_retrier.h"
#include "support/cloud_fakes/realtime_database_fake.h"
#include "support/event_loop.h"

#include <QTimer>

namespace korvella::test::rest_realtime_data_service_test {
namespace {

using namespace std::chrono_literals;
using SessionPtr = std::shared_ptr<WorkoutSessionItem>;

// A token of the shape the authentication emulator hands out: unsigned,
// its payload naming the account.
QString unsignedToken(const char *uid) {
    const QByteArray payload = QByteArray("{\"sub\":\"") + uid + "\",\"user_id\":\"" + uid + "\"}";
    return QStringLiteral("eyJhbGciOiJub25lIn0.") +
           QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)) +
           QLatin1Char('.');
}

SessionPtr session(const char *id, const char *json) {
    auto s = std::make_shared<WorkoutSessionItem>(Json::parse(json));
    s->sessionId = QString::fromLatin1(id);
    return s;
}

class RestRealtimeDataServiceTest : public DataServiceTest {
protected:
    void SetUp() override {
        DataServiceTest::SetUp();
        identity.signIn(QStringLiteral("u1"), unsignedToken("u1"));
        RestCloudOptions project;
        project.projectId = QStringLiteral("demo-korvella");
        project.databaseUrl = fake.url();
        RestRealtimeDatabaseOptions o;
        o.scheduler = &time;
        rest = std::make_unique<RestRealtimeDatabase>(project, identity, o);
        DataService::Options options;
        options.clock = &time;
        options.scheduler = &time;
        options.baseApiUrl = [] { return QStringLiteral("http://127.0.0.1:9"); };
        onRest = std::make_unique<DataService>(*fireStore, *rest, *local, identity, prefs, options);
    }

    static std::vector<std::string> texts(const std::vector<SessionPtr> &sessions) {
        std::vector<std::string> out;
        for (const auto &s : sessions) out.push_back(s->cloudText());
        return out;
    }

    RealtimeDatabaseFake fake;
    std::unique_ptr<RestRealtimeDatabase> rest;
    std::unique_ptr<DataService> onRest;
};

TEST_F(RestRealtimeDataServiceTest, SessionsSavedAndLoadedByOwnerMatchTheEmbeddedRun) {
    const char *records[] = {
        R"({"start_time":"2024-05-01 10:00:00 ","workout_name":"Push","workout_duration":3600})",
        R"({"start_time":"2024-05-02 18:30:00 ","workout_name":"Pull","workout_duration":2700.0,"calories":310.5})",
        R"({"start_time":"2024-05-03 07:15:00 ","workout_name":"Legs ünd more","workout_duration":1800})",
    };
    const char *ids[] = {"s-b", "s-a", "s-c"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(awaitTask(service->saveWorkoutSessionToDatabase(QStringLiteral("u1"), session(ids[i], records[i]))));
        ASSERT_TRUE(awaitTask(onRest->saveWorkoutSessionToDatabase(QStringLiteral("u1"), session(ids[i], records[i]))));
    }
    // Another account's session, stored directly on the service.
    fake.tree["workout_sessions"]["s-other"] = Json{{"user_id", "u2"}, {"workout_name", "Theirs"}};

    const auto embedded = awaitTask(service->loadWorkoutSessionsFromDatabase(QStringLiteral("u1")));
    const auto overRest = awaitTask(onRest->loadWorkoutSessionsFromDatabase(QStringLiteral("u1")));
    ASSERT_EQ(overRest.size(), 3u);
    EXPECT_EQ(texts(overRest), texts(embedded));
}

TEST_F(RestRealtimeDataServiceTest, ASaveTheServiceNeverAnswersIsOwedAndTheRetrierSendsIt) {
    // As the app does: the local copy first, which the retry sends from.
    const SessionPtr late = session("s-late", R"({"start_time":"2024-05-01 10:00:00 ","workout_duration":60})");
    awaitTask(onRest->saveWorkoutSessionsLocally({late}));
    fake.holdNext("PUT");
    const std::size_t before = fake.requests().size();
    QTimer advance;
    QObject::connect(&advance, &QTimer::timeout, [&] {
        if (fake.requests().size() > before) time.advance(13s);
    });
    advance.start(20);
    EXPECT_FALSE(awaitTask(onRest->saveWorkoutSessionToDatabase(QStringLiteral("u1"), late)))
        << "the 12 s save reports failure";
    advance.stop();
    EXPECT_EQ(awaitTask(onRest->pendingUploads()), (std::vector<PendingUpload>{{QStringLiteral("workout_sessions"),
                                                                                 QStringLiteral("s-late")}}));

    OwedUploadRetrierOptions o;
    o.scheduler = &time;
    OwedUploadRetrier retrier([this] { return onRest->retryPendingUploads(); }, identity, o);
    retrier.trigger();
    ASSERT_TRUE(settleEventLoop([&] { return retrier.runs() == 1 && !retrier.isRunning(); }, 20000));
    EXPECT_TRUE(awaitTask(onRest->pendingUploads()).empty());
    const Json sent = fake.tree.value("workout_sessions", Json::object()).value("s-late", Json());
    ASSERT_TRUE(sent.is_object());
    EXPECT_EQ(sent.value("user_id", ""), "u1");
}

}  // namespace
}  // namespace korvella::test::rest_realtime_data_service_test
