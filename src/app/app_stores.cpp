#include "app/app_stores.h"

#include "app/app_config.h"
#include "platform/cloud/embedded_auth_backend.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/cloud/embedded_remote_config.h"
#include "utilities/services/database/data_service.h"
#include "utilities/services/database/local_document_store.h"

#include <QDir>

namespace korvella {

struct AppStores::Private {
    std::unique_ptr<EmbeddedAuthBackend> auth;
    std::unique_ptr<EmbeddedDocumentDatabase> documents;
    std::unique_ptr<EmbeddedRealtimeDatabase> realtime;
    std::unique_ptr<EmbeddedRemoteConfig> remoteConfig;
    std::unique_ptr<LocalDocumentStore> local;
    std::unique_ptr<DataService> dataService;
};

AppStores::AppStores(const QString &dataDir, SharedPrefs &prefs, ProviderSignInPrompt *prompt)
    : d(std::make_unique<Private>()) {
    const QDir dir(dataDir);
    EmbeddedAuthBackendOptions authOptions;
    authOptions.prompt = prompt;
    d->auth = std::make_unique<EmbeddedAuthBackend>(dataDir, authOptions);
    d->local = std::make_unique<LocalDocumentStore>(dir.filePath(QStringLiteral("local_documents.sqlite")));
    d->documents = std::make_unique<EmbeddedDocumentDatabase>(dir.filePath(QStringLiteral("cloud_documents.sqlite")),
                                                              *d->auth);
    d->realtime = std::make_unique<EmbeddedRealtimeDatabase>(dir.filePath(QStringLiteral("cloud_realtime.sqlite")),
                                                             *d->auth);
    d->remoteConfig = std::make_unique<EmbeddedRemoteConfig>(dir.filePath(QStringLiteral("remote_config.sqlite")));
    DataServiceOptions options;
    options.baseApiUrl = [] { return AppConfig::instance().korvellaBaseApiUrl(); };
    d->dataService =
        std::make_unique<DataService>(*d->documents, *d->realtime, *d->local, *d->auth, prefs, std::move(options));
}

AppStores::~AppStores() = default;

EmbeddedAuthBackend &AppStores::auth() { return *d->auth; }
DocumentDatabase &AppStores::documents() { return *d->documents; }
RealtimeDatabase &AppStores::realtime() { return *d->realtime; }
RemoteConfig &AppStores::remoteConfig() { return *d->remoteConfig; }
LocalDocumentStore &AppStores::local() { return *d->local; }
DataService &AppStores::dataService() { return *d->dataService; }

}  // namespace korvella
