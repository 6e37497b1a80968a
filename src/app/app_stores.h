#pragma once

#include <QString>

#include <memory>

namespace korvella {

class DataService;
class DocumentDatabase;
class EmbeddedAuthBackend;
class LocalDocumentStore;
class RealtimeDatabase;
class ProviderSignInPrompt;
class RemoteConfig;
class SharedPrefs;

// The stores of the app's data, opened once at start-up in the data folder:
// the embedded cloud backends (authentication first: its ID token decides
// whose records the cloud stores serve), the local document store and the
// gateway over them. Lives as long as the app.
class AppStores {
public:
    // Throws StorageError naming the file when a database cannot be opened.
    // `prompt` asks for the account of a provider sign-in; without one,
    // provider sign-in is refused.
    AppStores(const QString &dataDir, SharedPrefs &prefs, ProviderSignInPrompt *prompt = nullptr);
    ~AppStores();

    EmbeddedAuthBackend &auth();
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
