#pragma once

#include "domain/domain_enums.h"
#include "core/app_environment.h"
#include "core/async.h"
#include "core/completer.h"
#include "core/json.h"
#include "platform/cloud/remote_config.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace korvella {

class RemoteValuesServiceProtocol {
public:
    virtual ~RemoteValuesServiceProtocol() = default;
    // Completes once the defaults are installed and the first fetch has
    // ended, whether it succeeded or not. Never fails.
    virtual QCoro::Task<void> ready() = 0;
    // Fetches and activates the cloud values; never fails (the values that
    // were active stay in force).
    virtual QCoro::Task<void> fetchCloudValues() = 0;
    // The active text value of the setting; its default without a cloud value.
    // (The settings are named by KVValueKey, beside the records' enumerations:
    // a setting's name is the value's stored name.)
    virtual QString stringFor(KVValueKey key) const = 0;
    // The setting named `name` as it is held (a cloud value, else a default),
    // of whatever kind; null when it is neither fetched nor defaulted.
    virtual Json rawValue(const QString &name) const {
        (void)name;
        return Json();
    }
};

// Settings changeable from the cloud without a release: built-in defaults,
// one fetch at start-up and more on request.
class RemoteValuesService : public QObject, public RemoteValuesServiceProtocol {
    Q_OBJECT
public:
    using EnvironmentSource = std::function<std::optional<EAppEnvironment>()>;

    // Starts installing the defaults and the first fetch at once. The
    // environment (the app configuration's, handed in by whoever builds the
    // service) decides the fetch throttle; without one, or when it reports
    // none, the production throttle applies.
    explicit RemoteValuesService(RemoteConfig &config, EnvironmentSource environment = {});

    QCoro::Task<void> ready() override;
    QCoro::Task<void> fetchCloudValues() override;
    QString stringFor(KVValueKey key) const override;
    Json rawValue(const QString &name) const override;

    // The built-in defaults, installed before the first fetch.
    static Json defaultValues();

private:
    // Started by the constructor; ends quietly when the service is destroyed first.
    GuardedTask initialize(Json defaults);
    // The fetch itself, on what it is given: it outlives no service.
    static QCoro::Task<void> fetch(RemoteConfig &config, EAppEnvironment environment);

    RemoteConfig &config_;
    EnvironmentSource environment_;
    Completer<bool> ready_;
};

}  // namespace korvella
