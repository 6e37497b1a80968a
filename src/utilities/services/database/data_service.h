#pragma once

#include "core/clock.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/document_database.h"
#include "platform/cloud/realtime_database.h"
#include "utilities/services/database/data_service_protocol.h"
#include "utilities/services/database/local_document_store.h"

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace korvella {

class SharedPrefs;

struct DataServiceOptions {
    // The base URL of the app's backend functions; AppConfig's by default.
    std::function<QString()> baseApiUrl;
    Clock *clock = nullptr;          // appClock() when null
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    std::chrono::milliseconds sessionSaveTimeout{std::chrono::seconds(12)};
    std::chrono::milliseconds serverDeleteTimeout{std::chrono::seconds(30)};
};

class DataService : public DataServiceProtocol {
public:
    using Options = DataServiceOptions;

    DataService(DocumentDatabase &fireStoreDB, RealtimeDatabase &realTimeDB, LocalDocumentStore &localDB,
                const CloudIdentity &identity, SharedPrefs &prefs, Options options = {});
    ~DataService() override;

    QCoro::Task<bool> deleteAllLocalData() override;
    QCoro::Task<bool> deleteAllLocalDataInKey(QString key) override;
    QCoro::Task<bool> deleteAllUserDataFromServer(QString uid) override;

    QCoro::Task<void> savePartialActiveWorkoutSession(Json session) override;
    QCoro::Task<std::optional<Json>> loadPartialActiveWorkoutSession() override;
    QCoro::Task<void> deletePartialWorkoutSession() override;

    // The local collections that deleteAllLocalData wipes, as they are now.
    QStringList localUserCollections();

private:
    Clock &clock() const;
    Scheduler &scheduler() const;

    DocumentDatabase &fireStoreDB_;
    RealtimeDatabase &realTimeDB_;
    LocalDocumentStore &localDB_;
    const CloudIdentity &identity_;
    SharedPrefs &prefs_;
    Options options_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace korvella
