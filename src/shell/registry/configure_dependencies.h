#pragma once

#include "platform/cloud/rest/rest_cloud_options.h"

#include <optional>

// Fills the app's service locator: the long-lived services in their fixed
// order, each built from the services registered before it, on the embedded
// backends in the data folder. The one place that chooses backends.

#include "shell/registry/service_locator.h"
#include "platform/cloud/cloud_app.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <stdexcept>

class QQmlEngine;

namespace korvella {

class CrashReporterProtocol;
class NavigatorKeyProtocol;
class OverlayNavigatorKeyProtocol;
class ProviderSignInPrompt;
class SoundPlayer;
class PushMessagingProtocol;
class RandomSource;
class VideoCachingProxyProtocol;
struct HostChannels;

namespace di {

// Makes a new sound player for each owner (the rest-over chime); the
// registry's row for it.
using SoundPlayerMaker = std::function<std::unique_ptr<SoundPlayer>()>;

// The configuration's cloud project cannot serve this start (an incomplete
// block, a data folder of another backend).
class CloudBackendUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The cloud project of `environmentName`'s "cloud_projects" block; none
// without one (a block of another environment is logged). A block that is
// incomplete throws CloudBackendUnavailable with its one line: no service
// falls back to an embedded backend while others use the project.
std::optional<RestCloudOptions> cloudProjectFor(const QString &environmentName);

// The record of the backend a data folder was first started with
// ("embedded" or the project id).
inline constexpr const char *kCloudBackendFileName = "cloud_backend.json";
// Throws CloudBackendUnavailable naming both when the folder was first used
// with another backend (a folder holding the embedded stores without a
// record counts as embedded).
void checkDataFolderBackend(const QString &dataDir, const QString &backend);
// Writes the record when the folder has none.
void recordDataFolderBackend(const QString &dataDir, const QString &backend);

// What start-up and the host hand the registry. All of it outlives the
// registered services.
struct DependencyContext {
    QString dataDir;
    // How the embedded App Check behaves (tests make it fail).
    AppCheckOptions appCheck;
    // The host's channels and push messaging; none: the registry makes its own.
    HostChannels *channels = nullptr;
    PushMessagingProtocol *messaging = nullptr;
    // The navigator keys; none: the app's own.
    NavigatorKeyProtocol *globalNavigatorKey = nullptr;
    OverlayNavigatorKeyProtocol *overlayNavigatorKey = nullptr;
    // The engine the registry's dialogs open in (the provider sign-in's
    // account question); none: no dialog.
    QQmlEngine *engine = nullptr;
    // Asks for the account of a provider sign-in; none: the dialog in
    // `engine`, or, without an engine, every provider sign-in is refused.
    ProviderSignInPrompt *providerPrompt = nullptr;
    // The tracking-permission question; none answers "not allowed".
    std::function<QCoro::Task<bool>()> askTracking;
    // Where the Live Activity program reads; empty: its usual place.
    QString appGroupsDir;
    // The plan generator's random picks; none: fresh entropy for each pick.
    // A seeded source makes the same plans again (the seed program).
    RandomSource *generatorRandom = nullptr;
    // The order of the insights charts; none: fresh entropy for each pick.
    RandomSource *chartRandom = nullptr;
    // Told the name of each service as its construction ends (tests).
    std::function<void(const QString &service)> constructed;
    // Registers overrides (ServiceLocator::registerOverride) before the
    // first row: a row whose type is overridden constructs nothing, and the
    // rows after it are built on the override (tests).
    std::function<void(ServiceLocator &locator)> overrides;
};

// Registers the overrides, then the layers start-up uses before the
// services, each made at its first lookup, by the start-up step that needs
// it: the crash reporter (LocalCrashReporter, CrashReporterProtocol), App
// Check (EmbeddedAppCheck), the video caching proxy (VideoCachingProxy,
// VideoCachingProxyProtocol) and the platform information the app
// configuration reads (PlatformInfoProtocol); the last two read the
// configuration when they are made.
void registerStartupLayers(ServiceLocator &locator, const DependencyContext &context);

// Registers every row on `locator`, constructing the singletons in order,
// on the start-up layers registered before. A constructor that throws ends
// it with that error.
void configureDependencies(ServiceLocator &locator, const DependencyContext &context);

}  // namespace di
}  // namespace korvella
