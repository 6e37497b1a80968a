// The gateway and the app-wide sign-out on the REST document client, against
// the real document emulator behind a relay that can refuse (the service out
// of reach) and an account of the real authentication emulator: saves that
// await a document write complete on the queued write, the sign-out warns
// about writes still queued and drops them only when agreed, and neither a
// sign-out nor an account deletion leaves the account's documents cached or
// queued.

#include "accounts/sign_out_fakes.h"

#include "core/korvella_logger.h"
#include "core/random_source.h"
#include "domain/user/korvella_user.h"
#include "platform/cloud/rest/rest_auth_backend.h"
#include "platform/cloud/rest/rest_document_database.h"
#include "platform/cloud/rest/rest_realtime_database.h"
#include "platform/device/shared_prefs.h"
#include "services/auth/sign_out_service.h"
#include "services/authentication/authentication_service.h"
#include "services/database/data_service.h"
#include "services/database/local_document_store.h"
#include "services/user/user_service.h"
#include "support/await_task.h"
#include "support/cloud_emulator.h"
#include "support/cloud_error_of.h"
#include "support/cloud_fakes/realtime_database_fake.h"
#include "support/event_loop.h"
#include "support/virtual_time.h"

#include "service_relay.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace korvella::test::rest_document_data_service_test {

using namespace std::chrono_literals;

class RestDocumentDataServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            emulator = CloudEmulator::fromEnvironment();
        } catch (const std::exception &e) {
            GTEST_FAIL() << "The cloud emulators are not running: " << e.what();
        }
        ASSERT_NE(emulator.firestorePort, 0) << "the document database emulator was not started";
        ASSERT_TRUE(dir.isValid());
        SharedPrefs::resetForTests();
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        awaitTask(prefs.init());
        KorvellaLogger::setSink([this](const LogEntry &e) { log << e.message; });

        project = emulator.freshProject(randomApiKey());
        relay = std::make_unique<ServiceRelay>(emulator.host, quint16(emulator.firestorePort));
        project.endpoints[QStringLiteral("firestore")] = relay->url();
        project.databaseUrl = realtimeFake.url();
        RestAuthBackendOptions authOptions;
        authOptions.clock = &time;
        authOptions.scheduler = &time;
        QDir().mkpath(dir.filePath(QStringLiteral("auth")));
        auth = std::make_unique<RestAuthBackend>(project, dir.filePath(QStringLiteral("auth")), authOptions);
        email = freshEmail("gateway");
        uid = awaitTask(auth->createUserWithEmailAndPassword(email, QStringLiteral("secret-1")), 20000).account.uid;
        userPath = QStringLiteral("users/") + uid;

        RestDocumentDatabaseOptions documentOptions;
        documentOptions.scheduler = &time;
        documentOptions.clock = &time;
        documentOptions.cacheFile = dir.filePath(QStringLiteral("documents.sqlite"));
        documents = std::make_unique<RestDocumentDatabase>(project, *auth, documentOptions);
        RestRealtimeDatabaseOptions realtimeOptions;
        realtimeOptions.scheduler = &time;
        realtime = std::make_unique<RestRealtimeDatabase>(project, *auth, realtimeOptions);
        local = std::make_unique<LocalDocumentStore>(dir.filePath(QStringLiteral("local.sqlite")));
        DataService::Options options;
        options.clock = &time;
        options.scheduler = &time;
        // The server deletion of this test: the project holds nothing else
        // unless a case deletes its documents.
        options.embeddedAccountDeletions = {[this]() -> QCoro::Task<int> {
            co_return serverDeletion ? serverDeletion() : 0;
        }};
        dataService = std::make_unique<DataService>(*documents, *realtime, *local, *auth, prefs, options);
    }

    void TearDown() override {
        userService.reset();
        KorvellaLogger::setSink(nullptr);
        SharedPrefs::resetForTests();
    }

    UserService &signedInUserService() {
        UserService::Options options;
        options.clock = &time;
        options.scheduler = &time;
        options.appVersion = [] { return std::optional<QString>(QStringLiteral("3.2.1")); };
        userService = std::make_unique<UserService>(std::make_shared<AuthenticationService>(prefs, *auth), *dataService,
                                                    nullptr, prefs, options);
        EXPECT_TRUE(settleEventLoop([&] { return userService->isServerUserDataLoaded(); }, 20000));
        EXPECT_TRUE(settleEventLoop([&] { return documents->pendingWriteCount(uid) == 0; }, 20000));
        return *userService;
    }

    // The app-wide sign-out on virtual time: its bounded waits pass as the
    // clock is moved on. The records it said were at risk, or none when it
    // signed out.
    std::optional<int> signOut(bool discardLocalOnly) {
        SignOutOptions options;
        options.discardLocalOnly = discardLocalOnly;
        options.scheduler = &time;
        bool done = false;
        std::optional<int> atRisk;
        std::optional<std::string> failure;
        runDetached([&]() -> QCoro::Task<void> {
            try {
                co_await performSignOutAndReset(fakes.services(*userService, nutrition), *dataService, prefs, options);
            } catch (const SignOutWouldLoseData &e) {
                atRisk = e.records();
            } catch (const std::exception &e) {
                failure = e.what();
            }
            done = true;
        });
        for (int i = 0; i < 40 && !done; ++i) {
            settleEventLoop([&] { return done; }, 100);
            time.advance(1s);
        }
        EXPECT_TRUE(done) << "the sign-out did not end";
        EXPECT_FALSE(failure) << *failure;
        return atRisk;
    }

    void signInAgain() {
        awaitTask(auth->signInWithEmailAndPassword(email, QStringLiteral("secret-1")), 20000);
    }

    CloudEmulator emulator;
    QTemporaryDir dir;
    VirtualTime time;
    SharedPrefs prefs;
    QStringList log;
    RestCloudOptions project;
    std::unique_ptr<ServiceRelay> relay;
    RealtimeDatabaseFake realtimeFake;
    std::unique_ptr<RestAuthBackend> auth;
    QString email;
    QString uid;
    QString userPath;
    std::unique_ptr<RestDocumentDatabase> documents;
    std::unique_ptr<RestRealtimeDatabase> realtime;
    std::unique_ptr<LocalDocumentStore> local;
    std::unique_ptr<DataService> dataService;
    std::unique_ptr<UserService> userService;
    SignOutFakes fakes;
    FakeNutrition nutrition{fakes.calls};
    std::function<int()> serverDeletion;
};

TEST_F(RestDocumentDataServiceTest, AwaitedDocumentSavesCompleteOnTheQueuedWriteWhileTheServiceIsOutOfReach) {
    // A key this version of the app no longer writes, stored elsewhere.
    emulator.seedRaw(project.projectId, userPath, Json{{"legacy_key", {{"stringValue", "kept"}}}});
    relay->setRefusing(true);
    const auto user = KorvellaUser::create(Json{{"active_workout_plan_id", "plan-1"}}, uid, std::nullopt, &prefs);
    // Bounded in real time and never moving the virtual clock: no retry or
    // time-out of the queue's own lets these end.
    EXPECT_TRUE(awaitTask(dataService->saveUserInDatabase(user), 5000));
    awaitTask(dataService->deleteFavoriteFoodFromDatabase(QStringLiteral("signature-1"), uid), 5000);
    // A new document's id is made here: its path is known offline too.
    SeededRandom random(7);
    const QString added = awaitTask(addDocument(*documents, userPath + QStringLiteral("/conversations"),
                                                Json{{"title", "Hi"}}, random),
                                    5000);
    EXPECT_TRUE(awaitTask(documents->get(added, ReadSource::cache)).hasPendingWrites);
    EXPECT_EQ(documents->pendingWriteCount(uid), 3);
    EXPECT_TRUE(awaitTask(dataService->pendingUploads()).empty()) << "queued, so not owed as well";
    const DocumentSnapshot mine = awaitTask(documents->get(userPath, ReadSource::cache));
    EXPECT_TRUE(mine.exists && mine.hasPendingWrites);
    EXPECT_EQ(mine.data.value("active_workout_plan_id", Json()), "plan-1");
    EXPECT_EQ(relay->count("POST", ":commit"), 0);

    // The service answers again: the queue sends both, the merge keeps the
    // key it did not write, and the activity date is a time stamp.
    relay->setRefusing(false);
    documents->retryPendingWrites();
    ASSERT_TRUE(settleEventLoop([&] { return documents->pendingWriteCount(uid) == 0; }, 20000));
    const Json raw = emulator.rawDocument(project.projectId, userPath);
    ASSERT_TRUE(raw.is_object());
    const Json fields = raw.value("fields", Json::object());
    EXPECT_EQ(fields.value("legacy_key", Json()), Json({{"stringValue", "kept"}}));
    EXPECT_EQ(fields.value("active_workout_plan_id", Json()), Json({{"stringValue", "plan-1"}}));
    EXPECT_TRUE(fields.value("last_activity_date", Json::object()).contains("timestampValue"));
}

TEST_F(RestDocumentDataServiceTest, TheSignOutWarnsAboutQueuedWritesAndDropsThemOnlyWhenAgreed) {
    UserService &service = signedInUserService();
    relay->setRefusing(true);
    EXPECT_TRUE(awaitTask(dataService->saveUserInDatabase(service.currentUser()), 5000));
    const int queued = documents->pendingWriteCount(uid);
    ASSERT_GE(queued, 1);

    // Not agreed: nothing is signed out, wiped or dropped.
    EXPECT_EQ(signOut(false), queued);
    EXPECT_TRUE(auth->currentAccount());
    EXPECT_TRUE(fakes.calls.calls.isEmpty());
    EXPECT_EQ(documents->pendingWriteCount(uid), queued);
    EXPECT_TRUE(awaitTask(documents->get(userPath, ReadSource::cache)).hasPendingWrites);

    // Agreed: signed out, the writes dropped with one line saying how many.
    EXPECT_EQ(signOut(true), std::nullopt);
    EXPECT_FALSE(auth->currentAccount());
    EXPECT_EQ(documents->pendingWriteCount(uid), 0);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [&](const QString &l) {
                                return l.contains(QStringLiteral("discarded %1 unsent document write").arg(queued));
                            }),
              1);

    // The same account again, the service in reach: nothing of it is sent,
    // and nothing of it is left in the cache.
    const int commits = relay->count("POST", ":commit");
    userService.reset();
    relay->setRefusing(false);
    signInAgain();
    documents->retryPendingWrites();
    EXPECT_TRUE(awaitTask(documents->waitForPendingWrites(1s)));
    EXPECT_EQ(relay->count("POST", ":commit"), commits);
    relay->setRefusing(true);
    EXPECT_EQ(cloudErrorOf(documents->get(userPath, ReadSource::cache)), CloudErrorCode::unavailable);
}

TEST_F(RestDocumentDataServiceTest, ASignOutWithEverythingSentLeavesNoCachedDocument) {
    UserService &service = signedInUserService();
    EXPECT_TRUE(awaitTask(dataService->saveUserInDatabase(service.currentUser()), 5000));
    ASSERT_TRUE(settleEventLoop([&] { return documents->pendingWriteCount(uid) == 0; }, 20000));
    EXPECT_TRUE(awaitTask(documents->get(userPath, ReadSource::cache)).exists);

    EXPECT_EQ(signOut(false), std::nullopt);
    EXPECT_FALSE(auth->currentAccount());

    userService.reset();
    signInAgain();
    relay->setRefusing(true);
    EXPECT_EQ(cloudErrorOf(documents->get(userPath, ReadSource::cache)), CloudErrorCode::unavailable)
        << "the sign-out cleared the cached user document";
    EXPECT_EQ(cloudErrorOf(documents->get(userPath)), CloudErrorCode::unavailable);
}

TEST_F(RestDocumentDataServiceTest, AnAccountDeletionDropsTheWritesTheAccountStillHadQueued) {
    relay->setRefusing(true);
    const auto user = KorvellaUser::create(Json{{"active_workout_plan_id", "plan-1"}}, uid, std::nullopt, &prefs);
    EXPECT_TRUE(awaitTask(dataService->saveUserInDatabase(user), 5000));
    ASSERT_EQ(documents->pendingWriteCount(uid), 1);
    // They would write back what the deletion removed.
    EXPECT_TRUE(awaitTask(dataService->deleteAllUserDataFromServer(uid), 20000));
    EXPECT_EQ(documents->pendingWriteCount(uid), 0);
    relay->setRefusing(false);
    documents->retryPendingWrites();
    EXPECT_TRUE(awaitTask(documents->waitForPendingWrites(1s)));
    EXPECT_TRUE(emulator.rawDocument(project.projectId, userPath).is_null());
}

// A write already on its way when the account is deleted (it cannot be
// called back) arrives before the deletion runs, which then removes it too.
TEST_F(RestDocumentDataServiceTest, AWriteOnItsWayWhenTheAccountIsDeletedArrivesBeforeTheDeletion) {
    relay->addRule({"POST", ":commit", 0, std::nullopt, false, true});  // held: sent, not arrived
    const auto user = KorvellaUser::create(Json{{"active_workout_plan_id", "plan-1"}}, uid, std::nullopt, &prefs);
    EXPECT_TRUE(awaitTask(dataService->saveUserInDatabase(user), 5000));
    ASSERT_TRUE(settleEventLoop([&] { return relay->heldCount() == 1; }, 20000));
    bool foundTheWrite = false;
    serverDeletion = [&] {
        foundTheWrite = !emulator.rawDocument(project.projectId, userPath).is_null();
        emulator.firestoreAdmin("DELETE", CloudEmulator::documents(project.projectId) + QLatin1Char('/') + userPath);
        return 1;
    };
    std::optional<bool> deleted;
    runDetached([&]() -> QCoro::Task<void> { deleted = co_await dataService->deleteAllUserDataFromServer(uid); });
    settleEventLoop([&] { return deleted.has_value(); }, 300);
    EXPECT_FALSE(deleted) << "the deletion ran while the write was on its way";
    relay->passHeld();
    ASSERT_TRUE(settleEventLoop([&] { return deleted.has_value(); }, 20000));
    EXPECT_TRUE(*deleted);
    EXPECT_TRUE(foundTheWrite);
    EXPECT_EQ(documents->pendingWriteCount(uid), 0);
    EXPECT_TRUE(emulator.rawDocument(project.projectId, userPath).is_null());
}

}  // namespace korvella::test::rest_document_data_service_test
