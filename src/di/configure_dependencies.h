#pragma once

// Fills the app's service locator: the long-lived services in their fixed
// order, each built from the services registered before it, on the embedded
// backends in the data folder. The one place that chooses backends.

#include "di/service_locator.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <stdexcept>

namespace korvella {

class CrashReporterProtocol;
class NavigatorKeyProtocol;
class OverlayNavigatorKeyProtocol;
class ProviderSignInPrompt;
class PushMessagingProtocol;
class VideoCachingProxyProtocol;
struct HostChannels;

namespace di {

// The configuration asks for a cloud project; only the embedded backends exist.
class CloudBackendUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws CloudBackendUnavailable when the settings name a cloud project for
// the start-up environment `environmentName` (or any other).
void requireEmbeddedBackends(const QString &environmentName);

// What start-up and the host hand the registry. All of it outlives the
// registered services.
struct DependencyContext {
    QString dataDir;
    HostChannels &channels;
    PushMessagingProtocol &messaging;
    CrashReporterProtocol &crashReporter;
    NavigatorKeyProtocol &globalNavigatorKey;
    OverlayNavigatorKeyProtocol &overlayNavigatorKey;
    VideoCachingProxyProtocol &videoProxy;
    // Asks for the account of a provider sign-in; none refuses it.
    ProviderSignInPrompt *providerPrompt = nullptr;
    // The tracking-permission question; none answers "not allowed".
    std::function<QCoro::Task<bool>()> askTracking;
    // Where the Live Activity program reads; empty: its usual place.
    QString appGroupsDir;
    // Told the name of each service as its construction ends (tests).
    std::function<void(const QString &service)> constructed;
};

// Registers every row on `locator`, constructing the singletons in order. A
// constructor that throws ends it with that error.
void configureDependencies(ServiceLocator &locator, const DependencyContext &context);

}  // namespace di
}  // namespace korvella
