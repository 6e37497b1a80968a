#pragma once

#include "core/clock.h"
#include "platform/cloud/remote_config.h"
#include "platform/cloud/sqlite_connection.h"

#include <memory>
#include <optional>

namespace korvella {

// Remote settings embedded on one SQLite file. The file holds the published
// cloud values (set with publish(), as a project console would), the values
// activated on this device and the time of the last successful fetch; all of
// them outlive a restart.
class EmbeddedRemoteConfig : public RemoteConfig {
public:
    // Throws StorageError when the file cannot be opened.
    EmbeddedRemoteConfig(const QString &filePath, Clock &clock = appClock(), Scheduler &scheduler = appScheduler());
    ~EmbeddedRemoteConfig() override;

    QCoro::Task<void> setDefaults(Json defaults) override;
    QCoro::Task<void> setConfigSettings(RemoteConfigSettings settings) override;
    QCoro::Task<bool> fetchAndActivate() override;
    Json value(const std::string &key) const override;

    // The cloud side: the value that the next fetch will find.
    void publish(const std::string &key, Json value);

private:
    QCoro::Task<Json> fetchPublished();
    Json readTable(const QString &table);

    std::unique_ptr<SqliteConnection> db_;
    Clock &clock_;
    Scheduler &scheduler_;
    RemoteConfigSettings settings_;
    Json defaults_ = Json::object();
    Json active_ = Json::object();
    std::optional<qint64> lastFetchMs_;
};

}  // namespace korvella
