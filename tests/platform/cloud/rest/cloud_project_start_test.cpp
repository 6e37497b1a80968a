// Start-up with a "cloud_projects" block pointing at the real emulators: the
// app runs on the project's REST clients, from the session and documents an
// earlier run left, and from its cache when the document service is out of
// reach.

#include "core/json_write.h"
#include "platform/cloud/auth_backend.h"
#include "platform/cloud/rest/rest_auth_backend.h"
#include "platform/cloud/rest/rest_document_database.h"
#include "shell/registry/service_locator.h"
#include "shell/startup/startup_fixture.h"
#include "support/await_task.h"
#include "support/cloud_emulator.h"

#include "service_relay.h"

#include <QFile>

namespace cloud_project_start_test {

using namespace korvella;
using namespace korvella::test;

class CloudProjectStartTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        try {
            emulator = CloudEmulator::fromEnvironment();
        } catch (const std::exception &e) {
            GTEST_FAIL() << "The cloud emulators are not running: " << e.what();
        }
        ASSERT_NE(emulator.firestorePort, 0) << "the document database emulator was not started";
        apiKey = randomApiKey();
        project = emulator.freshProject(apiKey);
        relay = std::make_unique<ServiceRelay>(emulator.host, quint16(emulator.firestorePort));
    }

    // The configuration of the start-up's environment, its document service
    // behind the relay.
    void writeConfig() {
        Json endpoints = Json::object();
        endpoints["identity"] = emulator.identity().toStdString();
        endpoints["secure_token"] = emulator.secureToken().toStdString();
        endpoints["firestore"] = relay->url().toStdString();
        Json block{{"project_id", project.projectId.toStdString()}, {"api_key", apiKey.toStdString()},
                   {"app_id", "1:0:web:0"}, {"database_url", "http://127.0.0.1:9/realtime"},
                   {"storage_bucket", (project.projectId + QStringLiteral(".appspot.com")).toStdString()},
                   {"endpoints", endpoints}};
        Json config{{"cloud_projects", {{options.environmentName.toStdString(), block}}}};
        const QString file = dir.filePath(QStringLiteral("cloud.json"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(jsonText(config)));
        options.configFile = file;
    }

    CloudEmulator emulator;
    QString apiKey;
    RestCloudOptions project;
    std::unique_ptr<ServiceRelay> relay;
};

TEST_F(CloudProjectStartTest, AConfiguredProjectStartsOnItsRestClientsAndReadsFromTheCacheOffline) {
    // An account made and its user document saved before the app starts,
    // its session in the app's data folder.
    QDir().mkpath(options.dataDir);
    QString uid;
    {
        RestAuthBackend auth(project, options.dataDir);
        uid = awaitTask(auth.createUserWithEmailAndPassword(freshEmail("start"), QStringLiteral("secret-1")), 20000).account.uid;
        RestDocumentDatabase documents(project, auth);
        awaitTask(documents.set(QStringLiteral("users/%1").arg(uid), Json{{"name", "Ada"}}), 20000);
    }
    writeConfig();
    QStringList built;
    options.constructed = [&](const QString &service) { built << service; };
    start();
    EXPECT_NE(startup->window(), nullptr);
    EXPECT_TRUE(built.contains(QStringLiteral("RestDocumentDatabase"))) << built.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(logged(QStringLiteral("Cloud: the project \"%1\"").arg(project.projectId)));
    for (const QString &line : log) EXPECT_FALSE(line.contains(apiKey)) << line.toStdString();
    QFile record(QDir(options.dataDir).filePath(QStringLiteral("cloud_backend.json")));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_TRUE(record.readAll().contains(project.projectId.toUtf8()));

    // The app's document database is the project's, signed in from the
    // stored session.
    const auto signedIn = [] { return di::getIt<AuthBackend>()->currentUserId().has_value(); };
    for (int i = 0; i < 100 && !signedIn(); ++i) spin(50);
    ASSERT_TRUE(signedIn());
    auto documents = di::getIt<DocumentDatabase>();
    ASSERT_NE(dynamic_cast<RestDocumentDatabase *>(documents.get()), nullptr);
    const QString path = QStringLiteral("users/%1").arg(uid);
    const DocumentSnapshot online = awaitTask(documents->get(path), 20000);
    EXPECT_FALSE(online.fromCache);
    EXPECT_EQ(online.data.value("name", Json()), "Ada");
    EXPECT_GE(relay->count("GET", path.toUtf8()), 1);
    shutDown();

    // A restart with the document service out of reach reads the cache.
    relay->setRefusing(true);
    start();
    EXPECT_NE(startup->window(), nullptr);
    for (int i = 0; i < 100 && !signedIn(); ++i) spin(50);
    ASSERT_TRUE(signedIn());
    const DocumentSnapshot cached = awaitTask(di::getIt<DocumentDatabase>()->get(path), 20000);
    EXPECT_TRUE(cached.fromCache);
    EXPECT_EQ(cached.data.value("name", Json()), "Ada");
}

}  // namespace cloud_project_start_test
