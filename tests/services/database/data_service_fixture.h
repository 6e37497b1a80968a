#pragma once

// A gateway over embedded stores in a temporary folder, on virtual time.

#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "support/faulty_backends.h"
#include "support/virtual_time.h"
#include "services/database/data_service.h"
#include "services/database/local_document_store.h"

#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

namespace korvella::test {

class DataServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SharedPrefs::resetForTests();
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        awaitTask(prefs.init());
        identity.signIn(QStringLiteral("u1"), QStringLiteral("token-u1"));
        fireStoreBackend =
            std::make_unique<EmbeddedDocumentDatabase>(dir.filePath(QStringLiteral("documents.sqlite")), identity);
        realTimeBackend =
            std::make_unique<EmbeddedRealtimeDatabase>(dir.filePath(QStringLiteral("realtime.sqlite")), identity);
        fireStore = std::make_unique<FaultyDocumentDatabase>(*fireStoreBackend);
        realTime = std::make_unique<FaultyRealtimeDatabase>(*realTimeBackend);
        reopenLocal();
        makeService();
    }
    void TearDown() override { SharedPrefs::resetForTests(); }

    void makeService(DataService::Options options = {}) {
        options.clock = &time;
        options.scheduler = &time;
        if (!options.baseApiUrl) options.baseApiUrl = [] { return QStringLiteral("http://127.0.0.1:9"); };
        service = std::make_unique<DataService>(*fireStore, *realTime, *local, identity, prefs, options);
    }

    // Opens the local store's file anew, as after a restart (a gateway made
    // before keeps the store it had).
    void reopenLocal() {
        local.reset();
        localBackend = std::make_unique<LocalDocumentStore>(dir.filePath(QStringLiteral("local.sqlite")));
        local = std::make_unique<FaultyLocalDocumentStore>(*localBackend);
    }

    void writeLocal(const QString &collection, const QString &id, Json map) {
        awaitTask(local->writeDocument(collection, id, std::move(map)));
    }
    Json readLocal(const QString &collection, const QString &id) {
        return awaitTask(local->readDocument(collection, id));
    }
    Json localCollection(const QString &collection) { return awaitTask(local->readCollection(collection)); }
    // The running sessions' snapshots as stored: session id -> map (finished
    // marks left out).
    std::map<QString, Json> storedSnapshots() {
        std::map<QString, Json> snapshots;
        const Json all = localCollection(QStringLiteral("partial_workout_sessions"));
        if (!all.is_object()) return snapshots;
        const std::string prefix = "/partial_workout_sessions/";
        for (const auto &[path, map] : all.items()) {
            const QString id = QString::fromStdString(path.substr(prefix.size()));
            if (id == QLatin1String("finished") || id.startsWith(QLatin1String("finished:"))) continue;
            snapshots[id] = map;
        }
        return snapshots;
    }
    // The snapshot saved last (the one holding the greatest "time_saved");
    // null when none is stored.
    Json newestStoredSnapshot() {
        Json newest;
        qint64 newestSaved = -1;
        for (const auto &[id, map] : storedSnapshots()) {
            const qint64 saved = map.is_object() && map.contains("time_saved") && map["time_saved"].is_number_integer()
                                     ? map["time_saved"].get<qint64>()
                                     : 0;
            if (saved > newestSaved) {
                newest = map;
                newestSaved = saved;
            }
        }
        return newest;
    }

    QTemporaryDir dir;
    VirtualTime time{QDateTime(QDate(2024, 5, 10), QTime(12, 0), Qt::UTC)};
    SessionIdentity identity;
    SharedPrefs prefs;
    // The backends, and over them the fault-injecting decorators that the
    // gateway and the tests use.
    std::unique_ptr<EmbeddedDocumentDatabase> fireStoreBackend;
    std::unique_ptr<EmbeddedRealtimeDatabase> realTimeBackend;
    std::unique_ptr<LocalDocumentStore> localBackend;
    std::unique_ptr<FaultyDocumentDatabase> fireStore;
    std::unique_ptr<FaultyRealtimeDatabase> realTime;
    std::unique_ptr<FaultyLocalDocumentStore> local;
    std::unique_ptr<DataService> service;
};

}  // namespace korvella::test
