#pragma once

// Remote settings: built-in defaults, values fetched from the cloud and
// activated, typed reads. Backends: the embedded one on SQLite, or a client of
// a hosted service.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <chrono>
#include <cstdint>
#include <string>

namespace korvella {

struct RemoteConfigSettings {
    std::chrono::milliseconds fetchTimeout{std::chrono::seconds(60)};
    // A fetch sooner than this after the last successful one is answered
    // from the values already fetched, without asking the cloud.
    std::chrono::milliseconds minimumFetchInterval{std::chrono::hours(12)};
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    // Values used for keys that have no activated cloud value.
    virtual QCoro::Task<void> setDefaults(Json defaults) = 0;
    virtual QCoro::Task<void> setConfigSettings(RemoteConfigSettings settings) = 0;
    // Fetches the cloud values (within the fetch time-out) and activates
    // them. True when the active values changed. Throws CloudError on a
    // failure or time-out; the active values then stay as they were.
    virtual QCoro::Task<bool> fetchAndActivate() = 0;
    // The activated value of `key`, else its default, else null.
    virtual Json value(const std::string &key) const = 0;

    // Typed reads: a text value is converted, a missing key gives "", false, 0.
    QString getString(const std::string &key) const;
    bool getBool(const std::string &key) const;
    std::int64_t getInt(const std::string &key) const;
    double getDouble(const std::string &key) const;
};

}  // namespace korvella
