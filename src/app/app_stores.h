#pragma once

#include <QString>

#include <memory>

namespace korvella {

class CloudIdentity;
class DataService;
class DocumentDatabase;
class LocalDocumentStore;
class RealtimeDatabase;
class RemoteConfig;
class SessionIdentity;
class SharedPrefs;

// The stores of the app's data, opened once at start-up in the data folder:
// the embedded cloud backends, the local document store and the gateway
// over them. Lives as long as the app.
class AppStores {
public:
    // Throws StorageError naming the file when a database cannot be opened.
    AppStores(const QString &dataDir, SharedPrefs &prefs);
    ~AppStores();

    SessionIdentity &identity();
    DocumentDatabase &documents();
    RealtimeDatabase &realtime();
    RemoteConfig &remoteConfig();
    LocalDocumentStore &local();
    DataService &dataService();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace korvella
