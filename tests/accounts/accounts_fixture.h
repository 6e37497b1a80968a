#pragma once

// The account stack over the embedded cloud in a temporary folder, on
// virtual time with fixed ids: the authentication backend (with a scripted
// provider prompt), the cloud stores behind fault injectors, the local
// store, the gateway, and the authentication and user services on demand.

#include "services/authentication/authentication_service.h"
#include "core/korvella_logger.h"
#include "platform/cloud/embedded_auth_backend.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "support/faulty_backends.h"
#include "support/virtual_time.h"
#include "services/database/data_service.h"
#include "services/database/local_document_store.h"
#include "services/user/user_service.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace korvella::test {

// Answers provider prompts from a script; an empty answer is a cancel.
class ScriptedPrompt : public ProviderSignInPrompt {
public:
    QCoro::Task<std::optional<ProviderProfile>> ask(AuthProvider provider, QStringList scopes) override {
        asked.push_back({provider, scopes});
        if (answers.empty()) co_return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        co_return answer;
    }
    std::deque<std::optional<ProviderProfile>> answers;
    std::vector<std::pair<AuthProvider, QStringList>> asked;
};

// Turns the event loop until `done` holds (at most 5 s of real time).
template <typename F>
bool waitUntil(F done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

inline void turnEventLoop() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Fails for each secret found in a log line or in a file under `folder`;
// gives the number of files read.
inline int expectNoSecrets(const QStringList &lines, const QString &folder, const QStringList &secrets) {
    for (const QString &line : lines) {
        for (const QString &secret : secrets) EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    }
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
            continue;
        }
        const QByteArray bytes = file.readAll();
        ++files;
        for (const QString &secret : secrets) {
            EXPECT_FALSE(bytes.contains(secret.toUtf8())) << file.fileName().toStdString();
        }
    }
    return files;
}

class AccountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SharedPrefs::resetForTests();
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        awaitTask(prefs.init());
        setAppIdGenerator(&ids);
        restart();
    }

    void TearDown() override {
        userService.reset();
        KorvellaLogger::setSink(nullptr);
        setAppIdGenerator(nullptr);
        SharedPrefs::resetForTests();
    }

    // Everything opened anew over the same folder, as after a restart of the
    // app; the backend restores its stored session after `restoreDelay`.
    void restart(std::chrono::milliseconds restoreDelay = std::chrono::milliseconds(0)) {
        userService.reset();
        dataService.reset();
        fireStore.reset();
        realTime.reset();
        fireStoreBackend.reset();
        realTimeBackend.reset();
        backend.reset();
        EmbeddedAuthBackend::Options options;
        options.restoreDelay = restoreDelay;
        options.passwordIterations = 1000;  // each hash keeps its own count
        options.clock = &time;
        options.scheduler = &time;
        options.ids = &ids;
        options.prompt = &prompt;
        backend = std::make_unique<EmbeddedAuthBackend>(dir.path(), options);
        fireStoreBackend = std::make_unique<EmbeddedDocumentDatabase>(dir.filePath(QStringLiteral("documents.sqlite")),
                                                                      *backend, &time);
        realTimeBackend =
            std::make_unique<EmbeddedRealtimeDatabase>(dir.filePath(QStringLiteral("realtime.sqlite")), *backend, &time);
        fireStore = std::make_unique<FaultyDocumentDatabase>(*fireStoreBackend);
        realTime = std::make_unique<FaultyRealtimeDatabase>(*realTimeBackend);
        reopenLocal();
    }

    // Opens the local store and the gateway anew, as after a restart.
    void reopenLocal() {
        dataService.reset();
        local.reset();
        localBackend = std::make_unique<LocalDocumentStore>(dir.filePath(QStringLiteral("local.sqlite")));
        local = std::make_unique<FaultyLocalDocumentStore>(*localBackend);
        DataService::Options options;
        options.clock = &time;
        options.scheduler = &time;
        options.baseApiUrl = [] { return QStringLiteral("http://127.0.0.1:9"); };
        dataService = std::make_unique<DataService>(*fireStore, *realTime, *local, *backend, prefs, options);
    }

    std::shared_ptr<AuthenticationService> makeAuthentication() {
        return std::make_shared<AuthenticationService>(prefs, *backend);
    }

    UserService &makeUserService(std::shared_ptr<AuthenticationServiceProtocol> authentication = nullptr) {
        UserService::Options options;
        options.clock = &time;
        options.scheduler = &time;
        options.ids = &ids;
        options.appVersion = [] { return std::optional<QString>(QStringLiteral("3.2.1")); };
        userService = std::make_unique<UserService>(authentication ? authentication : makeAuthentication(),
                                                    *dataService, nullptr, prefs, options);
        return *userService;
    }

    // Signs up an account directly on the backend; gives its id.
    QString signUp(const QString &email = QStringLiteral("ann@example.com"),
                   const QString &password = QStringLiteral("secret-1")) {
        return awaitTask(backend->createUserWithEmailAndPassword(email, password)).account.uid;
    }

    // The cloud user document, read as the signed-in account.
    Json cloudUser(const QString &uid) {
        const DocumentSnapshot snapshot = awaitTask(fireStoreBackend->get(QStringLiteral("users/") + uid));
        return snapshot.exists ? snapshot.data : Json();
    }

    // The outbox messages, oldest first.
    std::vector<Json> outbox() {
        std::vector<Json> messages;
        QDir folder(backend->outboxPath());
        for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly)) messages.push_back(Json::parse(file.readAll().toStdString()));
        }
        return messages;
    }

    QTemporaryDir dir;
    VirtualTime time{QDateTime(QDate(2024, 5, 10), QTime(12, 0), Qt::UTC)};
    SequentialIds ids{QStringLiteral("id-")};
    SharedPrefs prefs;
    ScriptedPrompt prompt;
    std::unique_ptr<EmbeddedAuthBackend> backend;
    std::unique_ptr<EmbeddedDocumentDatabase> fireStoreBackend;
    std::unique_ptr<EmbeddedRealtimeDatabase> realTimeBackend;
    std::unique_ptr<LocalDocumentStore> localBackend;
    std::unique_ptr<FaultyDocumentDatabase> fireStore;
    std::unique_ptr<FaultyRealtimeDatabase> realTime;
    std::unique_ptr<FaultyLocalDocumentStore> local;
    std::unique_ptr<DataService> dataService;
    std::unique_ptr<UserService> userService;
};

}  // namespace korvella::test
