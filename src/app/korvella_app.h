#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace korvella {

// What the host hands the library at start.
struct AppOptions {
    QString dataDir;     // app-private data folder (created when missing)
    QString configFile;  // cloud and SDK settings; empty means the embedded backends
};

// Start-up failed before the app could run: one message for the user.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Adds the module's import path, as the host and the view tests need it.
void prepareEngine(QQmlEngine &engine);

// The library's entry point: owns the app-wide state and the root window.
class KorvellaApp : public QObject {
    Q_OBJECT
public:
    // Throws StartupError when the data folder or the configuration is unusable.
    explicit KorvellaApp(AppOptions options, QObject *parent = nullptr);
    ~KorvellaApp() override;

    // Loads the root window; throws StartupError when it cannot be created.
    QQuickWindow *showRootWindow();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace korvella
