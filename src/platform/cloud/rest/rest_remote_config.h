#pragma once

// The remote settings of a cloud project, over its REST interface. The
// device's installation (an id and its refresh token, kept in the
// SecretStore) is made once and its short-lived token renewed when needed;
// a fetch sends them with the app's details and the last template's ETag.
// The activated values, their ETag and the last successful fetch time are
// kept in the data folder, so the fetch interval holds across restarts and
// a start offline answers the values last activated.

#include "core/clock.h"
#include "platform/cloud/remote_config.h"
#include "platform/cloud/rest/rest_cloud_options.h"
#include "platform/cloud/rest/rest_http.h"

#include <memory>

namespace korvella {

struct RestRemoteConfigOptions {
    Clock *clock = nullptr;          // appClock() when null
    Scheduler *scheduler = nullptr;  // appScheduler() when null: request time-outs
    QString appVersion;
    QString languageCode;
    QString platformVersion;
    QString timeZone;
};

class RestRemoteConfig : public RemoteConfig {
public:
    // `dataDir` holds the activated values and the installation's secret.
    RestRemoteConfig(RestCloudOptions project, QString dataDir, RestRemoteConfigOptions options = {});
    ~RestRemoteConfig() override;

    QCoro::Task<void> setDefaults(Json defaults) override;
    QCoro::Task<void> setConfigSettings(RemoteConfigSettings settings) override;
    // Throws CloudError for an answer that is an error, not JSON, or in a
    // state this client does not know; the active values stay.
    QCoro::Task<bool> fetchAndActivate() override;
    Json value(const std::string &key) const override;

    // The file of the activated values.
    QString stateFile() const;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace korvella
